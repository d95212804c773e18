// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/MusicLoop.h"
#include "MemoryMusic.h"
#include "sound/player/Mci.h"
#include "sound/player/RenderProcess.h"
#include "sound/player/SoundFont.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace qtt {
namespace {

using test::FakeHost;
using testing::ElementsAre;
using testing::HasSubstr;

// The test tune's note sounds from 0.3 s to 0.6 s and the piece ends at 1.0 s.
constexpr int kOnsetStep = 30;
// At 10 ms a step, the end at 1.0 s is step 100, as the onset at 0.3 s is step 30.
constexpr int kEndStep = 100;
constexpr float kAudible = 0.01f;

// Adds a count of the commands recorded by the base fixture. Whole strings are compared, so "play
// yada from 1" is not counted as a "play yada".
class MusicLoopTest : public test::MemoryMusicTest {
protected:
    long CommandCount(const std::string& command) const {
        return std::count(commands_.begin(), commands_.end(), command);
    }
};

TEST_F(MusicLoopTest, PlaysTheTuneAudibly) {
    const auto tune = WriteTune("tictac.mid");
    // 90 steps stop short of the end at step 100, so the piece is heard once and no restart mixes
    // in.
    FakeHost host(*memory_, kEndStep - 10);

    PlayMusic(host, tune, true);

    EXPECT_TRUE(host.boxes.empty());
    // The range of four below would run past the end of a shorter list, so this has to stop the
    // test.
    ASSERT_GE(commands_.size(), 4u);
    EXPECT_THAT(std::vector(commands_.begin(), commands_.begin() + 4),
                ElementsAre("close yada", OpenCommand(tune), "play yada", "status yada mode"));
    // Step 25 lies at 0.25 s, inside the opening rest, and step 35 at 0.35 s, inside the note.
    EXPECT_LT(host.Peak(kOnsetStep - 5), kAudible) << "the tune starts with a rest";
    EXPECT_GT(host.Peak(kOnsetStep + 5), kAudible);
}

TEST_F(MusicLoopTest, RestartsFromTheBeginningWithinOneStepOfTheEnd) {
    const auto tune = WriteTune("tictac.mid");
    // 190 steps pass the first end near step 100 but not the second near 200, so exactly one
    // restart is expected.
    FakeHost host(*memory_, 2 * kEndStep - 10);
    long restartFrame = -1;
    int restartStep = -1;
    // This takes the place of the fixture's observer, so it has to record the commands itself or
    // CommandCount would find none. It notes the host's clock at the moment the restart is sent,
    // while PlayMusic is still running.
    SetMciCommandObserverForTesting([&](const std::string& command) {
        commands_.push_back(command);
        if (command == "play yada from 1" && restartStep < 0) {
            restartFrame = host.FramesRendered();
            restartStep = host.StepsTaken();
        }
    });

    PlayMusic(host, tune, true);

    ASSERT_EQ(CommandCount("play yada from 1"), 1) << "once per end of the piece";
    const long endFrame = memory_->SampleRate(); // the last event, at one second
    const long playerBlock = 64;
    EXPECT_GE(restartFrame, endFrame);
    // The end is noticed only between steps, and the player itself moves on in blocks: at 44100 Hz
    // the restart may come from frame 44100 up to 44100 + 441 + 64 = 44605.
    EXPECT_LE(restartFrame, endFrame + host.StepFrames() + playerBlock);
    const int firstOnset = host.FirstStepLouderThan(kAudible, 0);
    // Steps are 0-based, so the count taken at the restart is also the index of the first step
    // after it. The difference is therefore the length of the rest in steps, about 30 as at the
    // start.
    const int onsetAfterRestart = host.FirstStepLouderThan(kAudible, restartStep + 1);
    EXPECT_NEAR(firstOnset, kOnsetStep, 1);
    EXPECT_NEAR(onsetAfterRestart - restartStep, firstOnset, 1) << "the same rest comes first";
}

TEST_F(MusicLoopTest, TheLoopSleepsUntilTheEndOfThePiece) {
    const auto tune = WriteTune("tictac.mid");
    // 290 steps hold the ends near steps 100 and 200 but not the one near 300, which makes two
    // restarts and a last pass cut off by the step limit.
    FakeHost host(*memory_, 3 * kEndStep - 10);

    PlayMusic(host, tune, true);

    EXPECT_EQ(CommandCount("play yada from 1"), 2);
    EXPECT_LE(host.Passes(), 3) << "one pass at each end and the last, not one a clock step";
    // One status query follows each pass, so a loop that polled more often would show here too.
    EXPECT_EQ(CommandCount("status yada mode"), host.Passes());
    // The third round starts near step 200 and its note near 230. The tolerance is 2 because each
    // of the two restarts may lag by a step.
    EXPECT_NEAR(host.FirstStepLouderThan(kAudible, 2 * kEndStep), 2 * kEndStep + kOnsetStep, 2);
}

TEST_F(MusicLoopTest, APieceTooLongToKeepInMemoryPlaysLiveAndIsPolled) {
    // One beat of 16.7 s and 40 beats of rest after the note: over ten minutes.
    const auto tune = WriteTune("tictac.mid", test::MidiFileOf({
                                                  {0, {0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF}},
                                                  {0, {0xC0, 0x00}},
                                                  {0, {0x90, 72, 110}},
                                                  {480, {0x80, 72, 0}},
                                                  {40 * 480, {0xFF, 0x2F, 0x00}},
                                              }));
    // The 500 steps are only a ceiling for a loop that fails to stop; the hook ends the music at
    // step 30.
    FakeHost host(*memory_, 500);
    const int stopStep = 30;
    host.onStep = [&](int step) {
        // Asked from inside the loop, because the answer concerns the piece being played at that
        // moment.
        if (step == 5) {
            EXPECT_FALSE(MusicEndIsTold());
        }
        if (step == stopStep) StopMusic();
    };

    PlayMusic(host, tune, true);

    EXPECT_TRUE(host.boxes.empty());
    // The note has no rest before it here and lasts a whole beat of 16.7 s, so step 10 is well
    // inside it.
    EXPECT_GT(host.Peak(10), kAudible);
    EXPECT_EQ(host.StepsTaken(), stopStep);
    // The loop asks once after each of the 30 steps, and StopMusic adds two queries of its own: 32
    // in all.
    EXPECT_EQ(CommandCount("status yada mode"), stopStep + 2) << "asked at every step";
}

TEST_F(MusicLoopTest, StopMusicDuringTheGameStopsClosesAndEndsTheLoop) {
    const auto tune = WriteTune("tictac.mid");
    FakeHost host(*memory_, 500);
    // Step 40 is 0.4 s into the piece, in the middle of the note, so there is something playing to
    // stop.
    const int stopStep = kOnsetStep + 10;
    std::size_t commandsBeforeStop = 0;
    host.onStep = [&](int step) {
        if (step != stopStep) return;
        // Taken before StopMusic sends anything, so that the slice compared below begins with its
        // first command.
        commandsBeforeStop = commands_.size();
        StopMusic();
    };

    PlayMusic(host, tune, true);

    EXPECT_EQ(host.StepsTaken(), stopStep) << "the loop leaves at its next status query";
    // The first four commands are StopMusic's: it asks before stopping and again before closing.
    // The fifth is the loop's own query after the step, which finds the alias gone and ends the
    // loop.
    EXPECT_THAT(
        std::vector(commands_.begin() + static_cast<long>(commandsBeforeStop), commands_.end()),
        ElementsAre("status yada mode", "stop yada", "status yada mode", "close yada",
                    "status yada mode"));
    EXPECT_FALSE(memory_->IsOpen());
    std::string reply;
    EXPECT_EQ(MciSendString("status yada mode", reply), kMusicAliasNotOpen);
}

// Plays the tune in its loop and, from the loop's events at one step, runs `ask`; gives the
// step `ask` returned at.
int PlayAskingAgainAt(FakeHost& host, const std::string& tune, int step,
                      const std::function<void()>& ask) {
    // Stays -1 if the loop never reaches the step, which no caller can mistake for a real step.
    int returnedAt = -1;
    host.onStep = [&](int now) {
        if (now != step) return;
        ask();
        // Read after `ask` has returned: a second loop run inside it would have taken steps of its
        // own, and the count would then be past `now`.
        returnedAt = host.StepsTaken();
    };
    PlayMusic(host, tune, true);
    return returnedAt;
}

// The music asked for again from the events the loop handles (another seat may ask thousands
// of times in one message): the loop under way plays it, and no second loop runs inside it.
TEST_F(MusicLoopTest, AskedAgainWhileItPlaysTheTunePlaysOnInTheOneLoop) {
    const auto tune = WriteTune("tictac.mid");
    FakeHost host(*memory_, 300);
    // Step 40 is in the middle of the first note, so an asking that restarted the tune would move
    // everything heard later.
    const int askStep = kOnsetStep + 10;

    const int returnedAt = PlayAskingAgainAt(host, tune, askStep, [&] {
        for (int i = 0; i < 1000; ++i) PlayMusic(host, tune, true);
    });

    EXPECT_EQ(returnedAt, askStep) << "each asking returned at once";
    EXPECT_EQ(CommandCount(OpenCommand(tune)), 1) << "the tune plays on as it was";
    EXPECT_EQ(host.StepsTaken(), 300);
    // The search begins at step 100, past the first note, which ended near step 60. A tune left
    // undisturbed ends near 100 and sounds again near 130.
    EXPECT_NEAR(host.FirstStepLouderThan(kAudible, kEndStep), kEndStep + kOnsetStep, 2);
}

TEST_F(MusicLoopTest, StoppedAndAskedAgainInsideTheLoopStartsOverInTheSameLoop) {
    const auto tune = WriteTune("tictac.mid");
    FakeHost host(*memory_, 300);
    const int askStep = kOnsetStep + 10;

    const int returnedAt = PlayAskingAgainAt(host, tune, askStep, [&] {
        for (int i = 0; i < 1000; ++i) {
            StopMusic();
            PlayMusic(host, tune, true);
        }
    });

    EXPECT_EQ(returnedAt, askStep);
    EXPECT_EQ(host.StepsTaken(), 300) << "the first loop kept the tune going";
    // Started over at step 40, the tune rests for 30 steps and sounds near step 70. Had it merely
    // played on, the next onset after the rest would come near 130.
    EXPECT_NEAR(host.FirstStepLouderThan(kAudible, askStep + 1), askStep + kOnsetStep, 2)
        << "started over";
}

// A player without a sound device is told once, however often the music is asked for while
// the box is open.
TEST_F(MusicLoopTest, AskedAgainWhileItsTroubleIsShownNoBoxIsStacked) {
    // The trouble comes from the tune: it begins with RIFF where a MIDI file has its MThd header,
    // so the open fails.
    const auto tune = WriteTune("tictac.mid", {'R', 'I', 'F', 'F', 0, 0, 0, 4});
    FakeHost host(*memory_, 10);
    int asked = 0;
    host.whileBoxOpen = [&] {
        // The counter is shared by all runs of this hook and raised before each asking, so even
        // boxes opened inside one another would end after 50.
        while (asked < 50) {
            ++asked;
            PlayMusic(host, tune, true);
        }
    };

    PlayMusic(host, tune, true);

    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(asked, 50);
}

TEST_F(MusicLoopTest, PlayingOnceReturnsAtOnce) {
    const auto tune = WriteTune("tictac.mid");
    FakeHost host(*memory_, 10);

    PlayMusic(host, tune, false);

    // No step taken means the call never waited for events: the tune is left playing and the
    // fixture's TearDown closes it.
    EXPECT_EQ(host.StepsTaken(), 0);
    std::string reply;
    ASSERT_EQ(MciSendString("status yada mode", reply), kMusicOk);
    EXPECT_EQ(reply, "playing");
}

TEST_F(MusicLoopTest, PathWithBlanksOpens) {
    const auto folder = folder_.Path() / "quarn tac toe";
    std::filesystem::create_directory(folder);
    const auto tune = folder / "tic tac.mid";
    test::WriteFile(tune, test::OneSecondTune());
    // Zero steps are enough, since a tune played once never asks the host for events.
    FakeHost host(*memory_, 0);

    PlayMusic(host, tune.string(), false);

    EXPECT_TRUE(host.boxes.empty());
    // The quotes in the open command keep the blanks inside one path. No status query follows, as
    // there is no loop.
    EXPECT_THAT(commands_, ElementsAre("close yada", OpenCommand(tune.string()), "play yada"));
}

TEST_F(MusicLoopTest, MissingOrUnreadableFileSendsNoCommand) {
    // The first path names a file that was never written; the second is the folder itself, which
    // exists but cannot be read as a file.
    for (const auto& path : {folder_.Path() / "tictac.mid", folder_.Path()}) {
        SCOPED_TRACE(path);
        FakeHost host(*memory_, 10);

        PlayMusic(host, path.string(), true);

        EXPECT_THAT(host.boxes, ElementsAre(std::pair<std::string, MusicTrouble>(
                                    "Invalid Filename or Error.", MusicTrouble::kNoTune)));
        // Not even the opening "close yada" is sent, so the file has to be checked before the
        // first command.
        EXPECT_TRUE(commands_.empty());
        EXPECT_EQ(host.StepsTaken(), 0);
    }
}

TEST_F(MusicLoopTest, StopMusicWithNothingOpenSendsOnlyTwoStatusQueries) {
    // One query precedes the stop and one the close; both find no open alias, so neither command
    // follows.
    StopMusic();

    EXPECT_THAT(commands_, ElementsAre("status yada mode", "status yada mode"));
}

// One way for the open to fail: the file to play, what is swapped out around it, and the pieces of
// text the box must contain. The pieces are looked for separately, because the paths between them
// depend on the machine.
struct OpenFailure {
    const char* name;
    std::vector<std::uint8_t> file;
    bool noSoundFont;
    std::optional<AudioDevice> device; // none: the memory output
    std::vector<const char*> description;
    const char* renderProgram; // nullptr: the game's own
};

// gtest finds this by argument-dependent lookup, so it stays in the namespace of the type.
// Failures then show the name rather than the bytes of the struct.
void PrintTo(const OpenFailure& failure, std::ostream* out) { *out << failure.name; }

class OpenFailureTest : public test::MemoryMusicTest,
                        public testing::WithParamInterface<OpenFailure> {
protected:
    // The base closes the music first, while the overrides are still in place. Both settings
    // outlive a test, so they are cleared whether or not this case set them, or the next test
    // would inherit them.
    void TearDown() override {
        test::MemoryMusicTest::TearDown();
        SetSoundFontFolderForTesting({});
        SetRenderProgramForTesting({});
    }
};

TEST_P(OpenFailureTest, WarnsWithTheReasonAndCloses) {
    const auto& failure = GetParam();
    const auto tune = WriteTune("tictac.mid", failure.file);
    // The test's own folder holds the tune but no SoundFont, so the search there comes up empty.
    if (failure.noSoundFont) SetSoundFontFolderForTesting(folder_.Path().string());
    if (failure.device) {
        // Replaces the memory output that SetUp installed; the host still holds that one, but no
        // step is expected to use it.
        SetAudioOutputForTesting(std::make_shared<DeviceAudioOutput>(*failure.device));
    }
    if (failure.renderProgram != nullptr) SetRenderProgramForTesting(failure.renderProgram);
    FakeHost host(*memory_, 10);
    test::StderrCapture stderrCapture;

    PlayMusic(host, tune, true);

    EXPECT_EQ(stderrCapture.Text(), "") << "the libraries' messages belong in the box";
    // The reading of the front box below needs one to exist, so a wrong count ends the test here.
    ASSERT_EQ(host.boxes.size(), 1u);
    const auto& [text, trouble] = host.boxes.front();
    EXPECT_EQ(trouble, MusicTrouble::kFailure);
    for (const char* part : failure.description) {
        EXPECT_THAT(text, HasSubstr(part));
    }
    if (failure.noSoundFont) {
        EXPECT_THAT(text, HasSubstr(folder_.Path().string() + "/FluidR3_GM.sf2)."));
    }
    // The message is put together from parts, and an empty part must not leave a blank at either
    // end.
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    // The failed open is followed by a close, and no play is ever sent.
    EXPECT_THAT(commands_, ElementsAre("close yada", OpenCommand(tune), "close yada"));
    EXPECT_EQ(host.StepsTaken(), 0);
}

// The last function turns each name into part of the test's name, so names must be unique and made
// of letters, digits or underscores. An empty pair of braces for the device keeps the memory
// output. /bin/true serves as a program that starts well but exits without writing anything,
// unlike the missing path before it, which cannot be started at all.
INSTANTIATE_TEST_SUITE_P(
    OpenFailures, OpenFailureTest,
    testing::Values(OpenFailure{"NotMidi",
                                {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'},
                                false,
                                {},
                                {"The file is not a valid MIDI file."},
                                nullptr},
                    OpenFailure{"NoSoundFont",
                                test::OneSecondTune(),
                                true,
                                {},
                                // Paths alone: no English word inside the translated text.
                                {"No General MIDI SoundFont was found (looked for /",
                                 "/default-GM.sf2, /", "/TimGM6mb.sf2, /"},
                                nullptr},
                    OpenFailure{"NoAudioDevice",
                                test::OneSecondTune(),
                                false,
                                AudioDevice{.pulse = false, .alsaDevice = "qtt-no-such-device"},
                                {"No audio output device could be opened: ", "qtt-no-such-device"},
                                nullptr},
                    OpenFailure{"NoRenderProgram",
                                test::OneSecondTune(),
                                false,
                                {},
                                {"The MIDI synthesizer could not be started: ",
                                 "/no-such-folder/tictac-render: No such file or directory"},
                                "/no-such-folder/tictac-render"},
                    OpenFailure{"RenderProgramSaysNothing",
                                test::OneSecondTune(),
                                false,
                                {},
                                {"The MIDI synthesizer could not be started: ",
                                 "/bin/true ended without starting the synthesizer"},
                                "/bin/true"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qtt
