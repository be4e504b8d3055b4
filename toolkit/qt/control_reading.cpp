#include "toolkit/qt/control_reading.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>

namespace rose {
namespace {

void applyReading(QWidget &widget, ControlKind kind) {
    const ControlReading reading = applicationReading(kind);
    // A dialog's parts change sides only when it is mirrored; every other
    // control's direction is that of its text.
    const bool flipped = kind == ControlKind::Dialog ? reading.mirrored : reading.rightToLeft;
    widget.setLayoutDirection(flipped ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto *field = qobject_cast<QLineEdit *>(&widget))
        field->setAlignment(readingAlignment(reading) | Qt::AlignVCenter);
}

// Applies the rule again when the application's direction changes: Qt tells
// only the top-level windows, so the control listens at its window.
class ReadingFollower : public QObject {
public:
    ReadingFollower(QWidget &control, ControlKind kind)
        : QObject(&control), control_(control), kind_(kind) {
        control.window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ApplicationLayoutDirectionChange)
            applyReading(control_, kind_);
        return false;
    }

private:
    QWidget &control_;
    ControlKind kind_;
};

} // namespace

ControlReading applicationReading(ControlKind kind) {
    return controlReading(QGuiApplication::layoutDirection() == Qt::RightToLeft
                              ? TextDirection::RightToLeft
                              : TextDirection::LeftToRight,
                          kind);
}

Qt::Alignment readingAlignment(const ControlReading &reading) {
    return (reading.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

void followReading(QWidget &widget, ControlKind kind) {
    applyReading(widget, kind);
    new ReadingFollower(widget, kind);
}

} // namespace rose
