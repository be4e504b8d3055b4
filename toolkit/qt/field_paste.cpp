#include "toolkit/qt/field_paste.h"

namespace rose {

std::optional<QString> fieldPaste(const QString &pasted, qsizetype kept) {
    const qsizetype nul = pasted.indexOf(QChar(0));
    const qsizetype length = nul < 0 ? pasted.size() : nul;
    if (kept + length > kFieldPasteLimit)
        return std::nullopt;
    return pasted.left(length);
}

} // namespace rose
