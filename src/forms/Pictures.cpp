// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>

#include "paths/ProgramFiles.h"

namespace qtt {

QPixmap ProgramPicture(const std::string& name) {
    const QString file = QString::fromStdString(ProgramFile(name));
    // Left to guess, Qt would load every image plugin to ask it about the file: on the splash,
    // the first thing a player sees, that costs more than reading the picture.
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void UseProgramIcon(const std::string& name) {
    if (const QPixmap picture = ProgramPicture(name); !picture.isNull())
        QApplication::setWindowIcon(QIcon(picture));
}

} // namespace qtt
