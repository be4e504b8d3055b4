// Paints the garden photograph of the main window (climbing roses over a white picket fence)
// and writes it as a baseline JFIF file.
//
// Usage: make_photo OUTPUT.jpg
//
// The scene is built in metres and seen through a simple pinhole camera that looks down at the
// garden, so the fence, the paving and the sizes of the flowers keep one perspective. Every
// random choice comes from fixed seeds: the output is the same on every run.

#include "generator_io.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector3D>
#include <QtMath>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 399;

// The window shows only this part of the photograph; the watermark goes outside it.
constexpr QRect kShown(0, 0, 592, 328);

constexpr int kQuality = 92;
// The film grain's strength, in levels of 255, is chosen between these bounds.
constexpr double kLeastGrain = 1.0;
constexpr double kMostGrain = 3.5;
// The photograph is a JFIF file of exactly this many bytes. (The layout record names
// the file as a resource.)
constexpr qsizetype kFileSize = 131140;
constexpr char kWatermark[] = "www.ruze-zahrada.example";

// The C++ standard fixes std::mt19937 bit for bit but not its distributions: values are
// derived from the engine's raw output so that every library paints the same picture.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    double uniform() { return static_cast<double>(engine_()) / 4294967296.0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    bool chance(double p) { return uniform() < p; }
    std::uint32_t seed() { return static_cast<std::uint32_t>(engine_()); }
    double normal() {
        const double u = 1.0 - uniform();
        const double v = uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
    }

private:
    std::mt19937 engine_;
};

QColor mix(const QColor &a, const QColor &b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QColor scaled(const QColor &c, double factor) {
    return QColor::fromRgbF(static_cast<float>(std::min(1.0, c.redF() * factor)),
                            static_cast<float>(std::min(1.0, c.greenF() * factor)),
                            static_cast<float>(std::min(1.0, c.blueF() * factor)), c.alphaF());
}

// A pinhole camera 1.65 m above the ground, pitched down so that the horizon lies above the
// picture. World axes: x to the right, y up, z away from the viewer; the ground is y = 0.
class Camera {
public:
    QPointF project(const QVector3D &p) const {
        const QVector3D d = p - position_;
        const float z = QVector3D::dotProduct(d, forward_);
        return {principal_.x() + focal_ * d.x() / z,
                principal_.y() - focal_ * QVector3D::dotProduct(d, up_) / z};
    }

    float depth(const QVector3D &p) const { return QVector3D::dotProduct(p - position_, forward_); }
    float pixelsPerMetre(const QVector3D &p) const { return focal_ / depth(p); }

    // The point of the ground seen at a pixel.
    QVector3D groundAt(const QPointF &pixel) const {
        const QVector3D ray = forward_ * focal_ +
                              QVector3D(1, 0, 0) * static_cast<float>(pixel.x() - principal_.x()) -
                              up_ * static_cast<float>(pixel.y() - principal_.y());
        return position_ + ray * (-position_.y() / ray.y());
    }

private:
    QVector3D position_{0.0f, 1.65f, 0.0f};
    float pitch_ = qDegreesToRadians(21.0f);
    QVector3D forward_{0.0f, -std::sin(pitch_), std::cos(pitch_)};
    QVector3D up_{0.0f, std::cos(pitch_), std::sin(pitch_)};
    float focal_ = 500.0f;
    QPointF principal_{300.0, 165.0};
};

// Where the sun is, seen from the garden: high, to the left and behind the viewer.
const QVector3D kSun = QVector3D(-0.3f, 0.7f, -0.6f).normalized();

// The fence runs along a straight line on the ground, from its near end at the right of the
// picture away to the upper left. Positions on it: s metres along the fence, a height, and an
// offset towards the viewer's side (the rose bed); negative offsets lie on the lawn side.
struct Fence {
    QVector3D start{1.05f, 0.0f, 1.5f};
    QVector3D along = QVector3D(-7.0f, 0.0f, 7.4f).normalized();
    QVector3D towardsBed{-along.z(), 0.0f, along.x()};

    QVector3D at(double s, double height, double offset) const {
        return start + along * static_cast<float>(s) + towardsBed * static_cast<float>(offset) +
               QVector3D(0.0f, static_cast<float>(height), 0.0f);
    }

    static constexpr double kFirst = -1.6;
    static constexpr double kLast = 9.0;
    static constexpr double kPicketPitch = 0.13;
    static constexpr double kPicketWidth = 0.08;
    static constexpr double kPicketThickness = 0.022;
    static constexpr double kPicketBottom = 0.04;
    static constexpr double kPicketHeight = 1.0;
    static constexpr double kPicketPoint = 0.055;
    static constexpr double kPostPitch = 2.08;
};

// The rose bed along the fence, and beyond it the paved path.
constexpr double kBedWidth = 0.7;

// Canes, leaves, flowers and buds are placed in the garden and painted from the farthest to
// the nearest, so that near flowers cover far ones. What grows behind the pickets is painted
// before the fence, the rest after it.
struct Sprite {
    enum Kind { Cane, Shade, Leaf, Rose, Bud } kind;
    QVector3D position;
    QVector3D tip{}; // the other end of a piece of cane
    double size = 0;
    double angle = 0;
    double light = 0;
    std::uint32_t seed = 0;
    double depthBias = 0; // pushes the sprite back in the painting order
};

// The sprites of the roses, apart by their side of the fence.
struct Garden {
    std::vector<Sprite> behindFence;
    std::vector<Sprite> beforeFence;
};

struct Plant {
    double s;     // where it grows out of the bed
    double reach; // how far its canes run along the fence
    int canes;
    double blooms; // trusses of flowers per metre of cane
    std::uint32_t seed;
};

// One cane as a cubic Bézier curve from its root in the bed, over the fence and down.
struct Cane {
    QVector3D p0, p1, p2, p3;

    QVector3D at(double t) const {
        const double u = 1.0 - t;
        return p0 * static_cast<float>(u * u * u) + p1 * static_cast<float>(3 * u * u * t) +
               p2 * static_cast<float>(3 * u * t * t) + p3 * static_cast<float>(t * t * t);
    }
};

// A random offset, a little flatter vertically, for scattering round a cane.
QVector3D jitter(Random &random, double spread) {
    return QVector3D(static_cast<float>(random.normal() * spread),
                     static_cast<float>(random.normal() * spread * 0.8),
                     static_cast<float>(random.normal() * spread));
}

const std::vector<Plant> kPlants = {
    {-0.9, 1.3, 7, 5.0, 101}, {0.75, 1.2, 6, 4.5, 102}, {2.4, 1.3, 7, 5.0, 103},
    {4.2, 1.4, 6, 4.5, 104},  {6.2, 1.6, 6, 4.5, 105},
};

class Scene {
public:
    explicit Scene(QImage &image) : image_(image), painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing);
    }

    void paint();

