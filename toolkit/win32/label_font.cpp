#include "toolkit/win32/label_font.h"

#include <algorithm>
#include <cmath>

namespace rose {
namespace {

// The lines of `text`, a line break being "\n" or "\r\n".
std::vector<std::wstring> linesOf(const std::wstring &text) {
    std::vector<std::wstring> lines(1);
    for (const wchar_t c : text) {
        if (c == L'\n')
            lines.emplace_back();
        else if (c != L'\r')
            lines.back() += c;
    }
    return lines;
}

// A screen device context with `font` selected, for measuring.
class MeasuringDc {
public:
    explicit MeasuringDc(HFONT font) : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, font)) {}
    ~MeasuringDc() {
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    MeasuringDc(const MeasuringDc &) = delete;
    MeasuringDc &operator=(const MeasuringDc &) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

int lineHeight(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

} // namespace

LabelFont::LabelFont(const FontRequest &request) : stretch_(request.stretch) {
    FontRequest natural = request;
    natural.stretch = kNaturalStretch;
    natural_.reset(createFont(natural));
    shaped_.reset(createFont(request));
}

bool LabelFont::placedByLetter(const std::wstring &text) const {
    if (stretch_ == kNaturalStretch)
        return false;
    // Up to the Armenian block: no script there is written right to left or
    // shapes its letters, and no character is half of a pair.
    return std::ranges::all_of(text, [](wchar_t c) {
        return c == L'\n' || c == L'\r' || (c >= L' ' && c != L'&' && c < 0x0590);
    });
}

std::vector<int> LabelFont::letterEnds(HDC dc, const std::wstring &line) const {
    std::vector<int> ends(line.size());
    SIZE size{};
    GetTextExtentExPointW(dc, line.c_str(), static_cast<int>(line.size()), 0, nullptr, ends.data(),
                          &size);
    for (int &end : ends)
        end = static_cast<int>(std::lround(static_cast<double>(end) * stretch_ / kNaturalStretch));
    return ends;
}

SIZE LabelFont::extent(const std::wstring &text) const {
    if (!placedByLetter(text))
        return measureText(shaped_.get(), text);
    const MeasuringDc dc(natural_.get());
    const std::vector<std::wstring> lines = linesOf(text);
    int width = 0;
    for (const std::wstring &line : lines) {
        if (!line.empty())
            width = std::max(width, letterEnds(dc.get(), line).back());
    }
    return {width, lineHeight(dc.get()) * static_cast<int>(lines.size())};
}

void LabelFont::draw(HDC dc, const RECT &rect, const std::wstring &text, UINT readingFlags) const {
    if (!placedByLetter(text)) {
        RECT area = rect;
        SelectObject(dc, shaped_.get());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  kLabelTextFlags | readingFlags);
        return;
    }
    // The advances come from the natural font, the letters' shapes from the shaped one.
    SelectObject(dc, natural_.get());
    const int height = lineHeight(dc);
    std::vector<std::vector<int>> advances;
    const std::vector<std::wstring> lines = linesOf(text);
    for (const std::wstring &line : lines) {
        std::vector<int> ends = line.empty() ? std::vector<int>{} : letterEnds(dc, line);
        for (std::size_t i = ends.size(); i-- > 1;)
            ends[i] -= ends[i - 1];
        advances.push_back(std::move(ends));
    }
    SelectObject(dc, shaped_.get());
    const UINT options = ETO_CLIPPED | ((readingFlags & DT_RTLREADING) ? ETO_RTLREADING : 0);
    int top = rect.top;
    for (std::size_t at = 0; at < lines.size(); ++at, top += height) {
        const std::vector<int> &dx = advances[at];
        if (dx.empty())
            continue;
        int width = 0;
        for (const int advance : dx)
            width += advance;
        const int left = (readingFlags & DT_RIGHT) ? rect.right - width : rect.left;
        ExtTextOutW(dc, left, top, options, &rect, lines[at].c_str(),
                    static_cast<UINT>(lines[at].size()), dx.data());
    }
}

} // namespace rose
