/*
 * Fonts are looked up in this table when they are built, so a substitute affects only fonts made
 * after it was set.
 */
#include "toolkit/face_substitutes.h"

#include <QFontDatabase>

#include <map>

namespace rose {
namespace {

struct Substitute {
    QString family;
    int stretch;
};

std::map<QString, Substitute> &substitutes() {
    // Built on first use, so a call during static initialisation finds it ready.
    static std::map<QString, Substitute> table;
    return table;
}

} // namespace

void setFaceSubstitute(const QString &face, const QString &family, int stretch) {
    substitutes()[face] = {family, stretch};
}

QFont fontForFace(const QString &face) {
    const auto found = substitutes().find(face);
    if (found == substitutes().end() || QFontDatabase::hasFamily(face))
        return QFont(face);
    QFont font(found->second.family);
    font.setStretch(found->second.stretch);
    return font;
}

} // namespace rose
