// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The discovery against a real avahi-daemon of the test's own, on a system bus of its own: what
// one game announces, another in this process finds, as it would over the network.

#include "PrivateAvahi.h"
#include "TempFolder.h"
#include "TestLoop.h"
#include "discovery/Advertiser.h"
#include "discovery/Browser.h"
#include "discovery/ServiceRecord.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace qtt::discovery {
namespace {

using namespace std::chrono_literals;
using Games = std::vector<FoundGame>;

// A bound for a broken daemon; the daemon itself answers within a few seconds (it probes each new
// name on the network three times, a quarter of a second apart, before it announces it).
constexpr auto kLimit = 20s;

class WithPrivateAvahi : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        unavailable_ = test::PrivateAvahiUnavailable();
        if (unavailable_) return;
        busFolder_ = std::make_unique<test::TempFolder>();
        bus_ = std::make_unique<test::PrivateSystemBus>(busFolder_->Path());
        // libdbus reads the address once a process: every test here uses this bus.
        if (!bus_->Address().empty()) setenv("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address().c_str(), 1);
    }

    static void TearDownTestSuite() {
        bus_.reset();
        busFolder_.reset();
    }

    void SetUp() override {
        if (unavailable_) GTEST_SKIP() << "cannot run a private avahi-daemon: " << *unavailable_;
        ASSERT_FALSE(bus_->Address().empty()) << "the private system bus did not start:\n"
                                              << bus_->Log();
        // Avahi is driven by GLib's main context, which Qt's event loop must be.
        ASSERT_STREQ(QCoreApplication::eventDispatcher()->metaObject()->className(),
                     "QEventDispatcherGlib");
        daemon_ = std::make_unique<test::PrivateAvahiDaemon>(folder_.Path(), bus_->Address());
    }

    void TearDown() override {
        if (HasFailure() && daemon_) std::cerr << "--- avahi-daemon ---\n" << daemon_->Log();
        daemon_.reset();
    }

    static bool Wait(Browser& browser, const std::function<bool(const Games&)>& wanted) {
        return test::WaitForGames(browser, wanted, kLimit);
    }

    static inline std::optional<std::string> unavailable_;
    static inline std::unique_ptr<test::TempFolder> busFolder_;
    static inline std::unique_ptr<test::PrivateSystemBus> bus_;
    test::TempFolder folder_;
    std::unique_ptr<test::PrivateAvahiDaemon> daemon_;
};

bool NoGames(const Games& games) { return games.empty(); }

TEST_F(WithPrivateAvahi, AGameIsFoundAsAnnouncedAndGoesWhenWithdrawn) {
    daemon_->Start();
    Browser browser;
    auto advertiser = std::make_unique<Advertiser>("quarn tac toe on kitchen", 4567, 3);

    ASSERT_TRUE(Wait(browser, [](const Games& games) { return !games.empty(); }));
    EXPECT_EQ(browser.Games(),
              Games({{"quarn tac toe on kitchen", "quarn-test.local", "127.0.0.1", 4567, 3}}));

    advertiser.reset();
    EXPECT_TRUE(Wait(browser, NoGames)) << browser.Games().size() << " games left";
}

TEST_F(WithPrivateAvahi, ATakenNameGivesTheNextFreeOneAndGamesComeSortedByName) {
    daemon_->Start();
    Browser browser;
    // All three wait for the daemon, which takes them in no particular order.
    const Advertiser first("bee", 1001, 1);
    const Advertiser other("ant", 1002, 1);
    const Advertiser second("bee", 1003, 1);

    ASSERT_TRUE(Wait(browser, [](const Games& games) { return games.size() == 3; }));
    std::vector<std::string> taken = {first.Name(), second.Name()};
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::string>{"bee", "bee #2"}));
    const Games& games = browser.Games();
    EXPECT_EQ(games[0].name, "ant");
    EXPECT_EQ(games[0].port, 1002);
    EXPECT_EQ(games[1].name, "bee");
    EXPECT_EQ(games[2].name, "bee #2");
    EXPECT_EQ(games[1].port, first.Name() == "bee" ? 1001 : 1003);
    EXPECT_EQ(games[2].port, first.Name() == "bee" ? 1003 : 1001);
}

