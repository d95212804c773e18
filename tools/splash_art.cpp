// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash picture and the desktop icon: a tic-tac-toe board under fire.
#include "burst.h"
#include "pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Builds two pictures with QPainter, a splash and an icon, from helpers that share one painter.
// Each helper sets the pen and brush it needs and leaves them changed, so no helper may count on
// the state left by the one before. Layering comes only from call order: whatever is painted later
// covers what is already there. Both pictures use the same cross, nought, grid and blast code,
// scaled by the cell and width passed in.
const QColor kCrossRed(255, 64, 52);
const QColor kNoughtBlue(60, 180, 255);

// Square (row, column) of a board whose top-left corner and cell size are given.
QRectF cellRect(QPointF corner, double cell, int row, int column) {
    // Columns move x and rows move y. With the splash corner (90, 62) and cell 48, row 0, column 2
    // starts at (186, 62) and its centre is (210, 86).
    return {corner.x() + column * cell, corner.y() + row * cell, cell, cell};
}

void paintCross(QPainter& painter, const QRectF& cell, double width) {
    // The inset of 22% on each side leaves 56% of the cell: about 27 pixels of 48. The round caps
    // reach half the pen width beyond that box.
    const QRectF box = cell.adjusted(cell.width() * 0.22, cell.height() * 0.22,
                                     -cell.width() * 0.22, -cell.height() * 0.22);
    painter.setPen(QPen(kCrossRed, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

void paintNought(QPainter& painter, const QRectF& cell, double width) {
    painter.setPen(QPen(kNoughtBlue, width));
    painter.setBrush(Qt::NoBrush);
    // These are radii, not diameters: a 48 pixel cell gives 13.9, and half the pen width is added
    // outside.
    painter.drawEllipse(cell.center(), cell.width() * 0.29, cell.height() * 0.29);
}

// A blast: smoke, an orange burst, a yellow one and a white-hot heart.
void paintBlast(QPainter& painter, QPointF centre, double size, unsigned seed) {
    painter.setPen(Qt::NoPen);
    // The outer stop has zero alpha exactly at the radius of the ellipse drawn below, so the glow
    // ends without a visible rim.
    QRadialGradient glow(centre, size * 1.5);
    glow.setColorAt(0.0, QColor(255, 160, 40, 150));
    glow.setColorAt(1.0, QColor(255, 80, 0, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, size * 1.5, size * 1.5);

    painter.setBrush(QColor(200, 40, 10));
    // The size factors fall from layer to layer, so the order must stay from large to small or the
    // later colours would be hidden. One call uses up three seeds: 31 also takes 32 and 33.
    painter.drawPath(burstPath({centre, size * 0.55, size * 1.15, 13, 0, 360, seed}));
    painter.setBrush(QColor(255, 130, 20));
    painter.drawPath(burstPath({centre, size * 0.45, size * 0.95, 11, 10, 370, seed + 1}));
    painter.setBrush(QColor(255, 215, 60));
    painter.drawPath(burstPath({centre, size * 0.32, size * 0.65, 9, 25, 385, seed + 2}));
    QRadialGradient heart(centre, size * 0.35);
    heart.setColorAt(0.0, Qt::white);
    heart.setColorAt(1.0, QColor(255, 240, 170, 0));
    painter.setBrush(heart);
    painter.drawEllipse(centre, size * 0.35, size * 0.35);
}

void paintDebris(QPainter& painter, QPointF centre, double reach, unsigned seed) {
    Dice dice(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const double angle = dice.between(0, 2 * std::numbers::pi);
        // A reach of 52 scatters the specks 36.4 to 65 pixels from the centre, so some land in
        // neighbouring squares.
        const double distance = reach * dice.between(0.7, 1.25);
        const QPointF spot = centre + QPointF(std::cos(angle), std::sin(angle)) * distance;
        // Indices 0, 3, 6, 9, 12 and 15 are pale yellow; the other 12 specks are orange.
        painter.setBrush(i % 3 == 0 ? QColor(255, 230, 120) : QColor(255, 120, 30));
        painter.drawEllipse(spot, 1.6, 1.2);
    }
}

void paintCrosshair(QPainter& painter, QPointF centre, double radius) {
    const QColor reticle(120, 255, 120);
    painter.setBrush(Qt::NoBrush);
    // The dark ring is 4 wide and the green one over it 2, which leaves a dark edge of 1 pixel on
    // both sides to set it off from the mark below.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 4.0));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(reticle, 2.0));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(reticle, 1.5));
    // The arms cross the ring but stop short of the middle: for radius 22 they run from 5.5 to
    // 27.5, leaving room for the red dot.
    const double gap = radius * 0.25;
    const double over = radius * 1.25;
    painter.drawLine(centre + QPointF(-over, 0), centre + QPointF(-gap, 0));
    painter.drawLine(centre + QPointF(gap, 0), centre + QPointF(over, 0));
    painter.drawLine(centre + QPointF(0, -over), centre + QPointF(0, -gap));
    painter.drawLine(centre + QPointF(0, gap), centre + QPointF(0, over));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 40, 40));
    painter.drawEllipse(centre, 1.6, 1.6);
}

void paintGrid(QPainter& painter, QPointF corner, double cell, double width, QColor colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // Only the two inner lines each way are drawn, so the board has no border. On the splash they
    // lie at x 138 and 186 and at y 110 and 158.
    for (int i = 1; i <= 2; ++i) {
        const double x = corner.x() + i * cell;
        const double y = corner.y() + i * cell;
        painter.drawLine(QPointF(x, corner.y()), QPointF(x, corner.y() + 3 * cell));
        painter.drawLine(QPointF(corner.x(), y), QPointF(corner.x() + 3 * cell, y));
    }
}

// Splash layout: the title on top, the board in the middle, a plain dark strip at the bottom
// for the window's own text.
constexpr QPointF kBoardCorner{90.0, 62.0};
constexpr double kCell = 48.0;

void paintSplashBackdrop(QPainter& painter) {
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kSplashSize)), Qt::black);
    QRadialGradient fire(QPointF(190, 120), 190);
    fire.setColorAt(0.0, QColor(90, 22, 6));
    fire.setColorAt(0.55, QColor(34, 8, 4));
    fire.setColorAt(1.0, Qt::black);
    painter.fillRect(QRectF(0, 0, kSplashSize.width(), kSplashTextTop), fire);
    // The last 30 pixels of the art darken to opaque black, so the glow meets the text strip
    // without a hard edge. It is painted before the board, which therefore isn't dimmed.
    QLinearGradient fade(0, kSplashTextTop - 30, 0, kSplashTextTop);
    fade.setColorAt(0.0, QColor(0, 0, 0, 0));
    fade.setColorAt(1.0, Qt::black);
    painter.fillRect(QRectF(0, kSplashTextTop - 30, kSplashSize.width(), 30), fade);
}

