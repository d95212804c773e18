// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window: its progress line, the attack settings it applies and the windows it opens.
#include "support/GameFixture.h"

#include <fstream>

namespace qtt::test {
namespace {

// Members are built in the order declared, so the program folder and the kit exist before the App
// and outlive it.
class Startup : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is written out before
    // an App reads it.
    void Settings(const std::string& text) { std::ofstream(folder.path / "tictac.ini") << text; }
    ProgramFolderForTest folder;
    TestKit kit;
    App app{LinkedPlayer()};
};

TEST_F(Startup, TheSplashOpensAloneThenTheShopThenTheMainWindow) {
    app.Start();
    SplashWindow* splash = app.Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsVisible());
    EXPECT_TRUE(splash->Topmost());
    EXPECT_EQ(splash->Width(), 4830);
    EXPECT_EQ(splash->Height(), 4125);
    EXPECT_EQ(Form::LoadedCount(), 1);
    // Splash and main window can both be missing while the clock runs, so the watcher checks each
    // pointer before using it.
    kit.Watch([&] {
        SplashWindow* s = app.Splash();
        std::string seen = s && s->Loaded() ? s->progress.Caption() : "(no splash)";
        if (s && s->Loaded() && s->State() == WindowState::Minimised) seen += " minimised";
        if (app.Shop().IsVisible()) seen += " +shop";
        if (app.ExistingMain() && app.ExistingMain()->IsVisible()) seen += " +main";
        return seen;
    });
    kit.RunFor(4);
    // Each row holds from its time until the next one. The shop appears with the fifth dot, and
    // the main window as the splash goes.
    const std::vector<std::pair<double, std::string>> expected = {
        {0.00, "-Loading Forms, Settings"},
        {2.00, "-Loading Forms, Settings."},
        {2.10, "-Loading Forms, Settings.."},
        {2.20, "-Loading Forms, Settings..."},
        {2.30, "-Loading Forms, Settings...."},
        {2.40, "-Loading Forms, Settings..... +shop"},
        {2.60, "-Loading Forms, Settings...... +shop"},
        {2.80, "Done, READY TO PLAY!? +shop"},
        {3.10, "Done, READY TO PLAY!? minimised +shop"},
        {3.20, "(no splash) +shop +main"},
    };
    std::vector<std::pair<double, std::string>> seen;
    for (const auto& sample : kit.Samples()) seen.emplace_back(sample.time, sample.value);
    // The sizes must match first, because the loop indexes expected by the length of seen.
    ASSERT_EQ(seen.size(), expected.size()) << ::testing::PrintToString(seen);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].first, expected[i].first, 0.011) << expected[i].second;
        EXPECT_EQ(seen[i].second, expected[i].second);
    }
    EXPECT_EQ(app.Splash(), nullptr); // closed for good
}

TEST_F(Startup, AttackButtonsAreEnabledOnlyByExactlyOn) {
    struct Case {
        const char* file; // nullptr: no settings file
        bool random, squerpes, planned;
    };
    // Only the value is case-sensitive: "on" and "ON" leave a button disabled. The last row shows
    // that section and key names match in any case, that spaces and quotes around a value are
    // dropped, and that a missing key counts as off.
    const Case cases[] = {
        {nullptr, false, false, false},
        {"[Options]\nRandom=On\nSquerpes=Off\nPlanned=Off\n", true, false, false},
        {"[Options]\nRandom=on\nSquerpes=On\nPlanned=ON\n", false, true, false},
        {"[options]\n random = On \nPLANNED=\"On\"\n", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Clears the previous row's file; removing one that does not exist is no error.
        std::filesystem::remove(folder.path / "tictac.ini");
        if (c.file) Settings(c.file);
        App fresh{LinkedPlayer()};
        fresh.Start();
        // Four seconds goes past the 3.2 at which the main window opens.
        kit.RunFor(4);
        EXPECT_EQ(fresh.Main().killRandomSquare.Enabled(), c.random);
        EXPECT_EQ(fresh.Main().squerpesSimplex.Enabled(), c.squerpes);
        EXPECT_EQ(fresh.Main().plannedWarfare.Enabled(), c.planned);
        EXPECT_TRUE(fresh.Main().IsVisible());
        // Start-up reads the settings file and never creates it.
        EXPECT_EQ(std::filesystem::exists(folder.path / "tictac.ini"), c.file != nullptr);
    }
}

} // namespace
} // namespace qtt::test