private:
    QPolygonF project(std::initializer_list<QVector3D> points) const {
        QPolygonF polygon;
        for (const QVector3D &p : points)
            polygon << camera_.project(p);
        return polygon;
    }

    // A band of ground beside the fence, between two offsets towards the bed.
    QPolygonF groundBand(double nearOffset, double farOffset) const;
    double lightOn(const QVector3D &normal) const {
        return std::max(0.0f, QVector3D::dotProduct(normal, kSun));
    }

    void paintLawn();
    void paintBed();
    void paintPath();
    void paintFenceShadow();
    void paintFence();
    void paintPicket(double s, Random &random);
    void paintFenceAndRoses();
    Garden growRoses() const;
    void growCane(const Plant &plant, int cane, Random &random, Garden &garden) const;
    void place(const Sprite &sprite, Garden &garden) const;
    void growFoliage(const Cane &cane, double length, Random &random, Garden &garden) const;
    void growFlowers(const Cane &cane, double trussesPerMetre, double length, Random &random,
                     Garden &garden) const;
    void paintSprite(const Sprite &sprite);
    void paintLight();

    void drawRose(const QPointF &centre, double radius, double angle, double squash,
                  const QPointF &facing, Random &random);
    void drawBud(const QPointF &centre, double radius, double angle, Random &random);
    void drawLeaf(const QPointF &base, double angle, double length, double light, Random &random);
    void drawLeaflet(const QPointF &base, double angle, double length, double width,
                     const QColor &colour, double shine);

    QImage &image_;
    QPainter painter_;
    Camera camera_;
    Fence fence_;
};

QPolygonF Scene::groundBand(double nearOffset, double farOffset) const {
    // Points behind the viewer have no place in the picture; those just in front of the
    // viewer already lie far below its bottom edge.
    QPolygonF band;
    const auto add = [&](double s, double offset) {
        const QVector3D p = fence_.at(s, 0.0, offset);
        if (camera_.depth(p) > 0.5f)
            band << camera_.project(p);
    };
    for (double s = Fence::kFirst - 3.0; s <= 40.0; s += 0.25)
        add(s, nearOffset);
    for (double s = 40.0; s >= Fence::kFirst - 3.0; s -= 0.25)
        add(s, farOffset);
    return band;
}

