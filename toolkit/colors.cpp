/*
 * Maps three colour names to their constants by exact, case-sensitive comparison.
 */
#include "toolkit/colors.h"

namespace rose {

std::optional<QColor> colorByName(const QString &name) {
    if (name == QLatin1String("clFuchsia"))
        return clFuchsia;
    if (name == QLatin1String("clWhite"))
        return clWhite;
    if (name == QLatin1String("clOlive"))
        return clOlive;
    // Unknown, empty or differently cased names yield no colour, not a default.
    return std::nullopt;
}

} // namespace rose
