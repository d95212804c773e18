// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/MusicLoop.h"

#include "sound/player/Mci.h"
#include "words/Words.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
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

// What PlayMusic is busy with, for a call that comes from the events it handles meanwhile (its
// loop's, or its box's while the player reads of a trouble): PlayMusic never runs inside itself.
enum class Underway : std::uint8_t { Nothing, Looping, Reporting };
Underway underway = Underway::Nothing;

class Busy {
public:
    explicit Busy(Underway now) : before_(underway) { underway = now; }
    ~Busy() { underway = before_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Underway before_;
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
    // Asked again while the player reads why the music failed: it would only fail again, in a
    // box over the box.
    if (underway == Underway::Reporting) return;
    const bool looping = underway == Underway::Looping;
    std::string reply;
    // Asked again while the loop plays it: the tune plays on as it is.
    if (looping && Send("status yada mode", reply) && reply.starts_with("playing")) return;
    if (!IsReadableRegularFile(path)) {
        const Busy reporting(Underway::Reporting);
        host.ReportTrouble(GAME_TEXT("MsgBox", "Invalid Filename or Error."),
                           MusicTrouble::kNoTune);
        return;
    }
    Send("close yada", reply);
    int code = MciSendString("open \"" + path + "\" type sequencer alias yada", reply);
    if (code == kMusicOk) code = MciSendString("play yada", reply);
    if (code != kMusicOk) {
        const Busy reporting(Underway::Reporting);
        ReportAndClose(host, code);
        return;
    }
    // The loop under way, if any, keeps this piece going as it kept the last.
    if (repeat && !looping) {
        const Busy busy(Underway::Looping);
        KeepLooping(host);
    }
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
