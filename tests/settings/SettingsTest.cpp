#include "Settings.h"
#include "PrivateProfile.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace qtt {
namespace {

class SettingsFile : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::string path = folder.File("tictac.ini");
};

TEST_F(SettingsFile, MissingFileReadsEmpty) {
    for (const char* key : {"Sound", "Player", "Random", "Squerpes", "Planned"}) {
        EXPECT_EQ(ReadSetting("Options", key, path), "") << key;
    }
}

TEST_F(SettingsFile, WritingOffOverOnLeavesOneLineInItsOldPlace) {
    test::WriteBytes(path, "[Options]\nRandom=On\nSound=On\nPlayer=Human\n");
    WriteSetting("Options", "Sound", "Off", path);
    EXPECT_EQ(test::ReadBytes(path), "[Options]\nRandom=On\nSound=Off\nPlayer=Human\n");
    EXPECT_EQ(ReadSetting("Options", "Sound", path), "Off");
}

TEST_F(SettingsFile, HandEditedLineReadsItsValue) {
    test::WriteBytes(path, "[Options]\n sound = On \n");
    EXPECT_EQ(ReadSetting("Options", "Sound", path), "On");
}

TEST_F(SettingsFile, ValueLongerThanTheBufferIsCut) {
    const std::string value = "On" + std::string(298, 'n');
    WriteSetting("Options", "Sound", value, path);
    EXPECT_EQ(ReadSetting("Options", "Sound", path), value.substr(0, 254));
    EXPECT_EQ(test::ReadBytes(path), "[Options]\nSound=" + value + "\n") << "stored whole";
}

// What the options window does on first opening with no file: every key written in turn.
TEST_F(SettingsFile, FirstOpeningOfTheOptionsWritesEveryKeyInOrder) {
    for (const char* key : {"Random", "Squerpes", "Planned", "Sound"}) {
        WriteSetting("Options", key, "Off", path);
    }
    WriteSetting("Options", "Player", "Computer", path);
    EXPECT_EQ(test::ReadBytes(path), "[Options]\nRandom=Off\nSquerpes=Off\nPlanned=Off\n"
                                     "Sound=Off\nPlayer=Computer\n");
}

TEST_F(SettingsFile, FailedWriteIsDroppedAndTheOldValueStays) {
    test::WriteBytes(path, "[Options]\nSound=On\n");
    WriteSetting("Options", "Sound", "Off", path + "/tictac.ini");
    EXPECT_EQ(ReadSetting("Options", "Sound", path), "On");
}

TEST(ProgramFolder, HoldsTheRunningExecutable) {
    namespace fs = std::filesystem;
    const std::string folder = ProgramFolder();
    ASSERT_TRUE(fs::path(folder).is_absolute()) << folder;
    EXPECT_FALSE(folder.ends_with('/'));
    EXPECT_TRUE(fs::equivalent(fs::path(folder) / "settings_tests", "/proc/self/exe"));
    EXPECT_EQ(SettingsPath(), folder + "/tictac.ini");
}

} // namespace
} // namespace qtt
