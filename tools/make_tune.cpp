// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's background tune, "tictac": a bouncy 16-bar A-B piece in C major that loops
// seamlessly (it ends on the dominant, with a pick-up back into the first bar).
#include "smf_writer.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr std::uint16_t kTicksPerQuarter = 480;
constexpr std::uint32_t kStep = kTicksPerQuarter / 4; // a sixteenth
constexpr int kStepsPerBar = 16;
constexpr int kBars = 16;
constexpr std::uint32_t kEndTick = kBars * kStepsPerBar * kStep;
constexpr int kBeatsPerMinute = 136;
constexpr std::uint32_t kMicrosecondsPerQuarter = 60'000'000 / kBeatsPerMinute;

// Channels and General MIDI programs (numbered from 0).
constexpr int kLeadChannel = 0;
constexpr int kBassChannel = 1;
constexpr int kChordChannel = 2;
constexpr int kDrumChannel = 9;
constexpr int kSquareLead = 80;
constexpr int kSynthBass = 38;
constexpr int kVibraphone = 11;

// The score reads best laid out by hand.
// clang-format off

// Key numbers of the melody's range.
constexpr int
    G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86;

struct Note {
    int step;   // sixteenths from the start of the bar
    int length; // in sixteenths
    int pitch;
};
using Phrase = std::vector<Note>;

// One bar of melody each; the A section states the "tic-tac" motif twice.
const Phrase kTic     = {{0, 2, E5}, {2, 2, G5}, {6, 1, G5}, {8, 2, A5}, {10, 2, G5}, {12, 3, E5}};
const Phrase kTac     = {{0, 2, C5}, {2, 2, E5}, {6, 1, E5}, {8, 2, D5}, {10, 2, C5}, {12, 3, A4}};
const Phrase kClimb   = {{0, 2, A4}, {2, 2, C5}, {6, 1, F5}, {8, 2, E5}, {10, 2, F5}, {12, 3, A5}};
const Phrase kTumble  = {{0, 2, G5}, {2, 2, D5}, {4, 2, B4}, {6, 2, G4},
                         {10, 1, G4}, {12, 1, A4}, {14, 1, B4}};
const Phrase kRunDown = {{0, 2, F5}, {2, 2, A5}, {4, 2, G5}, {6, 2, F5},
                         {8, 2, E5}, {10, 2, D5}, {12, 2, B4}, {14, 2, D5}};
const Phrase kTaDa    = {{0, 2, C5}, {2, 1, G4}, {4, 4, C5}, {12, 1, C6}, {14, 1, G5}};
const Phrase kSwingF  = {{0, 3, A5}, {3, 3, A5}, {6, 2, G5}, {8, 4, F5}, {12, 2, C5}, {14, 2, F5}};
const Phrase kSwingG  = {{0, 3, G5}, {3, 3, G5}, {6, 2, F5}, {8, 4, D5}, {12, 2, B4}, {14, 2, D5}};
const Phrase kLeapE   = {{0, 3, E5}, {3, 3, G5}, {6, 2, B5}, {8, 2, A5}, {10, 2, G5}, {12, 4, E5}};
const Phrase kHoldA   = {{0, 6, A5}, {6, 2, C6}, {8, 2, B5}, {10, 2, A5}, {12, 4, E5}};
const Phrase kSwingD  = {{0, 3, F5}, {3, 3, F5}, {6, 2, E5}, {8, 4, D5}, {12, 2, A4}, {14, 2, D5}};
const Phrase kArpUp   = {{0, 2, B4}, {2, 2, D5}, {4, 2, G5}, {6, 2, B5}, {8, 4, D6}};
const Phrase kArpDown = {{0, 2, C6}, {2, 2, G5}, {4, 2, E5}, {6, 2, C5},
                         {8, 2, E5}, {10, 2, G5}, {12, 4, C6}};
const Phrase kBreak   = {{0, 1, B5}, {8, 1, G5}, {10, 1, F5}, {12, 1, D5}, {14, 2, B4}};

// Chords, half a bar each: the root's pitch class and whether the chord is minor.
struct Chord {
    int root;
    bool minor;
};
constexpr Chord C{0, false}, Dm{2, true}, Em{4, true}, F{5, false}, G{7, false}, Am{9, true};

struct Bar {
    const Phrase* melody;
    Chord first;
    Chord second;
};

const std::array<Bar, kBars> kScore = {{
    // A
    {&kTic, C, C},      {&kTac, Am, Am},    {&kClimb, F, F},   {&kTumble, G, G},
    {&kTic, C, C},      {&kTac, Am, Am},    {&kRunDown, F, G}, {&kTaDa, C, C},
    // B
    {&kSwingF, F, F},   {&kSwingG, G, G},   {&kLeapE, Em, Em}, {&kHoldA, Am, Am},
    {&kSwingD, Dm, Dm}, {&kArpUp, G, G},    {&kArpDown, C, C}, {&kBreak, G, G},
}};

// The bass bounces root, root, fifth, octave in every half bar.
struct BassHit {
    int step;
    int length;
    int interval;
};
constexpr std::array<BassHit, 4> kBassPattern = {{{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}}};
constexpr int kBassRootC = 36;

