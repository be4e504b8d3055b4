// The answer line of the exercise: the side of a square rose bed from the
// length of fence around it.
#pragma once

#include "calc/number_format.h"

#include <string>
#include <string_view>

namespace rose {

// Reads the fence length typed in the field, divides it by 4 and returns
// "Strana záhonu ma dĺžku" + the side length + "m." (UTF-8, no blanks added).
// EConvertError and EOverflow from reading the field pass through unchanged.
std::string sideLengthCaption(std::string_view fieldText, const NumberFormatSettings &settings);

} // namespace rose