// Mown grass in full sun: a soft gradient, lighter and darker patches, mowing stripes, and
// thousands of small blades whose size follows the distance.
void Scene::paintLawn() {
    QLinearGradient base(QPointF(600, 0), QPointF(150, 330));
    base.setColorAt(0.0, QColor(168, 190, 86));
    base.setColorAt(0.45, QColor(122, 156, 62));
    base.setColorAt(1.0, QColor(80, 114, 46));
    painter_.fillRect(image_.rect(), base);

    Random random(11);
    // Mowing stripes run across the lawn, parallel to the fence.
    for (int stripe = 0; stripe < 14; ++stripe) {
        const double offset = -0.6 - stripe * 0.75;
        QPolygonF band = groundBand(offset, offset - 0.75);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(stripe % 2 ? QColor(200, 230, 120, 20) : QColor(30, 60, 10, 18));
        painter_.drawPolygon(band);
    }
    // Patches of lighter and darker grass.
    for (int i = 0; i < 70; ++i) {
        const QPointF c(random.uniform(-40, 640), random.uniform(-40, 440));
        const double scale = camera_.pixelsPerMetre(camera_.groundAt(c));
        const double r = random.uniform(0.3, 1.2) * scale;
        QRadialGradient g(c, r);
        const QColor colour = random.chance(0.5) ? QColor(190, 215, 90) : QColor(40, 90, 25);
        g.setColorAt(0.0, withAlpha(colour, random.uniform(0.08, 0.2)));
        g.setColorAt(1.0, withAlpha(colour, 0.0));
        painter_.setBrush(g);
        painter_.save();
        painter_.translate(c);
        painter_.scale(1.0, 0.45);
        painter_.translate(-c);
        painter_.drawEllipse(c, r, r);
        painter_.restore();
    }
    // Blades of grass.
    for (int i = 0; i < 42000; ++i) {
        const QPointF p(random.uniform(-5, kWidth + 5), random.uniform(-5, kHeight + 5));
        const double scale = camera_.pixelsPerMetre(camera_.groundAt(p));
        const double length = scale * random.uniform(0.018, 0.045);
        const double lean = random.normal() * 0.35;
        const QPointF tip = p + QPointF(std::sin(lean) * length, -std::cos(lean) * length);
        const double shade = random.uniform();
        QColor colour;
        if (shade < 0.35)
            colour = QColor(54, 88, 36);
        else if (shade < 0.8)
            colour = QColor(124, 158, 64);
        else
            colour = QColor(204, 214, 124);
        colour = scaled(colour, random.uniform(0.85, 1.12));
        painter_.setPen(QPen(withAlpha(colour, random.uniform(0.35, 0.8)),
                             std::max(0.6, scale * 0.004), Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(p, tip);
    }
}

// The rose bed: dark, crumbly soil in front of the fence.
void Scene::paintBed() {
    const QPolygonF bed = groundBand(-0.12, kBedWidth + 0.01);
    QLinearGradient base(camera_.project(fence_.at(2.0, 0.0, 0.0)),
                         camera_.project(fence_.at(2.0, 0.0, kBedWidth)));
    base.setColorAt(0.0, QColor(34, 24, 18));
    base.setColorAt(0.25, QColor(52, 37, 27));
    base.setColorAt(1.0, QColor(66, 48, 34));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(base);
    painter_.drawPolygon(bed);

    painter_.save();
    QPainterPath clip;
    clip.addPolygon(bed);
    painter_.setClipPath(clip);
    Random random(23);
    // Crumbs and clods of earth.
    for (int i = 0; i < 12000; ++i) {
        const double s = random.uniform(Fence::kFirst - 1.0, 12.0);
        const double offset = random.uniform(-0.12, kBedWidth);
        const QVector3D p = fence_.at(s, 0.0, offset);
        const QPointF c = camera_.project(p);
        if (!QRectF(-10, -10, kWidth + 20, kHeight + 20).contains(c))
            continue;
        const double scale = camera_.pixelsPerMetre(p);
        const double r = scale * random.uniform(0.003, 0.012);
        const double light = random.uniform();
        QColor colour = light < 0.5 ? QColor(24, 16, 11) : QColor(92, 70, 50);
        if (light > 0.93)
            colour = QColor(120, 112, 100); // a pebble
        painter_.setBrush(withAlpha(colour, random.uniform(0.3, 0.8)));
        painter_.drawEllipse(c, r * random.uniform(0.8, 1.6), r);
    }
    // Fallen petals.
    for (int i = 0; i < 70; ++i) {
        const double s = random.uniform(-1.0, 6.0);
        const QVector3D p = fence_.at(s, 0.0, random.uniform(0.0, 0.45));
        const QPointF c = camera_.project(p);
        const double scale = camera_.pixelsPerMetre(p);
        painter_.save();
        painter_.translate(c);
        painter_.rotate(random.uniform(0, 360));
        painter_.setBrush(mix(QColor(236, 120, 160), QColor(250, 190, 210), random.uniform()));
        painter_.drawEllipse(QPointF(), scale * 0.017, scale * 0.010);
        painter_.restore();
    }
    painter_.restore();

    // The fence keeps the sky light off the soil right under it.
    QLinearGradient shade(camera_.project(fence_.at(2.0, 0.0, -0.05)),
                          camera_.project(fence_.at(2.0, 0.0, 0.3)));
    shade.setColorAt(0.0, QColor(10, 6, 4, 170));
    shade.setColorAt(1.0, QColor(10, 6, 4, 0));
    painter_.setBrush(shade);
    painter_.drawPolygon(groundBand(-0.12, 0.3));
}

// A strip of square concrete slabs beside the bed, two slabs wide.
void Scene::paintPath() {
    constexpr double kInner = kBedWidth;
    constexpr double kSlab = 0.4;
    constexpr double kJoint = 0.012;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(78, 74, 62));
    painter_.drawPolygon(groundBand(kInner - 0.02, kInner + 2 * kSlab + 0.02));

    Random random(31);
    for (int row = 0; row < 2; ++row) {
        for (double s = -1.4; s < 14.0; s += kSlab) {
            const double s0 = s + kJoint;
            const double s1 = s + kSlab - kJoint;
            const double o0 = kInner + row * kSlab + kJoint;
            const double o1 = kInner + (row + 1) * kSlab - kJoint;
            const QPolygonF slab = project({fence_.at(s0, 0, o0), fence_.at(s1, 0, o0),
                                            fence_.at(s1, 0, o1), fence_.at(s0, 0, o1)});
            if (!slab.boundingRect().intersects(QRectF(0, 0, kWidth, kHeight)))
                continue;
            const QVector3D middle = fence_.at((s0 + s1) / 2, 0, (o0 + o1) / 2);
            const double scale = camera_.pixelsPerMetre(middle);
            const QColor stone = scaled(QColor(178, 170, 154), random.uniform(0.86, 1.06)).toRgb();
            QLinearGradient g(slab[0], slab[2]);
            g.setColorAt(0.0, scaled(stone, 1.05));
            g.setColorAt(1.0, scaled(stone, 0.9));
            painter_.setBrush(g);
            painter_.drawPolygon(slab);

            painter_.save();
            QPainterPath clip;
            clip.addPolygon(slab);
            painter_.setClipPath(clip);
            // Grit and weathering in the concrete.
            for (int i = 0; i < 160; ++i) {
                const QVector3D p = fence_.at(random.uniform(s0, s1), 0, random.uniform(o0, o1));
                const double r = scale * random.uniform(0.002, 0.006);
                const QColor grit = random.chance(0.5) ? QColor(90, 86, 76) : QColor(226, 220, 204);
                painter_.setBrush(withAlpha(grit, random.uniform(0.2, 0.6)));
                painter_.drawEllipse(camera_.project(p), r, r);
            }
            for (int i = 0; i < 3; ++i) {
                const QPointF c =
                    camera_.project(fence_.at(random.uniform(s0, s1), 0, random.uniform(o0, o1)));
                const double r = scale * random.uniform(0.06, 0.16);
                QRadialGradient stain(c, r);
                stain.setColorAt(0.0, QColor(70, 66, 50, 40));
                stain.setColorAt(1.0, QColor(70, 66, 50, 0));
                painter_.setBrush(stain);
                painter_.drawEllipse(c, r, r * 0.6);
            }
            painter_.restore();
            // Worn edges: light on the edge facing the sun, dark on the other.
            painter_.setBrush(Qt::NoBrush);
            painter_.setPen(QPen(QColor(230, 224, 210, 120), std::max(0.5, scale * 0.004)));
            painter_.drawLine(slab[1], slab[2]);
            painter_.setPen(QPen(QColor(50, 46, 38, 110), std::max(0.5, scale * 0.004)));
            painter_.drawLine(slab[3], slab[0]);
            painter_.setPen(Qt::NoPen);
            // Moss in the joints.
            for (int i = 0; i < 6; ++i) {
                const QPointF c = camera_.project(
                    fence_.at(random.chance(0.5) ? s0 : s1, 0, random.uniform(o0, o1)));
                painter_.setBrush(QColor(70, 100, 40, 150));
                painter_.drawEllipse(c, scale * 0.01, scale * 0.006);
            }
        }
    }
    // The bed's soil spills a little onto the slabs' edge.
    Random crumbs(37);
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < 1500; ++i) {
        const QVector3D p = fence_.at(crumbs.uniform(-1.4, 10.0), 0,
                                      kInner - 0.02 + std::abs(crumbs.normal()) * 0.025);
        const double r = camera_.pixelsPerMetre(p) * crumbs.uniform(0.003, 0.008);
        painter_.setBrush(QColor(48, 34, 24, 180));
        painter_.drawEllipse(camera_.project(p), r, r);
    }
}

