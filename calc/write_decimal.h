// Writing a double as the short decimal text the user reads.
#pragma once

#include "calc/number_format.h"

#include <string>

namespace rose {

// At most 15 significant digits, no superfluous zeros, no grouping; plain
// notation for magnitudes from 0.00001 to just under 10^15, exponent notation
// ("1.5E-6", "2.5E307") outside it. The settings' decimal separator stands
// where the point belongs. Infinities and NaN give "+Inf", "-Inf" and "Nan".
// Never throws (other than std::bad_alloc).
std::string writeDecimal(double value, const NumberFormatSettings &settings);

} // namespace rose
