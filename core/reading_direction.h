// Whether the user's language is written right to left, from the abbreviated
// language and country names of the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rose {

// `language` and `country` are the abbreviated names as the locale gives them
// ("SKY", "SVK"); nullopt when an item can't be read.
bool isRightToLeftLocale(const std::optional<std::string> &language,
                         const std::optional<std::string> &country);

// Tests one language code such as "ar", "ar_SA" or "az-Latn".
bool isRightToLeftLanguage(std::string_view code);

} // namespace rose
