// Reading a decimal number typed by the user, by the number format settings.
#pragma once

#include "calc/number_format.h"
#include "core/exceptions.h"

#include <string_view>

namespace rose {

// Reads `text` as one decimal number in plain or exponent notation, written
// with the settings' decimal separator, without grouping, with blanks (bytes
// up to 32) allowed only around it. The result is always finite.
// Throws EConvertError ("\"<text>\" is an invalid float") when the text is
// not a number, and EOverflow ("Floating point overflow") when the number is
// too large for a double.
double readDecimal(std::string_view text, const NumberFormatSettings &settings);

} // namespace rose
