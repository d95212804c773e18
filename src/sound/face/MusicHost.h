// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "words/Phrase.h"

namespace qtt {

// How grave a trouble with the music is; the program around it chooses how to show it.
enum class MusicTrouble : std::uint8_t {
    kNoTune,  // the tune file is missing or cannot be read: nothing was tried
    kFailure, // the player, the synthesizer or the sound device failed
};

// What the music loop needs from the program around it.
struct MusicHost {
    virtual ~MusicHost() = default;
    // Handles pending window events, blocking until the next event or clock step; false once
    // no window of the program is loaded any more.
    virtual bool ProcessEvents() = 0;
    // The same, but blocking past clock steps, until the next event or a call of Wake.
    virtual bool ProcessEventsUntilWoken() = 0;
    // Ends a ProcessEventsUntilWoken under way, or the next one; callable from any thread.
    virtual void Wake() = 0;
    // Tells the player about a trouble, and returns once they have seen it.
    virtual void ReportTrouble(const std::string& text, MusicTrouble trouble) = 0;
    // The same for a text marked for translation whose %1 stands for a detail that is not (a
    // file name, the system's reason).
    virtual void ReportTrouble(const std::string& text, const std::string& detail,
                               MusicTrouble trouble) {
        ReportTrouble(Fill(text, {detail}), trouble);
    }
};

} // namespace qtt