// Off-beat chord stabs in every half bar.
constexpr std::array<int, 2> kStabSteps = {2, 6};
constexpr int kStabRootC = 60;

// Drums: one line per instrument, a character per sixteenth: 'X' accent, 'x' hit.
struct DrumLine {
    int key;
    const char* hits;
};
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49;
constexpr int kLowTom = 45, kHighTom = 50;

const std::vector<DrumLine> kGroove = {
    {kKick,      "X.....x.X.x....."},
    {kSnare,     "....X.......X..."},
    {kClosedHat, "x.x.x.x.x.x.x..."},
    {kOpenHat,   "..............x."},
};
const std::vector<DrumLine> kGrooveWithCrash = {
    {kCrash,     "X..............."},
    {kKick,      "X.....x.X.x....."},
    {kSnare,     "....X.......X..."},
    {kClosedHat, "..x.x.x.x.x.x..."},
    {kOpenHat,   "..............x."},
};
// The end of each section goes off with a bang.
const std::vector<DrumLine> kFill = {
    {kKick,      "X.......X.....X."},
    {kSnare,     "....X...x.xx...."},
    {kClosedHat, "x.x.x.x........."},
    {kHighTom,   "............X..."},
    {kLowTom,    ".............x.X"},
};
const std::array<const std::vector<DrumLine>*, kBars> kDrumBars = {
    &kGrooveWithCrash, &kGroove, &kGroove, &kGroove, &kGroove, &kGroove, &kGroove, &kFill,
    &kGrooveWithCrash, &kGroove, &kGroove, &kGroove, &kGroove, &kGroove, &kGroove, &kFill,
};

// clang-format on

std::uint32_t at(int bar, int step) {
    return static_cast<std::uint32_t>(bar * kStepsPerBar + step) * kStep;
}

// Notes are let go a little early so the lead sounds crisp.
std::uint32_t staccato(int steps) { return static_cast<std::uint32_t>(steps) * kStep - kStep / 4; }

SmfTrack conductorTrack() {
    SmfTrack track;
    track.addName("tictac");
    track.addTimeSignature(4, 2);
    track.addTempo(kMicrosecondsPerQuarter);
    return track;
}

SmfTrack instrumentTrack(const char* name, int channel, int program, int volume) {
    SmfTrack track;
    track.addName(name);
    track.addProgram(channel, program);
    track.addController(channel, 7, volume);
    return track;
}

SmfTrack leadTrack() {
    SmfTrack track = instrumentTrack("lead", kLeadChannel, kSquareLead, 96);
    for (int bar = 0; bar < kBars; ++bar) {
        for (const Note& note : *kScore[bar].melody) {
            const int velocity = note.step % 4 == 0 ? 104 : 92;
            track.addNote(kLeadChannel, note.pitch, velocity, at(bar, note.step),
                          staccato(note.length));
        }
    }
    return track;
}

SmfTrack bassTrack() {
    SmfTrack track = instrumentTrack("bass", kBassChannel, kSynthBass, 110);
    for (int bar = 0; bar < kBars; ++bar) {
        for (int half = 0; half < 2; ++half) {
            const Chord chord = half == 0 ? kScore[bar].first : kScore[bar].second;
            for (const BassHit& hit : kBassPattern) {
                track.addNote(kBassChannel, kBassRootC + chord.root + hit.interval, 100,
                              at(bar, half * 8 + hit.step), staccato(hit.length));
            }
        }
    }
    return track;
}

std::array<int, 3> triad(Chord chord) {
    // Roots above G sit an octave lower so the stabs stay in one compact register.
    const int root = kStabRootC + chord.root - (chord.root > 7 ? 12 : 0);
    return {root, root + (chord.minor ? 3 : 4), root + 7};
}

SmfTrack chordTrack() {
    SmfTrack track = instrumentTrack("stabs", kChordChannel, kVibraphone, 80);
    for (int bar = 0; bar < kBars; ++bar) {
        for (int half = 0; half < 2; ++half) {
            const Chord chord = half == 0 ? kScore[bar].first : kScore[bar].second;
            for (int step : kStabSteps) {
                for (int key : triad(chord)) {
                    track.addNote(kChordChannel, key, 64, at(bar, half * 8 + step), kStep);
                }
            }
        }
    }
    return track;
}

SmfTrack drumTrack() {
    SmfTrack track;
    track.addName("drums");
    track.addController(kDrumChannel, 7, 110);
    for (int bar = 0; bar < kBars; ++bar) {
        for (const DrumLine& line : *kDrumBars[bar]) {
            for (int step = 0; step < kStepsPerBar; ++step) {
                const char hit = line.hits[step];
                if (hit == 'X' || hit == 'x') {
                    track.addNote(kDrumChannel, line.key, hit == 'X' ? 118 : 84, at(bar, step),
                                  kStep / 2);
                }
            }
        }
    }
    return track;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tune OUTPUT.mid\n");
        return 2;
    }
    const std::vector<SmfTrack> tracks = {conductorTrack(), leadTrack(), bassTrack(), chordTrack(),
                                          drumTrack()};
    const std::vector<std::uint8_t> bytes = encodeSmf(kTicksPerQuarter, tracks, kEndTick);

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
