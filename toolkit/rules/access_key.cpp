/*
 * Splits a caption at its access key and matches typed characters against such a key, both without
 * any stored state.
 */
#include "toolkit/rules/access_key.h"

#include <algorithm>

namespace rose {
namespace {

// How many bytes the UTF-8 sequence that starts with `lead` takes.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

char32_t folded(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

} // namespace

AccessCaption accessCaption(std::string_view caption) {
    const std::size_t mark = caption.find('&');
    // A lone "&" at the very end marks nothing and stays in `before`.
    if (mark == std::string_view::npos || mark + 1 >= caption.size())
        return {std::string(caption), {}, {}};
    // The cap matters for a sequence cut short at the caption's end: without it the last substr
    // would start past the end and throw.
    const std::size_t length = std::min(
        sequenceLength(static_cast<unsigned char>(caption[mark + 1])), caption.size() - mark - 1);
    return {std::string(caption.substr(0, mark)), std::string(caption.substr(mark + 1, length)),
            std::string(caption.substr(mark + 1 + length))};
}

bool answersAccessKey(char32_t key, char32_t typed, bool control, bool alt, bool system) {
    (void)alt;
    // A key of 0 answers nothing, not even a typed 0.
    return !control && !system && key != 0 && folded(key) == folded(typed);
}

} // namespace rose
