#include "toolkit/qt/tbutton.h"

#include "toolkit/guarded.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/fonts.h"

#include <QKeyEvent>

namespace rose {

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    followReading(*this, ControlKind::Button);
    connect(this, &QPushButton::clicked, this, &TButton::activate);
}

void TButton::SetName(const std::string &name) {
    setObjectName(QString::fromStdString(name));
}

void TButton::SetBounds(const Bounds &bounds) {
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TButton::SetCaption(const std::string &caption) {
    setText(QString::fromStdString(caption));
}

void TButton::SetFont(const FontRequest &request) {
    // The native push button paints its caption in the platform's colour, so
    // the font's colour is not taken.
    setFont(fontForRequest(request));
}

void TButton::activate() {
    if (onClick_)
        guarded([&] { onClick_(this); });
}

void TButton::focusInEvent(QFocusEvent *event) {
    setDefault(true);
    QPushButton::focusInEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event) {
    setDefault(false);
    QPushButton::focusOutEvent(event);
}

void TButton::keyPressEvent(QKeyEvent *event) {
    constexpr auto kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(event->modifiers() & kHeld))
            click();
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        event->accept();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

} // namespace rose
