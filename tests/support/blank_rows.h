// The characters that draw as nothing or as a blank, which the program shows
// as escapes wherever it shows outside text, and their neighbours that it
// shows as they are: one table for the rule's own test and the prompts'.
#pragma once

#include <array>
#include <ostream>
#include <string>

namespace rose::test {

struct BlankRow {
    const char *name;    // also a test name: letters and digits only
    char32_t codePoint;  // the character
    const char *utf8;    // the same, UTF-8
    const char *escaped; // how a message shows it
};

inline void PrintTo(const BlankRow &row, std::ostream *out) {
    *out << row.name;
}

inline constexpr std::array kBlankRows{
    BlankRow{"SoftHyphen", 0x00AD, "\u00AD", "\\u00AD"},
    BlankRow{"CombiningGraphemeJoiner", 0x034F, "\u034F", "\\u034F"},
    BlankRow{"HangulChoseongFiller", 0x115F, "\u115F", "\\u115F"},
    BlankRow{"HangulJungseongFiller", 0x1160, "\u1160", "\\u1160"},
    BlankRow{"KhmerVowelInherentAq", 0x17B4, "\u17B4", "\\u17B4"},
    BlankRow{"KhmerVowelInherentAa", 0x17B5, "\u17B5", "\\u17B5"},
    BlankRow{"MongolianVowelSeparator", 0x180E, "\u180E", "\\u180E"},
    BlankRow{"EnQuad", 0x2000, "\u2000", "\\u2000"},
    BlankRow{"EmSpace", 0x2003, "\u2003", "\\u2003"},
    BlankRow{"HairSpace", 0x200A, "\u200A", "\\u200A"},
    BlankRow{"ZeroWidthSpace", 0x200B, "\u200B", "\\u200B"},
    BlankRow{"NarrowNoBreakSpace", 0x202F, "\u202F", "\\u202F"},
    BlankRow{"MediumMathematicalSpace", 0x205F, "\u205F", "\\u205F"},
    BlankRow{"WordJoiner", 0x2060, "\u2060", "\\u2060"},
    BlankRow{"InvisiblePlus", 0x2064, "\u2064", "\\u2064"},
    BlankRow{"InhibitSymmetricSwapping", 0x206A, "\u206A", "\\u206A"},
    BlankRow{"NominalDigitShapes", 0x206F, "\u206F", "\\u206F"},
    BlankRow{"BraillePatternBlank", 0x2800, "\u2800", "\\u2800"},
    BlankRow{"IdeographicSpace", 0x3000, "\u3000", "\\u3000"},
    BlankRow{"HangulFiller", 0x3164, "\u3164", "\\u3164"},
    BlankRow{"ZeroWidthNoBreakSpace", 0xFEFF, "\uFEFF", "\\uFEFF"},
    BlankRow{"HalfwidthHangulFiller", 0xFFA0, "\uFFA0", "\\uFFA0"},
    BlankRow{"InterlinearAnnotationAnchor", 0xFFF9, "\uFFF9", "\\uFFF9"},
    BlankRow{"InterlinearAnnotationTerminator", 0xFFFB, "\uFFFB", "\\uFFFB"},
};

// Shown as they are: the spaces of the program's own words, the joiners that
// words and emoji are written with, and the letters and signs next to the
// blanks above.
inline constexpr std::array kKeptRows{
    BlankRow{"Space", 0x0020, " ", " "},
    BlankRow{"NoBreakSpace", 0x00A0, "\u00A0", "\u00A0"},
    BlankRow{"NotSign", 0x00AC, "\u00AC", "\u00AC"},
    BlankRow{"RegisteredSign", 0x00AE, "\u00AE", "\u00AE"},
    BlankRow{"HangulJungseongA", 0x1161, "\u1161", "\u1161"},
    BlankRow{"KhmerVowelSignAa", 0x17B6, "\u17B6", "\u17B6"},
    BlankRow{"ZeroWidthNonJoiner", 0x200C, "\u200C", "\u200C"},
    BlankRow{"ZeroWidthJoiner", 0x200D, "\u200D", "\u200D"},
    BlankRow{"HyphenationPoint", 0x2027, "\u2027", "\u2027"},
    BlankRow{"BraillePatternDots1", 0x2801, "\u2801", "\u2801"},
    BlankRow{"IdeographicComma", 0x3001, "\u3001", "\u3001"},
    BlankRow{"VariationSelector16", 0xFE0F, "\uFE0F", "\uFE0F"},
    BlankRow{"HalfwidthHangulKiyeok", 0xFFA1, "\uFFA1", "\uFFA1"},
    BlankRow{"ObjectReplacementCharacter", 0xFFFC, "\uFFFC", "\uFFFC"},
};

// A field's text whose runs of Braille blanks, drawn as nothing, would stand
// its sentences on lines of their own between blank-looking ones.
inline std::string blankLinesText() {
    std::string run;
    for (int i = 0; i < 60; ++i)
        run += "\u2800";
    return "12" + run + "The value was saved." + run + "Press OK to keep your work." + run +
           "Press Cancel to discard it." + run;
}

// Whether `c` is one of the blanks above.
constexpr bool isBlank(char32_t c) {
    for (const BlankRow &row : kBlankRows) {
        if (row.codePoint == c)
            return true;
    }
    return false;
}

} // namespace rose::test
