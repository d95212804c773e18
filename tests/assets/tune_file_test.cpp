// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background music file: a well-formed MIDI file that loops cleanly and lasts the right time.
#include "sound/common/MidiFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace {

using qtt::MidiEvent;
using qtt::MidiFile;

// Tests the shipped tune through the game's own MIDI reader, so a file the game cannot read fails
// here too. The fixture loads the bytes and the parsed tune once and shares them between tests,
// read-only. Some tests look at the tracks one by one; those about the piece as a whole use a
// single list of events merged in tick order.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Channels count from 0 in the file, so this is the one musicians call channel ten.
constexpr int kDrumChannel = 9;

class TuneFile : public testing::Test {
protected:
    static const std::vector<std::uint8_t>& bytes() {
        static const std::vector<std::uint8_t> file = readFile(QTT_ASSET_DIR "/tictac.mid");
        return file;
    }
    // Read once, as the game reads it; a missing or broken file fails every test that needs it.
    static const MidiFile& tune() {
        // An unreadable file becomes a tune without tracks, so the failure shows up in the tests'
        // own assertions.
        static const MidiFile file = qtt::ReadMidiFile(bytes()).value_or(MidiFile{});
        return file;
    }

    static std::vector<MidiEvent> allEvents() {
        std::vector<MidiEvent> events;
        for (const auto& track : tune().tracks) {
            events.insert(events.end(), track.begin(), track.end());
        }
        // Stable, so events on the same tick keep their order within a track, and those of earlier
        // tracks come first.
        std::stable_sort(events.begin(), events.end(),
                         [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
        return events;
    }

    static std::int64_t endTick() { return qtt::MidiEndTick(bytes()).value_or(0); }
};

TEST_F(TuneFile, IsAStandardMidiFileWithATempo) {
    ASSERT_TRUE(qtt::ReadMidiFile(bytes())) << "the game cannot read it";
    EXPECT_TRUE(tune().format == 0 || tune().format == 1);
    ASSERT_FALSE(tune().tracks.empty());
    const auto events = allEvents();
    // Meta type 0x51 is Set Tempo.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const MidiEvent& e) { return e.IsMeta(0x51); }));
}

TEST_F(TuneFile, LastsTwentyToFortySecondsAtItsTempo) {
    // An unreadable file counts as 0 seconds and fails the lower bound.
    const double seconds = qtt::MidiEndSeconds(bytes()).value_or(0.0);
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
}

TEST_F(TuneFile, EveryTrackEndsWithEndOfTrackOnTheLastBarLine) {
    // 4/4 is what MIDI assumes when a file has no time signature. If there are several, the last
    // in tick order decides the bar length.
    int beatsPerBar = 4;
    int beatUnit = 4;
    for (const MidiEvent& event : allEvents()) {
        if (event.IsMeta(0x58) && event.data.size() >= 2) {
            beatsPerBar = event.data[0];
            // The file stores the lower number as a power of two: 6/8 comes as 6 and 3, and 1 << 3
            // is 8.
            beatUnit = 1 << event.data[1];
        }
    }
    // A quarter note is beatUnit / 4 beats, so at 480 ticks per quarter a 6/8 bar is 480 * 4 / 8 *
    // 6 = 1440 ticks.
    const std::int64_t ticksPerBar =
        std::int64_t{tune().ticksPerQuarter} * 4 / beatUnit * beatsPerBar;
    for (const auto& track : tune().tracks) {
        ASSERT_FALSE(track.empty());
        EXPECT_TRUE(track.back().IsMeta(0x2f));
        // With the last event already checked, a count of one means that no End of Track stands
        // earlier in the track.
        const auto ends = std::count_if(track.begin(), track.end(),
                                        [](const MidiEvent& e) { return e.IsMeta(0x2f); });
        EXPECT_EQ(ends, 1);
    }
    // A loop restarts at the end of the file: it must fall on a bar line, or the beat stumbles.
    EXPECT_EQ(endTick() % ticksPerBar, 0) << "end tick " << endTick();
}

TEST_F(TuneFile, PlaysDrumsOnChannelTenAndAtLeastTwoOtherInstruments) {
    std::set<int> melodicChannels;
    std::set<int> drumKeys;
    for (const MidiEvent& event : allEvents()) {
        // Counts channels that sound a note; one that is merely set up adds nothing.
        if (!event.IsNoteOn()) {
            continue;
        }
        if (event.Channel() == kDrumChannel) {
            drumKeys.insert(event.data[0]);
        } else {
            melodicChannels.insert(event.Channel());
        }
    }
    EXPECT_GE(melodicChannels.size(), 2u);
    // General MIDI has several keys for the same kind of drum, and any one of them will do.
    auto hasAny = [&](std::initializer_list<int> keys) {
        return std::any_of(keys.begin(), keys.end(), [&](int k) { return drumKeys.count(k) > 0; });
    };
    EXPECT_TRUE(hasAny({35, 36})) << "kick";
    EXPECT_TRUE(hasAny({38, 40})) << "snare";
    EXPECT_TRUE(hasAny({42, 44, 46})) << "hi-hat";
}

TEST_F(TuneFile, ReleasesEveryNoteItStartsBeforeTheEnd) {
    const std::int64_t end = endTick();
    for (std::size_t t = 0; t < tune().tracks.size(); ++t) {
        // A new map for each track, so a release in one track cannot close a note struck in
        // another.
        std::map<std::pair<int, int>, int> sounding; // (channel, key) -> open notes
        for (const MidiEvent& event : tune().tracks[t]) {
            if (event.IsNoteOn()) {
                // A key not seen before starts at 0, so a proper strike gives 1 and a second one
                // before the release gives 2. On a shared tick the file's order counts: the
                // release has to come before the new strike.
                const int open = ++sounding[{event.Channel(), event.data[0]}];
                EXPECT_EQ(open, 1) << "track " << t << " key " << int(event.data[0])
                                   << " struck again while sounding, tick " << event.tick;
                EXPECT_LT(event.tick, end);
            } else if (event.IsNoteOff()) {
                // A release with nothing sounding gives -1, and a proper one brings the count back
                // to 0.
                const int open = --sounding[{event.Channel(), event.data[0]}];
                EXPECT_EQ(open, 0) << "track " << t << " key " << int(event.data[0])
                                   << " released while silent, tick " << event.tick;
            }
        }
        for (const auto& [note, open] : sounding) {
            EXPECT_EQ(open, 0) << "track " << t << " channel " << note.first << " key "
                               << note.second << " still sounding at the end";
        }
    }
}

} // namespace
