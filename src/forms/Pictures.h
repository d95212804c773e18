// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Inside the windows layer and the program's shell only: the subsystems never see a Qt type.
#include <QPixmap>
#include <string>

namespace qtt {

// A picture file beside the program, read by the reader its name's extension names; a null
// pixmap when it is missing or unreadable.
QPixmap ProgramPicture(const std::string& name);

// Gives every window with a caption bar the game's icon, a picture file in the program's folder.
void UseProgramIcon(const std::string& name);

} // namespace qtt
