// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A piece played from its rendering sounds as the synthesizer plays it live: the same length,
// the same level, and no click where it starts again.
#include "MemoryMusic.h"
#include "OptionalAssert.h"
#include "OrdinaryUser.h"
#include "paths/ProgramFiles.h"
#include "sound/common/MidiFile.h"
#include "sound/common/RenderStream.h"
#include "sound/player/Mci.h"
#include "sound/player/MusicLoop.h"
#include "sound/player/RenderProcess.h"
#include "sound/player/SoundFont.h"
#include "sound/player/TuneCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qtt {
namespace {

constexpr int kBlockFrames = 64; // the player moves on between blocks of this many frames

struct Heard {
    std::vector<float> samples; // left and right interleaved
    long frames = 0;            // frames played until the mode read "stopped"
};

double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float sample : samples) sum += double(sample) * sample;
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
}

// The largest step from one sample to the next of a channel, from frame `from` to `to`.
float LargestStep(const std::vector<float>& samples, long from, long to) {
    float largest = 0.0f;
    for (long frame = std::max(from, 1L); frame < to; ++frame) {
        for (long channel = 0; channel < 2; ++channel) {
            const auto at = static_cast<std::size_t>(2 * frame + channel);
            largest = std::max(largest, std::fabs(samples[at] - samples[at - 2]));
        }
    }
    return largest;
}

// The game's own tune beside this program, else the test tune.
std::string GameTune(const std::string& fallback) {
    const auto beside =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tictac.mid";
    return std::filesystem::exists(beside) ? beside.string() : fallback;
}

// Set QTT_MUSIC_DUMP to a folder to keep what was heard, as raw 32-bit float stereo.
void Keep(const std::string& name, const std::vector<float>& samples) {
    const char* folder = std::getenv("QTT_MUSIC_DUMP");
    if (folder == nullptr) return;
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(float)));
}

class RenderingTest : public test::MemoryMusicTest {
protected:
    void TearDown() override {
        EndFakeProgram();
        test::MemoryMusicTest::TearDown();
        SetLongestRenderedPieceForTesting(-1);
        SetRenderProgramForTesting({});
    }

    // Where the rendering of the tune at `path` is kept for later games.
    static std::string CacheFileOf(const std::string& path) { return CachedPiecePath(KeyOf(path)); }
    static std::string KeyOf(const std::string& path) {
        return RenderingKey(test::ValueOf(ReadFileBytes(path), "the tune cannot be read"),
                            test::ValueOf(FindGeneralMidiSoundFont(), "no General MIDI SoundFont"));
    }

    // What the real render program sends for `tune`.
    std::filesystem::path RecordStream(const std::string& tune) {
        auto stream = folder_.Path() / "stream";
        const std::string real = ExecutableFolder() + "/tictac-render";
        const std::string command =
            "'" + real + "' '" +
            test::ValueOf(FindGeneralMidiSoundFont(), "no General MIDI SoundFont") +
            "' --whole < '" + tune + "' > '" + stream.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return stream;
    }

    // A render program that sends what the real one sends, as the shell command `sends`, with
    // STREAM standing for the recording.
    std::string FakeProgram(const std::filesystem::path& stream, const std::string& sends) {
        const auto program = folder_.Path() / "fake-render";
        std::ofstream(program) << "#!/bin/sh\necho $$ > '" << PidFile().string() << "'\nSTREAM='"
                               << stream.string() << "'\nHEADER=" << HeaderBytes(stream) << "\n"
                               << sends << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program.string();
    }

    std::filesystem::path PidFile() const { return folder_.Path() / "fake-render.pid"; }

    // The fake program, if it still runs.
    pid_t FakeProgramRunning() const {
        std::ifstream file(PidFile());
        pid_t pid = 0;
        return file >> pid && pid > 0 && ::kill(pid, 0) == 0 ? pid : 0;
    }

    // Ends a fake program that stalls, as the game's own end would.
    void EndFakeProgram() const {
        if (const pid_t pid = FakeProgramRunning()) ::kill(pid, SIGKILL);
    }

