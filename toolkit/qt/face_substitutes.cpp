#include "toolkit/qt/face_substitutes.h"

#include <QFontDatabase>
#include <QString>

#include <map>
#include <optional>

namespace rose {
namespace {

struct Substitute {
    QString family;
    int stretch;
    // Whether the face itself is installed, once asked: each asking costs a
    // search of the font configuration, and Qt reads the installed fonts only once.
    std::optional<bool> faceInstalled;
};

std::map<QString, Substitute> &substitutes() {
    // Without the designed face the texts keep their designed widths (within a
    // few per cent), so that the sentence's "m." stands right of the field:
    // DejaVu Sans, the widest of the common free faces, widened to 112 %.
    static std::map<QString, Substitute> table{
        {QStringLiteral("Bank Gothic Lt AT"), {QStringLiteral("DejaVu Sans"), 112, std::nullopt}}};
    return table;
}

} // namespace

void setFaceSubstitute(const QString &face, const QString &family, int stretch) {
    substitutes()[face] = {family, stretch, std::nullopt};
}

QFont fontForFace(const QString &face) {
    const auto found = substitutes().find(face);
    if (found == substitutes().end())
        return QFont(face);
    Substitute &substitute = found->second;
    if (!substitute.faceInstalled)
        substitute.faceInstalled = QFontDatabase::hasFamily(face);
    if (*substitute.faceInstalled)
        return QFont(face);
    QFont font(substitute.family);
    font.setStretch(substitute.stretch);
    return font;
}

} // namespace rose

namespace rose {

QFont fontForRequest(const FontRequest &request) {
    QFont font = fontForFace(QString::fromStdString(request.name));
    // A negative height is the character height without internal leading: the em size.
    font.setPixelSize(request.height < 0 ? -request.height : request.height);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Draft quality asks for no particular rendering: Qt's default strategy. The
    // character set and pitch change nothing here: our text is Unicode whatever
    // the set, and the pitch is the face's own.
    if (request.quality == FontQuality::Draft)
        font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

} // namespace rose
