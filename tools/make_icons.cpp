// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the desktop icon at the sizes a menu asks for, scaled down from the drawn one:
//   make_icons ICON.png OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE/quarn-tac-toe.png for each size, the hicolor theme's layout.
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons ICON.png OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    QImage source(sourcePath);
    if (source.isNull() || source.width() != source.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    source = source.convertToFormat(QImage::Format_ARGB32);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > source.width()) {
            std::fprintf(stderr, "%s: no icon of that size can be made from %s\n", argv[i],
                         argv[1]);
            return 1;
        }
        // Qt's smooth scaling averages every source pixel under a target pixel when shrinking.
        const QImage icon =
            size == source.width()
                ? source
                : source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString folder = QStringLiteral("%1x%1").arg(size);
        if (!output.mkpath(folder)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(output.filePath(folder)));
            return 1;
        }
        const QString path = output.filePath(folder + QStringLiteral("/quarn-tac-toe.png"));
        if (!icon.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
