#include "toolkit/qt/fonts.h"

#include <QFontMetrics>

namespace rose {

QFont fontForRequest(const FontRequest &request) {
    QFont font(QString::fromStdString(request.name));
    // A negative height is the character height without internal leading: the em size.
    font.setPixelSize(request.height < 0 ? -request.height : request.height);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Left alone at its natural width, the face takes whatever width it has.
    if (request.stretch != 100)
        font.setStretch(request.stretch);
    // Draft quality asks for no particular rendering: Qt's default strategy. The
    // character set and pitch change nothing here: our text is Unicode whatever
    // the set, and the pitch is the face's own.
    if (request.quality == FontQuality::Draft)
        font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QSize measureText(const QFont &font, const QString &text) {
    return QFontMetrics(font).size(kLabelTextFlags, text);
}

} // namespace rose
