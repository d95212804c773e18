// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A SoundFont as FluidSynth should see it: the same file, but with only some of its presets
// listed. FluidSynth turns every preset of a file into zones in memory when it loads it (4 MB
// for TimGM6mb, 15 MB for FluidR3), while a tune uses a handful; samples are read on demand
// anyway.

#include "sound/common/MidiFile.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <set>
#include <vector>

namespace qtt {

// A SoundFont 2 file is a RIFF file whose last chunk, "pdta", lists presets, instruments and
// samples; the chunks before it (information and sample data) stay as they are.
struct SoundFontView {
    std::uint64_t keptBytes = 0;           // the file's bytes up to its preset lists, as they are
    std::uint32_t riffSize = 0;            // the RIFF header's size field for the new whole
    std::vector<std::uint8_t> presetLists; // the new "pdta" chunk, header included
};

// The view of `file` listing only the presets in `wanted` (with every instrument and sample
// left in place, since presets name them by index). Empty when the file is not laid out as a
// SoundFont 2 with its preset lists last, or its lists do not hold together: then the file is
// best handed over whole, for FluidSynth to load or refuse.
std::optional<SoundFontView> SubsetSoundFont(std::istream& file,
                                             const std::set<MidiPreset>& wanted);

} // namespace qtt
