// Push button. The default-button emphasis follows the key rule
// (toolkit/rules/key_rule.h); each activation calls its OnClick handler once.
#pragma once

#include "toolkit/component_interfaces.h"

#include <QPushButton>

#include <functional>

namespace rose {

class TButton : public QPushButton, public TObject, public IButton {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent);

    void SetName(const std::string &name) override;
    void SetBounds(const Bounds &bounds) override;
    void SetCaption(const std::string &caption) override;
    void SetFont(const FontRequest &font) override;
    void SetOnClick(TNotifyEvent handler) override { onClick_ = std::move(handler); }
    void Click() override { click(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void activate();
    TNotifyEvent onClick_;
};

} // namespace rose
