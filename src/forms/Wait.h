// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qtt {

// Pauses the calling handler for `seconds` while events keep being processed; handlers that
// start meanwhile run to their end inside it. Zero or less returns at once.
void Wait(double seconds);

// Processes pending events once (blocking for at most one clock step) and tells whether any
// window of the program is still loaded.
bool DoEvents();

// The same, but blocking past clock steps, until the next event or a call of WakePump.
bool DoEventsUntilWoken();

} // namespace qtt
