// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qtt {

// Message box styles: OK only with no icon, with a warning icon, with an information icon.
// Plain C++, so that the game's rules can name them without Qt.
enum MsgStyle { kPlain = 0, kWarning = 48, kInformation = 64 };

} // namespace qtt
