/*
 * Measures, draws and announces a label that has no window of its own. A new caption or font runs
 * autoSize, which measures, repaints the old and new areas and reports the size to the form. A
 * later SetCutWidth may narrow the result until the next measuring.
 */
#include "toolkit/win32/tlabel.h"

#include "core/platform/utf16.h"
#include "toolkit/rules/form_rules.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/tform.h"

namespace rose {
TLabel::TLabel(TForm &form) : form_(form) {}

HFONT TLabel::Font() const {
    return font_ ? font_->handle() : form_.formFont();
}

RECT TLabel::BoundsRect() const {
    return {left_, top_, left_ + size_.cx, top_ + size_.cy};
}

void TLabel::SetBounds(const Bounds &bounds) {
    // The label has measured its own size.
    const RECT old = BoundsRect();
    const Bounds placed = placedBounds(Sizing::Label, bounds, {size_.cx, size_.cy});
    left_ = placed.left;
    top_ = placed.top;
    size_ = {placed.width, placed.height};
    form_.invalidate(old);
    form_.invalidate(BoundsRect());
}

void TLabel::SetCaption(const std::string &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    text_ = platform::utf8ToUtf16(caption);
    autoSize();
    // Noting that the change was told keeps the next Announce from repeating it.
    if (live_) {
        announce();
        teller_.toldByChange();
    }
}

void TLabel::Announce() {
    // mustTell is asked even when the label is not live.
    if (teller_.mustTell() && live_)
        announce();
}

// The index counts labels only, matching the order of accessibleLabels: in label, image, label,
// the last one has index 1.
void TLabel::announce() const {
    std::size_t index = 0;
    for (const TObject *component : form_.paintedParts()) {
        if (component == this)
            break;
        if (dynamic_cast<const TLabel *>(component))
            ++index;
    }
    announcePart(form_.Handle(), index);
}

std::vector<AccessiblePart> accessibleLabels(const std::vector<TObject *> &painted) {
    std::vector<AccessiblePart> parts;
    for (const TObject *component : painted) {
        if (const auto *label = dynamic_cast<const TLabel *>(component))
            parts.push_back({platform::utf8ToUtf16(label->Caption()), label->BoundsRect()});
    }
    return parts;
}

void TLabel::SetFont(const FontRequest &request) {
    font_.emplace(request);
    color_ = RGB(request.color.red, request.color.green, request.color.blue);
    autoSize();
}

// Reads caption_ and font_, so callers set these first.
void TLabel::autoSize() {
    // The old area is repainted too, so nothing of a longer caption is left.
    const RECT old = BoundsRect();
    const TextExtent size = labelSize(caption_, [this](std::string_view caption) {
        const std::wstring wide = platform::utf8ToUtf16(caption);
        const SIZE text = font_ ? font_->extent(wide) : measureText(Font(), wide);
        return TextExtent{static_cast<int>(text.cx), static_cast<int>(text.cy)};
    });
    size_ = {size.width, size.height};
    cut_ = false;
    form_.invalidate(old);
    form_.invalidate(BoundsRect());
    form_.labelResized(*this, {left_, top_, size_.cx, size_.cy});
}

// Only the old area is repainted, which covers a narrower label. autoSize clears cut_, so the cut
// has to be made after it.
void TLabel::SetCutWidth(int width) {
    const RECT old = BoundsRect();
    size_.cx = width;
    cut_ = true;
    form_.invalidate(old);
}

void TLabel::Paint(HDC dc) const {
    if (text_.empty())
        return;
    RECT rect = BoundsRect();
    // The DC is shared with the form's other parts; without the restore, this clip would cut off
    // whatever is drawn next.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color_);
    if (cut_)
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &rect,
                  kLabelTextFlags | labelTextFlags() | DT_SINGLELINE | DT_END_ELLIPSIS);
    else if (font_)
        font_->draw(dc, rect, text_, labelTextFlags());
    else
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &rect,
                  kLabelTextFlags | labelTextFlags());
    RestoreDC(dc, saved);
}

} // namespace rose
