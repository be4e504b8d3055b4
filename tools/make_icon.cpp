// Draws the application icon, a pink rose with two leaves on a magenta tile, at each of the
// sizes the program ships, and writes them as PNG files and as one Windows icon file.
//
// Usage: make_icon OUTPUT-DIRECTORY
//
// Writes icon-N.png for each size N of ui/icon_sizes.cmake (ROSE_ICON_SIZES) and
// rose-bed.ico. Every size is drawn on its own, so lines stay crisp and the small ones keep
// only the details that still read at that size.

#include "generator_io.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::array kSizes = {ROSE_ICON_SIZES};

// The icon is designed on a 256 × 256 grid and scaled to each size.
constexpr double kGrid = 256.0;

class IconPainter {
public:
    explicit IconPainter(int size) : size_(size), scale_(size / kGrid) {}

    QImage paint() const;

private:
    // A line width given on the grid, but never thinner than a device pixel or so.
    double width(double grid, double minimum = 1.0) const {
        return std::max(grid * scale_, minimum) / scale_;
    }
    bool detailed() const { return size_ >= 48; }

    void paintTile(QPainter &painter) const;
    void paintLeaf(QPainter &painter, const QPointF &base, double angle, double length) const;
    void paintRose(QPainter &painter) const;

    int size_;
    double scale_;
};