// The fence's shadow falls away from the viewer, onto the lawn behind it.
void Scene::paintFenceShadow() {
    const auto onGround = [](const QVector3D &p) { return p - kSun * (p.y() / kSun.y()); };
    QPainterPath shadow;
    shadow.setFillRule(Qt::WindingFill);
    const double halfWidth = Fence::kPicketWidth / 2;
    for (double s = Fence::kFirst; s < Fence::kLast; s += Fence::kPicketPitch) {
        const double top = Fence::kPicketHeight;
        QPolygonF picket;
        for (const QVector3D &p :
             {fence_.at(s - halfWidth, 0.0, 0.0), fence_.at(s + halfWidth, 0.0, 0.0),
              fence_.at(s + halfWidth, top, 0.0), fence_.at(s, top + Fence::kPicketPoint, 0.0),
              fence_.at(s - halfWidth, top, 0.0)})
            picket << camera_.project(onGround(p));
        shadow.addPolygon(picket);
        shadow.closeSubpath();
    }
    for (double height : {0.22, 0.78}) {
        QPolygonF rail;
        rail << camera_.project(onGround(fence_.at(Fence::kFirst, height, -0.03)))
             << camera_.project(onGround(fence_.at(Fence::kLast, height, -0.03)))
             << camera_.project(onGround(fence_.at(Fence::kLast, height + 0.09, -0.03)))
             << camera_.project(onGround(fence_.at(Fence::kFirst, height + 0.09, -0.03)));
        shadow.addPolygon(rail);
        shadow.closeSubpath();
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(18, 44, 22, 105));
    painter_.drawPath(shadow);
}

void Scene::paintPicket(double s, Random &random) {
    const double w = Fence::kPicketWidth / 2;
    const double t = Fence::kPicketThickness;
    const double bottom = Fence::kPicketBottom;
    const double top = Fence::kPicketHeight + random.normal() * 0.004;
    const double point = top + Fence::kPicketPoint;
    const double lean = random.normal() * 0.004;
    const auto at = [&](double ds, double height, double offset) {
        return fence_.at(s + ds + lean * height, height, offset);
    };

    const double frontLight = 0.7 + 0.38 * lightOn(fence_.towardsBed);
    const double sideLight = 0.72 + 0.38 * lightOn(-fence_.along);
    const double slopeLight =
        0.72 + 0.38 * lightOn((fence_.along + QVector3D(0, 1, 0)).normalized());
    const QColor paint = scaled(QColor(238, 238, 240), random.uniform(0.96, 1.02));
    const QColor warm(255, 246, 228);
    const QColor cool(190, 198, 214);

    const auto faceBrush = [&](const QPolygonF &face, double light) {
        const QColor lit = light > 0.9 ? mix(paint, warm, (light - 0.9) * 2.5)
                                       : mix(cool, paint, (light - 0.6) / 0.3);
        QLinearGradient g(camera_.project(at(0, bottom, t)), camera_.project(at(0, top, t)));
        g.setColorAt(0.0, mix(scaled(lit, 0.72), QColor(120, 100, 80), 0.25));
        g.setColorAt(0.12, scaled(lit, 0.86));
        g.setColorAt(0.5, scaled(lit, 0.97));
        g.setColorAt(1.0, lit);
        painter_.setBrush(g);
        painter_.drawPolygon(face);
    };

    painter_.setPen(Qt::NoPen);
    // The side towards the near end of the fence, which faces the viewer.
    faceBrush(project({at(-w, bottom, 0), at(-w, bottom, t), at(-w, top, t), at(-w, top, 0)}),
              sideLight);
    // The cut faces of the point.
    faceBrush(project({at(-w, top, 0), at(-w, top, t), at(0, point, t), at(0, point, 0)}),
              slopeLight);
    faceBrush(project({at(0, point, 0), at(0, point, t), at(w, top, t), at(w, top, 0)}),
              slopeLight * 0.9);
    // The front.
    const QPolygonF front = project(
        {at(-w, bottom, t), at(w, bottom, t), at(w, top, t), at(0, point, t), at(-w, top, t)});
    faceBrush(front, frontLight);

    const double scale = camera_.pixelsPerMetre(at(0, 0.5, t));
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(QColor(120, 122, 130, 110), std::max(0.4, scale * 0.0025)));
    painter_.drawPolygon(front);
    // A few streaks of weathering and the grain of the wood under the paint.
    for (int i = 0; i < 3; ++i) {
        const double x = random.uniform(-w * 0.8, w * 0.8);
        const double from = random.uniform(bottom, top * 0.7);
        const double to = std::min(top, from + random.uniform(0.05, 0.3));
        painter_.setPen(QPen(QColor(150, 150, 156, random.chance(0.5) ? 40 : 22),
                             std::max(0.4, scale * 0.003)));
        painter_.drawLine(camera_.project(at(x, from, t)), camera_.project(at(x, to, t)));
    }
    painter_.setPen(Qt::NoPen);
}

