// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempFolder.h"
#include "settings/IniScanner.h"
#include "settings/PrivateProfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qtt {
namespace {

using namespace std::string_literals;

// Checks profile reads against a table of small files and against awkward paths. Each row of
// kReadCases gives the file's bytes, the names asked for and the buffer size. ReadTable writes the
// row to a temporary folder and reads it back in two ways: through GetPrivateProfileString, and
// through ini::FindValue on an open descriptor in pieces of one to nine bytes. ReadPlaces then
// points the public routine at missing files, folders, pipes and devices, and at one very large
// file.
struct ReadCase {
    const char* name;
    // Rows with a NUL inside need the s suffix on the literal; a plain literal would end at the
    // first NUL and the row would test a shorter file.
    std::string file;
    std::string key;
    std::string expected; // "<default>" when the default must come back
    // Counts the closing NUL, so at most size - 1 bytes come back: 254 for the usual 255. Rows are
    // filled by position, so one that names its own section must spell out the size too.
    std::size_t size = 255;
    std::string section = "Options";
};

// Both the default handed to the reader and the mark in a row for "not found", so no row may hold
// this text as a real value. It must stay above kReadCases, whose rows copy it while the file's
// globals are set up in order.
const std::string kDefault = "<default>";

// Failures name the case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const ReadCase kReadCases[] = {
    {"Plain",                "[Options]\nSound=On\n",                        "Sound", "On"},
    {"Crlf",                 "[Options]\r\nSound=On\r\n",                    "Sound", "On"},
    {"NoFinalLineBreak",     "[Options]\nSound=On",                          "Sound", "On"},
    {"ByteOrderMark",        "\xEF\xBB\xBF[Options]\nSound=On\n",            "Sound", "On"},
    {"BrokenByteOrderMark",  "\xEF\xBB[Options]\nSound=On\n",                "Sound", kDefault},
    {"HandEditedBlanks",     "[Options]\n sound = On \n",                    "Sound", "On"},
    {"TabsAroundEquals",     "[Options]\n\tSound\t=\tOn\t\r\n",              "Sound", "On"},
    {"SectionCase",          "[OPTIONS]\nSound=On\n",                        "Sound", "On"},
    {"KeyCase",              "[Options]\nSOUND=On\n",                        "Sound", "On"},
    {"ValueCaseKept",        "[Options]\nSound=on\n",                        "Sound", "on"},
    {"BlanksInBrackets",     "[ Options ]\nSound=On\n",                      "Sound", "On"},
    {"TabsInBrackets",       "  [\tOptions\t]\nSound=On\n",                  "Sound", "On"},
    {"TextAfterBracket",     "[Options] ; main\nSound=On\n",                 "Sound", "On"},
    {"UnclosedBracket",      "[Options\nSound=On\n",                         "Sound", kDefault},
    {"LongerSectionName",    "[Options2]\nSound=On\n",                       "Sound", kDefault},
    {"ShorterSectionName",   "[Option]\nSound=On\n",                         "Sound", kDefault},
    {"BlankInsideName",      "[Opt ions]\nSound=On\n",                       "Sound", kDefault},
    {"NonAsciiIsNotFolded",  "[\xC3\x96ptions]\nSound=On\n",                 "Sound", kDefault, 255,
                                                                             "\xC3\xB6ptions"},
    {"Quoted",               "[Options]\nSound=\"On\"\n",                    "Sound", "On"},
    {"QuotedKeepsBlanks",    "[Options]\nSound= \" On \" \n",                "Sound", " On "},
    {"OnlyOnePairOfQuotes",  "[Options]\nSound=\"\"On\"\"\n",                "Sound", "\"On\""},
    {"OpeningQuoteOnly",     "[Options]\nSound=\"On\n",                      "Sound", "\"On"},
    {"LoneQuote",            "[Options]\nSound=\"\n",                        "Sound", "\""},
    {"EmptyQuotes",          "[Options]\nSound=\"\"\n",                      "Sound", ""},
    {"EmptyValue",           "[Options]\nSound=\n",                          "Sound", ""},
    {"BlankValue",           "[Options]\nSound=   \n",                       "Sound", ""},
    {"EqualsInValue",        "[Options]\nSound==On;x=1\n",                   "Sound", "=On;x=1"},
    {"MissingKey",           "[Options]\nPlayer=Human\n",                    "Sound", kDefault},
    {"MissingSection",       "[Other]\nSound=On\n",                          "Sound", kDefault},
    {"EmptyFile",            "",                                             "Sound", kDefault},
    {"KeyBeforeAnyHeader",   "Sound=On\n[Options]\n",                        "Sound", kDefault},
    {"KeyOfLaterSection",    "[Options]\n[Other]\nSound=On\n",               "Sound", kDefault},
    {"SemicolonComment",     "[Options]\n;Sound=On\n",                       "Sound", kDefault},
    {"HashComment",          "[Options]\n  # Sound=On\n",                    "Sound", kDefault},
    {"LineWithoutEquals",    "[Options]\nSound On\nSound=Off\n",             "Sound", "Off"},
    {"EmptyKeyName",         "[Options]\n=On\n",                             "Sound", kDefault},
    {"BlankInsideKey",       "[Options]\nSo und=On\n",                       "Sound", kDefault},
    {"LongerKeyName",        "[Options]\nSounds=On\n",                       "Sound", kDefault},
    {"ShorterKeyName",       "[Options]\nSoun=On\n",                         "Sound", kDefault},
    {"AskedNameWithBlanks",  "[Options]\nSound=On\n",                        " Sound", kDefault},
    {"FirstDuplicateKey",    "[Options]\nSound=On\nSound=Off\n",             "Sound", "On"},
    {"FirstSectionFirst",    "[Options]\nSound=A\n[options]\nSound=B\n",     "Sound", "A"},
    {"LaterDuplicateSection","[Options]\nPlayer=Human\n[Other]\nSound=X\n[ OPTIONS ]\nSound=On\n",
                                                                             "Sound", "On"},
    {"NulInValue",           "[Options]\nSound=O\0n\n"s,                     "Sound", "O\0n"s},
    {"NulInOtherKey",        "[Options]\nSo\0und=Off\nSound=On\n"s,          "Sound", "On"},
    {"LoneCrIsData",         "[Options]\nSound=O\rn\n",                      "Sound", "O\rn"},
    {"CrBeforeCrlfIsData",   "[Options]\nSound=On\r\r\n",                    "Sound", "On\r"},
    {"CrAtEndOfFileIsData",  "[Options]\nSound=On\r",                        "Sound", "On\r"},
    {"LoneCrJoinsLines",     "[Options]\rSound=On\n",                        "Sound", kDefault},
    {"CutToBuffer",          "[Options]\nPlayer=Human\n",                    "Player", "Hu", 3},
    {"CutAfterQuote",        "[Options]\nPlayer=\"Human\"\n",                "Player", "Hu", 3},
    {"BufferOfOne",          "[Options]\nPlayer=Human\n",                    "Player", "", 1},
    {"BufferOfNone",         "[Options]\nPlayer=Human\n",                    "Player", "", 0},
    {"DefaultIsCut",         "",                                             "Player", kDefault, 4},
};
// clang-format on

