// Every number that crosses between the program and the page (dom.js),
// defined once, here. The build writes the page's constants from these
// tables (write_protocol.cpp makes protocol.js, and fails when dom.js names
// one that is not here), and the program checks each value the page hands
// over against them: a value outside its table is an error, never a cast.
#pragma once

#include "core/exceptions.h"
#include "toolkit/rules/key_rule.h"

#include <array>
#include <string>
#include <string_view>

namespace rose::web {

// The page's element behind each kind of control (rose_dom_create).
enum class ElementKind { Form, Label, Edit, Button, Image };

// What the page queues for the program. None is never queued, so a record
// left at zero is refused.
enum class EventKind { None, Key, Click, Focus, Press, Release, Blur, Resize };

// The places of an event's fields in its record (rose_dom_next_event); the
// fields an event's kind does not use are 0.
enum class EventField {
    Kind,
    Element,
    Key, // a Key's KeyName, then its modifiers, whether it is a release or a repeat
    Shift,
    Control,
    Alt,
    Release,
    Repeat,
    Count, // how many fields a record has
};
inline constexpr int kEventFields = static_cast<int>(EventField::Count);

// A value that the page sends outside its table.
class EPageProtocol : public Exception {
public:
    using Exception::Exception;
    const char *ClassName() const noexcept override { return "EPageProtocol"; }
};

struct ProtocolName {
    std::string_view name;
    int value;
};

// Protocol<E>::group is the name the page knows E by, names its enumerators.
template <typename E> struct Protocol;

#define ROSE_PROTOCOL_NAME(Enum, name)                                                             \
    ProtocolName {                                                                                 \
#name, static_cast < int>(Enum::name)                                                      \
    }

template <> struct Protocol<KeyName> {
    static constexpr std::string_view group = "KeyName";
    static constexpr std::array names{
        ROSE_PROTOCOL_NAME(KeyName, Tab),    ROSE_PROTOCOL_NAME(KeyName, Left),
        ROSE_PROTOCOL_NAME(KeyName, Right),  ROSE_PROTOCOL_NAME(KeyName, Up),
        ROSE_PROTOCOL_NAME(KeyName, Down),   ROSE_PROTOCOL_NAME(KeyName, Enter),
        ROSE_PROTOCOL_NAME(KeyName, Space),  ROSE_PROTOCOL_NAME(KeyName, Escape),
        ROSE_PROTOCOL_NAME(KeyName, A),      ROSE_PROTOCOL_NAME(KeyName, V),
        ROSE_PROTOCOL_NAME(KeyName, Insert), ROSE_PROTOCOL_NAME(KeyName, Other),
    };
};

template <> struct Protocol<FocusedKind> {
    static constexpr std::string_view group = "FocusedKind";
    static constexpr std::array names{
        ROSE_PROTOCOL_NAME(FocusedKind, Button),
        ROSE_PROTOCOL_NAME(FocusedKind, Field),
        ROSE_PROTOCOL_NAME(FocusedKind, Other),
    };
};

template <> struct Protocol<KeyAction> {
    static constexpr std::string_view group = "KeyAction";
    static constexpr std::array names{
        ROSE_PROTOCOL_NAME(KeyAction, Native),       ROSE_PROTOCOL_NAME(KeyAction, Ignore),
        ROSE_PROTOCOL_NAME(KeyAction, NextTabStop),  ROSE_PROTOCOL_NAME(KeyAction, PreviousTabStop),
        ROSE_PROTOCOL_NAME(KeyAction, NextControl),  ROSE_PROTOCOL_NAME(KeyAction, PreviousControl),
        ROSE_PROTOCOL_NAME(KeyAction, Click),        ROSE_PROTOCOL_NAME(KeyAction, CaretBackward),
        ROSE_PROTOCOL_NAME(KeyAction, CaretForward), ROSE_PROTOCOL_NAME(KeyAction, SelectAll),
        ROSE_PROTOCOL_NAME(KeyAction, Paste),
    };
};

template <> struct Protocol<ElementKind> {
    static constexpr std::string_view group = "ElementKind";
    static constexpr std::array names{
        ROSE_PROTOCOL_NAME(ElementKind, Form),  ROSE_PROTOCOL_NAME(ElementKind, Label),
        ROSE_PROTOCOL_NAME(ElementKind, Edit),  ROSE_PROTOCOL_NAME(ElementKind, Button),
        ROSE_PROTOCOL_NAME(ElementKind, Image),
    };
};

template <> struct Protocol<EventKind> {
    static constexpr std::string_view group = "EventKind";
    static constexpr std::array names{
        ROSE_PROTOCOL_NAME(EventKind, Key),     ROSE_PROTOCOL_NAME(EventKind, Click),
        ROSE_PROTOCOL_NAME(EventKind, Focus),   ROSE_PROTOCOL_NAME(EventKind, Press),
        ROSE_PROTOCOL_NAME(EventKind, Release), ROSE_PROTOCOL_NAME(EventKind, Blur),
        ROSE_PROTOCOL_NAME(EventKind, Resize),
    };
};

template <> struct Protocol<EventField> {
    static constexpr std::string_view group = "EventField";
    static constexpr std::array names{
        ROSE_PROTOCOL_NAME(EventField, Kind),    ROSE_PROTOCOL_NAME(EventField, Element),
        ROSE_PROTOCOL_NAME(EventField, Key),     ROSE_PROTOCOL_NAME(EventField, Shift),
        ROSE_PROTOCOL_NAME(EventField, Control), ROSE_PROTOCOL_NAME(EventField, Alt),
        ROSE_PROTOCOL_NAME(EventField, Release), ROSE_PROTOCOL_NAME(EventField, Repeat),
        ROSE_PROTOCOL_NAME(EventField, Count),
    };
};

#undef ROSE_PROTOCOL_NAME

// A table names each value once and leaves no gap: an enumerator added in
// the middle of its enum and forgotten here fails the build.
template <typename E> constexpr bool wellFormed() {
    const auto &names = Protocol<E>::names;
    int lowest = names[0].value;
    for (const ProtocolName &entry : names)
        lowest = entry.value < lowest ? entry.value : lowest;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].value - lowest >= static_cast<int>(names.size()))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (names[j].value == names[i].value || names[j].name == names[i].name)
                return false;
    }
    return true;
}
static_assert(wellFormed<KeyName>());
static_assert(wellFormed<FocusedKind>());
static_assert(wellFormed<KeyAction>());
static_assert(wellFormed<ElementKind>());
static_assert(wellFormed<EventKind>());
static_assert(wellFormed<EventField>());

// The value the page sent as an E, or EPageProtocol when E has none such.
template <typename E> E fromPage(int value) {
    for (const ProtocolName &entry : Protocol<E>::names)
        if (entry.value == value)
            return static_cast<E>(value);
    throw EPageProtocol("The page sent " + std::to_string(value) + " as a " +
                        std::string(Protocol<E>::group) + ", which has no such value.");
}

} // namespace rose::web