void Scene::paintFence() {
    painter_.setPen(Qt::NoPen);
    // Posts and rails stand behind the pickets, on the lawn side.
    const auto paintBox = [&](double s0, double s1, double h0, double h1, double o0, double o1,
                              const QColor &colour) {
        const QVector3D normal = fence_.towardsBed;
        const double light = 0.62 + 0.38 * lightOn(normal);
        painter_.setBrush(scaled(colour, light * 1.05));
        painter_.drawPolygon(project({fence_.at(s0, h1, o0), fence_.at(s1, h1, o0),
                                      fence_.at(s1, h1, o1), fence_.at(s0, h1, o1)}));
        painter_.setBrush(scaled(colour, light * 1.0));
        painter_.drawPolygon(project({fence_.at(s0, h0, o0), fence_.at(s0, h1, o0),
                                      fence_.at(s0, h1, o1), fence_.at(s0, h0, o1)}));
        painter_.setBrush(scaled(colour, light * 0.9));
        painter_.drawPolygon(project({fence_.at(s0, h0, o0), fence_.at(s1, h0, o0),
                                      fence_.at(s1, h1, o0), fence_.at(s0, h1, o0)}));
    };
    for (double s = Fence::kLast; s > Fence::kFirst; s -= Fence::kPostPitch)
        paintBox(s - 0.045, s + 0.045, 0.0, 0.97, -0.115, -0.025, QColor(214, 214, 216));
    for (double height : {0.22, 0.78})
        paintBox(Fence::kFirst - 0.2, Fence::kLast, height, height + 0.09, -0.05, 0.0,
                 QColor(200, 202, 208));
    // Shadow where the pickets meet the rails.
    painter_.setBrush(QColor(40, 50, 60, 35));
    for (double height : {0.22, 0.78})
        painter_.drawPolygon(project({fence_.at(Fence::kFirst, height - 0.01, 0.0),
                                      fence_.at(Fence::kLast, height - 0.01, 0.0),
                                      fence_.at(Fence::kLast, height + 0.1, 0.0),
                                      fence_.at(Fence::kFirst, height + 0.1, 0.0)}));

    Random random(41);
    std::vector<double> pickets;
    for (double s = Fence::kFirst; s < Fence::kLast; s += Fence::kPicketPitch)
        pickets.push_back(s);
    // Far pickets first: nearer ones cover them.
    for (auto it = pickets.rbegin(); it != pickets.rend(); ++it)
        paintPicket(*it, random);
}

// What hangs on the lawn side below the top of the fence is hidden behind the pickets.
void Scene::place(const Sprite &sprite, Garden &garden) const {
    const bool behind =
        QVector3D::dotProduct(sprite.position - fence_.start, fence_.towardsBed) < -0.01f &&
        sprite.position.y() < 1.05f;
    (behind ? garden.behindFence : garden.beforeFence).push_back(sprite);
}

// Each cane climbs the fence, arches over its top and hangs down on either side; leaves,
// the dark depth of the foliage and trusses of flowers grow along it.
void Scene::growCane(const Plant &plant, int c, Random &random, Garden &garden) const {
    const double direction = (c % 2 ? 1.0 : -1.0) * random.uniform(0.35, 1.0);
    const double reach = plant.reach * direction;
    const double crest = random.uniform(1.02, 1.22);
    const double droop = random.uniform(0.15, 0.6);
    const double side =
        random.chance(0.6) ? random.uniform(0.05, 0.28) : -random.uniform(0.08, 0.3);
    const Cane cane{.p0 = fence_.at(plant.s, 0.0, 0.16),
                    .p1 = fence_.at(plant.s + reach * 0.15, crest * 0.6, 0.2),
                    .p2 = fence_.at(plant.s + reach * 0.6, crest + 0.12, 0.05),
                    .p3 = fence_.at(plant.s + reach, crest - droop, side)};
    for (double t = 0.0; t < 1.0; t += 0.05)
        place(
            {.kind = Sprite::Cane, .position = cane.at(t), .tip = cane.at(t + 0.05), .size = 0.011},
            garden);

    const double length = std::abs(reach) + crest;
    growFoliage(cane, length, random, garden);
    growFlowers(cane, plant.blooms, length, random, garden);
}

void Scene::growFoliage(const Cane &cane, double length, Random &random, Garden &garden) const {
    // The dark depth of the foliage, behind the outermost leaves.
    for (int i = 0; i < static_cast<int>(length * 14); ++i) {
        const QVector3D p = cane.at(random.uniform(0.3, 1.0)) + jitter(random, 0.05);
        place({.kind = Sprite::Shade,
               .position = p,
               .size = random.uniform(0.08, 0.14),
               .angle = random.uniform(0, 180),
               .depthBias = 0.12},
              garden);
    }
    for (int i = 0; i < static_cast<int>(length * 70); ++i) {
        const QVector3D p = cane.at(std::pow(random.uniform(), 0.6)) + jitter(random, 0.075);
        if (p.y() < 0.05)
            continue;
        place({.kind = Sprite::Leaf,
               .position = p,
               .size = random.uniform(0.07, 0.12),
               .angle = random.uniform(0, 360),
               .light = random.uniform(),
               .seed = random.seed()},
              garden);
    }
}

// Flowers come in trusses of a few open roses and buds.
void Scene::growFlowers(const Cane &cane, double trussesPerMetre, double length, Random &random,
                        Garden &garden) const {
    const int trusses = static_cast<int>(length * trussesPerMetre * random.uniform(0.6, 1.2));
    for (int i = 0; i < trusses; ++i) {
        const QVector3D at = cane.at(random.uniform(0.35, 1.0)) + jitter(random, 0.05);
        const int flowers = 1 + static_cast<int>(random.uniform() * 4.0);
        for (int f = 0; f < flowers; ++f) {
            const QVector3D p = at + jitter(random, 0.055);
            if (p.y() < 0.2)
                continue;
            if (random.chance(0.2))
                place({.kind = Sprite::Bud,
                       .position = p,
                       .size = random.uniform(0.018, 0.026),
                       .angle = random.normal() * 35.0,
                       .seed = random.seed()},
                      garden);
            else
                place({.kind = Sprite::Rose,
                       .position = p,
                       .size = random.uniform(0.048, 0.072),
                       .angle = random.uniform(0, 360),
                       .seed = random.seed()},
                      garden);
        }
    }
}

// Every plant's canes, in the painting order: far first.
Garden Scene::growRoses() const {
    Garden garden;
    for (const Plant &plant : kPlants) {
        Random random(plant.seed);
        for (int c = 0; c < plant.canes; ++c)
            growCane(plant, c, random, garden);
    }
    const auto farFirst = [&](const Sprite &a, const Sprite &b) {
        return camera_.depth(a.position) + a.depthBias > camera_.depth(b.position) + b.depthBias;
    };
    std::stable_sort(garden.behindFence.begin(), garden.behindFence.end(), farFirst);
    std::stable_sort(garden.beforeFence.begin(), garden.beforeFence.end(), farFirst);
    return garden;
}

