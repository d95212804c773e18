// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryMusic.h"
#include "OptionalAssert.h"
#include "TestTune.h"
#include "sound/output/AudioOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qtt {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

// A tone that counts how often it is asked for sound, and whether it was after Close.
class CountingSource final : public SoundSource {
public:
    void Fill(float* left, float* right, int frames) override {
        for (int i = 0; i < frames; ++i) {
            left[i] = right[i] = (i % 50 < 25) ? 0.1f : -0.1f;
        }
        std::lock_guard lock(mutex_);
        ++calls_;
        lastAsked_ = std::chrono::steady_clock::now();
        askedAfterClose_ = askedAfterClose_ || closed_;
        asked_.notify_all();
    }

    // Whether the output asks for sound, within a limit only a broken output reaches.
    bool Asked() {
        std::unique_lock lock(mutex_);
        return asked_.wait_for(lock, 10s, [&] { return calls_ > 0; });
    }

    // When the output first asks for sound after `moment`, within the same limit.
    std::optional<std::chrono::steady_clock::time_point>
    AskedAfter(std::chrono::steady_clock::time_point moment) {
        std::unique_lock lock(mutex_);
        if (!asked_.wait_for(lock, 10s, [&] { return calls_ > 0 && lastAsked_ > moment; })) {
            return std::nullopt;
        }
        return lastAsked_;
    }

    void Closed() {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }

    bool AskedAfterClose() {
        std::lock_guard lock(mutex_);
        return askedAfterClose_;
    }

private:
    std::mutex mutex_;
    std::condition_variable asked_;
    int calls_ = 0;
    std::chrono::steady_clock::time_point lastAsked_;
    bool closed_ = false;
    bool askedAfterClose_ = false;
};

constexpr int kMusicRate = 22050;

// The process's threads: an output that has left none of its own behind cannot ask for sound.
std::size_t ThreadCount() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Lets go of what a call could wait for (a stopped server, a connection held unanswered) should the
// call not have returned within a limit only a broken output reaches, and says whether it had to:
// a call that returned only then waited for it. How long the call took says nothing.
class Rescue {
public:
    explicit Rescue(std::function<void()> release)
        : thread_([this, release = std::move(release)] {
              std::unique_lock lock(mutex_);
              if (!changed_.wait_for(lock, 10s, [&] { return returned_; })) {
                  released_ = true;
                  lock.unlock();
                  release();
              }
          }) {}

    ~Rescue() {
        Returned();
        thread_.join();
    }

    Rescue(const Rescue&) = delete;
    Rescue& operator=(const Rescue&) = delete;

    // The call returned; true if it did while what it could wait for was still held.
    bool Returned() {
        std::lock_guard lock(mutex_);
        returned_ = true;
        changed_.notify_all();
        return !released_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool returned_ = false;
    bool released_ = false;
    std::thread thread_;
};

// Close leaves no thread of the output's behind (none to ask for sound or to try a server again)
// and the source is not asked afterwards. Given what Close could wait for, it lets go of that only
// if Close waits for it (Rescue).
void ExpectCloses(AudioOutput& output, CountingSource& source, std::size_t threads,
                  std::function<void()> release = {}) {
    if (release) {
        Rescue rescue(std::move(release));
        output.Close();
        EXPECT_TRUE(rescue.Returned()) << "Close waited for the server";
    } else {
        output.Close();
    }
    source.Closed();
    EXPECT_EQ(ThreadCount(), threads) << "Close ends the output's threads";
    EXPECT_FALSE(source.AskedAfterClose());
}

void ExpectPlaysAndStopsAtClose(AudioOutput& output) {
    const auto threads = ThreadCount();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first open" : "open again after Close");
        CountingSource source;
        std::string error;
        ASSERT_TRUE(output.Open(source, kMusicRate, error)) << error;
        EXPECT_TRUE(source.Asked()) << "the output takes sound on its own";

        ExpectCloses(output, source, threads);
    }
}

void ExpectStopsWhenDestroyedWhilePlaying(const AudioDevice& device) {
    const auto threads = ThreadCount();
    CountingSource source;
    {
        DeviceAudioOutput output(device);
        std::string error;
        ASSERT_TRUE(output.Open(source, kMusicRate, error)) << error;
        ASSERT_TRUE(source.Asked());
    }
    source.Closed();
    EXPECT_EQ(ThreadCount(), threads);
    EXPECT_FALSE(source.AskedAfterClose());
}

