/*
 * Decides the writing direction by reducing a locale name or a language code to its lower-case
 * language part and looking that up in a fixed list.
 */
#include "core/reading_direction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rose {
namespace {

std::string lowerPrefix(std::string_view text, std::size_t count) {
    std::string out(text.substr(0, count));
    // Taking the character as unsigned matters: tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

bool isRightToLeftLanguage(std::string_view code) {
    static constexpr std::array<std::string_view, 14> kRightToLeft = {
        "ar", "he", "yi", "dv", "ps", "az", "fa", "ks", "ku", "pa", "sd", "tk", "ug", "ur"};
    const std::string lower = lowerPrefix(code, code.size());
    auto cut = lower.find('-');
    if (cut == std::string::npos)
        cut = lower.find('_');
    // "ar_SA" becomes "ar_sa", is cut at 2 and matches "ar". Without a separator, cut is npos and
    // the whole code is compared.
    const std::string_view language = std::string_view(lower).substr(0, cut);
    return std::ranges::find(kRightToLeft, language) != kRightToLeft.end();
}

// A missing language becomes an empty code, which is not in the list, so the answer is false.
bool isRightToLeftLocale(const std::optional<std::string> &language) {
    // The abbreviated name's first two letters are the language's code: "ARA" gives "ar".
    return isRightToLeftLanguage(language ? lowerPrefix(*language, 2) : std::string());
}

} // namespace rose
