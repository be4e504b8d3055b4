/*
 * Asks a locale source for the two separators and keeps the user's answer in one process-wide
 * object, handed out by reference, so a holder sees the new values once the initialisation has
 * run.
 */
#include "calc/number_format.h"

namespace rose {
namespace {

NumberFormatSettings processSettings;

// The first byte of the item, or `fallback` when the query fails.
char firstByte(const LocaleSource &source, int item, char fallback) {
    char buffer[4];
    return getLocaleInfoA(source, item, buffer, sizeof buffer) > 0 ? buffer[0] : fallback;
}

} // namespace

NumberFormatSettings fillNumberFormatSettings(const LocaleSource &source) {
    NumberFormatSettings settings;
    // The member's own default doubles as the fallback, so a failed query leaves ',' here.
    settings.thousandsSeparator =
        firstByte(source, kLocaleThousandsSeparator, settings.thousandsSeparator);
    settings.decimalSeparator =
        firstByte(source, kLocaleDecimalSeparator, settings.decimalSeparator);
    return settings;
}

const NumberFormatSettings &numberFormatSettings() {
    return processSettings;
}

void initNumberFormatSettings() {
    processSettings = fillNumberFormatSettings(*userLocale());
}

} // namespace rose
