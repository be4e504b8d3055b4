// The characters that draw as nothing or as a blank, which the program shows
// as escapes wherever it shows outside text, and their neighbours that it
// shows as they are: one table for the rule's own test and the prompts'.
#pragma once

#include <array>

namespace rose::test {

struct BlankRow {
    const char *name;    // also a test name: letters and digits only
    const char *utf8;    // the character
    const char *escaped; // how a message shows it
};

inline constexpr std::array kBlankRows{
    BlankRow{"SoftHyphen", "\u00AD", "\\u00AD"},
    BlankRow{"CombiningGraphemeJoiner", "\u034F", "\\u034F"},
    BlankRow{"HangulChoseongFiller", "\u115F", "\\u115F"},
    BlankRow{"HangulJungseongFiller", "\u1160", "\\u1160"},
    BlankRow{"KhmerVowelInherentAq", "\u17B4", "\\u17B4"},
    BlankRow{"KhmerVowelInherentAa", "\u17B5", "\\u17B5"},
    BlankRow{"MongolianVowelSeparator", "\u180E", "\\u180E"},
    BlankRow{"EnQuad", "\u2000", "\\u2000"},
    BlankRow{"EmSpace", "\u2003", "\\u2003"},
    BlankRow{"HairSpace", "\u200A", "\\u200A"},
    BlankRow{"ZeroWidthSpace", "\u200B", "\\u200B"},
    BlankRow{"NarrowNoBreakSpace", "\u202F", "\\u202F"},
    BlankRow{"MediumMathematicalSpace", "\u205F", "\\u205F"},
    BlankRow{"WordJoiner", "\u2060", "\\u2060"},
    BlankRow{"InvisiblePlus", "\u2064", "\\u2064"},
    BlankRow{"InhibitSymmetricSwapping", "\u206A", "\\u206A"},
    BlankRow{"NominalDigitShapes", "\u206F", "\\u206F"},
    BlankRow{"BraillePatternBlank", "\u2800", "\\u2800"},
    BlankRow{"IdeographicSpace", "\u3000", "\\u3000"},
    BlankRow{"HangulFiller", "\u3164", "\\u3164"},
    BlankRow{"ZeroWidthNoBreakSpace", "\uFEFF", "\\uFEFF"},
    BlankRow{"HalfwidthHangulFiller", "\uFFA0", "\\uFFA0"},
    BlankRow{"InterlinearAnnotationAnchor", "\uFFF9", "\\uFFF9"},
    BlankRow{"InterlinearAnnotationTerminator", "\uFFFB", "\\uFFFB"},
};

// Shown as they are: the spaces of the program's own words, the joiners that
// words and emoji are written with, and the letters and signs next to the
// blanks above.
inline constexpr std::array kKeptRows{
    BlankRow{"Space", " ", " "},
    BlankRow{"NoBreakSpace", "\u00A0", "\u00A0"},
    BlankRow{"NotSign", "\u00AC", "\u00AC"},
    BlankRow{"RegisteredSign", "\u00AE", "\u00AE"},
    BlankRow{"HangulJungseongA", "\u1161", "\u1161"},
    BlankRow{"KhmerVowelSignAa", "\u17B6", "\u17B6"},
    BlankRow{"ZeroWidthNonJoiner", "\u200C", "\u200C"},
    BlankRow{"ZeroWidthJoiner", "\u200D", "\u200D"},
    BlankRow{"HyphenationPoint", "\u2027", "\u2027"},
    BlankRow{"BraillePatternDots1", "\u2801", "\u2801"},
    BlankRow{"IdeographicComma", "\u3001", "\u3001"},
    BlankRow{"VariationSelector16", "\uFE0F", "\uFE0F"},
    BlankRow{"HalfwidthHangulKiyeok", "\uFFA1", "\uFFA1"},
    BlankRow{"ObjectReplacementCharacter", "\uFFFC", "\uFFFC"},
};

} // namespace rose::test
