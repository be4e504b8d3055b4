// Static text: one line, transparent, sized to its caption plus one pixel.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/rules/repeat_teller.h"
#include "toolkit/web/element.h"

namespace rose {

class TCustomForm;

class TLabel : public web::Element, public ILabel {
public:
    TLabel(int form, TCustomForm &owner);

    void SetName(const std::string &name) override { setName(name); }
    void SetBounds(const Bounds &bounds) override;
    // A live label is a polite live region: a screen reader reads each new
    // caption out while the focus is elsewhere.
    void SetLiveRegion(bool live) override;
    // A live label's caption is read out again, unless a new caption was
    // already read out since the last time: once for each command the user gives.
    void Announce() override;
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string &caption) override;
    void SetFont(const FontRequest &font) override;
    void SetCutWidth(int width) override;

private:
    void autoSize();
    TCustomForm &owner_;
    std::string caption_;
    FontRequest font_;
    Bounds bounds_;
    bool live_ = false;
    // Whether a press is read out again (the same result) or was by its change.
    RepeatTeller teller_;
};

} // namespace rose
