#include "core/reading_direction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rose {
namespace {

std::string lowerPrefix(std::string_view text, std::size_t count) {
    std::string out(text.substr(0, count));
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
    const std::string_view language = std::string_view(lower).substr(0, cut);
    return std::ranges::find(kRightToLeft, language) != kRightToLeft.end();
}

bool isRightToLeftLocale(const std::optional<std::string> &language,
                         const std::optional<std::string> &country) {
    const std::string bare = language ? lowerPrefix(*language, 2) : std::string();
    std::string withCountry;
    // The country part is the first two letters of the three-letter name: SVK
    // gives SK, but PRT would give PR (Puerto Rico), so Portugal is spelt out as
    // PT. Other names that don't start with their two-letter code (AUT, DNK)
    // are left as they come, as in the program whose behaviour this follows.
    // Only the language before the "_" is compared, so the country part never
    // changes the answer; it is built all the same to keep the code faithful.
    if (country)
        withCountry = bare + "_" + (*country == "PRT" ? std::string("PT") : country->substr(0, 2));
    return isRightToLeftLanguage(withCountry.empty() ? bare : withCountry);
}

} // namespace rose
