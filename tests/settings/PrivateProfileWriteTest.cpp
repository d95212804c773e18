// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempFolder.h"
#include "settings/PrivateProfile.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qtt {
namespace {

using namespace std::string_literals;

// Checks byte for byte what WritePrivateProfileString leaves on disk. A table drives one
// parameterised test: a row gives the file before, the key, value and section to write, and the
// exact file expected after. A second fixture covers what such a pair cannot show: several writes
// in a row, permission bits, the umask, a symbolic link and a file of about 16 MB. Both fixtures
// work in a fresh temporary folder, so no test sees another's file.
struct WriteCase {
    // Becomes part of the test's name, so it must be unique in the table and use letters, digits
    // and underscores only.
    const char* name;
    std::optional<std::string> before; // nothing: no file yet
    std::string key;
    std::string value;
    std::string after;
    // Stands last so that rows can leave it out and get this default.
    std::string section = "Options";
};

// Must be defined before the table, whose ByteOrderMarkStaysFirst row is built from it: objects in
// one file are initialised in the order of their definitions.
const std::string kBom = "\xEF\xBB\xBF";

// Failures name the case instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const WriteCase kWriteCases[] = {
    {"CreatesFileAndSection", std::nullopt, "Sound", "On",
     "[Options]\nSound=On\n"},
    {"EmptyFileGetsSection", "", "Sound", "On",
     "[Options]\nSound=On\n"},
    {"ByteOrderMarkStaysFirst", kBom, "Sound", "On",
     kBom + "[Options]\nSound=On\n"},
    {"ReplacesInPlace", "[Options]\nSound=On\nPlayer=Human\n", "Sound", "Off",
     "[Options]\nSound=Off\nPlayer=Human\n"},
    {"ReplacesHandEditedLine", "[Options]\n  sound = On  \nPlayer=Human\n", "Sound", "Off",
     "[Options]\nSound=Off\nPlayer=Human\n"},
    {"ReplaceKeepsCrlf", "[Options]\r\nSound=On\r\nPlayer=Human\r\n", "Sound", "Off",
     "[Options]\r\nSound=Off\r\nPlayer=Human\r\n"},
    {"ReplaceKeepsTheLinesOwnBreak", "[Options]\r\nSound=On\nPlayer=Human\r\n", "Sound", "Off",
     "[Options]\r\nSound=Off\nPlayer=Human\r\n"},
    {"ReplacesUnbrokenLastLine", "[Options]\nSound=On", "Sound", "Off",
     "[Options]\nSound=Off"},
    {"SameValueSameBytes", "[Options]\nSound=On\n", "Sound", "On",
     "[Options]\nSound=On\n"},
    {"AddsKeyAtEndOfSection", "[Options]\nSound=On\n\n[Other]\nx=1\n", "Player", "Human",
     "[Options]\nSound=On\nPlayer=Human\n\n[Other]\nx=1\n"},
    {"AddsKeyAfterTrailingComment", "[Options]\nSound=On\n; end\n\n\n[Other]\n", "Player", "Human",
     "[Options]\nSound=On\n; end\nPlayer=Human\n\n\n[Other]\n"},
    {"AddsKeyUnderBareHeader", "[Options]\n\n[Other]\n", "Player", "Human",
     "[Options]\nPlayer=Human\n\n[Other]\n"},
    {"AddsKeyAfterUnbrokenHeader", "[Options]", "Sound", "On",
     "[Options]\nSound=On\n"},
    {"AddsKeyWithCrlf", "[Options]\r\nSound=On\r\n", "Player", "Human",
     "[Options]\r\nSound=On\r\nPlayer=Human\r\n"},
    {"AddsKeyToBlankedHeader", "; c\n[ options ] ; main\n  \n", "Sound", "On",
     "; c\n[ options ] ; main\nSound=On\n  \n"},
    {"AppendsSection", "; top\n[Other]\nx=1\n", "Sound", "On",
     "; top\n[Other]\nx=1\n[Options]\nSound=On\n"},
    {"AppendsSectionAfterUnbrokenLine", "[Other]\nx=1", "Sound", "On",
     "[Other]\nx=1\n[Options]\nSound=On\n"},
    {"AppendsSectionWithCrlf", "; c\r\n[Other]\r\nx=1", "Sound", "On",
     "; c\r\n[Other]\r\nx=1\r\n[Options]\r\nSound=On\r\n"},
    {"TrailingCrStaysData", "[Other]\nx=1\r", "Sound", "On",
     "[Other]\nx=1\r\r\n[Options]\nSound=On\n"},
    {"KeepsEverythingElse",
     "; top\n[Options]\n# note\nFoo = bar \nSound=On\n\n[Other]\nSound=Keep\r\nraw line\n",
     "Sound", "Off",
     "; top\n[Options]\n# note\nFoo = bar \nSound=Off\n\n[Other]\nSound=Keep\r\nraw line\n"},
    {"FirstDuplicateReplaced", "[Options]\nSound=A\nSound=B\n", "Sound", "C",
     "[Options]\nSound=C\nSound=B\n"},
    {"KeyInLaterDuplicateSection", "[Options]\nPlayer=Human\n[Other]\n[OPTIONS]\nSound=On\n",
     "Sound", "Off",
     "[Options]\nPlayer=Human\n[Other]\n[OPTIONS]\nSound=Off\n"},
    {"NewKeyGoesToFirstDuplicate", "[Options]\nPlayer=Human\n\n[Options]\nRandom=On\n",
     "Sound", "On",
     "[Options]\nPlayer=Human\nSound=On\n\n[Options]\nRandom=On\n"},
    {"ValueWrittenAsGiven", "[Options]\n", "Sound", " \"On\" ",
     "[Options]\nSound= \"On\" \n"},
    {"NulBytesKept", "[Options]\nJunk=\0\0\nSound=On\n"s, "Sound", "O\0f"s,
     "[Options]\nJunk=\0\0\nSound=O\0f\n"s},
    {"OtherSectionName", "[Options]\nSound=On\n", "x", "1",
     "[Options]\nSound=On\n[Other]\nx=1\n", "Other"},
};
// clang-format on

