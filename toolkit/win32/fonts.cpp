#include "toolkit/win32/fonts.h"

#include "core/exceptions.h"
#include "core/platform/utf16.h"

namespace rose {
namespace {

DWORD quality(FontQuality value) {
    switch (value) {
    case FontQuality::Draft:
        return DRAFT_QUALITY;
    case FontQuality::Proof:
        return PROOF_QUALITY;
    case FontQuality::NonAntialiased:
        return NONANTIALIASED_QUALITY;
    case FontQuality::Antialiased:
        return ANTIALIASED_QUALITY;
    case FontQuality::ClearType:
        return CLEARTYPE_QUALITY;
    case FontQuality::Default:
        break;
    }
    return DEFAULT_QUALITY;
}

DWORD pitch(FontPitch value) {
    switch (value) {
    case FontPitch::Fixed:
        return FIXED_PITCH;
    case FontPitch::Variable:
        return VARIABLE_PITCH;
    case FontPitch::Default:
        break;
    }
    return DEFAULT_PITCH;
}

HFONT checked(HFONT font) {
    if (!font)
        throw Exception("Font could not be created");
    return font;
}

} // namespace

HFONT createFont(const FontRequest &request) {
    return checked(CreateFontW(request.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               static_cast<DWORD>(request.charSet), OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, quality(request.quality),
                               pitch(request.pitch) | FF_DONTCARE,
                               platform::utf8ToUtf16(request.name).c_str()));
}

HFONT createFormFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        throw Exception("The message font is unknown");
    const LOGFONTW &message = metrics.lfMessageFont;
    return checked(CreateFontW(message.lfHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, message.lfFaceName));
}

SIZE measureText(HFONT font, const std::wstring &text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_LEFT | DT_TOP | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace rose