void Scene::paintSprite(const Sprite &sprite) {
    const QPointF c = camera_.project(sprite.position);
    const double scale = camera_.pixelsPerMetre(sprite.position);
    if (!QRectF(-60, -60, kWidth + 120, kHeight + 120).contains(c))
        return;
    Random random(sprite.seed);
    switch (sprite.kind) {
    case Sprite::Cane:
        painter_.setPen(QPen(QColor(74, 92, 40), std::max(0.6, sprite.size * scale), Qt::SolidLine,
                             Qt::RoundCap));
        painter_.drawLine(c, camera_.project(sprite.tip));
        break;
    case Sprite::Shade: {
        const double r = sprite.size * scale;
        QRadialGradient shade(c, r);
        shade.setColorAt(0.0, QColor(12, 30, 12, 150));
        shade.setColorAt(1.0, QColor(12, 30, 12, 0));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(shade);
        painter_.drawEllipse(c, r, r);
        break;
    }
    case Sprite::Leaf: {
        // Leaves deep inside the foliage and low down get less light.
        const double height = std::clamp(sprite.position.y() / 1.2, 0.0, 1.0);
        drawLeaf(c, sprite.angle, sprite.size * scale, sprite.light * 0.6 + height * 0.4, random);
        break;
    }
    case Sprite::Rose: {
        const QPointF facing(random.normal() * 0.25, random.normal() * 0.2 - 0.1);
        drawRose(c, sprite.size * scale, sprite.angle, random.uniform(0.62, 1.0), facing, random);
        break;
    }
    case Sprite::Bud:
        drawBud(c, sprite.size * scale, sprite.angle, random);
        break;
    }
}

void Scene::paintFenceAndRoses() {
    const Garden garden = growRoses();
    for (const Sprite &sprite : garden.behindFence)
        paintSprite(sprite);
    paintFence();
    for (const Sprite &sprite : garden.beforeFence)
        paintSprite(sprite);
}

void Scene::drawLeaflet(const QPointF &base, double angle, double length, double width,
                        const QColor &colour, double shine) {
    painter_.save();
    painter_.translate(base);
    painter_.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(width * 0.75, length * 0.12, width * 0.62, length * 0.75, 0, length);
    leaf.cubicTo(-width * 0.62, length * 0.75, -width * 0.75, length * 0.12, 0, 0);
    QLinearGradient g(QPointF(-width * 0.5, 0), QPointF(width * 0.5, 0));
    g.setColorAt(0.0, scaled(colour, 0.78));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, scaled(colour, 1.12 + shine * 0.3));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawPath(leaf);
    if (length > 4.0) {
        painter_.setPen(QPen(withAlpha(scaled(colour, 1.35), 0.55), std::max(0.35, width * 0.06)));
        painter_.drawLine(QPointF(0, length * 0.05), QPointF(0, length * 0.85));
        if (shine > 0.5) {
            painter_.setPen(QPen(QColor(235, 245, 210, static_cast<int>(shine * 90)),
                                 std::max(0.35, width * 0.08)));
            painter_.drawLine(QPointF(width * 0.25, length * 0.25),
                              QPointF(width * 0.18, length * 0.6));
        }
    }
    painter_.restore();
}

// A rose leaf: a stalk with two pairs of leaflets and one at its end.
void Scene::drawLeaf(const QPointF &base, double angle, double length, double light,
                     Random &random) {
    const QColor shadowed(22, 50, 22);
    const QColor sunny(96, 138, 50);
    const QColor colour = mix(shadowed, sunny, light + random.normal() * 0.08);
    const double shine = std::max(0.0, light - 0.55) * 2.0;
    if (length < 4.0) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        painter_.save();
        painter_.translate(base);
        painter_.rotate(angle);
        painter_.drawEllipse(QPointF(0, length * 0.5), length * 0.35, length * 0.6);
        painter_.restore();
        return;
    }
    const double radians = qDegreesToRadians(angle + 90.0);
    const QPointF along(std::cos(radians), std::sin(radians));
    const double leaflet = length * 0.42;
    painter_.setPen(QPen(scaled(colour, 0.8), std::max(0.4, length * 0.025)));
    painter_.drawLine(base, base + along * length * 0.75);
    for (int pair = 0; pair < 2; ++pair) {
        const QPointF at = base + along * length * (0.22 + pair * 0.28);
        const double spread = random.uniform(40, 70);
        drawLeaflet(at, angle - spread, leaflet * (0.85 + pair * 0.1), leaflet * 0.55, colour,
                    shine);
        drawLeaflet(at, angle + spread, leaflet * (0.85 + pair * 0.1), leaflet * 0.55, colour,
                    shine);
    }
    drawLeaflet(base + along * length * 0.72, angle + random.normal() * 8, leaflet * 1.1,
                leaflet * 0.6, colour, shine);
}

