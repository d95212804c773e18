// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paths/ProgramFiles.h"

#include "OrdinaryUser.h"
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtt {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, HoldsTheRunningExecutable) {
    const std::string folder = ProgramFolder();
    ASSERT_TRUE(fs::path(folder).is_absolute()) << folder;
    EXPECT_FALSE(folder.ends_with('/'));
    EXPECT_TRUE(fs::equivalent(fs::path(folder) / "paths_tests", "/proc/self/exe"));
    EXPECT_EQ(SettingsPath(), folder + "/tictac.ini") << "a build folder is writable";
}

TEST(ProgramFolder, TestsRedirectEveryFileOfTheProgram) {
    InstallProgramFolder("/tmp/elsewhere");
    EXPECT_EQ(ProgramFile("splash.bmp"), "/tmp/elsewhere/splash.bmp");
    InstallProgramFolder("/");
    EXPECT_EQ(ProgramFile("tictac.mid"), "/tictac.mid") << "no doubled separator at the root";
    InstallProgramFolder("");
    EXPECT_NE(ProgramFolder(), "/tmp/elsewhere");
}

// A program folder of an ordinary user's, as an install leaves it; the settings path is asked
// in a child that gave up root (root may write every folder, so it never needs the per-user
// place).
struct ProgramInstall {
    ProgramInstall() {
        fs::permissions(top.Path(), fs::perms(0755));
        ::mkdir(program.c_str(), 0755);
        test::SetOwner(program, user.uid, user.gid);
    }
    ~ProgramInstall() {
        std::error_code ignored;
        fs::permissions(program, fs::perms::owner_all, fs::perm_options::add, ignored);
    }

    // The program folder as one installed for all users: the user cannot make files there.
    void Seal() { ASSERT_EQ(::chmod(program.c_str(), 0555), 0); }
    // A settings file beside the executable, of the user's, with `mode`.
    void PutFileBeside(mode_t mode) {
        test::WriteBytes(beside, "[Options]\n");
        test::SetOwnerAndMode(beside, user.uid, user.gid, mode);
    }
    // SettingsPath() as the user sees it, with XDG_CONFIG_HOME and HOME set as given (nullptr:
    // unset).
    std::string PathAsUser(const char* config, const char* home) {
        const std::string fault = test::RunAsOrdinaryUser([&]() -> std::string {
            InstallProgramFolder(program);
            config ? ::setenv("XDG_CONFIG_HOME", config, 1) : ::unsetenv("XDG_CONFIG_HOME");
            home ? ::setenv("HOME", home, 1) : ::unsetenv("HOME");
            return "path:" + SettingsPath();
        });
        EXPECT_TRUE(fault.starts_with("path:")) << fault;
        return fault.substr(std::min<std::size_t>(fault.size(), 5));
    }

    test::TempFolder top;
    test::User user = test::OrdinaryUser();
    std::string program = top.File("program");
    std::string beside = program + "/tictac.ini";
};

TEST(SettingsPlace, FollowsTheProgramFolderTheFileAndTheUsersFolders) {
    constexpr mode_t kNoFile = 0;
    constexpr const char* kBeside = nullptr; // beside the executable
    struct Case {
        const char* why;
        bool sealed;        // the program folder takes no new files from the user
        mode_t fileBeside;  // a tictac.ini of the user's there, with this mode
        const char* config; // XDG_CONFIG_HOME, nullptr: unset
        const char* home;   // HOME, nullptr: unset
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"a writable program folder keeps the file beside",
         false, kNoFile, "/cfg", "/home/u", kBeside},
        {"a read-only file in a writable folder: the write is refused, not moved",
         false, 0444,    "/cfg", "/home/u", kBeside},
        {"an install for all users uses the configuration folder",
         true,  kNoFile, "/cfg", "/home/u", "/cfg/quarn-tac-toe/tictac.ini"},
        {"without XDG_CONFIG_HOME the home folder counts",
         true,  kNoFile, nullptr, "/home/u", "/home/u/.config/quarn-tac-toe/tictac.ini"},
        {"an empty XDG_CONFIG_HOME counts as unset",
         true,  kNoFile, "",     "/home/u", "/home/u/.config/quarn-tac-toe/tictac.ini"},
        {"a relative XDG_CONFIG_HOME is ignored",
         true,  kNoFile, "relative/cfg", "/home/u/", "/home/u/.config/quarn-tac-toe/tictac.ini"},
        {"a writable file in a read-only folder is found where it is",
         true,  0644,    "/cfg", "/home/u", kBeside},
        {"a read-only file in a read-only folder is not the user's",
         true,  0444,    "/cfg", "/home/u", "/cfg/quarn-tac-toe/tictac.ini"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ProgramInstall install;
        if (c.fileBeside != kNoFile) install.PutFileBeside(c.fileBeside);
        if (c.sealed) install.Seal();
        const std::string expected = c.expected != kBeside ? c.expected : install.beside;
        EXPECT_EQ(install.PathAsUser(c.config, c.home), expected);
    }
}

TEST(SettingsPlace, WithoutHomeTheUserDatabaseCounts) {
    ProgramInstall install;
    install.Seal();
    const passwd* entry = ::getpwuid(install.user.uid);
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') {
        EXPECT_EQ(install.PathAsUser(nullptr, nullptr), install.beside)
            << "no home folder known at all";
    } else {
        EXPECT_EQ(install.PathAsUser(nullptr, nullptr),
                  std::string(entry->pw_dir) + "/.config/quarn-tac-toe/tictac.ini");
    }
}

struct BaseFolderCase {
    const char* variable;
    std::string (*folder)();
    const char* inHome;
};

TEST(UserBaseFolders, FollowTheXdgRules) {
    const BaseFolderCase cases[] = {{"XDG_CONFIG_HOME", UserConfigFolder, "/x/home/.config"},
                                    {"XDG_CACHE_HOME", UserCacheFolder, "/x/home/.cache"}};
    for (const auto& c : cases) {
        const char* savedSet = std::getenv(c.variable);
        const char* savedHome = std::getenv("HOME");
        const std::string set = savedSet ? savedSet : "";
        const std::string home = savedHome ? savedHome : "";
        ::setenv(c.variable, "/x/set", 1);
        ::setenv("HOME", "/x/home", 1);
        EXPECT_EQ(c.folder(), "/x/set") << c.variable;
        ::setenv(c.variable, "relative", 1);
        EXPECT_EQ(c.folder(), c.inHome) << c.variable << " relative";
        ::unsetenv(c.variable);
        EXPECT_EQ(c.folder(), c.inHome) << c.variable << " unset";
        savedSet ? ::setenv(c.variable, set.c_str(), 1) : ::unsetenv(c.variable);
        savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
    }
}

} // namespace
} // namespace qtt
