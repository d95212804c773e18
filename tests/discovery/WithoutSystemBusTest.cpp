// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestLoop.h"
#include "discovery/Advertiser.h"
#include "discovery/Browser.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace qtt::discovery {
namespace {

// A computer without a system bus (a bare container, a broken desktop): the game still runs.
class WithoutSystemBus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // libdbus reads the address once a process, so the whole program goes without a bus.
        const std::string nowhere = "unix:path=" + ::testing::TempDir() + "/qtt-no-system-bus";
        setenv("DBUS_SYSTEM_BUS_ADDRESS", nowhere.c_str(), 1);
    }
};

TEST_F(WithoutSystemBus, NothingIsAnnouncedNorFoundNorSaid) {
    const test::ErrorOutput said;
    {
        const Advertiser advertiser("quarn tac toe on nowhere", 4567, 1);
        Browser browser;
        int changes = 0;
        browser.OnChanged = [&] { ++changes; };
        test::RunPendingEvents();
        EXPECT_TRUE(browser.Games().empty());
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(advertiser.Name(), "quarn tac toe on nowhere");
    }
    test::RunPendingEvents();
    EXPECT_EQ(said.Text(), "");
}

} // namespace
} // namespace qtt::discovery
