// The number format settings: the two separators that reading and writing
// decimal numbers use, taken from the user's locale once at start-up.
#pragma once

#include "core/locale_info.h"

namespace rose {

struct NumberFormatSettings {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

// The first byte of each separator item (queried with a 4-byte buffer), or the
// default when the item can't be read. Nothing is validated: any two bytes,
// equal ones included, are taken as they are.
NumberFormatSettings fillNumberFormatSettings(const LocaleSource &source);

// The process-wide settings: defaults until initNumberFormatSettings() has run.
const NumberFormatSettings &numberFormatSettings();

// Fills the process-wide settings from the user's locale. Called once at
// start-up, before any other thread or the event loop exists.
void initNumberFormatSettings();

} // namespace rose
