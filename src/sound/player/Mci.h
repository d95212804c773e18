// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/common/MusicErrors.h"

#include <functional>
#include <string>

namespace qtt {

// Carries out one music command:
//   open "PATH" type sequencer alias NAME   play NAME [from 1]   status NAME mode
//   stop NAME   close NAME
// Returns kMusicOk or an MusicError; "status" replies "playing" or "stopped", the others reply
// nothing. A failed command leaves `reply` as it was.
int MciSendString(const std::string& command, std::string& reply);

// Sees every command text before it is carried out; an empty function stops that.
void SetMciCommandObserverForTesting(std::function<void(const std::string&)> observer);

// Closes whatever is open, lets a rendering under way finish and frees it; the next open
// starts afresh (from the cache, when the rendering is there).
void ForgetMusicRendering();

// Pieces longer than `seconds` play live from now on; a negative length brings back the usual
// ten minutes.
void SetLongestRenderedPieceForTesting(double seconds);

// Called, from the sound's own thread, each time the open piece has played to its end; an empty
// function stops that. The one set before is returned by MusicEndListener.
void SetMusicEndListener(std::function<void()> listener);
std::function<void()> MusicEndListener();

// Whether the open piece tells its end to that listener. A piece played from its rendering
// does; one synthesized as it plays (too long to render) shows its end only in its status.
bool MusicEndIsTold();

} // namespace qtt
