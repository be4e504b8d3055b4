/*
 * Routes clicks from the mouse, the keyboard or click() into one slot that runs the handler, and
 * lets the arrow keys hand the focus to a neighbour.
 */
#include "toolkit/tbutton.h"

#include "toolkit/guarded.h"

#include <QKeyEvent>

namespace rose {

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt's automatic default is off, so the default flag is left to the focus events below.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &TButton::activate);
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
        // Enter with Shift, Ctrl or Alt held clicks nothing, yet goes no further.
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
