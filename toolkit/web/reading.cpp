/*
 * Holds the application's one reading direction and writes its effect onto page elements; a later
 * change of direction does not reach elements already done.
 */
#include "toolkit/web/reading.h"

#include "toolkit/web/dom.h"

namespace rose::web {
namespace {

// Left to right holds until setApplicationDirection runs.
TextDirection &direction() {
    static TextDirection current = TextDirection::LeftToRight;
    return current;
}

} // namespace

void setApplicationDirection(TextDirection value) {
    direction() = value;
}

ControlReading applicationReading(ControlKind kind) {
    return controlReading(direction(), kind);
}

void applyReading(int element, ControlKind kind) {
    const ControlReading reading = applicationReading(kind);
    rose_dom_set_attribute(element, "dir", reading.rightToLeft ? "rtl" : "ltr");
    rose_dom_set_attribute(element, "data-align", reading.alignRight ? "right" : nullptr);
    rose_dom_set_attribute(element, "data-mirrored", reading.mirrored ? "" : nullptr);
}

} // namespace rose::web