QImage IconPainter::paint() const {
    QImage image(size_, size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale_, scale_);

    paintTile(painter);
    // Stem and leaves first: the flower overlaps them.
    painter.setPen(QPen(QColor(38, 104, 40), width(9, 1.2), Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(128, 170);
    stem.quadTo(132, 204, 120, 234);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    paintLeaf(painter, QPointF(126, 214), 196, 80);
    paintLeaf(painter, QPointF(130, 196), -18, 78);
    paintRose(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A rounded magenta tile, lit from above.
void IconPainter::paintTile(QPainter &painter) const {
    const double inset = size_ <= 16 ? 0.5 / scale_ : 10;
    const QRectF tile(inset, inset, kGrid - 2 * inset, kGrid - 2 * inset);
    const double radius = size_ <= 16 ? 3.5 / scale_ : 54;

    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0.0, QColor(240, 76, 226));
    fill.setColorAt(0.5, QColor(204, 18, 192));
    fill.setColorAt(1.0, QColor(132, 0, 128));
    painter.setPen(QPen(QColor(110, 0, 106), width(3)));
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, radius, radius);

    if (detailed()) {
        // A soft sheen over the upper half.
        QPainterPath sheen;
        sheen.addRoundedRect(tile.adjusted(6, 6, -6, -tile.height() * 0.5), radius - 6, radius - 6);
        QLinearGradient light(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
        light.setColorAt(0.0, QColor(255, 255, 255, 80));
        light.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawPath(sheen);
    }
}

// A pointed leaf with a pale midrib, from its base towards angle (degrees, clockwise from the
// positive x axis).
void IconPainter::paintLeaf(QPainter &painter, const QPointF &base, double angle,
                            double length) const {
    painter.save();
    painter.translate(base);
    painter.rotate(angle);
    const double w = length * 0.36;
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.25, -w, length * 0.75, -w * 0.9, length, 0);
    leaf.cubicTo(length * 0.75, w * 0.9, length * 0.25, w, 0, 0);
    QLinearGradient fill(QPointF(0, -w), QPointF(0, w));
    fill.setColorAt(0.0, QColor(132, 214, 92));
    fill.setColorAt(0.5, QColor(74, 168, 60));
    fill.setColorAt(1.0, QColor(34, 112, 40));
    painter.setPen(QPen(QColor(16, 70, 24), width(4, size_ <= 16 ? 0.7 : 1.0)));
    painter.setBrush(fill);
    painter.drawPath(leaf);
    if (size_ >= 32) {
        painter.setPen(QPen(QColor(196, 240, 160, 200), width(3.5), Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath rib;
        rib.moveTo(length * 0.08, 0);
        rib.quadTo(length * 0.5, -w * 0.12, length * 0.86, 0);
        painter.drawPath(rib);
    }
    painter.restore();
}

// The rose from a little above its side: back petals, the dark opening of the cup with the
// heart's petals wound inside it, and three front petals wrapped round the cup.
void IconPainter::paintRose(QPainter &painter) const {
    const QColor outline(118, 0, 58);
    const QPen outlinePen(outline, width(4.5, size_ <= 16 ? 0.8 : 1.0), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin);
    const auto petalFill = [](const QPointF &from, const QPointF &to, const QColor &light,
                              const QColor &dark) {
        QLinearGradient fill(from, to);
        fill.setColorAt(0.0, light);
        fill.setColorAt(1.0, dark);
        return fill;
    };

    QPainterPath back;
    back.moveTo(60, 112);
    back.cubicTo(38, 72, 66, 38, 102, 46);
    back.cubicTo(110, 22, 148, 20, 156, 44);
    back.cubicTo(192, 36, 220, 72, 196, 112);
    back.closeSubpath();
    QPainterPath left;
    left.moveTo(56, 94);
    left.cubicTo(50, 142, 84, 174, 126, 178);
    left.cubicTo(104, 152, 98, 120, 116, 100);
    left.cubicTo(98, 90, 76, 88, 56, 94);
    QPainterPath right;
    right.moveTo(200, 94);
    right.cubicTo(206, 142, 172, 174, 130, 178);
    right.cubicTo(152, 152, 158, 120, 140, 100);
    right.cubicTo(158, 90, 180, 88, 200, 94);
    QPainterPath middle;
    middle.moveTo(82, 100);
    middle.cubicTo(86, 150, 108, 176, 128, 178);
    middle.cubicTo(148, 176, 170, 150, 174, 100);
    middle.cubicTo(150, 118, 106, 118, 82, 100);
    const QRectF opening(76, 58, 104, 48);

    if (size_ <= 16) {
        // At the smallest size the flower is one outlined shape, its dark opening and the
        // pale lip of the front petal.
        painter.setPen(outlinePen);
        painter.setBrush(petalFill(QPointF(128, 30), QPointF(128, 178), QColor(255, 200, 224),
                                   QColor(226, 70, 140)));
        painter.drawPath(back.united(left).united(right).united(middle));
        painter.setBrush(QColor(168, 16, 88));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(opening.adjusted(4, 2, -4, 0));
        QPainterPath lip;
        lip.moveTo(82, 102);
        lip.cubicTo(106, 120, 150, 120, 174, 102);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 226, 238), width(0, 0.9), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(lip);
        return;
    }

    // Back petals.
    painter.setPen(outlinePen);
    painter.setBrush(petalFill(QPointF(128, 30), QPointF(128, 112), QColor(255, 150, 194),
                               QColor(214, 52, 122)));
    painter.drawPath(back);
    if (detailed()) {
        painter.setPen(QPen(QColor(150, 10, 80, 160), width(3), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(102, 46), QPointF(108, 64));
        painter.drawLine(QPointF(156, 44), QPointF(150, 64));
    }

    // The opening of the cup, with the heart's petals wound inside it.
    QRadialGradient inside(opening.center() + QPointF(4, 4), 52);
    inside.setColorAt(0.0, QColor(120, 0, 52));
    inside.setColorAt(1.0, QColor(196, 34, 106));
    painter.setPen(outlinePen);
    painter.setBrush(inside);
    painter.drawEllipse(opening);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 182, 214), width(7, size_ <= 16 ? 0.9 : 1.0), Qt::SolidLine,
                        Qt::RoundCap));
    painter.drawArc(QRectF(96, 66, 64, 30), 200 * 16, 250 * 16);
    if (size_ > 32)
        painter.drawArc(QRectF(112, 72, 34, 16), 20 * 16, 250 * 16);

    // Front petals: the left and right ones, then the middle one wrapped over both.
    const QColor pale(255, 206, 226);
    const QColor deep(204, 40, 112);
    painter.setPen(outlinePen);
    painter.setBrush(petalFill(QPointF(60, 90), QPointF(120, 178), pale, deep));
    painter.drawPath(left);
    painter.setBrush(petalFill(QPointF(196, 90), QPointF(136, 178), QColor(250, 170, 204), deep));
    painter.drawPath(right);

    painter.setBrush(petalFill(QPointF(128, 104), QPointF(128, 178), QColor(255, 190, 216),
                               QColor(218, 62, 130)));
    painter.drawPath(middle);

    if (detailed()) {
        // The rolled lips of the front petals catch the light.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 240, 246, 220), width(5), Qt::SolidLine, Qt::RoundCap));
        QPainterPath lip;
        lip.moveTo(90, 108);
        lip.cubicTo(110, 118, 146, 118, 166, 108);
        painter.drawPath(lip);
        QPainterPath leftLip;
        leftLip.moveTo(62, 98);
        leftLip.cubicTo(78, 94, 96, 95, 108, 100);
        painter.drawPath(leftLip);
        // A soft shadow where the middle petal wraps round the others.
        painter.setPen(QPen(QColor(150, 10, 80, 110), width(3), Qt::SolidLine, Qt::RoundCap));
        QPainterPath fold;
        fold.moveTo(100, 132);
        fold.cubicTo(106, 152, 116, 164, 126, 170);
        painter.drawPath(fold);
    }
}

QByteArray pngData(const QImage &image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// An icon image as Windows stores it: a BITMAPINFOHEADER, the 32-bit BGRA pixels bottom-up,
// then the 1-bit AND mask (set where the pixel is fully transparent), rows padded to 32 bits.
QByteArray dibData(const QImage &image) {
    const int w = image.width();
    const int h = image.height();
    const int maskStride = ((w + 31) / 32) * 4;
    const quint32 pixelBytes = static_cast<quint32>(w * h * 4);
    const quint32 maskBytes = static_cast<quint32>(maskStride * h);

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(w) << qint32(2 * h) // colour and mask stacked
        << quint16(1) << quint16(32) << quint32(0)   // planes, bits per pixel, BI_RGB
        << pixelBytes + maskBytes << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    return data;
}

// ICONDIR, one ICONDIRENTRY per image, then the images. The 256-pixel image is stored as a
// PNG, the smaller ones as DIBs.
QByteArray icoData(const std::vector<QImage> &images) {
    std::vector<QByteArray> blobs;
    for (const QImage &image : images)
        blobs.push_back(image.width() >= 256 ? pngData(image) : dibData(image));

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto side = [](int pixels) { return quint8(pixels >= 256 ? 0 : pixels); };
        out << side(images[i].width()) << side(images[i].height()) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(blobs[i].size()) << offset;
        offset += static_cast<quint32>(blobs[i].size());
    }
    for (const QByteArray &blob : blobs)
        out.writeRawData(blob.constData(), static_cast<int>(blob.size()));
    return data;
}

} // namespace

int main(int argc, char *argv[]) {
    generator::preferOffscreen();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUTPUT-DIRECTORY\n");
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));

    std::vector<QImage> images;
    for (int size : kSizes) {
        images.push_back(IconPainter(size).paint());
        if (!generator::writeFile("make_icon",
                                  directory.filePath(QStringLiteral("icon-%1.png").arg(size)),
                                  pngData(images.back())))
            return 1;
    }
    if (!generator::writeFile("make_icon", directory.filePath(QStringLiteral("rose-bed.ico")),
                              icoData(images)))
        return 1;
    return 0;
}
