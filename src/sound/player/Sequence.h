// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qtt {

// One MIDI piece open under an alias, from open to close.
class Sequence {
public:
    virtual ~Sequence() = default;
    // Plays on from where it stopped, or from the beginning; kMusicOk or an MusicError. Playing on
    // while playing does nothing.
    virtual int Play(bool fromStart) = 0;
    virtual void Stop() = 0;
    // True until the piece's end has played or it is stopped.
    virtual bool IsPlaying() = 0;
    // Whether the end of the piece is told to the music's end listener as it happens (see
    // Mci.h); otherwise only IsPlaying shows it.
    virtual bool TellsItsEnd() const = 0;
};

} // namespace qtt
