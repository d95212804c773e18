// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Pictures.h"

#include <QApplication>
#include <QIcon>

#include "forms/PictureFile.h"

namespace qtt {

void UseProgramIcon(const std::string& name) {
    if (const QPixmap picture = ProgramPicture(name); !picture.isNull())
        QApplication::setWindowIcon(QIcon(picture));
}

} // namespace qtt
