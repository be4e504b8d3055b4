/*
 * Shows a JPEG picture: SetPicture decodes the bytes into picture_, and paintEvent draws the part
 * that needs repainting, or nothing while there is no image.
 */
#include "toolkit/qt/timage.h"

#include "toolkit/qt/jpeg_decoder.h"

#include <QPaintEvent>
#include <QPainter>

namespace rose {

TImage::TImage(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void TImage::SetName(const std::string &name) {
    setObjectName(QString::fromStdString(name));
}

void TImage::SetBounds(const Bounds &bounds) {
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TImage::SetPicture(const std::string &jpeg) {
    // Decoded from where it lies: the decoder only reads it, and is done before it returns.
    setPicture(decodeJpeg(QByteArray::fromRawData(jpeg.data(), qsizetype(jpeg.size()))));
}

void TImage::paintEvent(QPaintEvent *event) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // One rectangle serves as both target and source, so a repaint from (10, 5) draws the
    // picture's own pixels from (10, 5) on.
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

} // namespace rose
