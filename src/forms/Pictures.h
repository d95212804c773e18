#pragma once

#include <QPixmap>
#include <string>

namespace qtt {

// A picture file beside the program, read by the reader its name's extension names; a null
// pixmap when it is missing or unreadable.
QPixmap ProgramPicture(const std::string& name);

// Gives every window with a caption bar the game's icon.
void UseProgramIcon(const std::string& name);

} // namespace qtt
