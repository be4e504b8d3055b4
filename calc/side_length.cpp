/*
 * Reads the field, quarters the number and writes it with the same settings: with default
 * separators, 10 gives 2.5.
 */
#include "calc/side_length.h"

#include "calc/read_decimal.h"
#include "calc/write_decimal.h"

namespace rose {

std::string sideLengthCaption(std::string_view fieldText, const NumberFormatSettings &settings) {
    const double fenceLength = readDecimal(fieldText, settings);
    const double sideLength = fenceLength / 4.0;
    return "Strana záhonu ma dĺžku" + writeDecimal(sideLength, settings) + "m.";
}

} // namespace rose
