// Every bidirectional control a user can type or paste, as one table for the
// Linux and the Windows prompt tests: each is put before "12" in the field.
#pragma once

#include <array>

namespace rose::test {

struct BidiRow {
    const char *name; // also a test name: letters and digits only
    char32_t control; // the code point
    const char *utf8; // the same, UTF-8
};

inline constexpr std::array kBidiRows{
    BidiRow{"LeftToRightEmbedding", 0x202A, "\u202A"},
    BidiRow{"RightToLeftEmbedding", 0x202B, "\u202B"},
    BidiRow{"PopDirectionalFormatting", 0x202C, "\u202C"},
    BidiRow{"LeftToRightOverride", 0x202D, "\u202D"},
    BidiRow{"RightToLeftOverride", 0x202E, "\u202E"},
    BidiRow{"LeftToRightIsolate", 0x2066, "\u2066"},
    BidiRow{"RightToLeftIsolate", 0x2067, "\u2067"},
    BidiRow{"FirstStrongIsolate", 0x2068, "\u2068"},
    BidiRow{"PopDirectionalIsolate", 0x2069, "\u2069"},
    BidiRow{"LeftToRightMark", 0x200E, "\u200E"},
    BidiRow{"RightToLeftMark", 0x200F, "\u200F"},
    BidiRow{"ArabicLetterMark", 0x061C, "\u061C"},
};

// Whether `c` is one of the controls above.
constexpr bool isBidiControl(char32_t c) {
    for (const BidiRow &row : kBidiRows) {
        if (row.control == c)
            return true;
    }
    return false;
}

} // namespace rose::test
