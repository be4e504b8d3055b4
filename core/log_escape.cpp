#include "core/log_escape.h"

#include <cstdio>

namespace rose {
namespace {

std::string escaped(unsigned codePoint) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", codePoint);
    return buffer;
}

// The length in bytes of the bidirectional control at the start of `rest`
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), or 0.
std::size_t bidiControlAt(std::string_view rest) {
    const auto at = [&](std::size_t k) {
        return k < rest.size() ? static_cast<unsigned char>(rest[k]) : 0u;
    };
    if (at(0) == 0xD8 && at(1) == 0x9C)
        return 2;
    if (at(0) == 0xE2 && at(1) == 0x80 &&
        (at(2) == 0x8E || at(2) == 0x8F || (at(2) >= 0xAA && at(2) <= 0xAE)))
        return 3;
    if (at(0) == 0xE2 && at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9)
        return 3;
    return 0;
}

enum class Backslash { Doubled, Kept };

std::string escapeControls(std::string_view text, Backslash backslash) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        if (byte < 0x20 || byte == 0x7F) {
            out += escaped(byte);
        } else if (byte == '\\' && backslash == Backslash::Doubled) {
            out += "\\\\";
        } else if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            out += escaped(next(1)); // C1 control, U+0080 to U+009F
            ++i;
        } else if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            out += escaped(0x2000u | (next(2) & 0x3Fu)); // U+2028, U+2029
            i += 2;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace

std::string escapeForLog(std::string_view text) {
    return escapeControls(text, Backslash::Doubled);
}

std::string lineForDisplay(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t control = bidiControlAt(text.substr(i))) {
            i += control;
            continue;
        }
        kept += text[i++];
    }
    return escapeControls(kept, Backslash::Kept);
}

} // namespace rose
