// The shared reading rule (toolkit/rules/reading_rule.h) turned into the page's direction
// and alignment, for each kind of control.
#pragma once

#include "toolkit/rules/reading_rule.h"

namespace rose::web {

// The application's direction, from the user's language, as it was prepared.
void setApplicationDirection(TextDirection direction);
ControlReading applicationReading(ControlKind kind);
// Gives the element the direction and alignment of a control of `kind`.
void applyReading(int element, ControlKind kind);

} // namespace rose::web
