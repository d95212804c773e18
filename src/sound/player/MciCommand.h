// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace qtt {

enum class MciVerb : std::uint8_t { Open, Play, Status, Stop, Close };

// One music command, as read from its text.
struct MciCommand {
    MciVerb verb = MciVerb::Close;
    std::string alias;
    std::string path;       // open: the file, without its quotes
    bool fromStart = false; // play ... from 1
};

// Reads `open "PATH" type sequencer alias NAME`, `play NAME [from 1]`, `status NAME mode`,
// `stop NAME` and `close NAME`. Returns kMusicOk and fills `command`, or an MusicError.
int ParseMciCommand(const std::string& text, MciCommand& command);

} // namespace qtt
