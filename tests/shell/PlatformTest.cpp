// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which windowing platform the game asks for in X, Wayland and mixed sessions.
#include <QGuiApplication>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "shell/Platform.h"

namespace qtt::test {
namespace {

struct Session {
    const char* what;
    const char* chosen;
    const char* wayland;
    const char* x;
    const char* platform;
    bool warns;
};

// clang-format off
const Session kSessions[] = {
    // what,                                    QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY, asks for,  warns
    {"plain X session",                         nullptr,         nullptr,         ":0",    "",        false},
    {"Wayland session with XWayland",           nullptr,         "wayland-0",     ":0",    "xcb",     false},
    {"Wayland alone",                           nullptr,         "wayland-0",     nullptr, "wayland", true},
    {"Wayland with an empty DISPLAY",           nullptr,         "wayland-0",     "",      "wayland", true},
    {"the player chose Wayland",                "wayland",       "wayland-0",     ":0",    "",        false},
    {"the player chose offscreen",              "offscreen",     nullptr,         nullptr, "",        false},
    {"an empty choice counts as none",          "",              "wayland-0",     ":0",    "xcb",     false},
    {"no display at all: the toolkit says why", nullptr,         nullptr,         nullptr, "",        false},
};
// clang-format on

TEST(PlatformChoice, FollowsTheSession) {
    for (const Session& s : kSessions) {
        const PlatformChoice choice = ChoosePlatform(s.chosen, s.wayland, s.x);
        EXPECT_EQ(choice.platform, s.platform) << s.what;
        EXPECT_EQ(!choice.warning.empty(), s.warns) << s.what;
        EXPECT_EQ(choice.warning.find('\n'), std::string::npos) << s.what;
    }
}

// The desktop finds the game's menu entry, and its icon, by either name the program gives.
TEST(ProgramNames, AreTheMenuEntrysNames) {
    const QString savedName = QGuiApplication::applicationName();
    NameTheProgram();
    const std::string entryName = QGuiApplication::desktopFileName().toStdString();
    const std::string className = QGuiApplication::applicationName().toStdString();
    QGuiApplication::setApplicationName(savedName);
    QGuiApplication::setDesktopFileName({});

    std::ifstream entry(std::string(QTT_PACKAGING_DIR) + "/" + entryName + ".desktop");
    ASSERT_TRUE(entry) << entryName << ".desktop is not the menu entry";
    std::stringstream text;
    text << entry.rdbuf();
    EXPECT_NE(text.str().find("\nStartupWMClass=" + className + "\n"), std::string::npos)
        << "X matches windows of the class " << className;
}

struct BusAddress {
    const char* address;
    const char* socket; // none: no local socket to greet
    bool abstract;
};

// clang-format off
const BusAddress kBusAddresses[] = {
    {"unix:path=/run/user/1000/bus",                       "/run/user/1000/bus", false},
    {"unix:abstract=/tmp/dbus-AbC,guid=0123456789abcdef", "/tmp/dbus-AbC",      true},
    {"unix:guid=01,path=/tmp/a%20b%2cc",                   "/tmp/a b,c",         false},
    {"unix:path=/first;unix:path=/second",                 "/first",             false},
    {"tcp:host=localhost,port=1234",                       nullptr,              false},
    {"autolaunch:",                                        nullptr,              false},
    {"unix:path=/broken%2",                                nullptr,              false},
    {"unix:path=",                                         nullptr,              false},
    {"",                                                   nullptr,              false},
};
// clang-format on

TEST(SessionBus, ItsLocalSocketIsReadFromItsAddress) {
    for (const BusAddress& a : kBusAddresses) {
        const std::optional<BusSocket> socket = BusSocketOf(a.address);
        ASSERT_EQ(socket.has_value(), a.socket != nullptr) << a.address;
        if (!socket) continue;
        EXPECT_EQ(socket->name, a.socket) << a.address;
        EXPECT_EQ(socket->abstract, a.abstract) << a.address;
    }
    EXPECT_FALSE(BusSocketOf(nullptr));
}

// A listening socket of the test's own, in the abstract namespace so that nothing is left behind.
class FakeBus {
public:
    FakeBus() {
        name_ = "qtt-test-bus-" + std::to_string(::getpid());
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un place{};
        place.sun_family = AF_UNIX;
        std::memcpy(place.sun_path + 1, name_.data(), name_.size());
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name_.size());
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&place), length), 0);
        EXPECT_EQ(::listen(fd_, 4), 0);
    }
    ~FakeBus() { ::close(fd_); }
    BusSocket Socket() const { return {name_, true}; }
    // Takes one caller and answers its greeting as a bus does.
    void AnswerOnce() {
        const int caller = ::accept(fd_, nullptr, nullptr);
        char greeting[16];
        (void)!::read(caller, greeting, sizeof greeting);
        static constexpr char kRejected[] = "REJECTED EXTERNAL\r\n";
        (void)!::write(caller, kRejected, sizeof kRejected - 1);
        ::close(caller);
    }

private:
    std::string name_;
    int fd_ = -1;
};

TEST(SessionBus, AGreetingTellsABusThatAnswersFromOneThatIsStuckOrGone) {
    FakeBus bus;
    std::thread answering([&] { bus.AnswerOnce(); });
    EXPECT_EQ(GreetBus(bus.Socket(), 60'000), BusReply::Answers); // returns with the answer
    answering.join();
    // Nobody takes the call: the bus accepted it into its queue and says nothing.
    EXPECT_EQ(GreetBus(bus.Socket(), 0), BusReply::Silent);
    EXPECT_EQ(GreetBus({"/nonexistent/qtt-bus", false}, 0), BusReply::NoBus);
}

} // namespace
} // namespace qtt::test
