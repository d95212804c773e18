// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempFolder.h"
#include "settings/PrivateProfile.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <ostream>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qtt {
namespace {

using namespace std::string_literals;

const std::string kOldFile = "; kept\r\n[Options]\r\nSound=On\r\n";

// Tests run as root, where permission bits stop nothing; every failure here is one that root
// meets too. Each must leave the old bytes and no temporary file behind.
class WriteFailure : public ::testing::Test {
protected:
    void SetUp() override { test::WriteBytes(path, kOldFile); }

    void ExpectUntouched() {
        EXPECT_EQ(test::ReadBytes(path), kOldFile);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"tictac.ini"});
    }

    test::TempFolder folder;
    std::string path = folder.File("tictac.ini");
};

struct BadWrite {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const BadWrite& c, std::ostream* out) { *out << c.name; }

// clang-format off
const BadWrite kBadWrites[] = {
    {"EmptySection",         "",          "Sound",  "On"},
    {"EmptyKey",             "Options",   "",       "On"},
    {"BlankAroundSection",   " Options",  "Sound",  "On"},
    {"BlankAroundKey",       "Options",   "Sound\t", "On"},
    {"BracketInSection",     "Opt]ions",  "Sound",  "On"},
    {"EqualsInKey",          "Options",   "So=und", "On"},
    {"KeyLikeAHeader",       "Options",   "[Sound", "On"},
    {"KeyLikeAComment",      "Options",   ";Sound", "On"},
    {"LineBreakInSection",   "Opt\nions", "Sound",  "On"},
    {"LineBreakInKey",       "Options",   "So\rund", "On"},
    {"LfInValue",            "Options",   "Sound",  "O\nn"},
    {"CrInValue",            "Options",   "Sound",  "On\r"},
};
// clang-format on

class RefusedWrite : public WriteFailure, public ::testing::WithParamInterface<BadWrite> {};

TEST_P(RefusedWrite, WritesNothing) {
    const BadWrite& w = GetParam();
    EXPECT_FALSE(WritePrivateProfileString(w.section, w.key, w.value, path));
    ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWrite, ::testing::ValuesIn(kBadWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteFailure, FolderInTheFilesPlace) {
    const std::string place = folder.File("sub");
    ASSERT_EQ(::mkdir(place.c_str(), 0755), 0);
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", place));
    struct stat info{};
    ASSERT_EQ(::stat(place.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(::rmdir(place.c_str()), 0) << "the folder must still be empty";
}

TEST_F(WriteFailure, PipeInTheFilesPlace) {
    const std::string place = folder.File("pipe");
    ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0);
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", place));
    ASSERT_EQ(::unlink(place.c_str()), 0);
    ExpectUntouched();
}

TEST_F(WriteFailure, FolderIsAFile) {
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", path + "/tictac.ini"));
    ExpectUntouched();
}

// The process filesystem takes no new files, even from root; its files read as empty text.
TEST_F(WriteFailure, FolderTakesNoNewFiles) {
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", "/proc/tictac.ini"));
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", "/proc/version"));
    EXPECT_EQ(GetPrivateProfileString("Options", "Sound", "none", 255, "/proc/version"), "none");
}

// A file size limit makes the kernel cut the temporary file short and then refuse more bytes,
// as a full disk would. Run in a child so the limit stays there.
TEST_F(WriteFailure, FullDiskLeavesOldFile) {
    const std::string longValue(4096, 'v');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        _exit(WritePrivateProfileString("Options", "Sound", longValue, path) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
    ExpectUntouched();
}

// The immutable attribute stops root too. Not every filesystem has it; the test is skipped
// where setting it fails.
class Immutable {
public:
    explicit Immutable(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        set_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0 &&
               SetFlags(flags_ | FS_IMMUTABLE_FL);
    }
    ~Immutable() {
        if (set_) SetFlags(flags_);
        if (fd_ >= 0) ::close(fd_);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool IsSet() const { return set_; }

private:
    bool SetFlags(int flags) { return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0; }

    int fd_;
    int flags_ = 0;
    bool set_ = false;
};

TEST_F(WriteFailure, ImmutableFileIsNotReplaced) {
    const Immutable locked(path);
    if (!locked.IsSet()) GTEST_SKIP() << "no immutable attribute on this filesystem";
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", path));
    ExpectUntouched();
}

// A folder that takes no new file, even from root: the existing file is written where it
// stands (PermissionTest has the ordinary user's case), and no new file is made.
TEST_F(WriteFailure, ImmutableFolderTakesNoNewFile) {
    const Immutable locked(folder.Path());
    if (!locked.IsSet()) GTEST_SKIP() << "no immutable attribute on this filesystem";
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off", folder.File("new.ini")));
    ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", "Off", path));
    EXPECT_EQ(test::ReadBytes(path), "; kept\r\n[Options]\r\nSound=Off\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"tictac.ini"});
}

TEST_F(WriteFailure, ReadsGoOnAfterAFailedWrite) {
    EXPECT_FALSE(WritePrivateProfileString("Options", "Sound", "Off\n", path));
    EXPECT_EQ(GetPrivateProfileString("Options", "Sound", "", 255, path), "On");
}

// A writer killed before its rename leaves a temporary file; the next write removes it, and
// leaves alone files that only look alike and those of writers still running.
TEST_F(WriteFailure, LeftoversOfDeadWritersAreRemoved) {
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string stale = ".tictac.ini.tmp." + std::to_string(dead) + ".0badf00d";
    const std::string living = ".tictac.ini.tmp.1.0badf00d"; // pid 1 outlives any test
    const std::string lookalike = ".tictac.ini.tmp." + std::to_string(dead) + ".backup";
    for (const auto& name : {stale, living, lookalike}) test::WriteBytes(folder.File(name), "x");
    ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", "Off", path));
    auto expected = std::vector<std::string>{lookalike, living, "tictac.ini"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Entries(), expected);
}

} // namespace
} // namespace qtt
