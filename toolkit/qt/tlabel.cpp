#include "toolkit/qt/tlabel.h"

#include "toolkit/qt/control_reading.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/rules/form_rules.h"
#include "toolkit/tcustom_form.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <utility>

namespace rose {

TLabel::TLabel(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    followReading(*this, ControlKind::Label);
    autoSize();
}

void TLabel::SetCaption(const std::string &text) {
    const QString caption = QString::fromStdString(text);
    if (caption == caption_)
        return;
    const QString old = std::exchange(caption_, caption);
    // The caption names the label (accessible_interfaces.cpp) unless a name was
    // given on purpose: then assistive technology is told that the name changed.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // The whole old text goes and the new one comes in its place.
    if (live_) {
        QAccessibleTextUpdateEvent replaced(this, 0, old, caption_);
        QAccessible::updateAccessibility(&replaced);
    }
    autoSize();
    update();
}

void TLabel::Announce() {
    if (live_ && !caption_.isEmpty()) {
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TLabel::SetLiveRegion(bool live) {
    live_ = live;
    if (live && !notification_) {
        notification_ = new QObject(this);
        notification_->setObjectName(QStringLiteral("notification"));
    }
}

QSize TLabel::measuredSize() const {
    const TextExtent size = labelSize(caption_.toStdString(), [this](std::string_view text) {
        const QSize extent = measureText(
            font(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return TextExtent{extent.width(), extent.height()};
    });
    return {size.width, size.height};
}

void TLabel::SetName(const std::string &name) {
    setObjectName(QString::fromStdString(name));
}

void TLabel::SetBounds(const Bounds &bounds) {
    // The label has measured its own size.
    const Bounds placed = placedBounds(Sizing::Label, bounds, {width(), height()});
    setGeometry(placed.left, placed.top, placed.width, placed.height);
}

std::string TLabel::Caption() const {
    return caption_.toStdString();
}

void TLabel::SetFont(const FontRequest &request) {
    setFont(fontForRequest(request));
    // Only static text takes the font's colour, on top of the application's palette.
    QPalette colours;
    colours.setColor(QPalette::WindowText,
                     QColor(request.color.red, request.color.green, request.color.blue));
    setPalette(colours);
}

void TLabel::autoSize() {
    // Measured again only when the caption or the font has changed since.
    if (measured_ && measured_->caption == caption_ && measured_->font == font())
        return;
    setFixedSize(measuredSize());
    measured_ = Measured{caption_, font()};
    cut_ = false;
    if (auto *form = dynamic_cast<TCustomForm *>(parentWidget()))
        form->labelResized(*this, {x(), y(), width(), height()});
}

void TLabel::SetCutWidth(int width) {
    setFixedWidth(width);
    cut_ = true;
    update();
}

void TLabel::paintEvent(QPaintEvent *) {
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // Where the caption stands in its box follows the reading rule.
    painter.drawText(rect(),
                     (kLabelTextFlags & ~int(Qt::AlignHorizontal_Mask)) |
                         int(readingAlignment(applicationReading(ControlKind::Label))),
                     cut_ ? painter.fontMetrics().elidedText(caption_, Qt::ElideRight, width() - 1)
                          : caption_);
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
