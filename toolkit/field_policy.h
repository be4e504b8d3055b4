// What the one-line field takes from a paste, the same for every backend.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace rose {

// The longest text, in UTF-16 units, that a paste can leave in the field:
// the largest at which a key, a paste of the whole and Home or End still
// take less than a frame in the toolkits' fields (bench/field_bench).
inline constexpr std::size_t kFieldPasteLimit = 32767;

// How many units of `pasted` go into the field: the text ends at its first
// NUL, which the field never holds. Nothing (the paste is refused whole,
// never cut) when the field would then hold more than kFieldPasteLimit;
// `kept` is the length of what stays in the field around it.
template <typename Char>
std::optional<std::size_t> acceptedPaste(std::basic_string_view<Char> pasted, std::size_t kept) {
    const std::size_t length = std::min(pasted.find(Char(0)), pasted.size());
    if (kept > kFieldPasteLimit || length > kFieldPasteLimit - kept)
        return std::nullopt;
    return length;
}

} // namespace rose
