// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A piece played from its rendering sounds as the synthesizer plays it live: the same length,
// the same level, and no click where it starts again.
#include "MemoryMusic.h"
#include "paths/ProgramFiles.h"
#include "sound/BackgroundMusic.h"
#include "sound/Mci.h"
#include "sound/MidiFile.h"
#include "sound/RenderProcess.h"
#include "sound/SoundFont.h"
#include "sound/TuneCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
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
        test::MemoryMusicTest::TearDown();
        SetLongestRenderedPieceForTesting(-1);
        SetRenderProgramForTesting({});
    }

    // Where the rendering of the tune at `path` is kept for later games.
    static std::string CacheFileOf(const std::string& path) { return CachedPiecePath(KeyOf(path)); }
    static std::string KeyOf(const std::string& path) {
        return RenderingKey(*ReadFileBytes(path), *FindGeneralMidiSoundFont());
    }

    // What the real render program sends for `tune`.
    std::filesystem::path RecordStream(const std::string& tune) {
        auto stream = folder_.Path() / "stream";
        const std::string real = ExecutableFolder() + "/tictac-render";
        const std::string command = "'" + real + "' '" + *FindGeneralMidiSoundFont() +
                                    "' --whole < '" + tune + "' > '" + stream.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return stream;
    }

    // A render program that sends what the real one sends, as the shell command `sends`, with
    // STREAM standing for the recording.
    std::string FakeProgram(const std::filesystem::path& stream, const std::string& sends) {
        const auto program = folder_.Path() / "fake-render";
        std::ofstream(program) << "#!/bin/sh\nSTREAM='" << stream.string() << "'\n"
                               << sends << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program.string();
    }

    // The offset of the piece's end mark in a recorded stream.
    static long EndMarkOffset(const std::filesystem::path& stream) {
        const auto bytes = *ReadFileBytes(stream.string());
        auto at = [&](std::size_t offset) {
            std::int32_t value = 0;
            std::memcpy(&value, bytes.data() + offset, sizeof value);
            return value;
        };
        std::size_t offset = 20 + static_cast<std::size_t>(at(16)); // the header, its detail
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
    std::function<void(std::fstream& file)> damage;
    std::uintmax_t keptBytes; // 0: the whole file
};

void PrintTo(const CacheDamage& damage, std::ostream* out) { *out << damage.name; }

class BrokenCacheTest : public RenderingTest, public testing::WithParamInterface<CacheDamage> {};

TEST_P(BrokenCacheTest, IsPassedOverAndRewritten) {
    const auto tune = WriteTune("tictac.mid");
    const Heard first = PlayOnce(tune);
    ForgetMusicRendering();
    const auto path = CacheFileOf(tune);
    const auto kept = ReadFileBytes(path);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        GetParam().damage(file);
    }
    if (GetParam().keptBytes > 0) std::filesystem::resize_file(path, GetParam().keptBytes);

    const Heard again = PlayOnce(tune);
    ForgetMusicRendering();

    EXPECT_EQ(again.samples, first.samples);
    EXPECT_EQ(ReadFileBytes(path), kept) << "rewritten as it was";
}

void Overwrite(std::fstream& file, std::streamoff at, const std::string& bytes) {
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, BrokenCacheTest,
    testing::Values(
        CacheDamage{"CutShort", [](std::fstream&) {}, 4096},
        CacheDamage{"NotOurs", [](std::fstream& f) { Overwrite(f, 0, "RIFF"); }, 0},
        // The key is kept after the header: another tune's or SoundFont's rendering is stale.
        CacheDamage{"Stale", [](std::fstream& f) { Overwrite(f, 40, "PIECE"); }, 0},
        CacheDamage{"EndPastTheFrames",
                    [](std::fstream& f) { Overwrite(f, 24, "\xff\xff\xff\x7f"); }, 0}),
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

} // namespace
} // namespace qtt
