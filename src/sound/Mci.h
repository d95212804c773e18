#pragma once

#include "sound/MciErrors.h"

#include <functional>
#include <string>

namespace qtt {

// Carries out one music command:
//   open "PATH" type sequencer alias NAME   play NAME [from 1]   status NAME mode
//   stop NAME   close NAME
// Returns kMciOk or an MciError; "status" replies "playing" or "stopped", the others reply
// nothing. A failed command leaves `reply` as it was.
int MciSendString(const std::string& command, std::string& reply);

// Sees every command text before it is carried out; an empty function stops that.
void SetMciCommandObserverForTesting(std::function<void(const std::string&)> observer);

// Closes whatever is open and frees the synthesizer; the next open starts afresh.
void ForgetMusicSynthesizer();

} // namespace qtt
