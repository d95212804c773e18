// Plays a MIDI file in a loop for a while, as the game does, and prints what it cost:
//   music_cost FILE.mid [SECONDS [NAME=VALUE...]]
// The sound device is used when there is one, else FluidSynth's file renderer, writing to
// /dev/null at the same pace. NAME=VALUE pairs are FluidSynth audio settings for the device,
// e.g. audio.driver=pulseaudio.
#include "AudioOutput.h"
#include "Mci.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Measures what playing a MIDI file through MCI command strings costs in processor time, memory
// and opening delay. The main function opens the tune, polls its mode and restarts it whenever it
// has stopped, then closes it and opens it once more to time a repeat. Processor and memory
// readings are taken between these phases, so their order decides what each figure covers. The
// commands after the open reach the tune by its alias, yada.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // RUSAGE_SELF adds up all threads of the process, so rendering done on a background thread
    // counts too. 2 s and 500000 us become 2.5.
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Finds the line that starts with the key and a colon; atol then skips the blanks and stops before
// the unit. Gives -1 when the file cannot be read or has no such line.
long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

int Send(const std::string& command) {
    std::string reply;
    return qtt::MciSendString(command, reply);
}

std::vector<qtt::AudioSetting> SettingsFrom(int argc, char** argv, int first) {
    std::vector<qtt::AudioSetting> settings;
    for (int i = first; i < argc; ++i) {
        const std::string pair = argv[i];
        const auto equals = pair.find('=');
        // Arguments without "=" are skipped. The split is at the first "=", so a value may itself
        // contain more of them.
        if (equals != std::string::npos) {
            settings.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
        }
    }
    return settings;
}

// Opens the file; falls back to the file renderer when no sound device can be opened.
bool Open(const std::string& open, const std::vector<qtt::AudioSetting>& device,
          std::string& output) {
    output = "sound device";
    for (const auto& setting : device) {
        output += " " + setting.name + "=" + setting.value;
    }
    // The output has to be in place before the open command is sent, since that command is what
    // reports a missing device.
    qtt::SetAudioOutputForTesting(std::make_shared<qtt::DeviceAudioOutput>(device));
    int code = Send(open);
    // Only a missing device leads to a second try; any other error, such as one about the file,
    // goes straight to the check below.
    if (code == qtt::kMciNoAudioDevice) {
        std::printf("no sound device: %s\n", qtt::MciGetErrorString(code).c_str());
        // The file renderer keeps real time only with FluidSynth's own 64-frame periods.
        qtt::SetAudioOutputForTesting(std::make_shared<qtt::DeviceAudioOutput>(
            std::vector<qtt::AudioSetting>{{"audio.driver", "file"},
                                           {"audio.file.name", "/dev/null"},
                                           {"audio.file.type", "raw"},
                                           {"audio.period-size", "64"},
                                           {"audio.periods", "16"}}));
        output = "file renderer to /dev/null";
        code = Send(open);
    }
    if (code != qtt::kMciOk) {
        std::printf("cannot open: %s\n", qtt::MciGetErrorString(code).c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.mid [SECONDS]\n", argv[0]);
        return 2;
    }
    // The quotes keep a path with spaces together as one word of the command.
    const std::string open = std::string("open \"") + argv[1] + "\" type sequencer alias yada";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;

    // Read before anything is opened, as the baseline for the later memory figures.
    const long rssBefore = StatusKilobytes("VmRSS");
    std::string output;
    auto start = Clock::now();
    if (!Open(open, SettingsFrom(argc, argv, 3), output)) return 1;
    const double firstOpen = Milliseconds(Clock::now() - start);
    const long rssOpen = StatusKilobytes("VmRSS");

    // Taken after the open, so that loading is left out of the playing cost.
    const double cpuBefore = CpuSeconds();
    int restarts = 0;
    Send("play yada");
    const auto playStart = Clock::now();
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // Each deadline is 10 ms after the previous deadline, not after the moment of waking, so late
    // wake-ups do not add up. Ten seconds give about 1000 polls.
    for (auto next = Clock::now(); next < end;) {
        // The game's event loop wakes at least every 10 ms.
        next += std::chrono::milliseconds(10);
        std::this_thread::sleep_until(next);
        std::string reply;
        if (qtt::MciSendString("status yada mode", reply) != qtt::kMciOk) break;
        // The loop is made here: a finished tune reports "stopped" and is played again, up to one
        // poll after its end.
        if (reply == "stopped") {
            Send("play yada from 1");
            ++restarts;
            std::printf("restart %d at %.2f s\n", restarts,
                        Milliseconds(Clock::now() - playStart) / 1000.0);
        }
    }
    // Read before stop and close, so that shutting down is not counted as playing.
    const double cpuPlaying = CpuSeconds() - cpuBefore;
    const long rssPlaying = StatusKilobytes("VmRSS");
    Send("stop yada");
    Send("close yada");

    // Times a second open in the same process, with the output that Open left installed, to
    // compare with the first.
    start = Clock::now();
    Send(open);
    const double reopen = Milliseconds(Clock::now() - start);
    Send("close yada");

    std::printf("output: %s\n", output.c_str());
    std::printf("played %.1f s, restarted %d times\n", seconds, restarts);
    // 0.5 s of processor time over 10 s prints as 5.0 %. Several busy threads together can pass
    // 100 %.
    std::printf("cpu while playing: %.3f s (%.1f %% of one core)\n", cpuPlaying,
                100.0 * cpuPlaying / seconds);
    std::printf("first open: %.1f ms, open again: %.1f ms\n", firstOpen, reopen);
    std::printf("rss before: %ld kB, after open: %ld kB, while playing: %ld kB\n", rssBefore,
                rssOpen, rssPlaying);
    std::printf("peak rss (VmHWM): %ld kB\n", StatusKilobytes("VmHWM"));
    std::printf("cpu total: %.3f s\n", CpuSeconds());
    return 0;
}
