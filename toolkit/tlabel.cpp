/*
 * Draws a caption in a widget whose fixed size follows its text. A new caption, a font change and
 * each showing measure it again.
 */
#include "toolkit/tlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace rose {
namespace {
// Shared by measuring and drawing, which must agree for the text to fit: "&Name" counts as "Name",
// without the ampersand.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;
}

TLabel::TLabel(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    autoSize();
}

void TLabel::setCaption(const QString &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    setAccessibleName(caption_);
    autoSize();
    update();
}

QSize TLabel::measuredSize() const {
    if (caption_.isEmpty())
        return {1, 1};
    const QSize text = QFontMetrics(font()).size(kTextFlags, caption_);
    // One spare pixel each way: text of 40 by 15 gives a widget of 41 by 16.
    return {text.width() + 1, text.height() + 1};
}

void TLabel::autoSize() {
    setFixedSize(measuredSize());
}

void TLabel::paintEvent(QPaintEvent *) {
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect(), kTextFlags, caption_);
}

void TLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        autoSize();
    QWidget::changeEvent(event);
}

void TLabel::showEvent(QShowEvent *event) {
    autoSize();
    QWidget::showEvent(event);
}

} // namespace rose
