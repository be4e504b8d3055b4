// The shared reading rule (toolkit/rules/reading_rule.h) turned into Qt's direction and
// alignment, for each kind of control.
#pragma once

#include "toolkit/rules/reading_rule.h"

#include <Qt>

class QWidget;

namespace rose {

// The reading of a control of `kind` under the application's direction.
ControlReading applicationReading(ControlKind kind);

// Where text stands in its box by `reading`: absolute, so Qt does not flip it again.
Qt::Alignment readingAlignment(const ControlReading &reading);

// Gives `widget` the direction of a control of `kind` now and whenever the
// application's direction changes. A vertical scroll bar's side has no
// meaning here: no control of ours has one.
void followReading(QWidget &widget, ControlKind kind);

} // namespace rose
