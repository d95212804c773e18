// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the game's pictures and writes them into the folder given on the command line.
#include "bmp_file.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

enum class FileKind : std::uint8_t { Bmp24, Png };

struct Picture {
    const char* fileName;
    QSize size;
    FileKind kind;
    std::function<QImage()> draw;
};

const Picture kPictures[] = {
    {"sniper.bmp", kSniperSceneSize, FileKind::Bmp24, drawSniperScene},
    {"flash.bmp", kFlashSize, FileKind::Bmp24, drawMuzzleFlash},
    {"target.bmp", kTargetSize, FileKind::Bmp24, drawTarget},
    {"splash.bmp", kSplashSize, FileKind::Bmp24, drawSplash},
    {"icon.png", kIconSize, FileKind::Png, drawIcon},
};

bool writePicture(const Picture& picture, const QDir& folder) {
    const QImage image = picture.draw();
    if (image.size() != picture.size) {
        std::fprintf(stderr, "%s: drawn at the wrong size\n", picture.fileName);
        return false;
    }
    const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
    const bool written =
        picture.kind == FileKind::Bmp24 ? writeBmp24(image, path) : image.save(path, "PNG");
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return written;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // Drawing needs no screen; the tool runs on build machines without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool allWritten = true;
    for (const Picture& picture : kPictures) {
        allWritten = writePicture(picture, folder) && allWritten;
    }
    return allWritten ? 0 : 1;
}
