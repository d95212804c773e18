// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's seat on a network played by the test, on virtual time: who sits, what the host's
// window says, and what a guest may not do to the host's game whatever its program sends.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FakeNetwork.h"
#include "forms/Program.h"
#include "net/ManualScheduler.h"
#include "seat/HostSeat.h"
#include "shell/SharedGameWindows.h"
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

using seat::Act;
using seat::Input;
using seat::Message;

// The seat watches from before the game makes its first window, as when the player hosts.
struct HostingSide {
    FakeNetwork network;
    net::test::ManualScheduler clock;
    seat::HostSeat seat{SharedGameWindows(), network, &clock};
};

class HostSeatTest : protected HostingSide, public GameTest {
protected:
    HostSeatTest() {
        EXPECT_TRUE(seat.Open(47811));
        // The host's program must outlive whatever a guest sends: ending it fails the test.
        InstallTerminator([] {
            ADD_FAILURE() << "the host's program ended";
            std::fflush(nullptr);
            std::_Exit(1);
        });
    }

    FakeDoor& door() { return *network.door; }
    std::string guestLine() { return seat.Window()->guest.Caption(); }

    // A click of the guest's on a control of the host's main window.
    static Input ClickOn(const Form& form, const Control& control) {
        const auto& controls = form.Controls();
        std::uint8_t place = 0;
        while (place < controls.size() && controls[place] != &control) ++place;
        return Input{.act = Act::Click,
                     .window = SharedGameWindows().Number(form.Name()).value_or(255),
                     .control = place};
    }

    static Message Inputs(std::vector<Input> inputs) {
        return Message{.kind = Message::Kind::Inputs, .inputs = std::move(inputs)};
    }
};

// The game's own guest turns its Exit and its main window's close box into a Leaving; a guest
// that sends the click or the close instead leaves just the same, and the host plays on.
TEST_F(HostSeatTest, GuestsExitAndMainCloseBoxAreTheGuestLeaving) {
    const Input mainCloseBox{.act = Act::Close,
                             .window = SharedGameWindows().Number(main().Name()).value_or(255)};
    const Input leaving[] = {ClickOn(main(), main().exitGame), mainCloseBox};
    std::vector<bool> vacated;
    for (const Input& input : leaving) {
        SCOPED_TRACE(static_cast<int>(input.act));
        const HandedLink guest = door().Seat();
        guest->Hear(Inputs({input}));
        kit.RunFor(0.5);
        EXPECT_TRUE(main().Loaded() && main().IsVisible());
        EXPECT_TRUE(guest.record->closed);
        vacated.push_back(true);
        EXPECT_EQ(door().vacated, vacated);
        EXPECT_EQ(guestLine(), "The other seat left");
    }
}

// A guest may act 40 times in any one second; the rest of that second's inputs are dropped.
TEST_F(HostSeatTest, GuestActsFortyTimesASecondAtMost) {
    const HandedLink guest = door().Seat();
    const Input info = ClickOn(main(), main().info); // each click opens the two Info boxes
    for (int second = 0; second < 2; ++second) {
        for (int message = 0; message < 3; ++message)
            guest->Hear(Inputs(std::vector<Input>(30, info)));
        kit.RunFor(0.5);
        EXPECT_EQ(kit.boxes.size(), std::size_t{80} * (second + 1)) << "second " << second;
        clock.Advance(1000);
    }
    EXPECT_FALSE(guest.record->closed);
}

// The guest the door lets back in is the seated one, on a new link: the old one goes, and the
// new one starts from the whole picture.
TEST_F(HostSeatTest, ReturningGuestTakesOverFromItsOwnDeadLink) {
    const HandedLink first = door().Seat();
    const HandedLink back = door().Seat();
    EXPECT_TRUE(first.record->closed);
    ASSERT_FALSE(back.record->sent.empty());
    EXPECT_EQ(seat::Decode(back.record->sent[0]).value_or(Message{}).kind, Message::Kind::Snapshot);
    EXPECT_EQ(guestLine(), "Joined from 10.88.0.2");
    EXPECT_TRUE(door().vacated.empty());
}

// How a guest leaves the seat decides whether it may come back without the code, and what
// the host's window says.
TEST_F(HostSeatTest, TheSeatIsKeptOnlyForAGuestWhoseLineDropped) {
    const HandedLink dropped = door().Seat();
    dropped->OnClosed("the other seat is gone");
    EXPECT_EQ(door().vacated, std::vector<bool>{false});
    EXPECT_EQ(guestLine(), "The other seat left");

    const HandedLink leaving = door().Seat();
    leaving->Hear(Message{.kind = Message::Kind::Leaving});
    EXPECT_EQ(door().vacated, (std::vector<bool>{false, true}));

    const HandedLink rogue = door().Seat();
    rogue->Hear(Message{.kind = Message::Kind::Snapshot}); // a host's message, from a guest
    EXPECT_TRUE(rogue.record->closed);
    EXPECT_EQ(door().vacated, (std::vector<bool>{false, true, true}));
}

TEST_F(HostSeatTest, SendingTheGuestAwaySaysSoAndChangesTheCode) {
    const HandedLink guest = door().Seat();
    Click(seat.Window()->sendAway);
    EXPECT_TRUE(guest.record->closed);
    ASSERT_FALSE(guest.record->sent.empty());
    const Message last = seat::Decode(guest.record->sent.back()).value_or(Message{});
    EXPECT_EQ(last.kind, Message::Kind::Farewell);
    EXPECT_EQ(last.farewell, seat::Farewell::SentAway);
    EXPECT_EQ(door().vacated, std::vector<bool>{true});
    EXPECT_EQ(door().code, "654321");
    EXPECT_EQ(seat.Window()->code.Caption(), "654 321");
    EXPECT_EQ(guestLine(), "You sent the guest away");
}

TEST_F(HostSeatTest, HostHearsOfAGuestTurnedAwayWhileTheSeatIsTaken) {
    door().Seat();
    door().OnTurnedAway("10.88.0.3");
    EXPECT_EQ(guestLine(), "Joined from 10.88.0.2. Another guest was turned away");
}

} // namespace
} // namespace qtt::test
