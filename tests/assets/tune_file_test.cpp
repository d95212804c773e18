// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background music file: a well-formed MIDI file that loops cleanly and lasts the right time.
#include "midi_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

namespace {

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A one-track file at 96 ticks per quarter around the given track bytes.
std::vector<std::uint8_t> withHeader(const std::vector<std::uint8_t>& track) {
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    for (const char c : {'M', 'T', 'r', 'k', '\0', '\0', '\0'}) {
        file.push_back(static_cast<std::uint8_t>(c));
    }
    file.push_back(static_cast<std::uint8_t>(track.size()));
    for (const std::uint8_t b : track) {
        file.push_back(b);
    }
    return file;
}

TEST(MidiReader, FollowsRunningStatusAndReadsZeroVelocityAsNoteOff) {
    const MidiFile file = parseMidi(withHeader({
        0x00, 0x90, 60,   100,       // note-on
        0x60, 60,   0,               // running status: note-on of velocity 0
        0x00, 64,   90,              // running status again: another note-on
        0x00, 0xff, 0x01, 1,    'x', // a meta event ends running status
        0x30, 0x80, 64,   0,         // a real note-off
        0x00, 0xff, 0x2f, 0x00,
    }));
    ASSERT_EQ(file.tracks.size(), 1u);
    const std::vector<MidiEvent>& events = file.tracks[0];
    ASSERT_EQ(events.size(), 6u);
    EXPECT_TRUE(events[0].isNoteOn());
    EXPECT_TRUE(events[1].isNoteOff());
    EXPECT_EQ(events[1].tick, 0x60u);
    EXPECT_EQ(events[1].data[0], 60);
    EXPECT_TRUE(events[2].isNoteOn());
    EXPECT_EQ(events[2].data[0], 64);
    EXPECT_TRUE(events[3].isMeta(0x01));
    EXPECT_TRUE(events[4].isNoteOff());
    EXPECT_EQ(events[4].tick, 0x90u);
    EXPECT_TRUE(events[5].isMeta(0x2f));
}

TEST(MidiReader, RejectsMalformedFiles) {
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"no header", {'M', 'T', 'r', 'k', 0, 0, 0, 0}},
        {"data byte with no status before it", withHeader({0x00, 60, 100, 0x00, 0xff, 0x2f, 0})},
        {"data byte after a meta event",
         withHeader({0x00, 0x90, 60, 100, 0x00, 0xff, 0x2f, 0, 0x00, 60, 0})},
        {"event cut short", withHeader({0x00, 0x90, 60})},
        {"track shorter than its length",
         [] {
             std::vector<std::uint8_t> bytes = withHeader({0x00, 0xff, 0x2f, 0x00});
             bytes.pop_back();
             return bytes;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(parseMidi(bytes), MidiError) << name;
    }
}

constexpr int kDrumChannel = 9;

class TuneFile : public testing::Test {
protected:
    // Read once; a missing or broken file fails every test that needs it.
    static const MidiFile& tune() {
        static const MidiFile file = parseMidi(readFile(QTT_ASSET_DIR "/tictac.mid"));
        return file;
    }

    static std::vector<MidiEvent> allEvents() {
        std::vector<MidiEvent> events;
        for (const auto& track : tune().tracks) {
            events.insert(events.end(), track.begin(), track.end());
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
        return events;
    }

    static std::uint32_t endTick() {
        std::uint32_t end = 0;
        for (const auto& track : tune().tracks) {
            end = std::max(end, track.back().tick);
        }
        return end;
    }

    // Seconds from the start to the given tick, following every tempo change.
    static double secondsAt(std::uint32_t tick) {
        double seconds = 0;
        std::uint32_t from = 0;
        double microsecondsPerQuarter = 500000; // the standard's default, 120 beats a minute
        for (const MidiEvent& event : allEvents()) {
            if (event.tick > tick) {
                break;
            }
            if (event.isMeta(0x51) && event.data.size() == 3) {
                seconds +=
                    (event.tick - from) * microsecondsPerQuarter / 1e6 / tune().ticksPerQuarter;
                from = event.tick;
                microsecondsPerQuarter =
                    (event.data[0] << 16) | (event.data[1] << 8) | event.data[2];
            }
        }
        return seconds + (tick - from) * microsecondsPerQuarter / 1e6 / tune().ticksPerQuarter;
    }
};

TEST_F(TuneFile, IsAStandardMidiFileWithATempo) {
    EXPECT_TRUE(tune().format == 0 || tune().format == 1);
    ASSERT_FALSE(tune().tracks.empty());
    const auto events = allEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const MidiEvent& e) { return e.isMeta(0x51); }));
}

TEST_F(TuneFile, LastsTwentyToFortySecondsAtItsTempo) {
    const double seconds = secondsAt(endTick());
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
}

TEST_F(TuneFile, EveryTrackEndsWithEndOfTrackOnTheLastBarLine) {
    int beatsPerBar = 4;
    int beatUnit = 4;
    for (const MidiEvent& event : allEvents()) {
        if (event.isMeta(0x58) && event.data.size() >= 2) {
            beatsPerBar = event.data[0];
            beatUnit = 1 << event.data[1];
        }
    }
    const std::uint32_t ticksPerBar =
        static_cast<std::uint32_t>(tune().ticksPerQuarter * 4 / beatUnit * beatsPerBar);
    for (const auto& track : tune().tracks) {
        ASSERT_FALSE(track.empty());
        EXPECT_TRUE(track.back().isMeta(0x2f));
        const auto ends = std::count_if(track.begin(), track.end(),
                                        [](const MidiEvent& e) { return e.isMeta(0x2f); });
        EXPECT_EQ(ends, 1);
    }
    // A loop restarts at the end of the file: it must fall on a bar line, or the beat stumbles.
    EXPECT_EQ(endTick() % ticksPerBar, 0u) << "end tick " << endTick();
}

TEST_F(TuneFile, PlaysDrumsOnChannelTenAndAtLeastTwoOtherInstruments) {
    std::set<int> melodicChannels;
    std::set<int> drumKeys;
    for (const MidiEvent& event : allEvents()) {
        if (!event.isNoteOn()) {
            continue;
        }
        if (event.channel() == kDrumChannel) {
            drumKeys.insert(event.data[0]);
        } else {
            melodicChannels.insert(event.channel());
        }
    }
    EXPECT_GE(melodicChannels.size(), 2u);
    auto hasAny = [&](std::initializer_list<int> keys) {
        return std::any_of(keys.begin(), keys.end(), [&](int k) { return drumKeys.count(k) > 0; });
    };
    EXPECT_TRUE(hasAny({35, 36})) << "kick";
    EXPECT_TRUE(hasAny({38, 40})) << "snare";
    EXPECT_TRUE(hasAny({42, 44, 46})) << "hi-hat";
}

TEST_F(TuneFile, ReleasesEveryNoteItStartsBeforeTheEnd) {
    const std::uint32_t end = endTick();
    for (std::size_t t = 0; t < tune().tracks.size(); ++t) {
        std::map<std::pair<int, int>, int> sounding; // (channel, key) -> open notes
        for (const MidiEvent& event : tune().tracks[t]) {
            if (event.isNoteOn()) {
                const int open = ++sounding[{event.channel(), event.data[0]}];
                EXPECT_EQ(open, 1) << "track " << t << " key " << int(event.data[0])
                                   << " struck again while sounding, tick " << event.tick;
                EXPECT_LT(event.tick, end);
            } else if (event.isNoteOff()) {
                const int open = --sounding[{event.channel(), event.data[0]}];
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
