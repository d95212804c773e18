#pragma once

namespace qtt {

// Message box styles: OK only with no icon, with a warning icon, with an information icon.
// Plain C++, so that the game's rules can name them without Qt.
enum MsgStyle { kPlain = 0, kWarning = 48, kInformation = 64 };

} // namespace qtt
