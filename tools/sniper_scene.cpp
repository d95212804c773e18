// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three pictures of the sniper cut-scene: the rifleman at night, the muzzle flash laid over
// his rifle's tip, and the target he hit.
#include "burst.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Paints each picture in layers from back to front, so a later helper covers what earlier ones
// left. The night scene and the flash are tied together by kFlashCorner, kMuzzleTip and the sky
// gradient, which must agree for the flash to sit on the rifle without a visible box. Small shapes
// are built as painter paths, and the rifleman's are merged into one outline before painting.
// Scattered details come from Dice with fixed seeds, so adding or removing a draw moves the
// details that follow it.
constexpr double kGroundY = 118.0;
constexpr QPointF kMoonCentre{28.0, 24.0};
constexpr double kMoonRadius = 10.0;
// The rifle is stretched and turned to run from here to kMuzzleTip. Moving either point changes
// its length and slope, but the arms in riflemanBody have fixed coordinates and do not follow.
constexpr QPointF kRifleButt{58.0, 50.0};

const QColor kFigure(7, 8, 13);
const QColor kFigureDetail(30, 36, 56);
const QColor kRimLight(86, 104, 150);

// Turns a line into a fillable outline. The round caps reach half the width past both ends, so
// limbs that share a joint overlap there and merge without a gap.
QPainterPath limb(QPointF from, QPointF to, double width) {
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    // addPolygon leaves the outline open; closing it gives a pen stroke its last edge too.
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

QPainterPath disc(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Stars right by the rifle would read as part of it.
bool besideRifle(QPointF spot) {
    const QPointF along = kMuzzleTip - kRifleButt;
    const QPointF from = spot - kRifleButt;
    // How far along the rifle the spot lies, 0 at the butt and 1 at the muzzle. Clamping it makes
    // a spot beyond either end count its distance from that end rather than from the endless line.
    const double share = (from.x() * along.x() + from.y() * along.y()) /
                         (along.x() * along.x() + along.y() * along.y());
    const QPointF nearest = kRifleButt + along * std::clamp(share, 0.0, 1.0);
    return std::hypot(spot.x() - nearest.x(), spot.y() - nearest.y()) < 6.0;
}

void paintStars(QPainter& painter) {
    // The flash picture paints plain sky over its whole box, so a star under it would vanish while
    // the flash shows. The margin of 3 pixels also leaves room for the arms of a glinting star.
    const QRectF keepClear = QRectF(kFlashCorner, QSizeF(kFlashSize)).adjusted(-3, -3, 3, 3);
    Dice dice(7);
    // Stars are single pixels on whole coordinates and should stay crisp. The hint is switched
    // back on at the end because the layers painted afterwards need smooth edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 70; ++i) {
        const QPointF spot(std::floor(dice.between(0, kSniperSceneSize.width())),
                           std::floor(dice.between(0, kGroundY - 22)));
        // Position and brightness are drawn before the spot can be rejected, so changing a
        // keep-clear zone hides or shows stars without moving the others.
        const double brightness = dice.between(0.35, 1.0);
        const double moonDistance =
            std::hypot(spot.x() - kMoonCentre.x(), spot.y() - kMoonCentre.y());
        if (keepClear.contains(spot) || moonDistance < kMoonRadius + 5 || besideRifle(spot)) {
            continue;
        }
        QColor star(235, 240, 255);
        star.setAlphaF(brightness);
        painter.fillRect(QRectF(spot, QSizeF(1, 1)), star);
        // Brightness runs from 0.35 to 1.0, so about one try in nine gets past this.
        if (brightness > 0.93) { // a few glinting ones
            star.setAlphaF(0.45);
            painter.fillRect(QRectF(spot + QPointF(-1, 0), QSizeF(3, 1)), star);
            painter.fillRect(QRectF(spot + QPointF(0, -1), QSizeF(1, 3)), star);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void paintMoon(QPainter& painter) {
    // The glow reaches zero alpha at 26 pixels, the radius of the ellipse it fills, so no edge
    // shows.
    QRadialGradient glow(kMoonCentre, kMoonRadius * 2.6);
    glow.setColorAt(0.0, QColor(220, 225, 255, 90));
    glow.setColorAt(1.0, QColor(220, 225, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(kMoonCentre, kMoonRadius * 2.6, kMoonRadius * 2.6);

    // The bright middle sits 3 pixels up and left of the moon's centre, which shades the lower
    // right.
    QRadialGradient face(kMoonCentre - QPointF(3, 3), kMoonRadius * 1.4);
    face.setColorAt(0.0, QColor(255, 252, 232));
    face.setColorAt(1.0, QColor(214, 208, 170));
    painter.setBrush(face);
    painter.drawEllipse(kMoonCentre, kMoonRadius, kMoonRadius);

    // The spots are partly transparent, so the shading of the face shows through them.
    painter.setBrush(QColor(190, 184, 150, 150));
    painter.drawEllipse(kMoonCentre + QPointF(3, 2), 2.6, 2.2);
    painter.drawEllipse(kMoonCentre + QPointF(-4, 3.5), 1.6, 1.5);
    painter.drawEllipse(kMoonCentre + QPointF(1, -4.5), 1.3, 1.2);
}

void paintLand(QPainter& painter) {
    const QPainterPath hills = polygon({{0, 108},
                                        {18, 102},
                                        {40, 106},
                                        {70, 99},
                                        {104, 107},
                                        {128, 103},
                                        {152, 108},
                                        {181, 101},
                                        {181, kGroundY},
                                        {0, kGroundY}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 24, 52));
    painter.drawPath(hills);

    // The gradient ends at the picture's bottom row, while the 30-pixel band below reaches y 148
    // and is clipped at 140.
    QLinearGradient soil(0, kGroundY, 0, kSniperSceneSize.height());
    soil.setColorAt(0.0, QColor(22, 30, 40));
    soil.setColorAt(1.0, QColor(4, 6, 9));
    painter.fillRect(QRectF(0, kGroundY, kSniperSceneSize.width(), 30), soil);
    painter.fillRect(QRectF(0, kGroundY, kSniperSceneSize.width(), 1), QColor(52, 70, 98));

    Dice dice(3);
    painter.setBrush(QColor(10, 14, 20));
    for (int i = 0; i < 14; ++i) {
        const double x = dice.between(2, 179);
        // The boots span x 29 to 99 and a tuft reaches 2 pixels to each side, so the nearest tufts
        // end at 28 or begin at 100. x is drawn before the test, so the gap does not shift later
        // tufts.
        if (x > 26 && x < 102) { // no tufts under the rifleman
            continue;
        }
        // The feet of the tuft lie one pixel below the ground line, so it grows out of the soil.
        // It relies on the pen still being off from the hills.
        painter.drawPath(polygon({{x - 2, kGroundY + 1},
                                  {x - 1, kGroundY - 3},
                                  {x, kGroundY - 1},
                                  {x + 1, kGroundY - 4},
                                  {x + 2, kGroundY + 1}}));
    }
}

// The rifleman kneels on his right knee, left elbow on the left knee, and aims to the right.
QPainterPath riflemanBody() {
    // All points are scene pixels. The boots stand at y 118, the value of kGroundY, but are
    // written as plain numbers: if the ground moves, the figure must be moved by hand.
    QPainterPath body;
    const std::array parts = {
        // torso, leaning into the rifle
        polygon({{38, 103},
                 {57, 102},
                 {64, 88},
                 {75, 73},
                 {72, 56},
                 {70, 52},
                 {63, 48},
                 {54, 51},
                 {49, 66},
                 {40, 86}}),
        limb({63, 50}, {69, 43}, 7),   // neck
        disc({70, 38.5}, 7, 7.5),      // head
        limb({46, 98}, {70, 113}, 12), // right thigh down to the knee on the ground
        limb({70, 113}, {39, 114}, 8), // right shin along the ground
        polygon({{41, 109}, {33, 109}, {29, 118}, {40, 118}}),            // right boot, toes tucked
        limb({50, 96}, {82, 81}, 13),                                     // left thigh
        limb({82, 81}, {85, 112}, 9),                                     // left shin
        polygon({{80, 108}, {89, 108}, {98, 114}, {99, 118}, {79, 118}}), // left boot
        limb({63, 54}, {60, 63}, 9), // right upper arm, elbow tucked in
        limb({60, 63}, {77, 52}, 7), // right forearm to the grip
        limb({67, 56}, {80, 77}, 9), // left upper arm
        limb({80, 77}, {97, 47}, 7), // left forearm under the fore-end
    };
    // The parts overlap on purpose; uniting them removes the inner edges that the rim light would
    // otherwise trace.
    for (const QPainterPath& part : parts) {
        body = body.united(part);
    }
    return body.simplified();
}

QPainterPath riflemanCap() {
    QPainterPath dome;
    dome.moveTo(62.5, 37.5);
    // The arc starts at the left, at 180 degrees, and the negative sweep takes it clockwise over
    // the top to the right side. A positive one would hang the dome downwards.
    dome.arcTo(QRectF(62.5, 29.0, 16.0, 15.0), 180.0, -180.0);
    dome.closeSubpath();
    return dome.united(polygon({{74, 35}, {85, 36}, {85, 38}, {74, 38.5}}));
}

// The rifle in its own frame: x runs from the butt to the muzzle, y points down.
QPainterPath rifleShape(double length) {
    // Only the barrel and the muzzle piece depend on the length; the rest is fixed. With a length
    // of about 103 the barrel runs from 66 to 99. The length must stay above 70, or the barrel's
    // far end falls behind its start. Neighbouring parts overlap a little so that they unite into
    // one piece.
    const std::array parts = {
        polygon({{0, -3}, {18, -2.4}, {22, -2.4}, {22, 2.6}, {14, 3.2}, {6, 6.5}, {0, 6.5}}),
        polygon({{17, 2}, {16, 8}, {20.5, 8}, {22, 2}}),                         // pistol grip
        polygon({{21, -2.6}, {50, -2.6}, {50, 2.2}, {21, 2.6}}),                 // receiver
        polygon({{32, 2}, {38, 2}, {37.5, 7}, {32.5, 7}}),                       // magazine
        polygon({{50, -1.8}, {68, -1.5}, {68, 1.8}, {50, 2.2}}),                 // fore-end
        polygon({{66, -0.9}, {length - 4, -0.9}, {length - 4, 0.9}, {66, 0.9}}), // barrel
        polygon({{length - 5, -1.5}, {length, -1.5}, {length, 1.5}, {length - 5, 1.5}}),
        polygon({{24, -7.5}, {29, -7.5}, {29, -3.5}, {24, -3.5}}), // scope, eye end
        polygon({{28, -6.6}, {44, -6.6}, {44, -4.2}, {28, -4.2}}), // scope tube
        polygon({{43, -8.2}, {49, -8.2}, {49, -3.6}, {43, -3.6}}), // scope, far end
        polygon({{30, -4.5}, {32, -4.5}, {32, -2}, {30, -2}}),     // mounts
        polygon({{40, -4.5}, {42, -4.5}, {42, -2}, {40, -2}}),
    };
    QPainterPath rifle;
    for (const QPainterPath& part : parts) {
        rifle = rifle.united(part);
    }
    return rifle.simplified();
}

QPainterPath rifle() {
    // The muzzle lies 102 pixels right of the butt and about 15.3 above it, which gives a length
    // of about 103.2 and an angle of about -8.5 degrees. With y pointing down, a negative angle
    // raises the muzzle.
    const QPointF along = kMuzzleTip - kRifleButt;
    const double length = std::hypot(along.x(), along.y());
    const double degrees = std::atan2(along.y(), along.x()) * 180.0 / std::numbers::pi;
    QTransform toScene;
    // QTransform applies the call made last to the points first: the rifle turns about its butt at
    // the origin and is then moved into place. In the other order the butt would swing away from
    // the shoulder.
    toScene.translate(kRifleButt.x(), kRifleButt.y());
    toScene.rotate(degrees);
    return toScene.map(rifleShape(length));
}

// The 2-pixel pen straddles the outline, and the fill painted next covers its inner half, which
// leaves a rim 1 pixel wide outside. The shape must be a single merged outline, or the rim shows
// between parts.
void paintSilhouette(QPainter& painter, const QPainterPath& shape) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRimLight, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFigure);
    painter.drawPath(shape);
}

// Faint lines inside the silhouette so that the near arm and leg read against the body.
void paintFigureDetail(QPainter& painter) {
    // These lines must follow paintSilhouette, whose fill would hide them. They trace the left arm
    // and left leg of riflemanBody with coordinates of their own, so a moved limb needs its line
    // moved too.
    painter.setPen(QPen(kFigureDetail, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath arm({67, 61});
    arm.lineTo(79, 79);
    arm.lineTo(92, 55);
    painter.drawPath(arm);
    QPainterPath leg({55, 94});
    leg.lineTo(80, 83);
    leg.lineTo(83, 108);
    painter.drawPath(leg);
    painter.drawLine(QPointF(64, 41.5), QPointF(77, 41.5)); // cap band
}

void paintSceneFigure(QPainter& painter) {
    // Rifle, cap and body become one shape, so the rim light runs round the whole figure and not
    // along the arms where they cross the rifle.
    const QPainterPath figure = riflemanBody().united(riflemanCap()).united(rifle()).simplified();
    paintSilhouette(painter, figure);
    paintFigureDetail(painter);
}

} // namespace

void paintNightSky(QPainter& painter, const QRectF& area) {
    // The gradient is fixed to scene rows 0 to 118, not to the area, so a cut-out gets the same
    // colours as those rows of the full scene. The painter's coordinates must therefore be scene
    // pixels.
    QLinearGradient sky(0, 0, 0, kGroundY);
    sky.setColorAt(0.0, QColor(3, 6, 24));
    sky.setColorAt(0.55, QColor(10, 22, 66));
    sky.setColorAt(1.0, QColor(30, 56, 112));
    painter.fillRect(area, sky);
}

QImage drawSniperScene() {
    QImage image(kSniperSceneSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The order is depth: stars lie on the sky, the hills cover whatever reaches the horizon, and
    // the figure comes last so that nothing crosses its outline.
    paintNightSky(painter, QRectF(QPointF(0, 0), QSizeF(kSniperSceneSize)));
    paintStars(painter);
    paintMoon(painter);
    paintLand(painter);
    paintSceneFigure(painter);
    return image;
}

namespace {

// A ray of the flash: a long thin spike out of the muzzle.
struct Ray {
    double degrees; // 0 points straight ahead (right), positive upwards
    double length;
    double width;
};

// The straight ray is 19 long, exactly the width of the flash picture, so it ends at the right
// edge. The slanted ones stay within the 6 pixels above and below the muzzle: 8.5 at 40 degrees
// rises about 5.5.
constexpr std::array<Ray, 7> kFlashRays = {{
    {0, 19, 3.4},
    {17, 15, 2.8},
    {-17, 15, 2.8},
    {40, 8.5, 2.6},
    {-40, 8.5, 2.6},
    {75, 5.5, 2.0},
    {-75, 5.5, 2.0},
}};

QPainterPath rayPath(QPointF origin, const Ray& ray, double scale) {
    const double radians = ray.degrees * std::numbers::pi / 180.0;
    // The sine is negated because y points down in the picture while the angles count upwards.
    const QPointF ahead(std::cos(radians), -std::sin(radians));
    const QPointF across(-ahead.y(), ahead.x());
    const double halfWidth = ray.width * scale / 2.0;
    // A triangle with its base across the muzzle and its tip straight ahead; scale shrinks both
    // length and width about the origin.
    return polygon({origin + across * halfWidth, origin + ahead * ray.length * scale,
                    origin - across * halfWidth});
}

void paintRays(QPainter& painter, QPointF origin, double scale, const QColor& colour) {
    painter.setBrush(colour);
    for (const Ray& ray : kFlashRays) {
        painter.drawPath(rayPath(origin, ray, scale));
    }
}

} // namespace

QImage drawMuzzleFlash() {
    QImage image(kFlashSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    // Shifting by the corner lets the sky be painted in scene coordinates, with scene point (160,
    // 28.67) landing at the picture's top left. The restore below returns to picture coordinates
    // for the burst.
    painter.translate(-kFlashCorner);
    paintNightSky(painter, QRectF(kFlashCorner, QSizeF(kFlashSize)));
    painter.restore();

    // The middle of the left edge is where kMuzzleTip falls once the picture lies at kFlashCorner.
    const QPointF origin(0.0, kFlashSize.height() / 2.0);
    QRadialGradient glow(origin, 11);
    glow.setColorAt(0.0, QColor(255, 190, 70, 190));
    glow.setColorAt(1.0, QColor(255, 110, 20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(origin, 11, 7);

    // The same rays are painted three times, smaller and brighter each time, so orange remains as
    // a fringe round yellow and near-white. The straight ray measures 19, then 14.25, then 8.55.
    paintRays(painter, origin, 1.0, QColor(255, 140, 30));
    paintRays(painter, origin, 0.75, QColor(255, 230, 90));
    paintRays(painter, origin, 0.45, QColor(255, 255, 230));
    QRadialGradient core(origin, 4);
    core.setColorAt(0.0, Qt::white);
    core.setColorAt(0.7, QColor(255, 255, 210));
    core.setColorAt(1.0, QColor(255, 240, 150, 0));
    painter.setBrush(core);
    painter.drawEllipse(origin, 4, 3.5);
    return image;
}

namespace {

constexpr QPointF kTargetCentre{60.0, 43.0};
constexpr double kTargetRadius = 37.0;
// The hole lies 5 pixels from the centre, inside the innermost ring, whose radius is 0.2 * 37 =
// 7.4. The cracks and splinters start from this point too.
constexpr QPointF kBulletHole{64.0, 40.0};

void paintTargetBackdrop(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, kTargetSize.height());
    sky.setColorAt(0.0, QColor(3, 6, 24));
    sky.setColorAt(1.0, QColor(22, 40, 88));
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kTargetSize)), sky);
    // The ground fills the last 9 of the 99 rows; its top at 90 has to change along with the
    // picture's height.
    painter.fillRect(QRectF(0, 90, kTargetSize.width(), 9), QColor(14, 19, 26));
    painter.fillRect(QRectF(0, 90, kTargetSize.width(), 1), QColor(52, 70, 98));
}

// The upper ends lie within the target's radius and are hidden once the rings are painted over
// them. The feet at y 92 stand just inside the ground band.
void paintStand(QPainter& painter) {
    painter.setPen(QPen(QColor(92, 62, 36), 4.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(60, 60), QPointF(60, 92));
    painter.drawLine(QPointF(44, 66), QPointF(30, 92));
    painter.drawLine(QPointF(76, 66), QPointF(90, 92));
}

void paintRings(QPainter& painter) {
    struct Ring {
        double radius; // as a share of the target's radius
        QColor colour;
    };
    // The rings are full discs, so they must go from largest to smallest: 37, 29.6, 22.2, 14.8 and
    // 7.4 pixels. Each leaves only a band of the one before it visible.
    const std::array rings = {
        Ring{1.00, QColor(236, 236, 230)}, Ring{0.80, QColor(28, 28, 30)},
        Ring{0.60, QColor(40, 128, 220)},  Ring{0.40, QColor(222, 44, 36)},
        Ring{0.20, QColor(250, 210, 40)},
    };
    painter.setPen(QPen(QColor(60, 60, 60), 0.8));
    for (const Ring& ring : rings) {
        painter.setBrush(ring.colour);
        painter.drawEllipse(kTargetCentre, kTargetRadius * ring.radius,
                            kTargetRadius * ring.radius);
    }
    // Light from the moon falls on the upper left of the face.
    QRadialGradient shade(kTargetCentre - QPointF(14, 14), kTargetRadius * 2.0);
    shade.setColorAt(0.0, QColor(255, 255, 255, 30));
    shade.setColorAt(1.0, QColor(0, 0, 30, 110));
    // The pen that outlined the rings is still set and would draw another edge round the shading.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(kTargetCentre, kTargetRadius, kTargetRadius);
}

void paintCracks(QPainter& painter) {
    Dice dice(21);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        // Headings are 40 degrees apart and stray by at most 12, so neighbouring cracks set out at
        // least 16 degrees apart.
        const double heading = (i * 40.0 + dice.between(-12, 12)) * std::numbers::pi / 180.0;
        const double reach = dice.between(14, 30);
        QPainterPath crack(kBulletHole);
        QPointF at = kBulletHole;
        // Steps of 3 to 6 pixels are added until the reach is met, so a crack can run past it by
        // up to one step. Each bend is taken from the original heading, not from the last bend, so
        // the line zigzags without curling back.
        for (double run = 0; run < reach;) {
            const double step = dice.between(3, 6);
            const double bend = heading + dice.between(-0.5, 0.5);
            at += QPointF(std::cos(bend) * step, std::sin(bend) * step);
            crack.lineTo(at);
            run += step;
        }
        const double width = i % 3 == 0 ? 1.4 : 1.0;
        // A pale torn edge beside each crack keeps it visible on the black ring.
        painter.setPen(QPen(QColor(235, 225, 200, 120), width));
        // The pale copy goes first, so the dark crack covers it where the two overlap.
        painter.drawPath(crack.translated(0.8, 0.8));
        painter.setPen(QPen(QColor(10, 8, 8, 230), width));
        painter.drawPath(crack);
    }
}

void paintBulletHole(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 235, 210));
    // Nine rays between radii 4 and 6 over a full circle, with seed 4. The outer corners lie 3.9
    // to 6 pixels out, beyond the dark disc of 3.4 painted next, so pale tips stay visible round
    // the hole.
    painter.drawPath(burstPath({kBulletHole, 4.0, 6.0, 9, 0, 360, 4})); // torn paper
    painter.setBrush(QColor(6, 4, 4));
    painter.drawEllipse(kBulletHole, 3.4, 3.4);
}

void paintSplinters(QPainter& painter) {
    Dice dice(8);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        // The angle stays within about 52 degrees of straight right, so the splinters fly out on
        // that side only. The added 6 pixels and the least distance of 8 keep them off the hole
        // itself.
        const double angle = dice.between(-0.9, 0.9);
        const double distance = dice.between(8, 26);
        const QPointF spot =
            kBulletHole + QPointF(std::cos(angle) * distance + 6, std::sin(angle) * distance * 0.8);
        painter.setBrush(i % 2 == 0 ? QColor(250, 240, 210) : QColor(250, 200, 60));
        painter.drawEllipse(spot, 1.0, 0.8);
    }
}

} // namespace

QImage drawTarget() {
    QImage image(kTargetSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintTargetBackdrop(painter);
    // The stand goes before the rings that hide its top, and the hole after the cracks, so that it
    // covers the point where they all meet.
    paintStand(painter);
    paintRings(painter);
    paintCracks(painter);
    paintBulletHole(painter);
    paintSplinters(painter);
    return image;
}