class WriteTable : public ::testing::TestWithParam<WriteCase> {
protected:
    test::TempFolder folder;
};

TEST_P(WriteTable, ChangesOnlyTheKeysLine) {
    const WriteCase& c = GetParam();
    const std::string path = folder.File("tictac.ini");
    // Without `before` nothing is created here, so the write has to make the file itself.
    if (c.before) test::WriteBytes(path, *c.before);
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path));
    EXPECT_EQ(test::ReadBytes(path), c.after);
    // A temporary or backup file left behind by the write would show up as a second name.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"tictac.ini"});
}

// The lambda names each test after its row, as in
// Cases/WriteTable.ChangesOnlyTheKeysLine/ReplaceKeepsCrlf.
INSTANTIATE_TEST_SUITE_P(Cases, WriteTable, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WriteFile : public ::testing::Test {
protected:
    test::TempFolder folder;
    // Needs `folder`, so it must stay declared after it. File() only joins the names; no file
    // exists until a test makes one.
    std::string path = folder.File("tictac.ini");
};

TEST_F(WriteFile, KeysAppearInTheOrderFirstWritten) {
    for (const char* key : {"Random", "Squerpes", "Planned", "Sound"}) {
        ASSERT_TRUE(WritePrivateProfileString("Options", key, "Off", path));
    }
    ASSERT_TRUE(WritePrivateProfileString("Options", "Player", "Computer", path));
    // Squerpes is already the second key, so it must change there and not move to the end behind
    // Player.
    ASSERT_TRUE(WritePrivateProfileString("Options", "Squerpes", "On", path));
    EXPECT_EQ(test::ReadBytes(path), "[Options]\nRandom=Off\nSquerpes=On\nPlanned=Off\n"
                                     "Sound=Off\nPlayer=Computer\n");
}

TEST_F(WriteFile, KeepsPermissionBits) {
    test::WriteBytes(path, "[Options]\nSound=On\n");
    // A new file under the common umask 022 would get 0644, so 0604 shows whether the old file's
    // own mode was kept.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", "Off", path));
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST_F(WriteFile, NewFileFollowsTheUmask) {
    // The umask belongs to the whole process. It is put back before the ASSERT, which leaves the
    // test on failure and would let 027 affect later tests.
    const mode_t old = ::umask(027);
    const bool written = WritePrivateProfileString("Options", "Sound", "On", path);
    ::umask(old);
    ASSERT_TRUE(written);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // A request for 0666 under umask 027 leaves 0640: the group loses its write bit and others
    // lose everything.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(WriteFile, FollowsASymbolicLink) {
    const std::string real = folder.File("real.ini");
    test::WriteBytes(real, "[Options]\nSound=On\n");
    // The relative target is resolved from the link's own folder, not from the working directory.
    ASSERT_EQ(::symlink("real.ini", path.c_str()), 0);
    ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", "Off", path));
    struct stat info{};
    // lstat looks at the link itself; stat would follow it and report a regular file even if the
    // link had survived.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(test::ReadBytes(real), "[Options]\nSound=Off\n");
}

TEST_F(WriteFile, HugeFileIsEditedInPlace) {
    const std::string junk(8 << 20, 'x');
    // One 8 MB line lies before the place where the new key goes and another after it. The last
    // has no line break and must not gain one.
    const std::string before = "[Options]\n" + junk + "\nSound=On\n\n[Other]\n" + junk;
    test::WriteBytes(path, before);
    ASSERT_TRUE(WritePrivateProfileString("Options", "Player", "Human", path));
    // Compared with == because EXPECT_EQ would print both huge strings on a failure.
    EXPECT_TRUE(test::ReadBytes(path) ==
                "[Options]\n" + junk + "\nSound=On\nPlayer=Human\n\n[Other]\n" + junk);
    EXPECT_EQ(GetPrivateProfileString("Options", "Player", "", 255, path), "Human");
}

} // namespace
} // namespace qtt
