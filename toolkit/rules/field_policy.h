// What the one-line field takes from a paste, the same for every backend.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rose {

// The longest text, in UTF-16 units, that a paste can leave in the field:
// the largest at which a key, a paste of the whole and Home or End still
// take less than a frame in the toolkits' fields (bench/field_bench).
inline constexpr std::size_t kFieldPasteLimit = 32767;

// Whether the UTF-16 unit `c` breaks a line: LF, VT, FF, CR, NEL (U+0085) and
// the line and paragraph separators.
constexpr bool breaksLine(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// What a paste of `pasted` puts into the field, whose text around it is
// `kept` units long. The text ends at its first NUL, which the field never
// holds, and each line break (CR LF counted once) becomes a space, as one
// line of a browser's or an editor's field takes a copied column: a cell
// copied with its line end still reads as its number, and no line of the
// clipboard is silently dropped. Nothing (the paste is refused whole, never
// cut) when the field would then hold more than kFieldPasteLimit units.
template <typename Char>
std::optional<std::basic_string<Char>> acceptedPaste(std::basic_string_view<Char> pasted,
                                                     std::size_t kept) {
    if (kept > kFieldPasteLimit)
        return std::nullopt;
    std::basic_string<Char> taken;
    for (std::size_t i = 0; i < pasted.size() && pasted[i] != Char(0); ++i) {
        if (taken.size() == kFieldPasteLimit - kept)
            return std::nullopt;
        const auto unit = static_cast<char32_t>(pasted[i]);
        if (!breaksLine(unit)) {
            taken += pasted[i];
            continue;
        }
        if (unit == U'\r' && i + 1 < pasted.size() && pasted[i + 1] == Char('\n'))
            ++i;
        taken += Char(' ');
    }
    return taken;
}

} // namespace rose
