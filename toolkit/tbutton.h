// Push button. While it has the focus it is the window's default button, so
// Enter activates it; each activation calls its OnClick handler once.
#pragma once

#include <QPushButton>

#include <functional>

namespace rose {

class TButton : public QPushButton {
    Q_OBJECT
public:
    using Handler = std::function<void(QObject *sender)>;

    explicit TButton(QWidget *parent);
    void setOnClick(Handler handler) { onClick_ = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activate();
    Handler onClick_;
};

} // namespace rose
