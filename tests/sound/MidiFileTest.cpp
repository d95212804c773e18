// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/common/MidiFile.h"
#include "OptionalAssert.h"
#include "TestTune.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace qtt {
namespace {

using test::MidiFileOf;
using test::TimedEvent;
using Bytes = std::vector<std::uint8_t>;

// The first field is the delta time in ticks since the previous event, so this end of track adds
// no length of its own.
const TimedEvent kEnd{0, {0xFF, 0x2F, 0x00}};

Bytes Join(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A header of any numbers, true or not, before `chunks`.
Bytes WithHeader(std::uint16_t format, std::uint16_t tracks, std::uint16_t division,
                 const Bytes& chunks) {
    Bytes fields;
    for (const std::uint16_t field : {format, tracks, division}) {
        // MIDI numbers are big-endian: 480 is 0x01E0 and goes out as 0x01, 0xE0.
        fields.push_back(static_cast<std::uint8_t>(field >> 8));
        fields.push_back(static_cast<std::uint8_t>(field));
    }
    return Join(encodeChunk("MThd", fields), chunks);
}

// A note of `ticks` followed by the end of the track.
Bytes NoteTrack(std::uint8_t ticks) {
    // The duration is written as a one-byte delta time, so `ticks` must stay below 128; a set top
    // bit would announce a further byte.
    return encodeChunk("MTrk", {0x00, 0x90, 60, 100, ticks, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00});
}

// `keep` must not exceed the size, since resize would then pad with zeros instead of cutting.
// Keeping 12 bytes ends inside the header chunk, which takes 8 bytes of id and length plus 6 of
// fields.
Bytes Cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// An endTick of nullopt means that MidiEndTick has to refuse the file.
struct MidiCase {
    const char* name;
    Bytes bytes;
    std::optional<std::int64_t> endTick;
};

void PrintTo(const MidiCase& c, std::ostream* out) { *out << c.name; }

class MidiEndTickTest : public testing::TestWithParam<MidiCase> {};

// Comparing the optionals covers both outcomes at once: the right tick for a good file, and no
// value for a bad one.
TEST_P(MidiEndTickTest, FindsTheEndOrRefusesTheFile) {
    EXPECT_EQ(MidiEndTick(GetParam().bytes), GetParam().endTick);
}

// Delta times add up within a track and the longest track decides: 0, 100 and 100 end at 200,
// while tracks of 50 and 90 ticks end at 90. 0x3FFF is the largest delta that fits in two bytes. A
// missing end of track is tolerated, but an event cut in the middle is not, nor is a track fewer
// than the header promises. 0xE728 has its top bit set, which marks SMPTE timing instead of ticks
// per beat. A delta time may take four bytes at most, so the fifth one makes the file invalid.
INSTANTIATE_TEST_SUITE_P(
    MidiFiles, MidiEndTickTest,
    testing::Values(
        MidiCase{"OneSecondTune", test::OneSecondTune(), 960},
        MidiCase{"LongestTrackCounts", WithHeader(1, 2, 480, Join(NoteTrack(50), NoteTrack(90))),
                 90},
        MidiCase{"RunningStatus",
                 MidiFileOf({{0, {0x90, 60, 100}}, {100, {62, 100}}, {100, {60, 0}}, kEnd}), 200},
        MidiCase{"MetaAndSysExSkipped",
                 MidiFileOf({{10, {0xFF, 0x01, 0x03, 'a', 'b', 'c'}},
                             {10, {0xF0, 0x02, 0x7E, 0xF7}},
                             {10, {0xC0, 0x05}},
                             kEnd}),
                 30},
        MidiCase{"LongDeltaTime", MidiFileOf({{0x3FFF, {0x90, 60, 1}}, kEnd}), 0x3FFF},
        MidiCase{"UnknownChunkSkipped",
                 WithHeader(0, 1, 480, Join(encodeChunk("XFIH", {1, 2, 3}), NoteTrack(40))), 40},
        MidiCase{"TrackWithoutEnd", WithHeader(0, 1, 480, encodeChunk("MTrk", {0x20, 0x90, 60, 1})),
                 0x20},
        MidiCase{
            "NothingReadPastTheEndOfTrack",
            WithHeader(0, 1, 480,
                       encodeChunk("MTrk", {0x10, 0x90, 60, 1, 0x00, 0xFF, 0x2F, 0x00, 0x40, 60})),
            0x10},
        MidiCase{"Empty", {}, std::nullopt},
        MidiCase{"NotMidi", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'},
                 std::nullopt},
        MidiCase{"HeaderTooShort", Cut(test::OneSecondTune(), 12), std::nullopt},
        MidiCase{"FormatThree", WithHeader(3, 1, 480, NoteTrack(10)), std::nullopt},
        MidiCase{"NoTracks", WithHeader(1, 0, 480, {}), std::nullopt},
        MidiCase{"FormatZeroWithTwoTracks",
                 WithHeader(0, 2, 480, Join(NoteTrack(10), NoteTrack(10))), std::nullopt},
        MidiCase{"SmpteDivision", WithHeader(0, 1, 0xE728, NoteTrack(10)), std::nullopt},
        MidiCase{"ZeroDivision", WithHeader(0, 1, 0, NoteTrack(10)), std::nullopt},
        MidiCase{"MissingTrack", WithHeader(1, 2, 480, NoteTrack(10)), std::nullopt},
        MidiCase{"TrackCutShort", Cut(test::OneSecondTune(), 30), std::nullopt},
        MidiCase{"EventCutShort", WithHeader(0, 1, 480, encodeChunk("MTrk", {0x00, 0x90, 60})),
                 std::nullopt},
        MidiCase{"RunningStatusWithoutStatus", MidiFileOf({{0, {60, 100}}, kEnd}), std::nullopt},
        MidiCase{
            "DeltaOfFiveBytes",
            WithHeader(0, 1, 480, encodeChunk("MTrk", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1})),
            std::nullopt},
        MidiCase{"NoMusicAtAll", MidiFileOf({kEnd}), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The input gives delta times, while the events read back carry absolute ticks. Seven events go in
// and seven must come out, the meta events, the system exclusive and the end of track included.
TEST(ReadMidiFileTest, ListsEveryEventWithRunningStatusFilledIn) {
    const auto file = ReadMidiFile(MidiFileOf({
        {0, {0x90, 60, 100}},          // note-on
        {0x60, {60, 0}},               // running status: note-on of velocity 0
        {0, {64, 90}},                 // running status again: another note-on
        {0, {0xFF, 0x01, 1, 'x'}},     // a text
        {0, {0xF0, 0x02, 0x7E, 0xF7}}, // system exclusive
        {0x30, {0x80, 64, 0}},         // a real note-off
        kEnd,
    }));
    // Has to stop the test here, because the lines below dereference the optional and index its
    // tracks.
    ASSERT_HAS_VALUE(file);
    EXPECT_EQ(file->format, 0);
    EXPECT_EQ(file->ticksPerQuarter, 480);
    ASSERT_EQ(file->tracks.size(), 1u);
    const std::vector<MidiEvent>& events = file->tracks[0];
    ASSERT_EQ(events.size(), 7u);
    EXPECT_TRUE(events[0].IsNoteOn());
    // A note-on with velocity 0 counts as a note-off, even when its status byte was left out by
    // running status.
    EXPECT_TRUE(events[1].IsNoteOff());
    EXPECT_EQ(events[1].tick, 0x60);
    // The data holds neither the status byte nor, for the meta and system exclusive events below,
    // the type and length bytes. The closing 0xF7 of the system exclusive does stay in.
    EXPECT_EQ(events[1].data, (Bytes{60, 0}));
    EXPECT_TRUE(events[2].IsNoteOn());
    EXPECT_EQ(events[2].data, (Bytes{64, 90}));
    EXPECT_TRUE(events[3].IsMeta(0x01));
    EXPECT_EQ(events[3].data, (Bytes{'x'}));
    EXPECT_EQ(events[4].status, 0xF0);
    EXPECT_EQ(events[4].data, (Bytes{0x7E, 0xF7}));
    EXPECT_TRUE(events[5].IsNoteOff());
    // 0x60 + 0x30 = 0x90; the events between them have a delta of 0 and do not move the clock.
    EXPECT_EQ(events[5].tick, 0x90);
    EXPECT_TRUE(events[6].IsMeta(0x2F));
}

// A preset is a pair of bank and program, in that order. An empty set is expected both when no
// note sounds and when the file cannot be read.
struct PresetCase {
    const char* name;
    Bytes bytes;
    std::set<MidiPreset> presets;
};

void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.name; }

class MidiPresetsTest : public testing::TestWithParam<PresetCase> {};

TEST_P(MidiPresetsTest, ListsTheInstrumentsTheNotesSoundWith) {
    EXPECT_EQ(MidiPresets(GetParam().bytes), GetParam().presets);
}

// Plays on channel 0, so only choices made with 0xB0 and 0xC0 concern it.
const TimedEvent kNote{0, {0x90, 60, 100}};
// Gives the piece a length of ten ticks where the notes have no note-off of their own.
const TimedEvent kLaterEnd{10, {0xFF, 0x2F, 0x00}};

// A program counts when a note sounds with it, not when it is chosen. Channel numbers start at 0,
// so 0xC9 and 0x99 address the percussion channel, which uses bank 128; program 25 there also
// lists {128, 0} as a fallback. Likewise controller 0 with value 8 selects bank 8, and program 4
// then yields {8, 4} and its fallback {0, 4}. Controllers 7 and 32 leave the bank at 0.
INSTANTIATE_TEST_SUITE_P(
    MidiFiles, MidiPresetsTest,
    testing::Values(
        PresetCase{
            "NoChoiceMeansThePiano", MidiFileOf({kNote, {10, {0x80, 60, 0}}, kEnd}), {{0, 0}}},
        PresetCase{
            "ChosenBeforeTheNotes",
            MidiFileOf({{0, {0xC0, 11}}, kNote, {0, {0xC1, 38}}, {0, {0x91, 40, 90}}, kLaterEnd}),
            {{0, 11}, {0, 38}}},
        PresetCase{"ChangedBetweenNotes",
                   MidiFileOf({kNote, {10, {0xC0, 80}}, {10, {0x90, 62, 100}}, kEnd}),
                   {{0, 0}, {0, 80}}},
        PresetCase{"ChosenButNeverPlayed", MidiFileOf({{0, {0xC0, 5}}, {10, {0xC0, 6}}, kEnd}), {}},
        PresetCase{"AChoiceAfterTheLastNoteIsNotKept",
                   MidiFileOf({kNote, {10, {0x80, 60, 0}}, {10, {0xC0, 90}}, kEnd}),
                   {{0, 0}}},
        PresetCase{"NoteOnWithoutVelocityIsANoteOff",
                   MidiFileOf({{0, {0xC0, 7}}, {0, {0x90, 60, 0}}, kLaterEnd}),
                   {}},
        PresetCase{"DrumsComeFromThePercussionBank",
                   MidiFileOf({{0, {0xC9, 25}}, {0, {0x99, 36, 100}}, kLaterEnd}),
                   {{128, 25}, {128, 0}}},
        PresetCase{"ABankFallsBackToBankZero",
                   MidiFileOf({{0, {0xB2, 0, 8}}, {0, {0xC2, 4}}, {0, {0x92, 60, 100}}, kLaterEnd}),
                   {{8, 4}, {0, 4}}},
        PresetCase{"OtherControllersLeaveTheBank",
                   MidiFileOf({{0, {0xB0, 7, 100}}, {0, {0xB0, 32, 3}}, kNote, kLaterEnd}),
                   {{0, 0}}},
        PresetCase{"RunningStatusNotes",
                   MidiFileOf({{0, {0xC3, 19}}, {0, {0x93, 60, 100}}, {5, {62, 100}}, kEnd}),
                   {{0, 19}}},
        // Format 1: the choice in one track comes before a note at the same tick in another.
        PresetCase{"ChoiceInAnotherTrackAtTheSameTick",
                   WithHeader(1, 2, 480,
                              Join(encodeChunk("MTrk", {0x00, 0x90, 60, 100, 0x10, 0x80, 60, 0,
                                                        0x00, 0xFF, 0x2F, 0x00}),
                                   encodeChunk("MTrk", {0x00, 0xC0, 33, 0x00, 0xFF, 0x2F, 0x00}))),
                   {{0, 33}}},
        PresetCase{"NotMidi", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No value in seconds means that the file must be refused.
struct SecondsCase {
    const char* name;
    Bytes bytes;
    std::optional<double> seconds;
};

void PrintTo(const SecondsCase& c, std::ostream* out) { *out << c.name; }

class MidiEndSecondsTest : public testing::TestWithParam<SecondsCase> {};

TEST_P(MidiEndSecondsTest, FollowsTheTempoChanges) {
    const auto seconds = MidiEndSeconds(GetParam().bytes);
    const auto& expected = GetParam().seconds;
    // Once this holds, the check below skips the comparison just for the refused files, where
    // there is nothing to dereference.
    ASSERT_EQ(seconds.has_value(), expected.has_value());
    if (seconds && expected) {
        EXPECT_NEAR(*seconds, *expected, 1e-9);
    }
}

// 480 ticks a beat; tempos in microseconds a beat.
const TimedEvent kSlow{0, {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}}; // 1000000

// The default tempo is half a second a beat, so 960 ticks are 2 beats or 1.0 s. With the change
// halfway, one beat takes 0.5 s and the next 1.0 s, together 1.5 s. A tempo in one track rules the
// others too: 0x60 is 96 ticks, a fifth of a beat, which lasts 0.2 s at one second a beat. A
// change that follows the last note adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Tempos, MidiEndSecondsTest,
    testing::Values(
        SecondsCase{"DefaultTempo", MidiFileOf({kNote, {960, {0x80, 60, 0}}, kEnd}), 1.0},
        SecondsCase{"TempoFromTheStart", MidiFileOf({kSlow, kNote, {960, {0x80, 60, 0}}, kEnd}),
                    2.0},
        SecondsCase{"TempoHalfway",
                    MidiFileOf({kNote, {480, kSlow.bytes}, {480, {0x80, 60, 0}}, kEnd}), 1.5},
        SecondsCase{"TempoAfterTheLastEventCountsNot",
                    MidiFileOf({kNote, {960, {0x80, 60, 0}}, {0, kSlow.bytes}, kEnd}), 1.0},
        SecondsCase{"TempoInAnotherTrack",
                    WithHeader(1, 2, 480,
                               Join(encodeChunk("MTrk", {0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,
                                                         0x00, 0xFF, 0x2F, 0x00}),
                                    NoteTrack(0x60))),
                    0.2},
        SecondsCase{"NotMidi", Bytes{'R', 'I', 'F', 'F'}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qtt
