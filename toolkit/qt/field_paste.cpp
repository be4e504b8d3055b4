/*
 * Passes pasted text to the field's paste rule as a UTF-16 view of the string's own buffer, and
 * copies only the accepted part back into a QString.
 */
#include "toolkit/qt/field_paste.h"

#include "toolkit/rules/field_policy.h"

#include <string_view>

namespace rose {

std::optional<QString> fieldPaste(const QString &pasted, qsizetype kept) {
    const std::u16string_view units(reinterpret_cast<const char16_t *>(pasted.utf16()),
                                    static_cast<std::size_t>(pasted.size()));
    // A negative kept counts as 0; cast directly, -1 would become a huge length.
    const std::optional<std::u16string> taken =
        acceptedPaste(units, static_cast<std::size_t>(std::max<qsizetype>(kept, 0)));
    if (!taken)
        return std::nullopt;
    return QString::fromStdU16String(*taken);
}

} // namespace rose
