/*
 * Shows a picture at its natural size, repainting just the exposed part.
 */
#include "toolkit/timage.h"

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

void TImage::paintEvent(QPaintEvent *event) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // An exposed corner at (10, 5) is drawn from picture pixel (10, 5).
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

} // namespace rose
