#include "toolkit/qt/fonts.h"

#include "toolkit/rules/form_rules.h"

#include <QFontMetrics>

namespace rose {

QFont fontForRequest(const FontRequest &request) {
    QFont font(QString::fromStdString(request.name));
    if (request.height > 0) {
        // A cell height: the face's own ratio of cell to em, at a size where
        // rounding does not count.
        constexpr int kProbe = 1000;
        font.setPixelSize(kProbe);
        const QFontMetricsF probe(font);
        font.setPixelSize(*emPixels(request.height, (probe.ascent() + probe.descent()) / kProbe));
    } else if (const std::optional<int> em = emPixels(request.height, 1.0)) {
        font.setPixelSize(*em);
    }
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Left alone at its natural width, the face takes whatever width it has.
    if (request.stretch != kNaturalStretch)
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
