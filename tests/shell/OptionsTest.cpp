// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options window: what opening it writes, what each click saves and changes at once.
#include "support/GameFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/OptionSettings.h"
#include "shell/OptionsWindow.h"

namespace qtt::test {
namespace {

// Works on the settings file's raw text, beside the program's own reading of it, so that order,
// line ends and comments can be checked too.
class Options : public GameTest {
protected:
    std::string File() {
        // Binary mode keeps "\r\n" as it stands. A file that does not exist gives an empty string.
        std::ifstream in(folder.path / "tictac.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the whole file. The window takes its values from it on opening, so a test calls
    // this before Open for them to show.
    void Write(const std::string& text) {
        std::ofstream(folder.path / "tictac.ini", std::ios::binary) << text;
    }
    // The reference is good only while the window is open: once it is closed and the clock has run
    // on, app.Options() is null and Open must be called again.
    OptionsWindow& Open() {
        Click(main().options);
        OptionsWindow* options = app.Options();
        EXPECT_NE(options, nullptr);
        return *options;
    }
};

TEST_F(Options, WithoutASettingsFileEverythingIsOffAndWrittenBackInOrder) {
    OptionsWindow& options = Open();
    EXPECT_FALSE(options.allowRandom.Value());
    EXPECT_FALSE(options.allowSquerpes.Value());
    EXPECT_FALSE(options.allowPlanned.Value());
    EXPECT_TRUE(options.soundOff.Value());
    EXPECT_TRUE(options.computerHuman.Value());
    EXPECT_EQ(File(), "[Options]\nRandom=Off\nSquerpes=Off\nPlanned=Off\nSound=Off\n"
                      "Player=Computer\n");
    // Opening the window already carries the boxes' values over to the attack buttons, before any
    // click.
    EXPECT_FALSE(main().killRandomSquare.Enabled());
    EXPECT_FALSE(main().squerpesSimplex.Enabled());
    EXPECT_FALSE(main().plannedWarfare.Enabled());
    EXPECT_EQ(main().State(), WindowState::Minimised);
    EXPECT_TRUE(options.IsVisible());
    EXPECT_TRUE(options.Topmost());
}

TEST_F(Options, AFileOfExpectedValuesIsLeftByteForByte) {
    // The comment, the "\r\n" line ends and Player standing first all differ from what the program
    // writes by itself, so any rewriting, on opening or on closing, would show in the comparison.
    const std::string file =
        "; ours\r\n[Options]\r\nPlayer=Human\r\nSound=On\r\nRandom=On\r\nSquerpes=On\r\n"
        "Planned=On\r\n";
    Write(file);
    Open();
    OptionsWindow* options = app.Options();
    EXPECT_TRUE(options->allowRandom.Value() && options->allowSquerpes.Value() &&
                options->allowPlanned.Value());
    EXPECT_TRUE(options->soundOn.Value());
    EXPECT_TRUE(options->humanHuman.Value());
    CloseWindow(*options);
    kit.RunFor(0.1);
    EXPECT_EQ(File(), file);
}

TEST_F(Options, EachClickSavesAtOnceAndTheBoxesDriveTheAttackButtons) {
    Write("[Options]\nRandom=On\nSquerpes=On\nPlanned=On\nSound=On\nPlayer=Human\n");
    OptionsWindow& options = Open();
    // Each click flips the box: Random goes from On to Off here and back to On with the second
    // click, and the file and the button follow each time.
    Click(options.allowRandom);
    EXPECT_EQ(ReadSetting("Options", "Random", SettingsPath()), "Off");
    EXPECT_FALSE(main().killRandomSquare.Enabled());
    Click(options.allowRandom);
    EXPECT_EQ(ReadSetting("Options", "Random", SettingsPath()), "On");
    EXPECT_TRUE(main().killRandomSquare.Enabled());
    Click(options.allowPlanned);
    EXPECT_FALSE(main().plannedWarfare.Enabled());
    Click(options.computerHuman);
    EXPECT_EQ(ReadSetting("Options", "Player", SettingsPath()), "Computer");
    Click(options.soundOff);
    EXPECT_EQ(ReadSetting("Options", "Sound", SettingsPath()), "Off");
    Click(options.soundOn);
    EXPECT_EQ(ReadSetting("Options", "Sound", SettingsPath()), "On");
    // Random and Sound went there and back and Squerpes was never touched, so only Planned and
    // Player differ from the text written at the start. The keys keep their places.
    EXPECT_EQ(File(),
              "[Options]\nRandom=On\nSquerpes=On\nPlanned=Off\nSound=On\nPlayer=Computer\n");
}

TEST_F(Options, RefusedWhileAGameRuns) {
    StartGame();
    Click(main().options);
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, "Stop current game to enter options");
    EXPECT_EQ(kit.boxes[0].title, "quarn tac toe");
    EXPECT_EQ(app.Options(), nullptr);
    // The refusal comes before the main window is minimised, which a successful opening does.
    EXPECT_EQ(main().State(), WindowState::Normal);
}

TEST_F(Options, PressedAgainWhileOpenOnlyBringsItForward) {
    OptionsWindow& options = Open();
    main().SetState(WindowState::Normal); // restored by hand
    // The window was filled without a file, so its boxes are off. Turning everything on in the
    // file behind its back makes a second reading visible.
    Write("[Options]\nRandom=On\nSquerpes=On\nPlanned=On\nSound=On\nPlayer=Human\n");
    Click(main().options);
    EXPECT_EQ(app.Options(), &options);
    EXPECT_FALSE(options.allowRandom.Value()); // not read again
    EXPECT_EQ(main().State(), WindowState::Minimised);
}

TEST_F(Options, ClosingRestoresTheMainWindowAndTheNextOpeningReadsAfresh) {
    OptionsWindow& options = Open();
    CloseWindow(options);
    EXPECT_EQ(main().State(), WindowState::Normal);
    // The main window is restored at once, but the options window is looked for only after the
    // clock has run a little.
    kit.RunFor(0.1);
    EXPECT_EQ(app.Options(), nullptr);
    // Random and Player differ from what the first opening showed, Off and Computer, so values
    // left over from it would fail the checks.
    Write("[Options]\nRandom=On\nSquerpes=Off\nPlanned=Off\nSound=Off\nPlayer=Human\n");
    OptionsWindow& again = Open();
    EXPECT_TRUE(again.allowRandom.Value());
    EXPECT_TRUE(again.humanHuman.Value());
}

TEST_F(Options, AGameCanBeStartedWhileTheWindowIsOpenAndItsBoxesStillWork) {
    // The order matters: the window has to be open before the game starts, as a running game
    // refuses to open it. Without a file Squerpes begins off, so the single click below turns it
    // on.
    OptionsWindow& options = Open();
    main().SetState(WindowState::Normal);
    StartGame();
    EXPECT_EQ(status(), "X's Turn");
    Click(options.allowSquerpes);
    EXPECT_TRUE(main().squerpesSimplex.Enabled());
}

// With nowhere to write (a folder stands where the file would), a choice still holds for the rest
// of the run: the window shows it when opened again, and the next Start reads it.
TEST_F(Options, AChoiceThatCannotBeWrittenHoldsForThisRun) {
    // A folder of that name can be neither read nor written as a file, so the On seen later can
    // only come from what the program remembers.
    std::filesystem::create_directory(folder.path / "tictac.ini");
    OptionsWindow& options = Open();
    EXPECT_TRUE(options.soundOff.Value());
    Click(options.soundOn);
    CloseWindow(options);
    kit.RunFor(0.1);
    OptionsWindow& again = Open();
    EXPECT_TRUE(again.soundOn.Value());
    // Asks for the setting directly, without going through the window. The folder must also still
    // be there, not replaced by a file.
    EXPECT_TRUE(OptionOn("Sound"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "tictac.ini"));
}

} // namespace
} // namespace qtt::test
