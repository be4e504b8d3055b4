/*
 * Builds the error dialog's wording: the message, re-encoded if its UTF-8 check fails and closed
 * with a full stop, and the fixed sentences offering the choice.
 */
#include "core/error_text.h"

#include "core/platform/platform.h"

namespace rose {

bool hasInvalidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t needed = 0;
        if (b >= 0xC0 && b <= 0xDF)
            needed = 1;
        else if (b >= 0xE0 && b <= 0xEF)
            needed = 2;
        else if (b >= 0xF0 && b <= 0xF7)
            needed = 3;
        for (std::size_t k = 1; k <= needed; ++k) {
            // A sequence cut off by the end of the text is invalid: a final 0xC3 needs one more
            // byte.
            if (i + k >= text.size())
                return true;
            const auto c = static_cast<unsigned char>(text[i + k]);
            if (c < 0x80 || c > 0xBF)
                return true;
        }
        // Skips the continuation bytes just checked; the loop's own increment passes the lead
        // byte.
        i += needed;
    }
    return false;
}

std::string prepareErrorMessage(std::string_view message) {
    std::string prepared =
        hasInvalidUtf8(message) ? platform::ansiCodePageToUtf8(message) : std::string(message);
    if (!prepared.empty() && prepared.back() != '.')
        prepared += '.';
    return prepared;
}

std::string errorDialogSentences() {
    return "\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program.";
}

} // namespace rose