    static std::int32_t IntAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    // The bytes of a recorded stream's header, its detail included.
    static long HeaderBytes(const std::filesystem::path& stream) {
        return 20 + IntAt(test::ValueOf(ReadFileBytes(stream.string()),
                                        "the recorded stream cannot be read"),
                          16);
    }

    // The offset of the piece's end mark in a recorded stream.
    static long EndMarkOffset(const std::filesystem::path& stream) {
        const auto bytes =
            test::ValueOf(ReadFileBytes(stream.string()), "the recorded stream cannot be read");
        auto at = [&](std::size_t offset) { return IntAt(bytes, offset); };
        auto offset = static_cast<std::size_t>(HeaderBytes(stream));
        while (offset + 4 <= bytes.size() && at(offset) > 0) offset += 4 + 4 * at(offset);
        EXPECT_EQ(at(offset), -1) << "an end mark";
        return static_cast<long>(offset);
    }

    // Plays `path` once to its end, a block at a time, as the sound device would take it.
    Heard PlayOnce(const std::string& path) {
        std::string reply;
        EXPECT_EQ(MciSendString("open \"" + path + "\" type sequencer alias yada", reply), 0);
        EXPECT_EQ(MciSendString("play yada", reply), 0);
        Heard heard;
        while (MciSendString("status yada mode", reply) == 0 && reply == "playing") {
            const auto block = memory_->Render(kBlockFrames);
            heard.samples.insert(heard.samples.end(), block.begin(), block.end());
            heard.frames += kBlockFrames;
        }
        MciSendString("close yada", reply);
        return heard;
    }
};

TEST_F(RenderingTest, TheRenderingSoundsAsTheSynthesizerLive) {
    const auto tune = GameTune(WriteTune("tictac.mid"));
    SetLongestRenderedPieceForTesting(0);
    const Heard live = PlayOnce(tune);
    SetLongestRenderedPieceForTesting(-1);
    const Heard rendered = PlayOnce(tune);
    Keep("live.f32", live.samples);
    Keep("rendered.f32", rendered.samples);

    EXPECT_NEAR(rendered.frames, live.frames, kBlockFrames) << "the same length";
    const double levelDb = 20.0 * std::log10(Rms(rendered.samples) / Rms(live.samples));
    EXPECT_NEAR(levelDb, 0.0, 1.0) << "the same level";
}

TEST_F(RenderingTest, TheLoopStartsAgainWithoutAClick) {
    const auto tune = GameTune(WriteTune("tictac.mid"));
    const Heard once = PlayOnce(tune);
    const long stepFrames = memory_->SampleRate() / 100;
    test::FakeHost host(*memory_, static_cast<int>(once.frames / stepFrames) + 100);
    long restart = -1;
    SetMciCommandObserverForTesting([&](const std::string& command) {
        if (command == "play yada from 1" && restart < 0) restart = host.FramesRendered();
    });

    PlayMusic(host, tune, true);

    ASSERT_GT(restart, 0);
    const auto& heard = host.Audio();
    Keep("loop.f32", heard);
    const float ownLargest = LargestStep(heard, 0, once.frames - stepFrames);
    const float atTheSeam = LargestStep(heard, once.frames - stepFrames, restart + stepFrames);
    EXPECT_LE(atTheSeam, ownLargest) << "no jump at the seam larger than the tune's own";
}

TEST_F(RenderingTest, ALaterGamePlaysTheKeptRenderingWithoutRenderingAgain) {
    const auto tune = WriteTune("tictac.mid");
    const Heard first = PlayOnce(tune);
    ForgetMusicRendering(); // as a new run of the game starts
    ASSERT_TRUE(std::filesystem::exists(CacheFileOf(tune)));

    SetRenderProgramForTesting("/no-such-folder/tictac-render");
    const Heard later = PlayOnce(tune);

    EXPECT_EQ(later.frames, first.frames);
    EXPECT_EQ(later.samples, first.samples);
}

struct CacheDamage {
    const char* name;
    // Damages the file; gives the size to cut or grow it to, 0 to keep its size.
    std::function<std::uintmax_t(std::fstream& file)> damage;
};

void PrintTo(const CacheDamage& damage, std::ostream* out) { *out << damage.name; }

class BrokenCacheTest : public RenderingTest, public testing::WithParamInterface<CacheDamage> {};

