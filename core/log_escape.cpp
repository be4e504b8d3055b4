#include "core/log_escape.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

namespace rose {
namespace {

std::string escaped(char32_t codePoint) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

using Range = std::pair<char32_t, char32_t>;

bool within(const auto &ranges, char32_t c) {
    return std::ranges::any_of(
        ranges, [c](const Range &range) { return c >= range.first && c <= range.second; });
}

// Characters that break a line or control a terminal.
constexpr std::array kControls{
    Range{0x0000, 0x001F}, Range{0x007F, 0x009F}, // DEL and the C1 controls
    Range{0x2028, 0x2029},                        // line and paragraph separators
};

// Characters that draw as nothing or as a blank: a run of them poses as an
// empty line or a gap between lines. The space and the no-break space stay,
// and so do the joiners that real words and emoji are written with (U+200C,
// U+200D, the variation selectors).
constexpr std::array kBlanks{
    Range{0x00AD, 0x00AD}, // soft hyphen
    Range{0x034F, 0x034F}, // combining grapheme joiner
    Range{0x115F, 0x1160}, // Hangul choseong and jungseong fillers
    Range{0x17B4, 0x17B5}, // Khmer inherent vowels
    Range{0x180E, 0x180E}, // Mongolian vowel separator
    Range{0x2000, 0x200B}, // spaces from the en quad to the hair space, zero width space
    Range{0x202F, 0x202F}, // narrow no-break space
    Range{0x205F, 0x2064}, // medium mathematical space, word joiner, invisible operators
    Range{0x206A, 0x206F}, // deprecated formatting controls
    Range{0x2800, 0x2800}, // Braille pattern blank
    Range{0x3000, 0x3000}, // ideographic space
    Range{0x3164, 0x3164}, // Hangul filler
    Range{0xFEFF, 0xFEFF}, // zero width no-break space, byte order mark
    Range{0xFFA0, 0xFFA0}, // halfwidth Hangul filler
    Range{0xFFF9, 0xFFFB}, // interlinear annotation controls
};

constexpr std::array kBidiControls{
    Range{0x061C, 0x061C}, // Arabic letter mark
    Range{0x200E, 0x200F}, // left-to-right and right-to-left marks
    Range{0x202A, 0x202E}, // embeddings, pop, overrides
    Range{0x2066, 0x2069}, // isolates, pop
};

// The code point of the UTF-8 sequence at the start of `rest` and its length
// in bytes, or a length of 0 where the bytes are no UTF-8.
std::pair<char32_t, std::size_t> codePointAt(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x06 ? 2
                               : (lead >> 4) == 0x0E ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > rest.size())
        return {0, 0};
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(rest[k]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (next & 0x3Fu);
    }
    return {c, length};
}

enum class Backslash { Doubled, Kept };

std::string escapeText(std::string_view text, Backslash backslash,
                       std::optional<BidiControls> bidi) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = codePointAt(text.substr(i));
        if (length == 0) {
            out += text[i++]; // a stray byte: shown as the toolkit shows it
            continue;
        }
        if (c == U'\\' && backslash == Backslash::Doubled)
            out += "\\\\";
        else if (within(kControls, c) || within(kBlanks, c))
            out += escaped(c);
        else if (bidi && within(kBidiControls, c))
            out += *bidi == BidiControls::Escaped ? escaped(c) : std::string();
        else
            out += text.substr(i, length);
        i += length;
    }
    return out;
}

} // namespace

std::string escapeForLog(std::string_view text) {
    return escapeText(text, Backslash::Doubled, std::nullopt);
}

std::string lineForDisplay(std::string_view text, BidiControls bidi) {
    return escapeText(text, Backslash::Kept, bidi);
}

} // namespace rose
