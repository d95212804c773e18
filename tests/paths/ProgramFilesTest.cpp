#include "paths/ProgramFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qtt {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, HoldsTheRunningExecutable) {
    const std::string folder = ProgramFolder();
    ASSERT_TRUE(fs::path(folder).is_absolute()) << folder;
    EXPECT_FALSE(folder.ends_with('/'));
    EXPECT_TRUE(fs::equivalent(fs::path(folder) / "paths_tests", "/proc/self/exe"));
    EXPECT_EQ(SettingsPath(), folder + "/tictac.ini");
}

TEST(ProgramFolder, TestsRedirectEveryFileOfTheProgram) {
    InstallProgramFolder("/tmp/elsewhere");
    EXPECT_EQ(ProgramFile("splash.bmp"), "/tmp/elsewhere/splash.bmp");
    EXPECT_EQ(SettingsPath(), "/tmp/elsewhere/tictac.ini");
    InstallProgramFolder("/");
    EXPECT_EQ(ProgramFile("tictac.mid"), "/tictac.mid") << "no doubled separator at the root";
    InstallProgramFolder("");
    EXPECT_NE(ProgramFolder(), "/tmp/elsewhere");
}

} // namespace
} // namespace qtt
