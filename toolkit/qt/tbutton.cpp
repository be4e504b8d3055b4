/*
 * Adapts a Qt push button to the toolkit's button interface. Mouse, keyboard and Click() all end
 * in Qt's clicked signal, which leads to the stored handler through activate(), while focus
 * changes update the default emphasis.
 */
#include "toolkit/qt/tbutton.h"

#include "toolkit/guarded.h"
#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/rules/key_rule.h"

namespace rose {

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // With auto-default on, a dialog would move the default to the focused button by itself,
    // beside the key rule applied in the focus handlers.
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
    // Without a handler, a click does nothing.
    if (onClick_)
        guarded([&] { onClick_(this); });
}

void TButton::focusInEvent(QFocusEvent *event) {
    setDefault(showsDefaultEmphasis(FocusedKind::Button));
    QPushButton::focusInEvent(event);
}

void TButton::focusOutEvent(QFocusEvent *event) {
    // Losing the focus asks the rule again, as if a control other than a button had it.
    setDefault(showsDefaultEmphasis(FocusedKind::Other));
    QPushButton::focusOutEvent(event);
}

} // namespace rose
