// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Platform.h"

#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "forms/Program.h"

namespace qtt {
namespace {

// Picks the windowing platform from three environment variables and passes the choice to Qt
// through QT_QPA_PLATFORM, which Qt reads when the application object is created. An empty
// variable counts as unset throughout.
bool Set(const char* value) { return value && *value; }

// A bus answers a greeting in well under a millisecond; this leaves room for a machine that is
// busy with other work, and is all a stuck bus costs the start-up.
constexpr int kBusBudgetMs = 250;

// Where Qt is sent instead of a silent session bus: no socket can be there, so every attempt to
// reach the bus fails at once.
constexpr const char* kNoSessionBus = "unix:path=/dev/null";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A D-Bus address value with its %xx escapes undone; none when an escape is broken.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        if (i + 2 >= value.size()) return std::nullopt;
        const int high = HexDigit(value[i + 1]), low = HexDigit(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace

std::optional<BusSocket> BusSocketOf(const char* addresses) {
    if (!Set(addresses)) return std::nullopt;
    std::string_view first(addresses);
    first = first.substr(0, first.find(';'));
    constexpr std::string_view kUnix = "unix:";
    if (first.substr(0, kUnix.size()) != kUnix) return std::nullopt;
    first.remove_prefix(kUnix.size());
    while (!first.empty()) {
        const std::string_view pair = first.substr(0, first.find(','));
        first.remove_prefix(std::min(first.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = pair.substr(0, equals);
        if (key != "path" && key != "abstract") continue;
        std::optional<std::string> name = Unescaped(pair.substr(equals + 1));
        if (!name || name->empty()) return std::nullopt;
        return BusSocket{*name, key == "abstract"};
    }
    return std::nullopt;
}

BusReply GreetBus(const BusSocket& bus, int budgetMs) {
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    const std::size_t offset = bus.abstract ? 1 : 0; // an abstract name starts with a NUL
    if (bus.name.size() + offset >= sizeof place.sun_path) return BusReply::NoBus;
    std::memcpy(place.sun_path + offset, bus.name.data(), bus.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               bus.name.size() + (bus.abstract ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return BusReply::NoBus;
    BusReply reply = BusReply::NoBus;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&place), length) == 0) {
        // The first bytes of the authentication: a NUL, then a request without a mechanism,
        // which any bus answers at once with the mechanisms it offers.
        static constexpr char kGreeting[] = "\0AUTH\r\n";
        if (::send(fd, kGreeting, sizeof kGreeting - 1, MSG_NOSIGNAL) ==
            static_cast<ssize_t>(sizeof kGreeting - 1)) {
            pollfd wait{fd, POLLIN, 0};
            int ready;
            do ready = ::poll(&wait, 1, budgetMs);
            while (ready < 0 && errno == EINTR);
            reply = ready == 0 ? BusReply::Silent : BusReply::Answers;
        }
    } else if (errno == EAGAIN) {
        reply = BusReply::Silent; // its queue of callers is full: it takes none
    }
    ::close(fd);
    return reply;
}

void StepAroundAStuckSessionBus() {
    const std::optional<BusSocket> bus = BusSocketOf(std::getenv("DBUS_SESSION_BUS_ADDRESS"));
    if (!bus || GreetBus(*bus, kBusBudgetMs) != BusReply::Silent) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
    std::fprintf(stderr, "quarn tac toe: the session bus does not answer, so the game goes on "
                         "without it: no screen reader can follow the game this time\n");
}

PlatformChoice ChoosePlatform(const char* chosen, const char* waylandDisplay,
                              const char* xDisplay) {
    if (Set(chosen) || !Set(waylandDisplay)) return {};
    // With both displays set, say wayland-0 and :0, the answer is xcb without a warning.
    if (Set(xDisplay)) return {"xcb", ""};
    return {"wayland", "quarn tac toe: this Wayland session offers no X display, so the game "
                       "cannot place its windows: the shop, the centring and the cut-scene are "
                       "placed by the compositor"};
}

void ChoosePlatformFromEnvironment() {
    const PlatformChoice choice = ChoosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    // The final 1 overwrites: the variable may exist but be empty, and setenv would otherwise
    // leave it so.
    if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    if (!choice.warning.empty()) std::fprintf(stderr, "%s\n", choice.warning.c_str());
}

void NameTheProgram() {
    QGuiApplication::setApplicationName(kProgramTitle);
    QGuiApplication::setDesktopFileName(kDesktopEntry);
}

} // namespace qtt
