// A caption's access key: "&" marks the character after it, which the
// caption shows underlined and which answers for its button.
#pragma once

#include <string>
#include <string_view>

namespace rose {

// A caption split at its access key: `key` is the character after the
// first "&" that has one (UTF-8, whole), shown between `before` and `after`;
// without a mark, the whole caption is `before` and `key` is empty.
struct AccessCaption {
    std::string before;
    std::string key;
    std::string after;
    friend bool operator==(const AccessCaption &, const AccessCaption &) = default;
};

AccessCaption accessCaption(std::string_view caption);

// Whether typing `typed` with those modifiers answers the button whose access
// key is `key`: with Alt or without, as a message box takes it, never with
// Ctrl or the system key (those keys are shortcuts of their own). A letter of
// the Latin alphabet answers in either case.
bool answersAccessKey(char32_t key, char32_t typed, bool control, bool alt, bool system);

} // namespace rose
