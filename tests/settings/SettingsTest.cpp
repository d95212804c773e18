// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Settings.h"
#include "TempFolder.h"
#include "settings/PrivateProfile.h"

#include <gtest/gtest.h>
#include <string>

namespace qtt {
namespace {

// Checks ReadSetting and WriteSetting on a real file in a fresh temporary folder, including a
// missing file, an overlong value and a write that fails. Several tests set up or inspect the raw
// bytes directly, so reading and writing are not judged only by each other.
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
    // Of the 300 characters written, 254 come back: "On" and 252 n's. The other 46 are lost in
    // reading, as the check of the file's bytes shows.
    EXPECT_EQ(ReadSetting("Options", "Sound", path), value.substr(0, 254));
    EXPECT_EQ(test::ReadBytes(path), "[Options]\nSound=" + value + "\n") << "stored whole";
}

TEST_F(SettingsFile, FailedWriteIsDroppedAndTheOldValueStays) {
    test::WriteBytes(path, "[Options]\nSound=On\n");
    // Here `path` is a regular file and cannot serve as a folder, so nothing can be written below
    // it.
    WriteSetting("Options", "Sound", "Off", path + "/tictac.ini");
    EXPECT_EQ(ReadSetting("Options", "Sound", path), "On");
}

} // namespace
} // namespace qtt
