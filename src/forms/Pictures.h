#pragma once
#include <string>

namespace qtt {

// Gives every window with a caption bar the game's icon, a picture file in the program's folder.
void UseProgramIcon(const std::string& name);

} // namespace qtt
