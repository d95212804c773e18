// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>

namespace qtt {

// Where the frames of a rendered piece (16-bit, left and right interleaved) are kept.
class PieceStore {
public:
    virtual ~PieceStore() = default;
    // Adds `count` frames after the last; false when they cannot be kept.
    virtual bool Append(const std::int16_t* frames, std::int64_t count) = 0;
    // Copies `count` frames from frame `frame` on, all below what was appended, into `to`.
    virtual void Read(std::int64_t frame, std::int64_t count, std::int16_t* to) const = 0;
    // The piece is whole: `end` is the frame just after its last event. A store kept for later
    // games puts it where they find it.
    virtual void Complete(std::int64_t end) = 0;
};

// The game's own memory, room for `capacity` frames.
std::unique_ptr<PieceStore> NewMemoryPieceStore(std::int64_t capacity);

} // namespace qtt
