// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

// A jagged star-burst: the shape of a muzzle flash or a blast.
struct BurstShape {
    QPointF centre;
    double innerRadius;
    double outerRadius;
    int points;
    double fromAngle; // degrees, counter-clockwise from the positive x axis (y pointing up)
    double toAngle;
    unsigned seed; // varies the length of each ray
};

QPainterPath burstPath(const BurstShape& shape);

// A small deterministic generator, so that every run of the tools draws the same pixels.
class Dice {
public:
    explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned state_;
};
