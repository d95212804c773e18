// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventLog.h"

#include <csignal>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QTT_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QTT_UNDER_SANITIZER 1
#endif
#endif

#ifdef QTT_UNDER_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace qtt::test {
namespace {

const EventLog* armed = nullptr;

void Put(const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, left);
        if (written <= 0) return;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// Runs as the process dies. The kept lines are not being changed at that moment unless the
// crash is in Add itself, so reading them is safe enough for a last word.
void DumpArmed() {
    if (!armed) return;
    const EventLog* log = armed;
    armed = nullptr;
    Put("\n" + log->Heading() + "\n");
    Put(log->Text());
}

#ifndef QTT_UNDER_SANITIZER
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void OnFatalSignal(int signal) {
    DumpArmed();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void InstallDump() {
    static bool installed = false;
    if (installed) return;
    installed = true;
#ifdef QTT_UNDER_SANITIZER
    // The sanitizers catch the fatal signals themselves and call this after their report.
    __sanitizer_set_death_callback(DumpArmed);
#else
    for (int signal : kFatalSignals) std::signal(signal, OnFatalSignal);
#endif
}

} // namespace

void EventLog::Add(std::string line) {
    lines_[next_] = std::move(line);
    next_ = (next_ + 1) % kKept;
    if (count_ < kKept) ++count_;
}

std::string EventLog::Text() const {
    std::string text = "last " + std::to_string(count_) + " events, oldest first:\n";
    for (std::size_t i = 0; i < count_; ++i) {
        text += "  " + lines_[(next_ + kKept - count_ + i) % kKept] + "\n";
    }
    return text;
}

void EventLog::Arm(std::string heading) {
    heading_ = std::move(heading);
    InstallDump();
    armed = this;
}

void EventLog::Disarm() {
    if (armed == this) armed = nullptr;
}

} // namespace qtt::test
