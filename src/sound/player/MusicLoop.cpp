// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/MusicLoop.h"

#include "sound/player/Mci.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <system_error>

namespace qtt {

namespace {

constexpr std::size_t kReplySize = 255;

bool IsReadableRegularFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Send(const std::string& command, std::string& reply) {
    return MciSendString(command, reply) == kMusicOk;
}

void ReportAndClose(MusicHost& host, int code) {
    const MusicErrorParts error = GetMusicErrorParts(code);
    host.ReportTrouble(error.text, Trimmed(error.detail), MusicTrouble::kFailure);
    std::string reply;
    Send("close yada", reply);
}

// While alive, the end of the music wakes `host`.
class WakeAtTheEnd {
public:
    explicit WakeAtTheEnd(MusicHost& host) : outer_(MusicEndListener()) {
        SetMusicEndListener([&host] { host.Wake(); });
    }
    ~WakeAtTheEnd() { SetMusicEndListener(std::move(outer_)); }
    WakeAtTheEnd(const WakeAtTheEnd&) = delete;
    WakeAtTheEnd& operator=(const WakeAtTheEnd&) = delete;

private:
    std::function<void()> outer_;
};

// Runs the program's events and restarts the piece whenever it has ended; the music being
// closed (the status query failing) ends the loop. A piece that tells its end lets the loop
// sleep until an event or that end, instead of waking at every clock step to ask.
void KeepLooping(MusicHost& host) {
    const WakeAtTheEnd wake(host);
    std::string reply;
    while (MusicEndIsTold() ? host.ProcessEventsUntilWoken() : host.ProcessEvents()) {
        if (!Send("status yada mode", reply)) return;
        if (reply.starts_with("stopped")) Send("play yada from 1", reply);
    }
}

} // namespace

void PlayMusic(MusicHost& host, const std::string& path, bool repeat) {
    if (!IsReadableRegularFile(path)) {
        host.ReportTrouble(GAME_TEXT("MsgBox", "Invalid Filename or Error."),
                           MusicTrouble::kNoTune);
        return;
    }
    std::string reply;
    Send("close yada", reply);
    int code = MciSendString("open \"" + path + "\" type sequencer alias yada", reply);
    if (code == kMusicOk) code = MciSendString("play yada", reply);
    if (code != kMusicOk) {
        ReportAndClose(host, code);
        return;
    }
    if (repeat) KeepLooping(host);
}

void StopMusic() {
    std::string reply;
    Send("status yada mode", reply);
    if (reply.starts_with("playing")) Send("stop yada", reply);
    reply.assign(kReplySize, ' ');
    Send("status yada mode", reply);
    if (reply.starts_with("stopped")) Send("close yada", reply);
}

} // namespace qtt
