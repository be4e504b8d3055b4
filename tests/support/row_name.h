// Readable, stable names for the rows of GoogleTest tables, built from the
// row's own text: "-12.5" is Minus12Point5, "  7" is Blank2_7. GoogleTest
// accepts letters, digits and '_' in a row name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rose::test {

// The word for one character that can't stand in a name as it is.
inline std::string characterWord(char c) {
    switch (c) {
    case '.':
        return "Point";
    case ',':
        return "Comma";
    case '-':
        return "Minus";
    case '+':
        return "Plus";
    case ' ':
        return "Blank";
    case '\t':
        return "Tab";
    case '\n':
        return "Newline";
    case '\r':
        return "Return";
    case '\v':
        return "VerticalTab";
    case '\f':
        return "FormFeed";
    case '\0':
        return "Nul";
    case '"':
        return "Quote";
    case '\\':
        return "Backslash";
    case '/':
        return "Slash";
    case ':':
        return "Colon";
    case '\xA0':
        return "NoBreakSpace";
    default:
        break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= 'a' && byte <= 'z'))
        return std::string(1, c);
    constexpr std::string_view kHex = "0123456789ABCDEF";
    return std::string("Byte") + kHex[byte >> 4] + kHex[byte & 15];
}

// The length of the well-formed UTF-8 sequence at the start of `text` that
// stands for one character outside ASCII, or 0.
inline std::size_t utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// "U" and the code point in hexadecimal, as in UFF11 for a full-width 1.
inline std::string codePointWord(std::string_view sequence) {
    constexpr unsigned kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    unsigned code = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string word = "U";
    for (int shift = code > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        word += kHex[(code >> shift) & 15];
    return word;
}

// Letters and digits stay; every other character becomes its word (a UTF-8
// character its code point), set apart by '_', and a run of two or more of
// them becomes the word and the count. A run of four or more equal letters or
// digits is written as the character, "Times" and the count: 4_0Times15.
inline std::string rowName(std::string_view text) {
    if (text.empty())
        return "Empty";
    std::string name;
    const auto separate = [&name] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t length = utf8Length(text.substr(i))) {
            separate();
            name += codePointWord(text.substr(i, length)) + '_';
            i += length;
            continue;
        }
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i])
            ++run;
        const std::string word = characterWord(text[i]);
        if (word.size() == 1 && run < 4) {
            name.append(run, text[i]);
        } else {
            separate();
            name += word;
            if (word.size() == 1)
                name += "Times";
            if (word.size() == 1 || run > 1)
                name += std::to_string(run);
            name += '_';
        }
        i += run;
    }
    while (name.back() == '_')
        name.pop_back();
    // A name of digits alone would read like GoogleTest's row index.
    if (name.find_first_not_of("0123456789") == std::string::npos)
        name.insert(0, "Digits");
    return name;
}

} // namespace rose::test
