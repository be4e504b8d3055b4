// One table of fence lengths and the side lengths the result line shows, for
// the number core's tests and for the programs end to end: the field's text
// and the number between "Strana záhonu ma dĺžku" and "m.", as written with a
// decimal point; under a comma locale both read with a comma instead.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace rose::test {

inline constexpr std::string_view kCaptionPrefix = "Strana záhonu ma dĺžku";

struct CaptionRow {
    const char *field;
    const char *number; // between the prefix and "m."
};

inline constexpr std::array kCaptionRows{
    CaptionRow{"20", "5"},
    CaptionRow{"10", "2.5"},
    CaptionRow{"7", "1.75"},
    CaptionRow{"1", "0.25"},
    CaptionRow{"12.5", "3.125"},
    CaptionRow{"100.75", "25.1875"},
    CaptionRow{"0.1", "0.025"},
    CaptionRow{"0", "0"},
    CaptionRow{"-0", "0"},
    CaptionRow{"-8", "-2"},
    CaptionRow{"0.000004", "1E-6"},
    CaptionRow{"4000000000000000", "1E15"},
    CaptionRow{"3999999999999998", "1000000000000000"},
    CaptionRow{"1e308", "2.5E307"},
    CaptionRow{"1e-323", "0"},
};

// `text` as a comma locale writes it.
inline std::string withComma(std::string text) {
    std::ranges::replace(text, '.', ',');
    return text;
}

} // namespace rose::test
