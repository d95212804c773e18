// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "burst.h"

#include <cmath>
#include <numbers>

// Walks round the centre, alternating inner and outer corners, and closes them into one outline. A
// Dice seeded from the shape shortens or stretches each radius in turn, so equal shapes give equal
// paths.
QPainterPath burstPath(const BurstShape& shape) {
    Dice dice(shape.seed);
    const bool fullCircle = std::abs(shape.toAngle - shape.fromAngle) >= 360.0;
    const int corners = shape.points * 2;
    // With 9 points a full circle has 18 corners, 20 degrees apart, and closing the path joins the
    // last to the first. An arc needs one corner more to land on toAngle.
    const int steps = fullCircle ? corners : corners + 1;
    const double span = shape.toAngle - shape.fromAngle;

    QPainterPath path;
    if (!fullCircle) {
        path.moveTo(shape.centre);
    }
    for (int i = 0; i < steps; ++i) {
        const bool tip = i % 2 == 1;
        const double degrees = shape.fromAngle + span * i / corners;
        const double radians = degrees * std::numbers::pi / 180.0;
        const double radius = tip ? shape.outerRadius * dice.between(0.65, 1.0)
                                  : shape.innerRadius * dice.between(0.8, 1.1);
        const QPointF corner(shape.centre.x() + radius * std::cos(radians),
                             shape.centre.y() - radius * std::sin(radians));
        if (fullCircle && i == 0) {
            path.moveTo(corner);
        } else {
            path.lineTo(corner);
        }
    }
    path.closeSubpath();
    return path;
}