class ReadTable : public ::testing::TestWithParam<ReadCase> {
protected:
    // Each test gets a fixture object of its own, and so its own folder; no row sees a file
    // written by another.
    test::TempFolder folder;
};

// Real values stand in the table already cut, but the default stands there whole and is cut here:
// size 4 turns "<default>" into "<de". Size 0 is handled apart because size - 1 would wrap around
// to a huge number.
std::string Expected(const ReadCase& c) {
    if (c.expected != kDefault) return c.expected;
    return kDefault.substr(0, c.size == 0 ? 0 : c.size - 1);
}

TEST_P(ReadTable, ReadsTheValueAReaderExpects) {
    const ReadCase& c = GetParam();
    const std::string path = folder.File("tictac.ini");
    test::WriteBytes(path, c.file);
    // The default differs from an empty string, so a key that is present but empty (EmptyValue)
    // can't pass for a missing one.
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, kDefault, c.size, path), Expected(c));
}

// The same file cut into pieces of every small size: a CR, a byte-order mark or a bracket on a
// piece boundary must not change the result.
TEST_P(ReadTable, ReadsTheSameWhateverThePieceSize) {
    const ReadCase& c = GetParam();
    const std::string path = folder.File("tictac.ini");
    test::WriteBytes(path, c.file);
    // FindValue takes the number of value bytes without the closing NUL: size 3 gives a cap of 2,
    // and "Human" reads as "Hu".
    const std::size_t cap = c.size == 0 ? 0 : c.size - 1;
    // Pieces of one and two bytes split a byte-order mark, pieces of five split the CR from the LF
    // after "[Options]", and pieces of nine end right after its bracket.
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
        // Opened anew for each piece size, so that reading starts at the first byte and not where
        // the previous round stopped.
        const int fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        const auto value = ini::FindValue(fd, {c.section, c.key, cap}, chunk);
        ::close(fd);
        // FindValue knows no default; a missing key comes back as an empty optional, whatever the
        // buffer size.
        if (c.expected == kDefault) {
            EXPECT_FALSE(value.has_value()) << "pieces of " << chunk;
        } else {
            // An empty optional equals no string, so rows expecting "" still demand that the key
            // was found, even with a cap of 0 as in BufferOfNone.
            EXPECT_EQ(value, c.expected) << "pieces of " << chunk;
        }
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadTable, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ReadPlaces : public ::testing::Test {
protected:
    std::string Read(const std::string& path) {
        return GetPrivateProfileString("Options", "Sound", "none", 255, path);
    }
    test::TempFolder folder;
};

TEST_F(ReadPlaces, MissingFileGivesDefault) { EXPECT_EQ(Read(folder.File("absent.ini")), "none"); }

TEST_F(ReadPlaces, FolderInTheFilesPlaceGivesDefault) {
    // Linux lets a folder be opened for reading and fails only when bytes are read, so a
    // successful open proves nothing here.
    ASSERT_EQ(::mkdir(folder.File("tictac.ini").c_str(), 0755), 0);
    EXPECT_EQ(Read(folder.File("tictac.ini")), "none");
}

// A plain open of a pipe for reading waits until a writer comes, and none does here; a reader that
// waits would hang this test instead of failing it.
TEST_F(ReadPlaces, PipeInTheFilesPlaceGivesDefaultWithoutBlocking) {
    ASSERT_EQ(::mkfifo(folder.File("tictac.ini").c_str(), 0644), 0);
    EXPECT_EQ(Read(folder.File("tictac.ini")), "none");
}

// This device never reports an end of file and never yields a line break, so a reader that looked
// for either would not return.
TEST_F(ReadPlaces, EndlessDeviceGivesDefault) { EXPECT_EQ(Read("/dev/zero"), "none"); }

TEST_F(ReadPlaces, PathThroughAFileGivesDefault) {
    // The plain file holds the key asked for, so "On" would show that the last part of the path
    // had been dropped.
    test::WriteBytes(folder.File("plain"), "[Options]\nSound=On\n");
    EXPECT_EQ(Read(folder.File("plain") + "/tictac.ini"), "none");
}

// Tens of megabytes of odd lines: every lookup still finds its key, and a huge value comes back
// cut like any other.
TEST_F(ReadPlaces, HugeFileWithHugeLines) {
    const std::string path = folder.File("tictac.ini");
    const std::string blanks(4 << 20, ' ');
    std::string file = "[Options]\n" + std::string(8 << 20, 'x') + "\n";
    file += "Player=" + std::string(8 << 20, 'H') + "\r\n";
    // Whether the blanks after "On" belong to the value is known only at the line's end, 4 MiB
    // further on and far beyond the 254 bytes that may be returned.
    file += "Random=" + blanks + "On" + blanks + "\n";
    // Here the blanks part the key from its equals sign, so the name must still match across 4
    // MiB.
    file += "Planned" + blanks + "=Off\n";
    // A short line behind about 28 MiB of long ones: it is found only if each of them ended where
    // it should.
    file += "Sound=On\n";
    test::WriteBytes(path, file);
    EXPECT_EQ(GetPrivateProfileString("Options", "Player", "", 255, path), std::string(254, 'H'));
    EXPECT_EQ(GetPrivateProfileString("Options", "Random", "", 255, path), "On");
    EXPECT_EQ(GetPrivateProfileString("Options", "Planned", "", 255, path), "Off");
    EXPECT_EQ(GetPrivateProfileString("Options", "Sound", "", 255, path), "On");
}

} // namespace
} // namespace qtt
