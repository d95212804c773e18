// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An install for all users: the program folder cannot be written, so the settings go to the
// user's configuration folder, made on the first write. Run as an ordinary user (OrdinaryUser.h).
#include "OrdinaryUser.h"
#include "TempFolder.h"
#include "paths/ProgramFiles.h"
#include "settings/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtt {
namespace {

namespace fs = std::filesystem;

TEST(SettingsPlace, InstallForAllUsersMakesAPrivateConfigFolderOnTheFirstWrite) {
    test::TempFolder top;
    fs::permissions(top.Path(), fs::perms(0755));
    const test::User user = test::OrdinaryUser();
    // A program folder like /usr/lib/quarn-tac-toe: the user may read it, not write it.
    const std::string program = top.File("usr-lib-quarn-tac-toe");
    ASSERT_EQ(::mkdir(program.c_str(), 0755), 0);
    test::SetOwnerAndMode(program, user.uid, user.gid, 0555);
    // A home of the user's with no configuration folder yet.
    const std::string home = top.File("home");
    ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
    test::SetOwner(home, user.uid, user.gid);
    const std::string config = home + "/.config";
    const std::string expected = config + "/quarn-tac-toe/tictac.ini";

    const std::string fault = test::RunAsOrdinaryUser([&]() -> std::string {
        InstallProgramFolder(program);
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("HOME", home.c_str(), 1);
        if (SettingsPath() != expected) return "settings path " + SettingsPath();
        if (ReadSetting("Options", "Sound", SettingsPath()) != "") return "a value before any";
        WriteSetting("Options", "Sound", "On", SettingsPath());
        WriteSetting("Options", "Random", "On", SettingsPath());
        if (ReadSetting("Options", "Sound", SettingsPath()) != "On") return "Sound not kept";
        if (ReadSetting("Options", "Random", SettingsPath()) != "On") return "Random not kept";
        return {};
    });
    EXPECT_EQ(fault, "");
    EXPECT_EQ(test::ReadBytes(expected), "[Options]\nSound=On\nRandom=On\n");
    for (const std::string& folder : {config, config + "/quarn-tac-toe"}) {
        const test::FileFacts facts = test::FactsOf(folder);
        EXPECT_EQ(facts.mode, 0700u) << folder << " as the XDG rules ask";
        EXPECT_EQ(facts.uid, user.uid) << folder;
    }
    EXPECT_TRUE(fs::is_empty(program)) << "nothing made in the program folder";
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
}

TEST(WriteSetting, MakesTheMissingFolders) {
    test::TempFolder top;
    const std::string path = top.File("a/b/c/tictac.ini");
    WriteSetting("Options", "Sound", "On", path);
    EXPECT_EQ(ReadSetting("Options", "Sound", path), "On");
}

TEST(WriteSetting, MakesNoFolderInsideAFile) {
    test::TempFolder top;
    test::WriteBytes(top.File("file"), "x");
    WriteSetting("Options", "Sound", "On", top.File("file/sub/tictac.ini"));
    EXPECT_EQ(top.Entries(), std::vector<std::string>{"file"});
}

} // namespace
} // namespace qtt
