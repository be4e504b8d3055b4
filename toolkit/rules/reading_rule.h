// How each kind of control reads under the application's reading direction,
// the same for every backend; each turns it into its own styles.
#pragma once

#include "toolkit/toolkit_types.h"

namespace rose {

enum class ControlKind { Form, Label, Field, Button, Dialog };

struct ControlReading {
    bool rightToLeft = false;   // text reads right to left
    bool alignRight = false;    // text stands at the right edge of its box
    bool leftScrollBar = false; // a vertical scroll bar stands on the left
    bool mirrored = false;      // the parts of the control change sides
};

// Right to left, every control reads right to left; text that fills a box
// (the form's, a label's, the field's) stands at its right edge, a button's
// stays centred. Only the dialog's parts change sides (its icon and buttons):
// the form's controls keep their designed places.
constexpr ControlReading controlReading(TextDirection direction, ControlKind kind) {
    if (direction != TextDirection::RightToLeft)
        return {};
    ControlReading reading;
    reading.rightToLeft = true;
    reading.alignRight = kind != ControlKind::Button;
    reading.leftScrollBar = kind == ControlKind::Form || kind == ControlKind::Field;
    reading.mirrored = kind == ControlKind::Dialog;
    return reading;
}

} // namespace rose
