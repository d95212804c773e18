// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TempFolder.h"
#include "settings/PrivateProfile.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace qtt {
namespace {

// A writer killed at random moments, again and again: after every kill the file must be exactly
// the old version or one of the new ones, never a mix, and at most the one temporary file that
// the killed writer may have left is lying around.

constexpr std::uint32_t kSeed = 777;
constexpr int kKills = 200;

const std::string kHead = "; quarn tac toe\r\n[Options]\r\nPlayer=Human\r\nSound=";
const std::string kTail = "\r\nRandom=On\r\n\r\n[Other]\r\nSound=Keep\r\n";

// Values of very different lengths, one longer than a read chunk, so that a torn file would
// show up as a wrong length or a mixed tail.
std::vector<std::string> Values() {
    return {"On", std::string(70000, 'a'), "Off", std::string(3000, 'b')};
}

std::string Version(const std::string& value) { return kHead + value + kTail; }

using Clock = std::chrono::steady_clock;
constexpr Clock::duration kSpinCap = std::chrono::milliseconds(5);

// Busy, not asleep: the kill should land while the writer is at work, at any point of a write.
void SpinFor(Clock::duration span, double share) {
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(span * share);
    while (Clock::now() < until) {
    }
}

// Tells the parent through `ready` that it is about to write, then writes until killed.
[[noreturn]] void WriteForever(const std::string& path, int ready) {
    const auto values = Values();
    const char go = 'g';
    if (::write(ready, &go, 1) != 1) _exit(1);
    for (std::size_t i = 1;; ++i) {
        WritePrivateProfileString("Options", "Sound", values[i % values.size()], path);
    }
}

TEST(CrashSafety, KilledWriterNeverLeavesATornFile) {
    test::TempFolder folder;
    const std::string path = folder.File("tictac.ini");
    std::set<std::string> versions;
    for (const auto& value : Values()) versions.insert(Version(value));

    // The quickest of a few writes sets the range of the kill moments, so kills land in every
    // phase of a write; a cap keeps a slow disk from stretching the test.
    test::WriteBytes(path, Version("On"));
    auto oneWrite = kSpinCap;
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", Values()[1], path));
        oneWrite = std::min(oneWrite, Clock::now() - start);
    }

    std::mt19937 random(kSeed);
    int staleSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("seed " + std::to_string(kSeed) + ", kill " + std::to_string(kill));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteForever(path, ready[1]);
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ::close(ready[0]);
        ::close(ready[1]);
        SpinFor(oneWrite, std::uniform_real_distribution<double>(0.0, 2.0)(random));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        ASSERT_EQ(::waitpid(writer, nullptr, 0), writer);
        ASSERT_TRUE(started);

        ASSERT_TRUE(versions.contains(test::ReadBytes(path)));
        const auto entries = folder.Entries();
        ASSERT_LE(entries.size(), 2u) << "temporary files pile up";
        staleSeen += entries.size() == 2 ? 1 : 0;
    }
    ASSERT_TRUE(WritePrivateProfileString("Options", "Sound", "Off", path));
    EXPECT_EQ(test::ReadBytes(path), Version("Off"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"tictac.ini"});
    RecordProperty("KillsLeavingATemporaryFile", staleSeen);
    std::cout << kKills << " kills, " << staleSeen << " left a temporary file\n";
}

} // namespace
} // namespace qtt
