#include "toolkit/qt/built_in_icon.h"

#include "toolkit/qt/resource_bytes.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace rose {
namespace {

// The icon set, each size made only when asked for and not kept: the window
// system copies what it takes. Its images are built in as the pixels the
// window system takes, so nothing is decoded, converted or copied on the way.
class BuiltInIcon : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : {ROSE_ICON_SIZES})
            sizes.append(QSize(size, size));
        return sizes;
    }

    // Answered without reading the image: asked once for every size before
    // each image is read.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int read = chosenSize(size);
        const int side = std::min({read, size.width(), size.height()});
        return {side, side};
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QSize wanted = size * scale;
        const int chosen = chosenSize(wanted);
        auto *pixels = new QByteArray(iconPixels(chosen));
        if (pixels->size() != qsizetype(chosen) * chosen * 4) {
            delete pixels;
            return {};
        }
        // The image holds the bytes, without a copy, for as long as it lives.
        QImage image(
            reinterpret_cast<const uchar *>(pixels->constData()), chosen, chosen,
            QImage::Format_ARGB32, [](void *held) { delete static_cast<QByteArray *>(held); },
            pixels);
        // Scaled down to the request, never up, as Qt's own icon does.
        if (image.width() > wanted.width() || image.height() > wanted.height())
            image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Kept unpremultiplied, as the window system takes it.
        QPixmap pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap generated =
                    QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine *clone() const override { return new BuiltInIcon; }

    QString key() const override { return QStringLiteral("rose-bed"); }

private:
    // Where the program holds them, unless they are packed or at an address
    // an image can't take.
    static QByteArray iconPixels(int size) {
        QByteArray pixels =
            resourceBytes(QStringLiteral(":/images/icon-%1.argb").arg(size)).value_or(QByteArray());
        if (reinterpret_cast<quintptr>(pixels.constData()) % alignof(quint32) != 0)
            pixels.detach();
        return pixels;
    }

    // The smallest size that covers the request, else the largest.
    static int chosenSize(const QSize &wanted) {
        const int side = std::max(wanted.width(), wanted.height());
        int chosen = 0;
        for (const int available : {ROSE_ICON_SIZES}) {
            const bool covers = available >= side, chosenCovers = chosen >= side;
            if (chosen == 0 || (covers && (!chosenCovers || available < chosen)) ||
                (!covers && !chosenCovers && available > chosen))
                chosen = available;
        }
        return chosen;
    }
};

} // namespace

QIcon builtInIcon() {
    return QIcon(new BuiltInIcon);
}

} // namespace rose