TEST_P(BrokenCacheTest, IsPassedOverAndRewritten) {
    const auto tune = WriteTune("tictac.mid");
    const Heard first = PlayOnce(tune);
    ForgetMusicRendering();
    const auto path = CacheFileOf(tune);
    const auto kept = ReadFileBytes(path);
    std::uintmax_t size = 0;
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        size = GetParam().damage(file);
    }
    if (size > 0) std::filesystem::resize_file(path, size);

    const Heard again = PlayOnce(tune);
    ForgetMusicRendering();

    EXPECT_EQ(again.samples, first.samples);
    EXPECT_EQ(ReadFileBytes(path), kept) << "rewritten as it was";
}

std::uintmax_t Overwrite(std::fstream& file, std::streamoff at, const std::string& bytes) {
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return 0;
}

// The header's fields, as the game writes them.
constexpr std::streamoff kRateAt = 12, kFramesAt = 16, kKeyBytesAt = 32, kHeaderBytes = 40;

template <typename Number> Number ReadField(std::fstream& file, std::streamoff at) {
    Number value{};
    file.seekg(at);
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

template <typename Number> void WriteField(std::fstream& file, std::streamoff at, Number value) {
    file.seekp(at);
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A claim of 2^62 frames more than the file holds: times four bytes a frame, it comes back to
// the file's own size in 64 bits.
std::uintmax_t ClaimFramesPastTheFile(std::fstream& file) {
    WriteField(file, kFramesAt, ReadField<std::int64_t>(file, kFramesAt) + (std::int64_t{1} << 62));
    return 0;
}

// A claim one frame longer than the longest rendering the game makes, with the frames for it
// (a sparse file).
std::uintmax_t ClaimMoreThanAnyRendering(std::fstream& file) {
    const auto frames =
        RenderedFramesBound(kLongestRenderedSeconds, ReadField<std::int32_t>(file, kRateAt)) + 1;
    WriteField(file, kFramesAt, frames);
    const auto keyBytes = ReadField<std::uint32_t>(file, kKeyBytesAt);
    const auto dataAt = (static_cast<std::uintmax_t>(kHeaderBytes) + keyBytes + 7) / 8 * 8;
    return dataAt + static_cast<std::uintmax_t>(frames) * 4;
}

// The frames after the header, overwritten with `byte` from a second in (a few bytes of noise
// when `byte` is not zero, the rest of the tune when it is), the header left as it was.
std::uintmax_t OverwriteFrames(std::fstream& file, char byte) {
    const auto keyBytes = ReadField<std::uint32_t>(file, kKeyBytesAt);
    const auto dataAt = (kHeaderBytes + static_cast<std::streamoff>(keyBytes) + 7) / 8 * 8;
    const auto frames = ReadField<std::int64_t>(file, kFramesAt);
    const std::streamoff second = ReadField<std::int32_t>(file, kRateAt);
    const std::streamoff count = byte == 0 ? (frames - second) * 4 : 64;
    return Overwrite(file, dataAt + second * 4, std::string(static_cast<std::size_t>(count), byte));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, BrokenCacheTest,
    testing::Values(
        CacheDamage{"CutShort", [](std::fstream&) -> std::uintmax_t { return 4096; }},
        CacheDamage{"NotOurs", [](std::fstream& f) { return Overwrite(f, 0, "RIFF"); }},
        // The key is kept after the header: another tune's or SoundFont's rendering is stale.
        CacheDamage{"Stale", [](std::fstream& f) { return Overwrite(f, 40, "PIECE"); }},
        CacheDamage{"EndPastTheFrames",
                    [](std::fstream& f) { return Overwrite(f, 24, "\xff\xff\xff\x7f"); }},
        CacheDamage{"FramesPastTheFile", ClaimFramesPastTheFile},
        CacheDamage{"LongerThanAnyRendering", ClaimMoreThanAnyRendering},
        CacheDamage{"FramesOverwritten", [](std::fstream& f) { return OverwriteFrames(f, 'Q'); }},
        CacheDamage{"FramesZeroed", [](std::fstream& f) { return OverwriteFrames(f, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderingTest, WithNoCacheFolderTheTunePlaysFromMemory) {
    const auto tune = WriteTune("tictac.mid");
    const Heard cached = PlayOnce(tune);
    ForgetMusicRendering();
    const auto notAFolder = folder_.Path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    ::setenv("XDG_CACHE_HOME", notAFolder.c_str(), 1);

    const Heard fromMemory = PlayOnce(tune);

    EXPECT_EQ(fromMemory.samples, cached.samples);
    EXPECT_TRUE(std::filesystem::is_regular_file(notAFolder));
}

TEST_F(RenderingTest, ARenderingRemovesWhatAKilledGameLeftHalfWritten) {
    const auto tune = WriteTune("tictac.mid");
    const auto path = CacheFileOf(tune);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string old = path + ".part-killed", fresh = path + ".part-writing";
    for (const auto& part : {old, fresh}) std::ofstream(part) << "half a tune";
    std::filesystem::last_write_time(old,
                                     std::filesystem::last_write_time(old) - std::chrono::hours(1));

    PlayOnce(tune);
    ForgetMusicRendering();

    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "another game may be writing it now";
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(RenderingTest, PlaybackStopsAtTheEndThoughItsMarkComesLate) {
    const auto tune = WriteTune("tictac.mid");
    const Heard onTime = PlayOnce(tune);
    ForgetMusicRendering();
    std::filesystem::remove_all(folder_.Path() / "cache");
    // The program stalls just before telling where the piece ends, as a busy one may.
    const auto stream = RecordStream(tune);
    const std::string mark = std::to_string(EndMarkOffset(stream));
    SetRenderProgramForTesting(FakeProgram(stream, "head -c " + mark +
                                                       " \"$STREAM\"; sleep 0.5; tail -c +$((" +
                                                       mark + " + 1)) \"$STREAM\""));

    const Heard late = PlayOnce(tune);

    EXPECT_EQ(late.frames, onTime.frames);
    EXPECT_EQ(late.samples, onTime.samples);
}

TEST_F(RenderingTest, ARenderingCutShortPlaysWhatCameAndIsNotKept) {
    const auto tune = WriteTune("tictac.mid");
    const auto stream = RecordStream(tune);
    const auto quarter = std::filesystem::file_size(stream) / 4;
    SetRenderProgramForTesting(
        FakeProgram(stream, "head -c " + std::to_string(quarter) + " \"$STREAM\""));
    const Heard cut = PlayOnce(tune);
    EXPECT_FALSE(std::filesystem::exists(CacheFileOf(tune)));

    SetRenderProgramForTesting({});
    const Heard whole = PlayOnce(tune);
    ForgetMusicRendering();

    EXPECT_GT(cut.frames, 0);
    EXPECT_LT(cut.frames, whole.frames * 3 / 4) << "the cut rendering ended where it was cut";
    EXPECT_TRUE(std::filesystem::exists(CacheFileOf(tune))) << "the whole one is kept";
}

// Writes of files stop at `bytes` while alive, as they do on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler_)(int); // for a file grown too large, as it was
    rlimit saved_{};
};

TEST_F(RenderingTest, ACacheThatCannotTakeTheTuneLeavesItWholeToMemory) {
    const auto tune = WriteTune("tictac.mid");
    Heard full;
    {
        const FullDisk disk(rlim_t{64} * 1024);
        full = PlayOnce(tune);
        ForgetMusicRendering();
    }
    const auto folder = std::filesystem::path(CacheFileOf(tune)).parent_path();
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing kept of the file left unfinished";

    const Heard whole = PlayOnce(tune);

    EXPECT_EQ(full.frames, whole.frames);
    EXPECT_EQ(full.samples, whole.samples);
}

struct StrangeEntry {
    const char* name;
    std::function<void(const std::string& entry, const std::string& rendering)> make;
};

void PrintTo(const StrangeEntry& entry, std::ostream* out) { *out << entry.name; }

class StrangeCacheEntryTest : public RenderingTest,
                              public testing::WithParamInterface<StrangeEntry> {};

// Something other than a file at the cache entry's name is neither waited on nor followed: the
// tune is rendered again and its file put in its place.
TEST_P(StrangeCacheEntryTest, IsPassedOverAtOnce) {
    const auto tune = WriteTune("tictac.mid");
    const Heard first = PlayOnce(tune);
    ForgetMusicRendering();
    const auto entry = CacheFileOf(tune);
    const auto elsewhere = (folder_.Path() / "a-rendering-elsewhere.raw").string();
    std::filesystem::rename(entry, elsewhere);
    const auto kept = ReadFileBytes(elsewhere);
    GetParam().make(entry, elsewhere);

    EXPECT_FALSE(FindCachedPiece(KeyOf(tune)).has_value());
    const Heard again = PlayOnce(tune);
    ForgetMusicRendering();

    EXPECT_EQ(again.samples, first.samples);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(entry)));
    EXPECT_EQ(ReadFileBytes(elsewhere), kept) << "what a link pointed to is left alone";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StrangeCacheEntryTest,
    testing::Values(StrangeEntry{"Pipe",
                                 [](const std::string& entry, const std::string&) {
                                     ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
                                 }},
                    StrangeEntry{"LinkToARendering",
                                 [](const std::string& entry, const std::string& rendering) {
                                     std::filesystem::create_symlink(rendering, entry);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Who may have put the cache folder and its entry there: only the player's own, in a folder
// nobody else may write, is played; only such a folder is written.
struct CachePlace {
    const char* name;
    bool folderOfAnother;
    mode_t folderMode;
    bool entryOfAnother;
    mode_t entryMode;
    bool played;
    bool written;
};

void PrintTo(const CachePlace& place, std::ostream* out) { *out << place.name; }

class CachePlaceTest : public RenderingTest, public testing::WithParamInterface<CachePlace> {};

TEST_P(CachePlaceTest, IsTrustedOnlyWhenThePlayersAlone) {
    if (!test::RunningAsRoot()) GTEST_SKIP() << "only root can make files of another user";
    const auto tune = WriteTune("tictac.mid");
    PlayOnce(tune);
    ForgetMusicRendering();
    const auto key = KeyOf(tune);
    const auto entry = CacheFileOf(tune);
    const auto folder = std::filesystem::path(entry).parent_path();
    const auto player = test::OrdinaryUser();
    const CachePlace& place = GetParam();
    // The player's way in, through folders of root's.
    std::filesystem::permissions(folder.parent_path(), std::filesystem::perms(0755));
    test::SetOwnerAndMode(folder, place.folderOfAnother ? 0 : player.uid,
                          place.folderOfAnother ? 0 : player.gid, place.folderMode);
    test::SetOwnerAndMode(entry, place.entryOfAnother ? 0 : player.uid,
                          place.entryOfAnother ? 0 : player.gid, place.entryMode);

    const std::string fault = test::RunAsOrdinaryUser([&]() -> std::string {
        const bool played = FindCachedPiece(key).has_value();
        const bool written = NewCachedPieceStore(key, 44100) != nullptr;
        if (played != place.played) return played ? "played from there" : "not played";
        if (written != place.written) return written ? "written there" : "not written";
        return {};
    });

    EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(
    Places, CachePlaceTest,
    testing::Values(CachePlace{"AllThePlayersOwn", false, 0700, false, 0600, true, true},
                    CachePlace{"EntryOfAnotherUser", false, 0700, true, 0644, false, true},
                    CachePlace{"FolderOfAnotherUser", true, 0755, false, 0644, false, false},
                    CachePlace{"FolderOthersMayWrite", false, 0777, false, 0600, false, false},
                    CachePlace{"FolderItsGroupMayWrite", false, 0770, false, 0600, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SilentProgram {
    const char* name;
    const char* sends; // a shell command; STREAM is a real recording, HEADER its header's bytes
    const char* says;  // after the program's name, in the error box
};

void PrintTo(const SilentProgram& program, std::ostream* out) { *out << program.name; }

class SilentProgramTest : public RenderingTest,
                          public testing::WithParamInterface<SilentProgram> {};

// A render program that gives no frames fails the open with the render program's error box,
// within a bounded time, and is ended: nothing loops over a piece of nothing.
TEST_P(SilentProgramTest, FailsTheOpenWithItsErrorBox) {
    const auto tune = WriteTune("tictac.mid");
    const auto program = FakeProgram(RecordStream(tune), GetParam().sends);
    SetRenderProgramForTesting(program);
    test::FakeHost host(*memory_, 100);

    PlayMusic(host, tune, true);

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].first,
              "The MIDI synthesizer could not be started: " + program + " " + GetParam().says);
    EXPECT_EQ(host.boxes[0].second, MusicTrouble::kFailure);
    EXPECT_EQ(std::count(commands_.begin(), commands_.end(), "play yada from 1"), 0);
    EXPECT_EQ(FakeProgramRunning(), 0) << "the program was ended";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SilentProgramTest,
    testing::Values(
        SilentProgram{"EndsBeforeItsHeader", "exit 0", "ended without starting the synthesizer"},
        SilentProgram{"NeverSendsItsHeader", "exec sleep 1000",
                      "did not start the synthesizer within 5 seconds"},
        SilentProgram{"EndsRightAfterItsHeader", "head -c $HEADER \"$STREAM\"",
                      "ended without rendering anything"},
        SilentProgram{"StallsAfterItsHeader", "head -c $HEADER \"$STREAM\"; exec sleep 1000",
                      "rendered nothing within 5 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound server's output: a thread of its own takes sound a block at a time, at a device's
// pace, while holding the server's loop lock, which closing the output needs as well.
class LoopLockOutput final : public AudioOutput {
public:
    static constexpr int kBlockFrames = 256;

    ~LoopLockOutput() override { Close(); }

    bool Open(SoundSource& source, int, std::string&) override {
        source_ = &source;
        thread_ = std::thread([this] { Run(); });
        return true;
    }
    void Close() override {
        {
            const std::lock_guard lock(loop_);
            closing_ = true;
        }
        if (thread_.joinable()) thread_.join();
    }
    bool TakesSoundOnItsOwn() const override { return true; }

    // Waits until `blocks` blocks have been taken; false when the output stopped taking them.
    bool TookBlocks(long blocks) {
        std::unique_lock lock(counted_);
        return took_.wait_for(lock, std::chrono::seconds(30), [&] { return taken_ >= blocks; });
    }
    float LastBlockPeak() {
        const std::lock_guard lock(counted_);
        return lastPeak_;
    }

private:
    void Run() {
        std::vector<float> left(kBlockFrames), right(kBlockFrames);
        for (;;) {
            {
                const std::lock_guard lock(loop_);
                if (closing_) return;
                source_->Fill(left.data(), right.data(), kBlockFrames);
            }
            {
                const std::lock_guard lock(counted_);
                ++taken_;
                lastPeak_ = 0.0f;
                for (int i = 0; i < kBlockFrames; ++i)
                    lastPeak_ = std::max({lastPeak_, std::fabs(left[i]), std::fabs(right[i])});
            }
            took_.notify_all();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    SoundSource* source_ = nullptr;
    std::thread thread_;
    std::mutex loop_;
    bool closing_ = false;
    std::mutex counted_;
    std::condition_variable took_;
    long taken_ = 0;
    float lastPeak_ = 0.0f;
};

TEST_F(RenderingTest, AProgramStalledMidPieceLeavesSilenceAndTheMusicStillCloses) {
    const auto tune = WriteTune("tictac.mid");
    const auto stream = RecordStream(tune);
    const auto bytes = static_cast<long>(std::filesystem::file_size(stream));
    SetRenderProgramForTesting(FakeProgram(stream, "head -c " + std::to_string(bytes / 4) +
                                                       " \"$STREAM\"; exec sleep 1000"));
    auto output = std::make_shared<LoopLockOutput>();
    SetAudioOutputForTesting(output);
    std::string reply;
    ASSERT_EQ(MciSendString(OpenCommand(tune), reply), 0);
    ASSERT_EQ(MciSendString("play yada", reply), 0);

    // More frames asked for than the program sent before it stalled.
    const bool tookOn = output->TookBlocks(bytes / 4 / LoopLockOutput::kBlockFrames + 10);
    if (!tookOn) EndFakeProgram(); // lets a fill that waits on it go, so that the test ends

    EXPECT_TRUE(tookOn) << "the output went on taking sound";
    EXPECT_EQ(output->LastBlockPeak(), 0.0f) << "silence where no frames came";
    EXPECT_EQ(MciSendString("close yada", reply), 0);
}

} // namespace
} // namespace qtt
