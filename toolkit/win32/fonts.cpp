/*
 * Creates GDI fonts from requests, looks up installed faces and measures text on a screen device
 * context. A stretched font takes two steps, since its width can only be asked for once the
 * natural font has been measured. textWidth goes through LabelFont, which itself builds its fonts
 * with createFont and may measure with measureText. The created fonts belong to the caller, who
 * must delete them, as FontHandle does.
 */
#include "toolkit/win32/fonts.h"

#include "core/exceptions.h"
#include "core/platform/utf16.h"
#include "toolkit/rules/face_rule.h"
#include "toolkit/win32/label_font.h"

#include <cwchar>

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
    // A null font is stopped here, so callers of the create functions get a usable handle or an
    // exception.
    if (!font)
        throw Exception("Font could not be created");
    return font;
}

} // namespace

namespace {

// A `width` of 0 lets the font mapper choose the face's natural width for the height.
HFONT createFontOfWidth(const FontRequest &request, int width) {
    return checked(CreateFontW(request.height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               static_cast<DWORD>(request.charSet), OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, quality(request.quality),
                               pitch(request.pitch) | FF_DONTCARE,
                               platform::utf8ToUtf16(request.name).c_str()));
}

// The average character width of `font`, which a font's width is asked in.
LONG averageWidth(HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The font must leave the device context before its owner deletes it, as GDI does not delete a
    // font that is still selected.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return metrics.tmAveCharWidth;
}

int CALLBACK noteFamily(const LOGFONTW *font, const TEXTMETRICW *, DWORD, LPARAM found) {
    auto *wanted = reinterpret_cast<std::pair<const std::wstring *, bool> *>(found);
    // Face names are compared without regard to case; a family reported under another name leaves
    // the flag unset.
    if (_wcsicmp(font->lfFaceName, wanted->first->c_str()) == 0)
        wanted->second = true;
    // Nonzero continues the enumeration.
    return 1;
}

} // namespace

HFONT createFont(const FontRequest &request) {
    if (request.stretch == kNaturalStretch)
        return createFontOfWidth(request, 0);
    // The natural font's average character width, widened or narrowed.
    FontHandle natural;
    // Held only for measuring, this font is deleted on return, and also when creating the second
    // one throws.
    natural.reset(createFontOfWidth(request, 0));
    // With an average width of 8 and a stretch one and a half times kNaturalStretch, MulDiv gives
    // 12, rounding to the nearest pixel.
    return createFontOfWidth(request,
                             MulDiv(averageWidth(natural.get()), request.stretch, kNaturalStretch));
}

bool faceInstalled(const std::string &family) {
    // The font service enumerates the fonts of a family by its name; a name it
    // would only substitute enumerates nothing under that name.
    const std::wstring name = platform::utf8ToUtf16(family);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // lfFaceName holds LF_FACESIZE characters including the terminator, so a longer name cannot be
    // asked for; an empty one would enumerate every family.
    if (name.empty() || name.size() >= LF_FACESIZE)
        return false;
    // The terminator is not copied: the zeroed structure already supplies it.
    std::wmemcpy(wanted.lfFaceName, name.c_str(), name.size());
    std::pair<const std::wstring *, bool> found{&name, false};
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found.second;
}

int textWidth(const std::string &text, const FontRequest &font) {
    return LabelFont(font).extent(platform::utf8ToUtf16(text)).cx;
}

HFONT createFormFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        throw Exception("The message font is unknown");
    const LOGFONTW &message = metrics.lfMessageFont;
    // The message font may name a face that only the matcher resolves (wine's
    // "MS Shell Dlg"), to a face of its choosing that differs with the size.
    const std::wstring face = platform::utf8ToUtf16(
        installedFace(platform::utf16ToUtf8(message.lfFaceName), faceInstalled));
    // Only height and face are taken from the message font; its weight, italic and character set
    // are not carried over.
    return checked(CreateFontW(message.lfHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

SIZE measureText(HFONT font, const std::wstring &text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and grows the empty rectangle to fit; without DT_WORDBREAK, its
    // zero width wraps no line.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_LEFT | kLabelTextFlags);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace rose
