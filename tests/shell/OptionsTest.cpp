// The options window: what opening it writes, what each click saves and changes at once.
#include "support/GameFixture.h"

#include <fstream>
#include <sstream>

#include "shell/OptionsWindow.h"

namespace qtt::test {
namespace {

class Options : public GameTest {
protected:
    std::string File() {
        std::ifstream in(folder.path / "tictac.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& text) {
        std::ofstream(folder.path / "tictac.ini", std::ios::binary) << text;
    }
    Form2& Open() {
        Click(main().Command7);
        Form2* options = app.Options();
        EXPECT_NE(options, nullptr);
        return *options;
    }
};

TEST_F(Options, WithoutASettingsFileEverythingIsOffAndWrittenBackInOrder) {
    Form2& options = Open();
    EXPECT_FALSE(options.Check1.Value());
    EXPECT_FALSE(options.Check2.Value());
    EXPECT_FALSE(options.Check3.Value());
    EXPECT_TRUE(options.Option4.Value());
    EXPECT_TRUE(options.Option2.Value());
    EXPECT_EQ(File(), "[Options]\nRandom=Off\nSquerpes=Off\nPlanned=Off\nSound=Off\n"
                      "Player=Computer\n");
    EXPECT_FALSE(main().Command5.Enabled());
    EXPECT_FALSE(main().Command6.Enabled());
    EXPECT_FALSE(main().Command8.Enabled());
    EXPECT_EQ(main().State(), WindowState::Minimised);
    EXPECT_TRUE(options.IsVisible());
    EXPECT_TRUE(options.Topmost());
}

TEST_F(Options, AFileOfExpectedValuesIsLeftByteForByte) {
    const std::string file =
        "; ours\r\n[Options]\r\nPlayer=Human\r\nSound=On\r\nRandom=On\r\nSquerpes=On\r\n"
        "Planned=On\r\n";
    Write(file);
    Open();
    Form2* options = app.Options();
    EXPECT_TRUE(options->Check1.Value() && options->Check2.Value() && options->Check3.Value());
    EXPECT_TRUE(options->Option3.Value());
    EXPECT_TRUE(options->Option1.Value());
    CloseWindow(*options);
    kit.RunFor(0.1);
    EXPECT_EQ(File(), file);
}

TEST_F(Options, EachClickSavesAtOnceAndTheBoxesDriveTheAttackButtons) {
    Write("[Options]\nRandom=On\nSquerpes=On\nPlanned=On\nSound=On\nPlayer=Human\n");
    Form2& options = Open();
    Click(options.Check1);
    EXPECT_EQ(ReadSetting("Options", "Random", SettingsPath()), "Off");
    EXPECT_FALSE(main().Command5.Enabled());
    Click(options.Check1);
    EXPECT_EQ(ReadSetting("Options", "Random", SettingsPath()), "On");
    EXPECT_TRUE(main().Command5.Enabled());
    Click(options.Check3);
    EXPECT_FALSE(main().Command8.Enabled());
    Click(options.Option2);
    EXPECT_EQ(ReadSetting("Options", "Player", SettingsPath()), "Computer");
    Click(options.Option4);
    EXPECT_EQ(ReadSetting("Options", "Sound", SettingsPath()), "Off");
    Click(options.Option3);
    EXPECT_EQ(ReadSetting("Options", "Sound", SettingsPath()), "On");
    EXPECT_EQ(File(),
              "[Options]\nRandom=On\nSquerpes=On\nPlanned=Off\nSound=On\nPlayer=Computer\n");
}

TEST_F(Options, RefusedWhileAGameRuns) {
    StartGame();
    Click(main().Command7);
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, "Stop current game to enter options");
    EXPECT_EQ(kit.boxes[0].title, "quarn tac toe");
    EXPECT_EQ(app.Options(), nullptr);
    EXPECT_EQ(main().State(), WindowState::Normal);
}

TEST_F(Options, PressedAgainWhileOpenOnlyBringsItForward) {
    Form2& options = Open();
    main().SetState(WindowState::Normal); // restored by hand
    Write("[Options]\nRandom=On\nSquerpes=On\nPlanned=On\nSound=On\nPlayer=Human\n");
    Click(main().Command7);
    EXPECT_EQ(app.Options(), &options);
    EXPECT_FALSE(options.Check1.Value()); // not read again
    EXPECT_EQ(main().State(), WindowState::Minimised);
}

TEST_F(Options, ClosingRestoresTheMainWindowAndTheNextOpeningReadsAfresh) {
    Form2& options = Open();
    CloseWindow(options);
    EXPECT_EQ(main().State(), WindowState::Normal);
    kit.RunFor(0.1);
    EXPECT_EQ(app.Options(), nullptr);
    Write("[Options]\nRandom=On\nSquerpes=Off\nPlanned=Off\nSound=Off\nPlayer=Human\n");
    Form2& again = Open();
    EXPECT_TRUE(again.Check1.Value());
    EXPECT_TRUE(again.Option1.Value());
}

TEST_F(Options, AGameCanBeStartedWhileTheWindowIsOpenAndItsBoxesStillWork) {
    Form2& options = Open();
    main().SetState(WindowState::Normal);
    StartGame();
    EXPECT_EQ(status(), "X's Turn");
    Click(options.Check2);
    EXPECT_TRUE(main().Command6.Enabled());
}

} // namespace
} // namespace qtt::test