// A many-petalled rose seen from a little to one side: rings of petals, the outer ones open
// and pale, the inner ones cupped, darker and tighter, round a deep pink heart.
void Scene::drawRose(const QPointF &centre, double radius, double angle, double squash,
                     const QPointF &facing, Random &random) {
    const double tint = random.uniform();
    const QColor pale = mix(QColor(250, 176, 204), QColor(255, 206, 222), tint);
    const QColor mid = mix(QColor(230, 84, 140), QColor(242, 124, 166), tint);
    const QColor deep = mix(QColor(142, 20, 70), QColor(178, 40, 92), tint);
    const QColor rimLight(255, 230, 238);
    const double line = std::max(0.3, radius * 0.025);

    painter_.save();
    painter_.translate(centre);
    painter_.rotate(angle);
    painter_.scale(1.0, squash);
    // The sun shines from the upper left of the picture; this is that direction in the
    // painter's turned and squashed frame.
    const double sunRadians = qDegreesToRadians(-125.0 - angle);
    QPointF sunSide(std::cos(sunRadians), std::sin(sunRadians) / squash);
    sunSide /= std::hypot(sunSide.x(), sunSide.y());

    // A soft shadow cast on the leaves beneath the flower.
    {
        const QPointF at = -sunSide * radius * 0.25;
        QRadialGradient shadow(at, radius * 1.3);
        shadow.setColorAt(0.5, QColor(10, 24, 8, 120));
        shadow.setColorAt(1.0, QColor(10, 24, 8, 0));
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(shadow);
        painter_.drawEllipse(at, radius * 1.3, radius * 1.3);
    }

    const int rings = radius < 4 ? 2 : (radius < 7 ? 3 : 4);
    const int counts[] = {7, 6, 5, 4};
    const double lengths[] = {1.0, 0.78, 0.58, 0.4};
    const double turn = random.uniform(0, 360);
    QPainterPath outline;
    for (int ring = 0; ring < rings; ++ring) {
        // Inner rings sit higher in the cup: seen from the side, their centre shifts.
        const QPointF ringCentre = facing * radius * (0.16 * ring);
        const double length = radius * lengths[ring];
        const int count = counts[ring];
        const double inner = ring / 3.0;
        if (ring > 0) {
            // The petals of this ring shade the bowl of the ring beneath.
            QRadialGradient cup(ringCentre, length * 1.25);
            cup.setColorAt(0.55, withAlpha(scaled(deep, 0.8), 0.75));
            cup.setColorAt(0.8, withAlpha(deep, 0.35));
            cup.setColorAt(1.0, withAlpha(deep, 0.0));
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(cup);
            painter_.drawEllipse(ringCentre, length * 1.25, length * 1.25);
        }
        for (int i = 0; i < count; ++i) {
            const double a = turn + ring * 27.0 + i * 360.0 / count + random.normal() * 8.0;
            const double petalLength = length * random.uniform(0.9, 1.08);
            const double width = 2.0 * std::numbers::pi * petalLength / count * 0.8;
            QTransform place;
            place.translate(ringCentre.x(), ringCentre.y());
            place.rotate(a);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(-width * 0.75, -petalLength * 0.2, -width * 0.74, -petalLength * 0.8,
                          -width * 0.3, -petalLength * 0.97);
            petal.quadTo(0, -petalLength * (1.0 + random.uniform(-0.07, 0.08)), width * 0.3,
                         -petalLength * 0.97);
            petal.cubicTo(width * 0.74, -petalLength * 0.8, width * 0.75, -petalLength * 0.2, 0, 0);
            petal = place.map(petal);
            if (ring == 0)
                outline = outline.united(petal);

            // Each petal is darkest where it springs from the flower and palest at its edge;
            // the edge turned to the sun is paler still.
            const double petalRadians = qDegreesToRadians(a - 90.0);
            const QPointF direction(std::cos(petalRadians), std::sin(petalRadians));
            const double sunlit = 0.5 + 0.5 * QPointF::dotProduct(direction, sunSide);
            const QColor edge = mix(mix(pale, mid, inner * 0.55), rimLight, sunlit * 0.5);
            QRadialGradient fill(ringCentre, petalLength);
            fill.setColorAt(0.0, scaled(deep, 0.85));
            fill.setColorAt(0.35, mix(deep, mid, 0.6 - inner * 0.3));
            fill.setColorAt(0.75, mix(mid, edge, 0.55));
            fill.setColorAt(1.0, edge);
            painter_.setPen(QPen(withAlpha(scaled(deep, 0.75), 0.45), line));
            painter_.setBrush(fill);
            painter_.drawPath(petal);

            // The rolled-back rim of the petal catches the light.
            if (radius >= 6) {
                QPainterPath rim;
                rim.moveTo(-width * 0.5, -petalLength * 0.88);
                rim.quadTo(0, -petalLength * 1.04, width * 0.5, -petalLength * 0.88);
                painter_.setBrush(Qt::NoBrush);
                painter_.setPen(QPen(withAlpha(rimLight, 0.15 + sunlit * 0.45),
                                     std::max(0.4, radius * 0.04), Qt::SolidLine, Qt::RoundCap));
                painter_.drawPath(place.map(rim));
            }
        }
    }

    // The heart: tightly wound petals, a spiral of dark folds with pale edges.
    const QPointF heart = facing * radius * 0.6;
    const double heartRadius = radius * 0.22;
    QRadialGradient core(heart, heartRadius * 1.3);
    core.setColorAt(0.0, scaled(deep, 0.55));
    core.setColorAt(0.6, deep);
    core.setColorAt(1.0, withAlpha(deep, 0.0));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(core);
    painter_.drawEllipse(heart, heartRadius * 1.3, heartRadius * 1.3);
    if (radius >= 5) {
        const double start = random.uniform(0, 360);
        for (int fold = 0; fold < 4; ++fold) {
            const double r = heartRadius * (0.25 + fold * 0.26);
            const QRectF box(heart.x() - r, heart.y() - r, 2 * r, 2 * r);
            const int from = static_cast<int>((start + fold * 95.0) * 16);
            painter_.setBrush(Qt::NoBrush);
            painter_.setPen(QPen(withAlpha(mix(mid, pale, 0.5), 0.85),
                                 std::max(0.35, radius * 0.04), Qt::SolidLine, Qt::RoundCap));
            painter_.drawArc(box, from, 190 * 16);
            painter_.setPen(QPen(withAlpha(scaled(deep, 0.45), 0.8), std::max(0.3, radius * 0.03),
                                 Qt::SolidLine, Qt::RoundCap));
            painter_.drawArc(box.adjusted(-r * 0.15, r * 0.1, -r * 0.15, r * 0.1), from + 20 * 16,
                             150 * 16);
        }
    }

    // Sunlight on the flower's sunny side, shade on the other.
    painter_.setClipPath(outline);
    QLinearGradient light(sunSide * radius, -sunSide * radius);
    light.setColorAt(0.0, QColor(255, 244, 236, 80));
    light.setColorAt(0.45, QColor(255, 244, 236, 0));
    light.setColorAt(0.6, QColor(60, 0, 30, 0));
    light.setColorAt(1.0, QColor(60, 0, 30, 90));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(light);
    painter_.drawRect(outline.boundingRect());
    painter_.restore();
}

