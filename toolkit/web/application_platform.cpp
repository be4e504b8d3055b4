#include "toolkit/application_platform.h"

#include "toolkit/host.h"
#include "toolkit/key_rule.h"
#include "toolkit/tscreen.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/reading.h"
#include "toolkit/web/tform.h"

#include <emscripten.h>

#include <array>

namespace rose {

struct TIcon::Images {};

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

namespace {

// A key as the page describes it: KeyName, shift, control, alt, release, repeat.
KeyStroke keyStroke(const int *key) {
    KeyStroke stroke;
    stroke.key = static_cast<KeyName>(key[0]);
    stroke.shift = key[1] != 0;
    stroke.control = key[2] != 0;
    stroke.alt = key[3] != 0;
    stroke.phase = key[4] != 0 ? KeyPhase::Release : KeyPhase::Press;
    stroke.repeat = key[5] != 0;
    return stroke;
}

// The form a key goes to: the page's form that is shown, else the main one.
TForm *keyForm() {
    if (TForm *active = TScreen::instance().activeForm())
        return active;
    return formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
}

void dispatch(const std::array<int, web::kEventFields> &fields) {
    web::Element *element = web::Element::find(fields[1]);
    switch (static_cast<web::EventType>(fields[0])) {
    case web::EventType::Key:
        if (TForm *form = keyForm())
            form->keyFromPage(element, keyStroke(&fields[2]));
        break;
    case web::EventType::Click:
        if (element)
            element->clicked();
        break;
    case web::EventType::Focus:
        if (element)
            element->focused(fields[2] != 0);
        break;
    case web::EventType::Blur:
        if (element)
            element->blurred();
        break;
    case web::EventType::Release:
        if (element)
            element->released();
        break;
    }
}

} // namespace

void initializeApplicationWindow(const std::string &, TextDirection direction, TIcon &icon) {
    // The page's title bar and icon are its own (index.html, the manifest).
    web::setApplicationDirection(direction);
    rose_dom_set_direction(direction == TextDirection::RightToLeft);
    if (!icon.images)
        icon.images = std::make_unique<TIcon::Images>();
}

void processPendingMessages() {
    std::array<int, web::kEventFields> fields{};
    while (rose_dom_next_event(fields.data())) {
        dispatch(fields);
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
    const std::array<int, 6> described{key, shift, control, alt, release, repeat};
    KeyStroke stroke = keyStroke(described.data());
    stroke.focused = static_cast<FocusedKind>(focused);
    return static_cast<int>(keyAction(stroke));
}

} // namespace rose
