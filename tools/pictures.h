// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

// The sniper cut-scene lays the flash picture over the night scene at this spot (in scene
// pixels: 2400, 430 twips at 15 twips per pixel), so the rifle's muzzle must end where the
// flash's left middle sits.
inline constexpr QPointF kFlashCorner{160.0, 430.0 / 15.0};
inline constexpr QSize kFlashSize{19, 12};
inline constexpr QPointF kMuzzleTip{kFlashCorner.x(), kFlashCorner.y() + kFlashSize.height() / 2.0};

inline constexpr QSize kSniperSceneSize{181, 140};
inline constexpr QSize kTargetSize{120, 99};
inline constexpr QSize kSplashSize{322, 271};
inline constexpr QSize kIconSize{256, 256};

// The splash window writes two lines of small white text over the bottom of its picture.
inline constexpr int kSplashTextTop = 225;

// Sky of the cut-scene, in scene pixels; the flash paints the same sky behind its burst so that
// it blends into the scene wherever it is laid.
void paintNightSky(QPainter& painter, const QRectF& area);

QImage drawSniperScene();
QImage drawMuzzleFlash();
QImage drawTarget();
QImage drawSplash();
QImage drawIcon();