// A rosebud: a pointed pink bud wrapped at its base by green sepals.
void Scene::drawBud(const QPointF &centre, double radius, double angle, Random &random) {
    painter_.save();
    painter_.translate(centre);
    painter_.rotate(angle);
    QPainterPath bud;
    bud.moveTo(0, radius * 0.9);
    bud.cubicTo(radius * 1.0, radius * 0.7, radius * 0.75, -radius * 0.9, 0, -radius * 1.5);
    bud.cubicTo(-radius * 0.75, -radius * 0.9, -radius * 1.0, radius * 0.7, 0, radius * 0.9);
    QLinearGradient g(QPointF(-radius, -radius), QPointF(radius, radius * 0.5));
    g.setColorAt(0.0, QColor(246, 130, 172));
    g.setColorAt(0.5, QColor(214, 62, 120));
    g.setColorAt(1.0, QColor(130, 20, 64));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(g);
    painter_.drawPath(bud);
    // The edge of the outer petal wrapped round the bud.
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(QColor(250, 170, 200, 90), std::max(0.3, radius * 0.08)));
    QPainterPath fold;
    fold.moveTo(-radius * 0.6, radius * 0.2);
    fold.quadTo(radius * 0.1, -radius * 0.2, radius * 0.15, -radius * 1.3);
    painter_.drawPath(fold);
    // Green sepals and the swollen hip below them.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(70, 110, 44));
    painter_.drawEllipse(QPointF(0, radius * 1.0), radius * 0.32, radius * 0.3);
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(-32.0 + i * 32.0 + random.normal() * 6.0);
        const QPointF base(0, radius * 0.9);
        const QPointF tip = base + QPointF(std::sin(a) * radius * 1.3, -std::cos(a) * radius * 1.4);
        const QPointF side(std::cos(a) * radius * 0.16, std::sin(a) * radius * 0.16);
        QPainterPath sepal;
        sepal.moveTo(base - side);
        sepal.quadTo((base + tip) / 2 - side, tip);
        sepal.quadTo((base + tip) / 2 + side, base + side);
        sepal.closeSubpath();
        painter_.setBrush(i == 1 ? QColor(84, 126, 50) : QColor(58, 96, 38));
        painter_.drawPath(sepal);
    }
    painter_.restore();
}

// Warm sunlight over the lawn and the slight fall-off of a lens towards the corners.
void Scene::paintLight() {
    QRadialGradient sun(QPointF(620, -40), 520);
    sun.setColorAt(0.0, QColor(255, 244, 200, 70));
    sun.setColorAt(1.0, QColor(255, 244, 200, 0));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(sun);
    painter_.drawRect(image_.rect());

    QRadialGradient vignette(QPointF(300, 190), 420);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 70));
    painter_.setBrush(vignette);
    painter_.drawRect(image_.rect());
}

void paintWatermark(QImage &image) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    QPainterPath text;
    text.addText(0, 0, font, QString::fromLatin1(kWatermark));
    const QRectF bounds = text.boundingRect();
    // Bottom right, well inside the part of the photograph the window leaves out.
    const QPointF at(kWidth - 10 - bounds.right(), kHeight - 9);
    text.translate(at);
    if (text.boundingRect().top() <= kShown.bottom())
        qFatal("make_photo: the watermark would show in the window");
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawPath(text.translated(1, 1));
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawPath(text);
}

void Scene::paint() {
    paintLawn();
    paintFenceShadow();
    paintBed();
    paintPath();
    paintFenceAndRoses();
    paintLight();
}

// Film grain: a little noise keeps the large smooth areas from looking painted.
// Sums of uniform numbers stand in for normal ones here: close enough for grain, and
// much cheaper.
void addGrain(QImage &image, std::uint32_t seed, double strength) {
    Random random(seed);
    const auto noise = [&](int terms) {
        double sum = -terms / 2.0;
        for (int i = 0; i < terms; ++i)
            sum += random.uniform();
        return sum * std::sqrt(12.0 / terms);
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double luma = noise(4) * strength;
            const auto channel = [&](int value) {
                return std::clamp(static_cast<int>(std::lround(value + luma + noise(2))), 0, 255);
            };
            line[x] =
                qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
}

// Baseline JFIF 1.01, 100 dpi, YCbCr without subsampling, the standard Huffman tables, no
// restart markers.
QByteArray encodeJpeg(const QImage &picture, int quality) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1; // dots per inch
    info.X_density = 100;
    info.Y_density = 100;
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.optimize_coding = FALSE;
    info.arith_code = FALSE;
    info.restart_interval = 0;
    info.restart_in_rows = 0;
    info.dct_method = JDCT_ISLOW;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray result(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return result;
}

} // namespace

int main(int argc, char *argv[]) {
    generator::preferOffscreen();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_photo OUTPUT.jpg\n");
        return 2;
    }

    QImage scene(kWidth, kHeight, QImage::Format_RGB32);
    Scene(scene).paint();

    // The grain is the one part of the picture whose details do not matter, so it is what
    // makes the file come out at its fixed length. The file grows with the grain's strength,
    // though not strictly byte by byte: for each seed in turn, halve the interval of strengths
    // until one gives the length or the interval closes round it.
    const auto encode = [&](std::uint32_t seed, double strength) {
        QImage picture = scene.copy();
        addGrain(picture, seed, strength);
        paintWatermark(picture);
        return encodeJpeg(picture, kQuality);
    };
    const auto withLength =
        [&](std::uint32_t seed) -> std::optional<std::pair<QByteArray, double>> {
        double least = kLeastGrain;
        double most = kMostGrain;
        for (int step = 0; step < 24; ++step) {
            const double strength = (least + most) / 2;
            QByteArray jpeg = encode(seed, strength);
            if (jpeg.size() == kFileSize)
                return std::pair{jpeg, strength};
            (jpeg.size() < kFileSize ? least : most) = strength;
        }
        return std::nullopt;
    };
    if (encode(1, kLeastGrain).size() > kFileSize || encode(1, kMostGrain).size() < kFileSize) {
        std::fprintf(stderr, "make_photo: no grain gives a file of %lld bytes at quality %d\n",
                     static_cast<long long>(kFileSize), kQuality);
        return 1;
    }
    std::optional<std::pair<QByteArray, double>> found;
    std::uint32_t seed = 0;
    while (!found && seed < 100)
        found = withLength(++seed);
    if (!found) {
        std::fprintf(stderr, "make_photo: no grain gives a file of %lld bytes\n",
                     static_cast<long long>(kFileSize));
        return 1;
    }
    const auto &[jpeg, strength] = *found;

    if (!generator::writeFile("make_photo", QString::fromLocal8Bit(argv[1]), jpeg))
        return 1;
    std::printf("%s: %lld bytes (grain seed %u, strength %.3f)\n", argv[1],
                static_cast<long long>(jpeg.size()), seed, strength);
    return 0;
}