TEST_F(WithPrivateAvahi, FollowsTheDaemonAsItComesGoesAndComesBack) {
    const test::ErrorOutput said;
    Browser browser;
    const Advertiser advertiser("quarn tac toe on attic", 4567, 2);
    test::RunPendingEvents();
    EXPECT_TRUE(browser.Games().empty());

    const auto attic = [](const Games& games) {
        return games.size() == 1 && games[0].name == "quarn tac toe on attic";
    };
    daemon_->Start();
    ASSERT_TRUE(Wait(browser, attic)) << "the daemon started";
    daemon_->Stop();
    ASSERT_TRUE(Wait(browser, NoGames)) << "the daemon stopped";
    daemon_->Start();
    ASSERT_TRUE(Wait(browser, attic)) << "the daemon started again";
    EXPECT_EQ(said.Text(), "");
}

// A stranger on the network announces games of its own before the host does: under the host's
// name, under names that would show an address of its choosing (a line break, a right-to-left
// override), and of another version. Each is listed with its name made readable, the address the
// daemon resolved for it, and its version.
TEST_F(WithPrivateAvahi, AStrangersGamesReadAsTheyAreBesideTheRealOne) {
    daemon_->Start();
    Browser browser;
    // Once a game of ours is seen, the daemon takes the stranger's too.
    const Advertiser first("first", 6000, 1);
    ASSERT_TRUE(Wait(browser, [](const Games& games) { return games.size() == 1; }));
    const std::vector<std::vector<std::string>> announced = {
        {"quarn tac toe on kitchen", kServiceType, "6001", "v=1"},
        {"kitchen\n(10.0.0.66:47811)", kServiceType, "6002", "v=1"},
        {"\u202E1187:66.0.0.01", kServiceType, "6003", "v=1"},
        {"newer", kServiceType, "6004", "v=99"},
    };
    std::vector<std::unique_ptr<test::StrangersService>> strangers;
    strangers.reserve(announced.size());
    for (const std::vector<std::string>& service : announced)
        strangers.push_back(
            std::make_unique<test::StrangersService>(folder_.Path(), bus_->Address(), service));
    ASSERT_TRUE(Wait(browser, [](const Games& games) { return games.size() == 5; }))
        << strangers[0]->Log();
    const Advertiser real("quarn tac toe on kitchen", 4567, 1);
    ASSERT_TRUE(Wait(browser, [](const Games& games) { return games.size() == 6; }));
    EXPECT_EQ(real.Name(), "quarn tac toe on kitchen #2");

    const Games expected = {
        {"first", "quarn-test.local", "127.0.0.1", 6000, 1},
        {"quarn tac toe on kitchen", "quarn-test.local", "127.0.0.1", 6001, 1},
        {"kitchen (10.0.0.66:47811)", "quarn-test.local", "127.0.0.1", 6002, 1},
        {"1187:66.0.0.01", "quarn-test.local", "127.0.0.1", 6003, 1},
        {"newer", "quarn-test.local", "127.0.0.1", 6004, 99},
        {"quarn tac toe on kitchen #2", "quarn-test.local", "127.0.0.1", 4567, 1},
    };
    // Each as "name | address port version", in the order of their ports.
    const auto readable = [](Games games) {
        std::sort(games.begin(), games.end(), [](const FoundGame& one, const FoundGame& other) {
            return one.port < other.port;
        });
        std::vector<std::string> lines;
        for (const FoundGame& game : games)
            lines.push_back(game.name + " | " + game.address + " " + std::to_string(game.port) +
                            " v" + std::to_string(game.version));
        return lines;
    };
    EXPECT_EQ(readable(browser.Games()), readable(expected));
}

} // namespace
} // namespace qtt::discovery
