// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Writes the picture as an uncompressed 24-bit BMP (BITMAPINFOHEADER, bottom-up rows, no
// alpha): the window pictures of the game are plain 24-bit bitmaps, and QImage::save would pick
// a 32-bit layout. Returns false when the file cannot be written.
bool writeBmp24(const QImage& image, const QString& path);
