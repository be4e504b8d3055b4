// Whether the user's language is written right to left, from the abbreviated
// language name of the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rose {

// `language` is the abbreviated name as the locale gives it ("SKY", "ARA");
// nullopt when it can't be read. A country never changes the answer: only
// the language is compared.
bool isRightToLeftLocale(const std::optional<std::string> &language);

// Tests one language code such as "ar", "ar_SA" or "az-Latn".
bool isRightToLeftLanguage(std::string_view code);

} // namespace rose
