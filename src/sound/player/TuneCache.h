// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rendered tune kept in the user's cache folder, so that a later game plays it with no
// rendering at all. The system keeps a file it has just written or read in memory for as long
// as it can spare the room, and reads it back when it could not: played from the file, the
// tune costs the game none of its own memory.

#include "sound/player/PieceStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qtt {

// What a rendering is made from: the piece's bytes, and the SoundFont by its path, size and
// time of change. Empty when the SoundFont cannot be looked at.
std::string RenderingKey(const std::vector<std::uint8_t>& midi, const std::string& soundFont);

struct CachedPiece {
    std::unique_ptr<PieceStore> store;
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::int64_t end = 0; // the frame just after the piece's last event
};

// The whole rendering kept under `key`, when there is one and it is sound: a broken or stale
// file is passed over, and the next rendering takes its place. Only a plain file of the
// player's, in a cache folder of the player's that nobody else may write, is looked at.
std::optional<CachedPiece> FindCachedPiece(const std::string& key);

// A store that writes a rendering into the cache as it comes and puts it in place once whole;
// nullptr when there is no such cache folder to write.
std::unique_ptr<PieceStore> NewCachedPieceStore(const std::string& key, int sampleRate);

// The file the rendering under `key` is kept in.
std::string CachedPiecePath(const std::string& key);

} // namespace qtt
