// The native push button. While it has the focus it carries the
// default-button emphasis and Enter activates it; each activation (click,
// Space, Enter) calls its OnClick handler once.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/twincontrol.h"

namespace rose {

class TForm;

class TButton : public TWinControl, public IButton {
public:
    explicit TButton(TForm &form);

    void SetName(const std::string &name) override { name_ = name; }
    void SetBounds(const Bounds &bounds) override;
    void SetCaption(const std::string &caption) override;
    void SetFont(const FontRequest &font) override;
    void SetOnClick(TNotifyEvent handler) override { onClick_ = std::move(handler); }

    // One activation: OnClick, guarded, with the button as sender.
    void Click() override;
    void notified(WORD code) override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string name_;
    FontHandle font_;
    TNotifyEvent onClick_;
};

} // namespace rose
