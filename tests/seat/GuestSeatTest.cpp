// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guest's seat on a network played by the test, on virtual time: the join window's words
// and focus, and the way back after a drop, which goes by the seat and never by the code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "FakeNetwork.h"
#include "net/ManualScheduler.h"
#include "seat/GuestSeat.h"
#include "shell/SharedGameWindows.h"
#include "support/GameFixture.h"

namespace qtt::test {
namespace {

using seat::JoinFailure;

class GuestSeatTest : public ::testing::Test {
protected:
    GuestSeatTest() {
        seat.Start("");
        join().address.SetText("10.88.0.1");
        join().code.SetText("123 456");
    }

    seat::JoinWindow& join() { return seat.Window(); }
    FakeKnock& knock() { return *network.knock; }
    std::string status() { return join().status.Caption(); }
    static bool Focused(const Control& control) {
        return control.Widget()->window()->focusWidget() == control.Widget();
    }
    // Joined by the code, then the line dropped.
    void JoinAndDrop() {
        Click(join().join);
        knock().Joined()->OnClosed("the other seat is gone");
    }

    ProgramFolderForTest folder;
    TestKit kit;
    FakeNetwork network;
    net::test::ManualScheduler clock;
    int ended = 0;
    seat::GuestSeat seat{SharedGameWindows(), network, nullptr, [this] { ++ended; }, &clock};
};

TEST_F(GuestSeatTest, DroppedLinkIsJoinedAgainByTheSeatEveryTwoSeconds) {
    JoinAndDrop();
    EXPECT_EQ(status(), "The connection was lost. Joining again...");
    EXPECT_TRUE(join().IsVisible());
    clock.Advance(1999);
    EXPECT_TRUE(knock().rejoins.empty());
    clock.Advance(1);
    EXPECT_EQ(knock().rejoins, std::vector<std::string>{"10.88.0.1"});
    knock().OnFailed(JoinFailure::Unreachable);
    clock.Advance(2000);
    EXPECT_EQ(knock().rejoins.size(), 2u);
    knock().Joined();
    clock.Advance(10000);
    EXPECT_EQ(knock().rejoins.size(), 2u);
    // Only the first join gave the code.
    EXPECT_EQ(knock().joins,
              (std::vector<std::pair<std::string, std::string>>{{"10.88.0.1", "123456"}}));
}

// The board stays as it was while the seat joins again: a move made on it meanwhile goes
// nowhere, and the player is told so instead of seeing it vanish.
TEST_F(GuestSeatTest, MoveMadeWhileJoiningAgainIsToldNotSent) {
    Click(join().join);
    const HandedLink link = knock().Joined();
    link->Hear(seat::Message{.kind = seat::Message::Kind::Snapshot,
                             .changes = {{.op = seat::Op::Made, .window = 0},
                                         {.op = seat::Op::Shown, .window = 0, .number = 1}}});
    QWidget* board = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "Form1") board = window;
    ASSERT_NE(board, nullptr);
    auto* start = board->findChild<QAbstractButton*>("Command1");
    ASSERT_NE(start, nullptr);
    start->click();
    EXPECT_EQ(link.record->sent.size(), 1u); // while the link stands, the click goes
    link->OnClosed("the other seat is gone");
    start->click();
    EXPECT_EQ(status(), "The connection was lost, and your move was not sent. Joining again...");
    EXPECT_TRUE(join().IsVisible());
}

// Which failures of a return are knocked through again, and which end it with a word.
TEST_F(GuestSeatTest, ReturnStopsOnlyWhereNoKnockWouldHelp) {
    // clang-format off
    const struct { JoinFailure failure; bool again; const char* says; } kCases[] = {
        {JoinFailure::Unreachable, true,  ""},
        {JoinFailure::Busy,        true,  ""},
        {JoinFailure::Paused,      true,  ""},
        {JoinFailure::Broken,      true,  ""},
        {JoinFailure::NotTheHost,  false, "The computer at 10.88.0.1:47811 is not your host. Joining again has stopped."},
        {JoinFailure::SeatGone,    false, "The host no longer keeps your seat. Ask for the code to join again."},
        {JoinFailure::Taken,       false, "Another guest is already playing this game."},
    };
    // clang-format on
    for (const auto& c : kCases) {
        JoinAndDrop();
        clock.Advance(2000);
        const std::size_t knocks = knock().rejoins.size();
        knock().OnFailed(c.failure);
        clock.Advance(2000);
        EXPECT_EQ(knock().rejoins.size(), knocks + (c.again ? 1 : 0)) << int(c.failure);
        if (c.again) {
            knock().Joined(); // and in again
            continue;
        }
        EXPECT_EQ(status(), c.says);
        EXPECT_TRUE(join().join.Enabled());
        clock.Advance(10000);
        EXPECT_EQ(knock().rejoins.size(), knocks);
    }
}

// After a refusal the player goes on typing where the fault is: the code, unless it was the
// address; a pause after a wrong code says so.
TEST_F(GuestSeatTest, RefusalSaysWhyAndKeepsTheFocusWhereTheFaultIs) {
    // clang-format off
    const struct { JoinFailure failure; const char* says; bool atCode; } kCases[] = {
        {JoinFailure::Busy,        "The host is busy. Try again in a moment.", true},
        {JoinFailure::Paused,      "The host waits a few seconds after a wrong code. Try again in a moment.", true},
        {JoinFailure::WrongCode,   "That is not the code of this game.", true},
        {JoinFailure::Taken,       "Another guest is already playing this game.", true},
        {JoinFailure::CodeSpent,   "This code has been tried five times. Ask the host for the code again.", true},
        {JoinFailure::Unreachable, "No game answered at 10.88.0.1:47811.", false},
    };
    // clang-format on
    for (const auto& c : kCases) {
        Click(join().join);
        knock().OnFailed(c.failure);
        EXPECT_EQ(status(), c.says);
        EXPECT_EQ(Focused(join().code), c.atCode) << c.says;
        EXPECT_EQ(Focused(join().address), !c.atCode) << c.says;
        EXPECT_TRUE(join().join.Enabled());
    }
}

} // namespace
} // namespace qtt::test
