// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "SeatFixture.h"
#include "seat/Mirrored.h"
#include "sound/OptionalAssert.h"

namespace qtt::test {
namespace {

using seat::Act;
using seat::Input;
using seat::Outcome;

// The guest's copy of a control: what its player clicks.
Control& GuestControl(const seat::GuestMirror& guest, std::uint8_t window, const Control& like) {
    // The lookup goes by name, so a host control passed as `like` leads to the guest's own object,
    // and a click on it goes through the guest's copy rather than the host's.
    Form* form = guest.Window(window);
    EXPECT_NE(form, nullptr);
    return form->Get(like.Name());
}

// An op of a window or a control that the mirror had no row for would be read by the host as
// nothing and refused by the guest: the link would go at the first change of it.
TEST(Mirrored, EveryPropertyOfTheWireHasItsRow) {
    for (const seat::Op op : seat::Ops()) {
        const auto byte = static_cast<int>(op);
        switch (seat::HolderOf(op)) {
        case seat::Holder::Window:
            if (op != seat::Op::Made && op != seat::Op::Gone) {
                EXPECT_NE(seat::WindowPropertyOf(op), nullptr) << "window op " << byte;
            }
            break;
        case seat::Holder::Control:
            EXPECT_NE(seat::ControlPropertyOf(op), nullptr) << "control op " << byte;
            break;
        case seat::Holder::Game: break;
        }
    }
}

// Each stage ends in RunFor, because the fixture hooks Sync to the steps of the virtual clock;
// without a step, the guest would still show the previous stage.
TEST_F(TwoSeats, TheGuestSeesEveryWindowAsTheHostHasIt) {
    ExpectSameWindows(guest);
    Click(main().start);
    kit.RunFor(1);
    Play({5, 1, 9});
    kit.RunFor(1);
    ExpectSameWindows(guest);
    Click(main().killRandomSquare);
    kit.RunFor(3);
    ExpectSameWindows(guest);
    // With 5, 1 and 9 above, these name each of the nine squares once, so the comparison covers
    // the board from its start to its last square, with the killed square in between.
    Play({2, 3, 7, 4, 6, 8});
    kit.RunFor(5);
    ExpectSameWindows(guest);
}

TEST_F(TwoSeats, AGuestThatJoinsLateStartsFromTheGameAsItIs) {
    Click(main().start);
    Play({5, 1});
    kit.RunFor(1);
    seat::GuestMirror late(SharedGameWindows(), {});
    const std::string snapshot = host.Snapshot();
    const auto message = seat::Decode(snapshot);
    ASSERT_HAS_VALUE(message);
    ASSERT_TRUE(late.Apply(*message));
    ExpectSameWindows(late);
    // Joining again starts afresh: nothing of the first picture is left over.
    Play({9});
    kit.RunFor(1);
    ASSERT_TRUE(late.Apply(ValueOf(seat::Decode(host.Snapshot()), "a message of the host's")));
    ExpectSameWindows(late);
}

// The tune is played at each seat by its own computer: the guest hears when to, and a guest
// joining while it plays starts it too.
TEST_F(TwoSeats, TheGuestPlaysTheTuneWhenTheHostDoes) {
    std::vector<bool> heard;
    seat::GuestMirror late(SharedGameWindows(),
                           {.music = [&heard](bool playing) { heard.push_back(playing); }});
    host.Music(true);
    host.SetGathering(true); // as a guest is seated: the snapshot, then what comes after it
    ASSERT_TRUE(late.Apply(ValueOf(seat::Decode(host.Snapshot()), "a message of the host's")));
    EXPECT_EQ(heard, std::vector<bool>{true});
    host.Music(false);
    ASSERT_TRUE(late.Apply(ValueOf(seat::Decode(host.TakeChanges()), "a message of the host's")));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(TwoSeats, TheGuestsClicksActAsTheHostsOwn) {
    Click(GuestControl(guest, 0, main().start));
    EXPECT_EQ(Deliver(), std::vector<Outcome>{Outcome::Acted});
    EXPECT_TRUE(main().stop.Enabled());
    Click(GuestControl(guest, 0, game().Square(5)));
    EXPECT_EQ(Deliver(), std::vector<Outcome>{Outcome::Acted});
    EXPECT_EQ(square(5), "X");
    ExpectSameWindows(guest);
    // The digits play the board from the guest's keyboard too.
    seat::Input key{.act = Act::Key, .window = 0, .key = '1'};
    EXPECT_EQ(seat::ActOn(key, host), Outcome::Acted);
    EXPECT_EQ(square(1), "O");
}

TEST_F(TwoSeats, TheGuestsExitLeavesOnlyTheSeat) {
    // Exit is handled at the guest: the leave callback runs once, nothing is queued for the host,
    // and the host's window stays loaded.
    Click(GuestControl(guest, 0, main().exitGame));
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(main().Loaded());
}

TEST_F(TwoSeats, AnOptionTheGuestClicksStaysAsTheHostHasIt) {
    main().options.Press();
    kit.RunFor(1);
    OptionsWindow* options = app.Options();
    ASSERT_NE(options, nullptr);
    const auto number = ValueOf(host.Shared().Number("Form2"), "the options window");
    auto& guestOff = GuestControl(guest, number, options->Get("Option4"));
    const bool before = static_cast<OptionButton&>(guestOff).Value();
    Click(guestOff);
    EXPECT_EQ(static_cast<OptionButton&>(guestOff).Value(), before);
    EXPECT_EQ(Deliver(), std::vector<Outcome>{Outcome::Acted});
    ExpectSameWindows(guest);
}

// Whatever the host's own player could not do at this moment, the guest cannot either.
TEST_F(TwoSeats, WhatTheHostsPlayerCouldNotDoIsRefused) {
    const auto control = [this](const Control& c) {
        const auto& all = main().Controls();
        return static_cast<std::uint8_t>(std::find(all.begin(), all.end(), &c) - all.begin());
    };
    struct Case {
        const char* what;
        Input input;
        Outcome refusal;
    };
    const Case cases[] = {
        {"no such window", {.act = Act::Click, .window = 9}, Outcome::NoSuchWindow},
        {"a window not made", {.act = Act::Click, .window = 4}, Outcome::NoSuchWindow},
        {"no such control",
         {.act = Act::Click, .window = 0, .control = 250},
         Outcome::NoSuchControl},
        {"Stop before a game",
         {.act = Act::Click, .window = 0, .control = control(main().stop)},
         Outcome::ControlDisabled},
        {"the strike grid behind the window's edge",
         {.act = Act::Click, .window = 0, .control = control(main().StrikeCell(5))},
         Outcome::ControlNotShown},
        {"a frame",
         {.act = Act::Click, .window = 0, .control = control(main().Get("Frame2"))},
         Outcome::NotForThisControl},
        {"a key press on a button",
         {.act = Act::KeyPress, .window = 0, .control = control(main().start), .key = 'a'},
         Outcome::NotForThisControl},
        {"an answer with no box", {.act = Act::AnswerBox}, Outcome::NoBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(seat::ActOn(c.input, host), c.refusal);
    }
    EXPECT_EQ(board(), ". . .|. . .|. . .");
}

TEST_F(TwoSeats, AGuestThatSendsWhatTheHostDoesNotHaveIsNotTrusted) {
    seat::GuestMirror fresh(SharedGameWindows(), {});
    const seat::Change bad[] = {
        {.op = seat::Op::Caption, .window = 7},
        {.op = seat::Op::Caption, .window = 1}, // not made yet
        {.op = seat::Op::Enabled, .window = 0, .control = 200},
        {.op = seat::Op::State, .window = 0, .number = 9},
        {.op = seat::Op::LabelCaption, .window = 0, .control = 0},
    };
    ASSERT_TRUE(fresh.Apply(ValueOf(seat::Decode(host.Snapshot()), "a message of the host's")));
    for (const seat::Change& change : bad) {
        seat::Message m{.kind = seat::Message::Kind::Changes, .changes = {change}};
        EXPECT_FALSE(fresh.Apply(m)) << int(change.op);
    }
}

} // namespace
} // namespace qtt::test
