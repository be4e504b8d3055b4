#include "toolkit/win32/label_font.h"

#include "core/exceptions.h"
#include "toolkit/rules/face_rule.h"
#include "toolkit/rules/form_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include <usp10.h>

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

TEXTMETRICW metricsOf(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics;
}

int lineHeight(HDC dc) {
    return metricsOf(dc).tmHeight;
}

// The units of the design of the face selected into `dc`, per em; nullopt for
// a face without outlines.
std::optional<UINT> unitsPerEm(HDC dc) {
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size == 0)
        return std::nullopt;
    std::vector<char> buffer(size);
    auto *metrics = reinterpret_cast<OUTLINETEXTMETRICW *>(buffer.data());
    if (GetOutlineTextMetricsW(dc, size, metrics) == 0)
        return std::nullopt;
    return metrics->otmEMSquare;
}

// Where the letters of `line` stand, from the left: their indices in the
// line, as the system's bidirectional ordering places them in a paragraph
// read from the right when `rightToLeft`, else from the left.
std::vector<std::size_t> visualOrder(const std::wstring &line, bool rightToLeft) {
    std::vector<std::size_t> order(line.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Read from the left, letters of left-to-right scripts keep their order.
    if (!rightToLeft)
        return order;
    const int length = static_cast<int>(line.size());
    const SCRIPT_CONTROL control{};
    SCRIPT_STATE state{};
    state.uBidiLevel = 1;
    std::vector<SCRIPT_ITEM> items(line.size() + 1);
    int count = 0;
    if (FAILED(ScriptItemize(line.c_str(), length, length + 1, &control, &state, items.data(),
                             &count)))
        throw Exception("The reading order of a label could not be found");
    std::vector<BYTE> levels(static_cast<std::size_t>(count));
    for (std::size_t item = 0; item < levels.size(); ++item)
        levels[item] = static_cast<BYTE>(items[item].a.s.uBidiLevel);
    std::vector<int> runs(levels.size());
    if (FAILED(ScriptLayout(count, levels.data(), runs.data(), nullptr)))
        throw Exception("The reading order of a label could not be found");
    order.clear();
    for (const int run : runs) {
        const auto item = static_cast<std::size_t>(run);
        const auto from = static_cast<std::size_t>(items[item].iCharPos);
        const auto to = static_cast<std::size_t>(items[item + 1].iCharPos);
        // A run of an odd level reads from the right.
        for (std::size_t at = from; at < to; ++at)
            order.push_back((levels[item] & 1) ? to - 1 - (at - from) : at);
    }
    return order;
}

} // namespace

LabelFont::LabelFont(const FontRequest &request) : stretch_(request.stretch) {
    FontRequest natural = request;
    natural.stretch = kNaturalStretch;
    natural_.reset(createFont(natural));
    shaped_.reset(createFont(request));
    if (stretch_ == kNaturalStretch)
        return;
    std::optional<UINT> units;
    TEXTMETRICW metrics{};
    {
        const MeasuringDc dc(natural_.get());
        units = unitsPerEm(dc.get());
        metrics = metricsOf(dc.get());
    }
    if (!units || *units == 0)
        return;
    // At an em of as many pixels as the design has units, every advance is
    // a whole number of units: hinting rounds nothing away.
    FontRequest designed = natural;
    designed.height = -static_cast<int>(*units);
    designed_.reset(createFont(designed));
    const MeasuringDc dc(designed_.get());
    const TEXTMETRICW cell = metricsOf(dc.get());
    const double cellPerEm = static_cast<double>(cell.tmAscent + cell.tmDescent) / *units;
    const int em = emPixels(request.height, cellPerEm)
                       .value_or(static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading));
    pixelsPerUnit_ = static_cast<double>(em) / *units;
}

bool LabelFont::placedByLetter(const std::wstring &text) const {
    if (stretch_ == kNaturalStretch || pixelsPerUnit_ == 0)
        return false;
    // Up to the Armenian block: no script there is written right to left or
    // shapes its letters, and no character is half of a pair.
    return std::ranges::all_of(text, [](wchar_t c) {
        return c == L'\n' || c == L'\r' || (c >= L' ' && c != L'&' && c < 0x0590);
    });
}

std::vector<double> LabelFont::designedAdvances(const std::wstring &line) const {
    const MeasuringDc dc(designed_.get());
    std::vector<int> ends(line.size());
    SIZE size{};
    if (!GetTextExtentExPointW(dc.get(), line.c_str(), static_cast<int>(line.size()), 0, nullptr,
                               ends.data(), &size))
        throw Exception("The letters of a label could not be measured");
    std::vector<double> advances(line.size());
    int previous = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        advances[at] = (ends[at] - previous) * pixelsPerUnit_;
        previous = ends[at];
    }
    return advances;
}

SIZE LabelFont::extent(const std::wstring &text) const {
    if (!placedByLetter(text))
        return measureText(shaped_.get(), text);
    const std::vector<std::wstring> lines = linesOf(text);
    int width = 0;
    for (const std::wstring &line : lines) {
        if (!line.empty())
            width = std::max(width, stretchedLetterEnds(designedAdvances(line), stretch_).back());
    }
    const MeasuringDc dc(natural_.get());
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
    // The natural font's glyphs, widened or narrowed by the stretch as
    // outlines: the device context's world transform scales them across.
    const double scale = static_cast<double>(stretch_) / kNaturalStretch;
    auto placeAt = [&](int x, int y) {
        const XFORM place{static_cast<FLOAT>(scale), 0, 0, 1, static_cast<FLOAT>(x),
                          static_cast<FLOAT>(y)};
        SetWorldTransform(dc, &place);
    };
    const int saved = SaveDC(dc);
    SetGraphicsMode(dc, GM_ADVANCED);
    SelectObject(dc, natural_.get());
    const int height = lineHeight(dc);
    const bool rightToLeft = (readingFlags & DT_RTLREADING) != 0;
    int top = rect.top;
    for (const std::wstring &line : linesOf(text)) {
        if (!line.empty()) {
            // Letter by letter from the left, each at its own place to the pixel.
            const std::vector<std::size_t> order = visualOrder(line, rightToLeft);
            const std::vector<double> advances = designedAdvances(line);
            std::vector<double> fromLeft;
            for (const std::size_t at : order)
                fromLeft.push_back(advances[at]);
            const std::vector<int> ends = stretchedLetterEnds(fromLeft, stretch_);
            const int left = (readingFlags & DT_RIGHT) ? rect.right - ends.back() : rect.left;
            for (std::size_t slot = 0; slot < order.size(); ++slot) {
                placeAt(left + (slot == 0 ? 0 : ends[slot - 1]), top);
                ExtTextOutW(dc, 0, 0, 0, nullptr, &line[order[slot]], 1, nullptr);
            }
        }
        top += height;
    }
    RestoreDC(dc, saved);
}

} // namespace rose
