// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A close box at the guest does what the host's own close box does, and no more.
#include <gtest/gtest.h>

#include <QWidget>

#include "SeatFixture.h"
#include "sound/OptionalAssert.h"

namespace qtt::test {
namespace {

using seat::Act;
using seat::Input;
using seat::Outcome;

class CloseBoxes : public TwoSeats {
protected:
    std::uint8_t Number(const char* name) const {
        return ValueOf(host.Shared().Number(name), "a window of the game's");
    }
    // The guest's player clicks the frame's close box of one of its windows.
    void CloseAtTheGuest(const char* name) {
        Form* form = guest.Window(Number(name));
        ASSERT_NE(form, nullptr);
        form->Window()->close();
    }
};

TEST_F(CloseBoxes, OptionsClosedAtTheGuestCloseAtTheHostAndTheGuestStays) {
    main().options.Press();
    kit.RunFor(1);
    ASSERT_NE(app.Options(), nullptr);
    ASSERT_TRUE(app.Options()->Loaded());

    CloseAtTheGuest("Form2");

    EXPECT_EQ(leaves, 0) << "the guest left the game";
    EXPECT_EQ(Deliver(), std::vector<Outcome>{Outcome::Acted});
    EXPECT_FALSE(app.Options()->Loaded());
    EXPECT_EQ(main().State(), WindowState::Normal);
    ExpectSameWindows(guest);
}

TEST_F(CloseBoxes, TheMainWindowsCloseBoxAtTheGuestLeavesOnlyTheSeat) {
    CloseAtTheGuest("Form1");
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(main().Loaded());
}

// A guest that asks for a close box the host's player does not have is refused.
TEST_F(CloseBoxes, TheHostClosesNoWindowWithoutACloseBoxNorTheOneTheGuestLeavesBy) {
    shop().Show();
    kit.RunFor(1);
    for (const char* name : {"Form1", "Form4"}) {
        EXPECT_EQ(seat::ActOn(Input{.act = Act::Close, .window = Number(name)}, host),
                  Outcome::NoCloseBox)
            << name;
    }
    EXPECT_TRUE(main().Loaded());
    EXPECT_TRUE(shop().Loaded());
}

} // namespace
} // namespace qtt::test
