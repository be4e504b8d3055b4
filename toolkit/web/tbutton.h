// Push button: a <button>. The default-button emphasis follows the key rule
// (toolkit/rules/key_rule.h); each activation calls its OnClick handler once.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/web/element.h"

namespace rose {

class TButton : public web::Element, public TObject, public IButton {
public:
    explicit TButton(int form);

    void SetName(const std::string &name) override { setName(name); }
    void SetBounds(const Bounds &bounds) override { setBounds(bounds); }
    void SetCaption(const std::string &caption) override;
    void SetFont(const FontRequest &font) override;
    void SetOnClick(TNotifyEvent handler) override { onClick_ = std::move(handler); }
    void Click() override;

    void focused() override;
    void blurred() override;
    void clicked() override { Click(); }

private:
    TNotifyEvent onClick_;
};

} // namespace rose
