// Static text drawn by its form: transparent, from its top-left corner,
// aligned as the reading rule says, sized to its caption plus one pixel each
// way (1 x 1 when empty).
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/rules/repeat_teller.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/label_font.h"
#include "toolkit/win32/named_accessible.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace rose {

class TForm;

class TLabel : public TObject, public ILabel {
public:
    explicit TLabel(TForm &form);

    void SetName(const std::string &name) override { name_ = name; }
    // A live label tells screen readers of each new caption (announcePart).
    void SetLiveRegion(bool live) override { live_ = live; }
    // A live label's caption is told again, unless a new caption was already
    // told since the last time: once for each command the user gives.
    void Announce() override;
    void SetBounds(const Bounds &bounds) override;
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string &caption) override;
    void SetFont(const FontRequest &font) override;
    void SetCutWidth(int width) override;

    // The label's rectangle in the form's client area.
    RECT BoundsRect() const;
    COLORREF FontColor() const { return color_; }
    HFONT Font() const;
    // How the label lays out text in the font of its record; nullptr with the form's font.
    const LabelFont *labelFont() const { return font_ ? &*font_ : nullptr; }
    // Draws the caption, clipped to the label.
    void Paint(HDC dc) const;

private:
    void autoSize();
    void announce() const;
    TForm &form_;
    std::string name_;
    std::string caption_;
    std::wstring text_;
    bool live_ = false;
    // Whether a press is told again (the same result) or was told by its change.
    RepeatTeller teller_;
    std::optional<LabelFont> font_;
    COLORREF color_ = RGB(0, 0, 0);
    int left_ = 0;
    int top_ = 0;
    SIZE size_{1, 1};
    bool cut_ = false; // narrower than the caption: drawn ending in "…"
};

// What a screen reader reads of the labels among a form's painted parts (in
// layout order): static text named by their captions, in that order.
std::vector<AccessiblePart> accessibleLabels(const std::vector<TObject *> &painted);

} // namespace rose
