#include "toolkit/application_platform.h"

#include "toolkit/host.h"
#include "toolkit/rules/key_rule.h"
#include "toolkit/tscreen.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/protocol.h"
#include "toolkit/web/reading.h"
#include "toolkit/web/tform.h"

#include <emscripten.h>

#include <array>

namespace rose {

// The page's icons are its own (index.html, the manifest): the icon holds none.
struct TIcon::Images {};

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

namespace {

using Record = std::array<int, web::kEventFields>;

int field(const Record &record, web::EventField which) {
    return record[static_cast<std::size_t>(which)];
}

// A key as the page describes it: KeyName, then flags.
KeyStroke keyStroke(int key, int shift, int control, int alt, int release, int repeat) {
    KeyStroke stroke;
    stroke.key = web::fromPage<KeyName>(key);
    stroke.shift = shift != 0;
    stroke.control = control != 0;
    stroke.alt = alt != 0;
    stroke.phase = release != 0 ? KeyPhase::Release : KeyPhase::Press;
    stroke.repeat = repeat != 0;
    return stroke;
}

KeyStroke keyStroke(const Record &record) {
    using web::EventField;
    return keyStroke(field(record, EventField::Key), field(record, EventField::Shift),
                     field(record, EventField::Control), field(record, EventField::Alt),
                     field(record, EventField::Release), field(record, EventField::Repeat));
}

// The form a key goes to: the page's form that is shown, else the main one.
TForm *keyForm() {
    if (TForm *active = TScreen::instance().activeForm())
        return active;
    return formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
}

void dispatch(const Record &record) {
    web::Element *element = web::Element::find(field(record, web::EventField::Element));
    switch (web::fromPage<web::EventKind>(field(record, web::EventField::Kind))) {
    case web::EventKind::Key:
        if (TForm *form = keyForm())
            form->keyFromPage(element, keyStroke(record));
        break;
    case web::EventKind::Click:
        if (element)
            element->clicked();
        break;
    case web::EventKind::Focus:
        if (element)
            element->focused();
        break;
    case web::EventKind::Press:
        if (element)
            element->pressed();
        break;
    case web::EventKind::Blur:
        if (element)
            element->blurred();
        break;
    case web::EventKind::Release:
        if (element)
            element->released();
        break;
    case web::EventKind::Resize:
        if (element)
            element->resized();
        break;
    case web::EventKind::None:
        break;
    }
}

} // namespace

void initializeApplicationWindow(const std::string &, TextDirection direction, TIcon &) {
    // The page's title bar and icon are its own (index.html, the manifest).
    web::setApplicationDirection(direction);
    rose_dom_set_direction(direction == TextDirection::RightToLeft);
}

void processPendingMessages() {
    Record record{};
    while (rose_dom_next_event(record.data())) {
        dispatch(record);
    }
}

void waitForNextMessage() {
    if (!rose_dom_pending())
        rose_dom_wait_event();
}

void releaseQueuedForms() {}

void releaseMouseCapture() {}

bool windowSystemReady() {
    return true;
}

// What a key does, asked by the page as the key arrives, so that the page
// lets the control have it or keeps it from the control; what the form does
// with a kept key comes through the event queue. `focused` is a FocusedKind.
extern "C" EMSCRIPTEN_KEEPALIVE int rose_web_key_action(int focused, int key, int shift,
                                                        int control, int alt, int release,
                                                        int repeat) {
    KeyStroke stroke = keyStroke(key, shift, control, alt, release, repeat);
    stroke.focused = web::fromPage<FocusedKind>(focused);
    return static_cast<int>(keyAction(stroke));
}

} // namespace rose
