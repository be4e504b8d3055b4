// The component interface that the window logic is written against. Each
// backend (toolkit/qt, toolkit/win32, toolkit/web) implements it with its own
// native controls; the members are named after the properties the layout
// record sets (Caption, Text, ...), so a record's key and its setter read alike.
#pragma once

#include "toolkit/toolkit_types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rose {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// A rectangle in device pixels, relative to the form's client area.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds &, const Bounds &) = default;
};

enum class FontPitch { Default, Fixed, Variable };
enum class FontQuality { Default, Draft, Proof, NonAntialiased, Antialiased, ClearType };

// A font's width as its face has it, in per cent.
inline constexpr int kNaturalStretch = 100;

// A font as a layout record asks for it. A negative height is the character
// height in pixels (without internal leading), a positive one the cell height.
struct FontRequest {
    std::string name;
    int height = 0;
    Rgb color;
    int charSet = 1; // DEFAULT_CHARSET
    FontPitch pitch = FontPitch::Default;
    FontQuality quality = FontQuality::Default;
    // The width in per cent of the face's natural width: a substitute for a
    // missing face is widened or narrowed to keep the designed widths.
    int stretch = kNaturalStretch;
    friend bool operator==(const FontRequest &, const FontRequest &) = default;
};

// An event handler such as OnClick; the sender is the control that fired it.
using TNotifyEvent = std::function<void(TObject *Sender)>;

class IControl {
public:
    virtual ~IControl() = default;
    virtual void SetName(const std::string &name) = 0;
    // Self-sizing controls take only what they don't measure themselves: a
    // label keeps its corner, a field its corner and width.
    virtual void SetBounds(const Bounds &bounds) = 0;
};

class ILabel : public virtual IControl {
public:
    // Whether a screen reader reads out each new caption as it is set, while
    // the focus is elsewhere: a polite live region. Off until set; a backend
    // whose platform has no such thing keeps this default.
    virtual void SetLiveRegion(bool live) { (void)live; }
    // Has a screen reader read out the caption of a live label now, even when
    // it is the same as before: the answer to a command the user gave, which
    // must be heard once each time. A backend whose live region speaks each
    // new caption on its own keeps this default.
    virtual void Announce() {}
    virtual std::string Caption() const = 0;
    // Re-measures the label at once; its old and new area are repainted.
    virtual void SetCaption(const std::string &caption) = 0;
    virtual void SetFont(const FontRequest &font) = 0;
    // Narrows the label to `width` pixels, narrower than its caption: the
    // caption shows cut, ending in "…", and stays whole for everything else
    // (Caption(), assistive technology). The next caption sizes it anew.
    virtual void SetCutWidth(int width) = 0;
};

class IEdit : public virtual IControl {
public:
    // The field's contents, UTF-8, exactly as the user left them.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string &text) = 0;
    // What assistive technology calls the field.
    virtual void SetAccessibleName(const std::string &name) = 0;
};

class IButton : public virtual IControl {
public:
    virtual void SetCaption(const std::string &caption) = 0;
    virtual void SetFont(const FontRequest &font) = 0;
    virtual void SetOnClick(TNotifyEvent handler) = 0;
    // Activates the button as a click does: its OnClick runs once.
    virtual void Click() = 0;
};

class IImage : public virtual IControl {
public:
    // Throws EInvalidGraphic when `jpeg` is not a JPEG file it can decode.
    virtual void SetPicture(const std::string &jpeg) = 0;
};

} // namespace rose