// The client library's own files and settings, apart from the user's: no server is started
// on the test's behalf, and no cookie is written in the home folder.
class DeviceAudioOutputTest : public testing::Test {
protected:
    void SetUp() override {
        const auto config = folder_.Path() / "client.conf";
        std::FILE* file = std::fopen(config.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("autospawn = no\n", file);
        std::fclose(file);
        Set("PULSE_CLIENTCONFIG", config.string());
        Set("PULSE_COOKIE", (folder_.Path() / "cookie").string());
        Set("PULSE_RUNTIME_PATH", (folder_.Path() / "client-run").string());
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    void Set(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::string Absent() const { return "unix:" + (folder_.Path() / "absent").string(); }

    test::TempFolder folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DeviceFailure {
    const char* name;
    bool pulse;
    const char* alsaDevice; // nullptr: no ALSA
    std::vector<std::string> told;
};

void PrintTo(const DeviceFailure& failure, std::ostream* out) { *out << failure.name; }

class DeviceFailureTest : public DeviceAudioOutputTest,
                          public testing::WithParamInterface<DeviceFailure> {};

TEST_P(DeviceFailureTest, TellsEachDeviceTriedAndWhyQuietly) {
    const auto& failure = GetParam();
    const AudioDevice device{.pulse = failure.pulse,
                             .pulseServer = Absent(),
                             .alsa = failure.alsaDevice != nullptr,
                             .alsaDevice = failure.alsaDevice ? failure.alsaDevice : ""};
    DeviceAudioOutput output(device);
    CountingSource source;
    std::string error;
    test::StderrCapture stderrCapture;

    const bool opened = output.Open(source, kMusicRate, error);

    EXPECT_FALSE(opened);
    EXPECT_EQ(stderrCapture.Text(), "") << "the libraries' messages belong in the reason";
    for (auto told : failure.told) {
        if (const auto at = told.find("$absent"); at != std::string::npos) {
            told.replace(at, 7, Absent());
        }
        EXPECT_THAT(error, HasSubstr(told));
    }
    output.Close();
    source.Closed();
    EXPECT_FALSE(source.AskedAfterClose());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceFailureTest,
    testing::Values(
        DeviceFailure{"NoAlsaDevice", false, "qtt-no-such-device",
                      {"ALSA device \"qtt-no-such-device\": ", "Unknown PCM qtt-no-such-device"}},
        DeviceFailure{"NoPulseServer", true, nullptr,
                      {"PulseAudio server $absent: ", "Connection refused"}},
        DeviceFailure{"NeitherOfBoth", true, "qtt-no-such-device",
                      {"PulseAudio server $absent: ", "; ALSA device \"qtt-no-such-device\": "}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ALSA's null device, which takes sound as fast as it comes.
const AudioDevice kAlsaNull{.pulse = false, .alsaDevice = "null"};

TEST_F(DeviceAudioOutputTest, AlsaPlaysUntilClosedAndOpensAgain) {
    DeviceAudioOutput output(kAlsaNull);

    ExpectPlaysAndStopsAtClose(output);
}

TEST_F(DeviceAudioOutputTest, AlsaDestroyedWhilePlayingStopsAsking) {
    ExpectStopsWhenDestroyedWhilePlaying(kAlsaNull);
}

std::optional<sockaddr_un> UnixAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

// A private PulseAudio server whose only sink is a null sink, on a socket in a temporary folder.
class PulseServer {
public:
    PulseServer() {
        const auto path = Which("pulseaudio");
        if (!path) return;
        const auto folder = folder_.Path();
        socket_ = (folder / "native").string();
        arguments_ = {*path,
                      "-n",
                      "--daemonize=no",
                      "--exit-idle-time=-1",
                      "--disallow-exit",
                      "--use-pid-file=no",
                      "--realtime=no",
                      "--high-priority=no",
                      "--log-target=stderr",
                      "--log-level=0",
                      "-L",
                      "module-null-sink sink_name=qtt rate=44100",
                      "-L",
                      "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1"};
        // Its home, runtime and state are the folder's: the user's own server is not touched.
        environment_ = {"HOME=" + folder.string(),
                        "XDG_RUNTIME_DIR=" + (folder / "run").string(),
                        "PULSE_RUNTIME_PATH=" + (folder / "run").string(),
                        "XDG_CONFIG_HOME=" + (folder / "config").string(),
                        "PULSE_STATE_PATH=" + (folder / "state").string(),
                        "DBUS_SESSION_BUS_ADDRESS=disabled:",
                        "PATH=/usr/bin:/bin"};
        Spawn();
    }

    ~PulseServer() { End(SIGTERM); }

    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool Started() const { return pid_ > 0; }
    std::string Address() const { return "unix:" + socket_; }
    const std::string& Socket() const { return socket_; }

    // Gone at once, as a crashed server or one restarted by its desktop: its clients are cut
    // off and its socket file stays behind.
    void Kill() { End(SIGKILL); }
    // Stopped, as a server stuck on a device: it takes connections and answers none.
    void Pause() { ::kill(pid_, SIGSTOP); }
    void Resume() { ::kill(pid_, SIGCONT); }
    // A new server in the old one's place, on the same socket.
    void Restart() {
        End(SIGKILL);
        Spawn();
    }

    // Whether the server listens within a few seconds: its socket file appears before the
    // server listens on it, so only a connection that is taken tells.
    bool Listens() const {
        for (int tries = 0; tries < 500 && Started(); ++tries) {
            if (TakesConnections()) return true;
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

private:
    void Spawn() {
        auto argv = Pointers(arguments_);
        auto envp = Pointers(environment_);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = -1;
        }
    }

    void End(int signal) {
        if (pid_ <= 0) return;
        ::kill(pid_, signal);
        ::kill(pid_, SIGCONT); // a stopped server takes its signal only once it runs
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    bool TakesConnections() const {
        const auto address = UnixAddress(socket_);
        if (!address) return false;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
        ::close(fd);
        return connected;
    }

    static std::optional<std::string> Which(const std::string& program) {
        for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
            const auto path = std::filesystem::path(folder) / program;
            if (::access(path.c_str(), X_OK) == 0) return path.string();
        }
        return std::nullopt;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (auto& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    test::TempFolder folder_;
    std::string socket_;
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    pid_t pid_ = -1;
};

class PulseOutputTest : public DeviceAudioOutputTest {
protected:
    void SetUp() override {
        DeviceAudioOutputTest::SetUp();
        if (!server_.Started()) GTEST_SKIP() << "pulseaudio is not installed";
        ASSERT_TRUE(server_.Listens()) << "the private PulseAudio server did not start";
    }

    // The output playing into the server, as the music's does.
    void StartPlaying() {
        std::string error;
        ASSERT_TRUE(output_.Open(source_, kMusicRate, error)) << error;
        ASSERT_TRUE(source_.Asked());
    }

    PulseServer server_;
    CountingSource source_; // outlives the output, which may ask it until it is closed
    DeviceAudioOutput output_{{.pulseServer = server_.Address(), .alsa = false}};
};

TEST_F(PulseOutputTest, PlaysUntilClosedAndOpensAgain) {
    DeviceAudioOutput output({.pulseServer = server_.Address(), .alsa = false});

    ExpectPlaysAndStopsAtClose(output);
}

TEST_F(PulseOutputTest, DestroyedWhilePlayingStopsAsking) {
    ExpectStopsWhenDestroyedWhilePlaying({.pulseServer = server_.Address(), .alsa = false});
}

// Something on a gone server's socket that takes connections and never answers: it counts the
// output's attempts, and holds them open or hangs up at once.
class SilentListener {
public:
    enum class Connections : std::uint8_t { kHungUp, kHeld };

    SilentListener(std::string path, Connections connections)
        : path_(std::move(path)), connections_(connections) {
        const auto address = UnixAddress(path_);
        ::unlink(path_.c_str()); // the gone server's socket file
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && address &&
            (::bind(fd_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
             ::listen(fd_, 8) != 0)) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    ~SilentListener() {
        HangUp();
        if (fd_ >= 0) ::close(fd_);
        ::unlink(path_.c_str());
    }

    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool Listens() const { return fd_ >= 0; }

    // Hangs up on the connections it holds.
    void HangUp() {
        for (const int fd : held_) ::close(fd);
        held_.clear();
    }

    // When the next connection came, if one came within a limit only a broken output reaches.
    std::optional<std::chrono::steady_clock::time_point> NextConnection() {
        pollfd waiting{.fd = fd_, .events = POLLIN, .revents = 0};
        if (::poll(&waiting, 1, 10'000) != 1) return std::nullopt;
        const auto came = std::chrono::steady_clock::now();
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return std::nullopt;
        if (connections_ == Connections::kHeld) {
            held_.push_back(fd);
        } else {
            ::close(fd);
        }
        return came;
    }

private:
    std::string path_;
    Connections connections_;
    int fd_ = -1;
    std::vector<int> held_;
};

// How soon it plays again is a figure of bench/music_restart.py.
TEST_F(PulseOutputTest, PlaysAgainOnceItsServerIsBack) {
    const auto threads = ThreadCount();
    StartPlaying();

    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        server_.Restart();
        ASSERT_TRUE(server_.Listens()) << "the new server did not start";
        const auto back = std::chrono::steady_clock::now();

        // Only a stream to the new server asks for sound now: the old one went with its server.
        const auto asked = source_.AskedAfter(back);
        ASSERT_HAS_VALUE(asked) << "the output never played into the new server";
    }

    ExpectCloses(output_, source_, threads);
}

TEST_F(PulseOutputTest, AsksAGoneServerAgainOnlyOnceASecond) {
    StartPlaying();
    server_.Kill();
    SilentListener gone(server_.Socket(), SilentListener::Connections::kHungUp);
    ASSERT_TRUE(gone.Listens());

    // The connection attempts themselves, as the socket sees them: a delay on this side can only
    // stretch the time between two, never shorten it.
    auto last = gone.NextConnection();
    ASSERT_HAS_VALUE(last) << "the output does not try again";
    for (int attempt = 2; attempt <= 4; ++attempt) {
        const auto next = gone.NextConnection();
        ASSERT_HAS_VALUE(next) << "attempt " << attempt << " never came";
        EXPECT_GE(*next - *last, 900ms) << "attempt " << attempt << " came too soon";
        last = next;
    }
}

// A server that takes the connection and does not answer: Open leaves it to answer later and
// returns at once, and Close does not wait for it either.
TEST_F(PulseOutputTest, AServerThatDoesNotAnswerIsNotWaitedFor) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "the server answers later" : "the server never answers");
        const auto threads = ThreadCount();
        CountingSource source;
        DeviceAudioOutput output({.pulseServer = server_.Address(), .alsa = false});
        server_.Pause();
        std::string error;
        {
            Rescue resume([&] { server_.Resume(); });
            EXPECT_TRUE(output.Open(source, kMusicRate, error)) << error;
            EXPECT_TRUE(resume.Returned()) << "Open waited for the stopped server";
        }
        if (answers) {
            server_.Resume();
            EXPECT_TRUE(source.Asked()) << "the output plays once the server answers";
        }
        ExpectCloses(output, source, threads, [&] { server_.Resume(); });
        server_.Resume();
    }
}

struct GoneServer {
    const char* name;
    std::optional<SilentListener::Connections> socket; // nothing listens when empty
};

void PrintTo(const GoneServer& gone, std::ostream* out) { *out << gone.name; }

class GoneServerTest : public PulseOutputTest, public testing::WithParamInterface<GoneServer> {};

TEST_P(GoneServerTest, CloseWaitsForNoAttemptAndIsFinal) {
    const auto threads = ThreadCount();
    StartPlaying();
    server_.Kill();
    std::optional<SilentListener> listener;
    if (const auto connections = GetParam().socket) {
        listener.emplace(server_.Socket(), *connections);
        ASSERT_TRUE(listener->Listens());
        // Closed while an attempt is under way on the socket.
        ASSERT_TRUE(listener->NextConnection());
    }

    ExpectCloses(output_, source_, threads, [&] {
        if (listener) listener->HangUp();
    });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sockets, GoneServerTest,
    testing::Values(GoneServer{"NothingListens", std::nullopt},
                    GoneServer{"HangsUp", SilentListener::Connections::kHungUp},
                    GoneServer{"NeverAnswers", SilentListener::Connections::kHeld}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace qtt