void paintTitle(QPainter& painter) {
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("quarn tac toe"));
    const QRectF bounds = title.boundingRect();
    // The text was laid out with its baseline at the origin, so its bounds don't start at 0.
    // Subtracting left and top cancels that: a top of -30 gives a shift of 42 and puts the highest
    // edge at y 12.
    title.translate((kSplashSize.width() - bounds.width()) / 2.0 - bounds.left(),
                    12.0 - bounds.top());

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(title.translated(2, 3));
    // A stroke is centred on the outline, so the fill painted last covers its inner half and 2
    // pixels of dark red remain visible.
    painter.setPen(QPen(QColor(120, 16, 4), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(title);
    // The bounds are taken again because the title has moved; the earlier ones would put the
    // gradient near the origin.
    QLinearGradient fill(0, title.boundingRect().top(), 0, title.boundingRect().bottom());
    fill.setColorAt(0.0, QColor(255, 244, 120));
    fill.setColorAt(0.55, QColor(255, 176, 30));
    fill.setColorAt(1.0, QColor(240, 80, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(title);
}

// The blast has torn a hole in the grid: char it and send splinters of the lines flying.
void paintScorch(QPainter& painter, QPointF centre, double radius) {
    // This only hides grid lines already painted. The nearest ones lie 26 and 24 pixels from the
    // splash blast, inside the radius of 38.
    QRadialGradient scorch(centre, radius);
    scorch.setColorAt(0.0, QColor(20, 6, 2, 255));
    scorch.setColorAt(0.7, QColor(30, 8, 2, 230));
    scorch.setColorAt(1.0, QColor(30, 8, 2, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(scorch);
    painter.drawEllipse(centre, radius, radius);
}

void paintSplinters(QPainter& painter, QPointF centre, double reach, unsigned seed) {
    Dice dice(seed);
    for (int i = 0; i < 7; ++i) {
        const double angle = dice.between(0, 2 * std::numbers::pi);
        const double distance = reach * dice.between(0.8, 1.2);
        const QPointF spot = centre + QPointF(std::cos(angle), std::sin(angle)) * distance;
        const double tilt = dice.between(0, 2 * std::numbers::pi);
        // This is half a splinter, drawn both ways from its spot, so the lengths run from 6 to 12.
        // The tilt is drawn separately from the direction of flight.
        const QPointF half = QPointF(std::cos(tilt), std::sin(tilt)) * dice.between(3, 6);
        painter.setPen(QPen(QColor(235, 230, 220), 3.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(spot - half, spot + half);
    }
}

void paintSplashBoard(QPainter& painter) {
    paintGrid(painter, kBoardCorner + QPointF(2, 3), kCell, 6.0, QColor(0, 0, 0, 170));
    paintGrid(painter, kBoardCorner, kCell, 5.0, QColor(235, 230, 220));

    paintCross(painter, cellRect(kBoardCorner, kCell, 0, 0), 7.0);
    paintNought(painter, cellRect(kBoardCorner, kCell, 0, 1), 6.0);
    paintNought(painter, cellRect(kBoardCorner, kCell, 1, 0), 6.0);
    paintCross(painter, cellRect(kBoardCorner, kCell, 1, 1), 7.0);
    paintNought(painter, cellRect(kBoardCorner, kCell, 2, 2), 6.0);
    paintCross(painter, cellRect(kBoardCorner, kCell, 2, 1), 7.0);

    // The blast takes a square without a mark, centred at (212, 86) after the nudge.
    const QPointF blast = cellRect(kBoardCorner, kCell, 0, 2).center() + QPointF(2, 0);
    paintScorch(painter, blast, 38);
    paintSplinters(painter, blast, 44, 12);
    paintBlast(painter, blast, 38, 31);
    paintDebris(painter, blast, 52, 17);
    // Painted last, so it stays on top of the cross in the middle square and of any debris there.
    paintCrosshair(painter, cellRect(kBoardCorner, kCell, 1, 1).center(), 22);
}

} // namespace

QImage drawSplash() {
    // This format has no alpha and the image starts uninitialised, so the backdrop must come first
    // and cover every pixel.
    QImage image(kSplashSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintSplashBackdrop(painter);
    paintSplashBoard(painter);
    paintTitle(painter);
    // Nothing may spill into the strip under the picture's art.
    painter.fillRect(
        QRectF(0, kSplashTextTop, kSplashSize.width(), kSplashSize.height() - kSplashTextTop),
        Qt::black);
    return image;
}

QImage drawIcon() {
    QImage image(kIconSize, QImage::Format_ARGB32_Premultiplied);
    // A new image holds undefined pixels; clearing it keeps the area outside the rounded tile
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF tile(8, 8, 240, 240);
    QLinearGradient backdrop(0, tile.top(), 0, tile.bottom());
    backdrop.setColorAt(0.0, QColor(40, 20, 60));
    backdrop.setColorAt(1.0, QColor(8, 6, 16));
    painter.setPen(QPen(QColor(255, 150, 40), 6.0));
    painter.setBrush(backdrop);
    painter.drawRoundedRect(tile, 44, 44);

    // Three cells make 192 pixels, from 32 to 224, which leaves 24 to each side of the tile.
    const double cell = 64.0;
    const QPointF corner(32, 32);
    paintGrid(painter, corner, cell, 12.0, QColor(240, 236, 228));
    // Marks fill more of their squares than on the board, to read at small icon sizes.
    const double grow = 9.0;
    // Growing by 9 on every side keeps the centre and turns 64 into 82, so the cross spans about
    // 46 pixels instead of 36.
    paintCross(painter, cellRect(corner, cell, 0, 0).adjusted(-grow, -grow, grow, grow), 20.0);
    paintNought(painter, cellRect(corner, cell, 1, 1).adjusted(-grow, -grow, grow, grow), 16.0);
    // Centred at (192, 192), the glow reaches 63 pixels, to 255, so its faint rim passes the
    // tile's edge at 248.
    paintBlast(painter, cellRect(corner, cell, 2, 2).center(), 42, 9);
    return image;
}
