// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A host that sends what no real game does: the guest hangs up on it, before the work it asks
// for, and takes everything a real game sends at its largest.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeatFixture.h"
#include "attacks/PanelSizes.h"
#include "forms/Slide.h"
#include "shop/SniperWindow.h"
#include "sound/OptionalAssert.h"

namespace qtt::test {
namespace {

using seat::Change;
using seat::Message;
using seat::Op;

class HostileHost : public TwoSeats {
protected:
    // A guest seated from the host's snapshot, as a guest that has just joined.
    HostileHost() {
        EXPECT_TRUE(fresh.Apply(ValueOf(seat::Decode(host.Snapshot()), "no snapshot")));
    }

    bool Send(std::vector<Change> changes) {
        return fresh.Apply(Message{.kind = Message::Kind::Changes, .changes = std::move(changes)});
    }
    static std::vector<Change> Times(std::size_t n, std::vector<Change> changes) {
        std::vector<Change> all;
        for (std::size_t i = 0; i < n; ++i) all.insert(all.end(), changes.begin(), changes.end());
        return all;
    }

    seat::GuestMirror fresh{SharedGameWindows(), {}};
};

TEST_F(HostileHost, GeometryCountsAndNumbersNoGameHasAreRefused) {
    const std::uint8_t cutScene = ValueOf(host.Shared().Number("Form5"), "no cut-scene");
    struct Case {
        const char* what;
        std::vector<Change> changes;
    };
    const Case cases[] = {
        {"a window 4e7 twips wide", {{.op = Op::Width, .window = 0, .number = 40'000'000}}},
        {"a window 4e7 twips high", {{.op = Op::Height, .window = 0, .number = 40'000'000}}},
        {"no width", {{.op = Op::Width, .window = 0, .number = 0}}},
        {"a height below nothing", {{.op = Op::Height, .window = 0, .number = -15}}},
        {"the cut-scene wider than its pictures allow",
         {{.op = Op::Made, .window = cutScene},
          {.op = Op::Width, .window = cutScene, .number = 7000}}},
        {"a place beyond any screen", {{.op = Op::Left, .window = 0, .number = 1'000'000'000}}},
        {"a place beyond any screen, upwards", {{.op = Op::Top, .window = 0, .number = -600'000}}},
        {"a tab order with a control twice",
         {{.op = Op::TabOrder, .window = 0, .controls = {3, 4, 3}}}},
        {"a box of a style the game has not", {{.op = Op::BoxOpened, .number = 7}}},
        {"a flag that is neither on nor off",
         {{.op = Op::Enabled, .window = 0, .control = 0, .number = 2}}},
        {"music neither on nor off", {{.op = Op::Music, .number = -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seat::GuestMirror guest(SharedGameWindows(), {});
        ASSERT_TRUE(guest.Apply(ValueOf(seat::Decode(host.Snapshot()), "no snapshot")));
        EXPECT_FALSE(guest.Apply(Message{.changes = c.changes}));
    }
}

// One width crashed a guest on Wayland as its window painted: it is refused, and the window
// paints as it was.
TEST_F(HostileHost, AWindowFortyMillionTwipsWideIsRefusedAndNeverPainted) {
    Form* window = fresh.Window(0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsVisible());
    const double width = window->Width();
    EXPECT_FALSE(Send({{.op = Op::Width, .window = 0, .number = 40'000'000}}));
    kit.RunFor(0.5);
    EXPECT_EQ(window->Width(), width);
}

// What the game's own code makes of its windows, at their largest: both panels of the main
// window open and the cut-scene uncovering its target.
TEST_F(HostileHost, EveryWindowAtItsLargestInARealGameIsTaken) {
    SlideWindow(main(), kVirusPanelOpening);
    SlideWindow(main(), kWarfarePanelOpening);
    kit.RunFor(1);
    EXPECT_GE(main().Width(), kWarfarePanelWidth);
    EXPECT_GE(main().Height(), kVirusPanelHeight);
    ExpectSameWindows(guest);
    app.ShowCutScene();
    const std::uint8_t cutScene = ValueOf(host.Shared().Number("Form5"), "no cut-scene");
    double widest = 0;
    kit.Watch([&] {
        if (const Form* scene = guest.Window(cutScene)) widest = std::max(widest, scene->Width());
        return std::string();
    });
    kit.RunFor(15);
    EXPECT_GE(widest, 5145);
    ExpectSameWindows(guest);
}

TEST_F(HostileHost, NoMoreBoxesThanARealGameCanHaveOpen) {
    const Change box{.op = Op::BoxOpened, .text = {"choose a square"}, .title = {"square"}};
    EXPECT_TRUE(Send(Times(seat::kMaxOpenBoxes, {box})));
    EXPECT_TRUE(Send({{.op = Op::BoxClosed}, box})) << "one closed makes room for one";
    EXPECT_FALSE(Send({box}));
}

// Building a window or a box is work a few bytes can ask for: the host pays for it with the
// changes it sends, and one that builds in a loop is hung up on before the work is done.
TEST_F(HostileHost, BuildingWindowsOrBoxesInALoopIsRefused) {
    const Form* before = fresh.Window(0);
    EXPECT_FALSE(Send(Times(seat::kMaxChanges, {{.op = Op::Made, .window = 0}})));
    EXPECT_EQ(fresh.Window(0), before) << "refused before a window was built";
    EXPECT_FALSE(Send(Times(seat::kMaxChanges / 2,
                            {{.op = Op::BoxOpened, .text = {"a"}}, {.op = Op::BoxClosed}})));

    seat::GuestMirror slow(SharedGameWindows(), {});
    int taken = 0;
    while (taken < 100 && slow.Apply(Message{.changes = {{.op = Op::Made, .window = 0}}})) ++taken;
    EXPECT_LT(taken, 5) << "a message of one window made, again and again";
}

// The player opens and closes the options between games as often as it likes.
TEST_F(HostileHost, ARealGameNeverRunsOutOfBuilding) {
    for (int i = 0; i < 100; ++i) {
        main().options.Press();
        kit.RunFor(0.1);
        ASSERT_NE(app.Options(), nullptr);
        app.Options()->Close();
        kit.RunFor(0.1);
    }
    ExpectSameWindows(guest);
}

} // namespace
} // namespace qtt::test
