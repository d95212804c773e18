// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start, Stop and the main window's closing drive the music; the tune renders into memory.
#include "support/GameFixture.h"

#include <QCoreApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "forms/Program.h"
#include "settings/Settings.h"
#include "sound/output/AudioOutput.h"
#include "sound/player/Mci.h"
#include "sound/player/MusicLoop.h"

namespace qtt::test {
namespace {

namespace fs = std::filesystem;

// The tests judge the music without a sound card: the output is replaced by one in memory, whose
// samples a test can render, and every command string the observer reports is kept in the order it
// was sent.
class Music : public GameTest {
protected:
    Music() {
        SetAudioOutputForTesting(memory_);
        SetMciCommandObserverForTesting([this](const std::string& c) { commands_.push_back(c); });
    }
    ~Music() override {
        // The music stops first, while the observer and the memory output are still installed. The
        // observer must then be taken out, since it captures this fixture and would write to a
        // destroyed list.
        StopMusic();
        SetMciCommandObserverForTesting({});
        SetAudioOutputForTesting(nullptr);
    }
    // Replaces the whole settings file, so Sound is the only key in it.
    void Sound(const std::string& value) {
        std::ofstream(folder_ / "tictac.ini") << "[Options]\nSound=" << value << "\n";
    }
    void WithTune() {
        fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/tictac.mid",
                      folder_ / "tictac.mid");
    }
    bool Sent(const std::string& prefix) const {
        // rfind with position 0 matches at the start of the command only, so "play yada" also
        // finds a command that goes on after the alias.
        for (const auto& c : commands_)
            if (c.rfind(prefix, 0) == 0) return true;
        return false;
    }

    const fs::path& folder_ = folder.path;
    std::shared_ptr<MemoryAudioOutput> memory_ = std::make_shared<MemoryAudioOutput>();
    std::vector<std::string> commands_;
};

TEST_F(Music, StartWithSoundOnPlaysUntilStopClosesIt) {
    Sound("On");
    WithTune();
    bool audible = false;
    // Both callbacks must be scheduled before StartGame, which does not return while the music
    // plays: the samples are taken at 0.5, the stop comes at 1.0.
    kit.At(0.5, [&] {
        EXPECT_TRUE(Sent("play yada"));
        for (float sample : memory_->Render(44100)) audible |= std::abs(sample) > 0.01f;
    });
    kit.At(1.0, [&] { StopGame(); });
    StartGame(); // stays in the music loop until Stop closes the music
    EXPECT_TRUE(audible);
    EXPECT_TRUE(
        Sent("open \"" + (folder_ / "tictac.mid").string() + "\" type sequencer alias yada"));
    EXPECT_TRUE(Sent("stop yada"));
    EXPECT_EQ(commands_.back(), "status yada mode"); // the loop's last query, after the close
    EXPECT_EQ(status(), "Press Start");
    EXPECT_TRUE(kit.boxes.empty());
}

TEST_F(Music, EveryOtherSoundValuePlaysNothing) {
    WithTune();
    for (const char* value : {"on", "Off", "ON", ""}) {
        Sound(value);
        // Sent searches everything recorded so far, so each value needs an empty list.
        commands_.clear();
        StartGame();
        EXPECT_FALSE(Sent("open")) << value;
        EXPECT_EQ(status(), "X's Turn");
        StopGame();
    }
    fs::remove(folder_ / "tictac.ini");
    commands_.clear();
    StartGame();
    EXPECT_FALSE(Sent("open"));
}

TEST_F(Music, AMissingTuneIsToldAtEveryStartAndTheGameGoesOn) {
    Sound("On");
    for (int start = 0; start < 2; ++start) {
        StartGame();
        EXPECT_EQ(status(), "X's Turn");
        ClickSquare(5);
        EXPECT_EQ(square(5), "X");
        StopGame();
    }
    // One box for each of the two starts. No "open" was sent, so the missing file is noticed
    // before any command goes out.
    ASSERT_EQ(kit.boxes.size(), 2u);
    EXPECT_EQ(kit.boxes[0].text, "Invalid Filename or Error.");
    EXPECT_EQ(kit.boxes[0].style, 64);
    EXPECT_EQ(kit.boxes[0].title, "quarn tac toe");
    EXPECT_FALSE(Sent("open"));
}

TEST_F(Music, AFileThatIsNotMusicIsAWarningAndTheGameGoesOn) {
    Sound("On");
    std::ofstream(folder_ / "tictac.mid") << "not a tune";
    StartGame();
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].style, 48);
    EXPECT_FALSE(kit.boxes[0].text.empty());
    // The failed tune leaves its alias closed.
    EXPECT_EQ(commands_.back(), "close yada");
    ClickSquare(1);
    EXPECT_EQ(square(1), "X");
}

TEST_F(Music, ClosingTheMainWindowStopsTheMusicAndEndsTheProgram) {
    EXPECT_EXIT(
        {
            Sound("On");
            WithTune();
            InstallTerminator([this] {
                // Exit code 7 needs the close to be the last command, with no status query after
                // it as there is after Stop. 1 means the music was still open, 2 that StartGame
                // returned.
                const bool closed = Sent("stop yada") && commands_.back() == "close yada";
                std::_Exit(closed ? 7 : 1);
            });
            kit.At(0.5, [&] { CloseWindow(main()); });
            StartGame();
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace qtt::test
