// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The link over a pipe in memory, on a clock turned by hand: what the caller sees of frames,
// heartbeats, silence and a callback that ends the link under its own feet.
#include "net/FrameLink.h"
#include "ManualScheduler.h"
#include "MemoryPipe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qtt::net::test {
namespace {

class FrameLinkTest : public ::testing::Test {
protected:
    FrameLinkTest() {
        for (int side = 0; side < 2; ++side) {
            links[side] =
                std::make_unique<FrameLink>(side == 0 ? pipe.TakeFirst() : pipe.TakeSecond(),
                                            FrameReader(kMaxMessage), clocks[side]);
            links[side]->OnMessage = [this, side](std::string_view message) {
                received[side].emplace_back(message);
            };
            links[side]->OnClosed = [this, side](const std::string& why) {
                closedWhy[side].push_back(why);
            };
        }
    }

    // Both clocks on by `ms` in steps of a second, with the line carrying what was sent.
    void Run(int ms) {
        for (int step = 0; step < ms; step += 1000) {
            clocks[0].Advance(1000);
            clocks[1].Advance(1000);
            pipe.Pump();
        }
    }

    MemoryPipe pipe;
    ManualScheduler clocks[2];
    std::unique_ptr<FrameLink> links[2];
    std::vector<std::string> received[2];
    std::vector<std::string> closedWhy[2];
};

TEST_F(FrameLinkTest, MessagesArriveWholeAndInOrderWithHeartbeatsUnseen) {
    const std::string largest(kMaxMessage, 'x');
    links[0]->Send("first");
    links[0]->Send(""); // looks like a heartbeat, and arrives as nothing
    links[0]->Send(largest);
    links[1]->Send("back");
    Run(20000); // heartbeats go both ways all along and keep the link up
    links[0]->Send("last");
    pipe.Pump();
    EXPECT_EQ(received[1], (std::vector<std::string>{"first", largest, "last"}));
    EXPECT_EQ(received[0], std::vector<std::string>{"back"});
    EXPECT_TRUE(closedWhy[0].empty());
    EXPECT_TRUE(closedWhy[1].empty());
}

TEST_F(FrameLinkTest, MessageSplitAcrossReadsIsDeliveredOnce) {
    const std::string frame = Frame("split");
    pipe.Inject(0, frame.substr(0, 2));
    pipe.Pump();
    pipe.Inject(0, frame.substr(2, 5));
    pipe.Pump();
    EXPECT_TRUE(received[1].empty());
    pipe.Inject(0, frame.substr(7) + Frame("next"));
    pipe.Pump();
    EXPECT_EQ(received[1], (std::vector<std::string>{"split", "next"}));
}

TEST_F(FrameLinkTest, SideSilentForFifteenSecondsIsGone) {
    pipe.Cut(0); // a pulled cable: nothing of the first side arrives any more
    Run(14000);
    EXPECT_TRUE(closedWhy[1].empty());
    Run(1000);
    EXPECT_EQ(closedWhy[1], std::vector<std::string>{"the other seat is gone"});
    EXPECT_TRUE(pipe.Closed(1));
}

// Packets lost for 5 s while the links stay up: TCP's retransmissions, each waiting twice as long
// as the one before, bring the first bytes after the outage as late as twice its length plus a
// heartbeat. The link rides that out.
TEST_F(FrameLinkTest, FiveSecondOutageIsNoDrop) {
    Run(1000);
    pipe.Hold(0, true);
    pipe.Hold(1, true);
    Run(12000); // 2 x 5 s, and the heartbeat the outage swallowed
    pipe.Hold(0, false);
    pipe.Hold(1, false);
    pipe.Pump();
    links[0]->Send("after the outage");
    Run(2000);
    EXPECT_TRUE(closedWhy[0].empty());
    EXPECT_TRUE(closedWhy[1].empty());
    EXPECT_EQ(received[1], std::vector<std::string>{"after the outage"});
}

// What a side may send to a link that limits it: a burst, then the rate; past it the link
// breaks, as it does for a side that reads nothing of what it is sent.
TEST_F(FrameLinkTest, LinkBreaksPastItsBudgetOrItsQueue) {
    links[1]->LimitIncoming(1000, 4000);
    const std::string hundred(96, 'p'); // a frame of 100 bytes
    for (int i = 0; i < 40; ++i) links[0]->Send(hundred);
    pipe.Pump(); // the burst
    for (int second = 0; second < 5; ++second) {
        for (int i = 0; i < 10; ++i) links[0]->Send(hundred);
        Run(1000); // the rate
    }
    EXPECT_TRUE(closedWhy[1].empty());
    EXPECT_EQ(received[1].size(), 90u);
    for (int i = 0; i < 20; ++i) links[0]->Send(hundred);
    pipe.Pump();
    EXPECT_EQ(closedWhy[1],
              std::vector<std::string>{"the other seat sent more than a player does"});

    // The first side's messages stay in flight, as to a guest that never reads.
    MemoryPipe other;
    ManualScheduler clock;
    FrameLink link(other.TakeFirst(), FrameReader(kMaxMessage), clock);
    std::vector<std::string> why;
    link.OnClosed = [&](const std::string& reason) { why.push_back(reason); };
    other.Hold(0, true);
    const std::string step(1000, 's');
    for (std::size_t sent = 0; sent <= kMostUnsent; sent += step.size()) link.Send(step);
    EXPECT_TRUE(why.empty()); // not from inside Send
    other.Pump();
    EXPECT_EQ(why, std::vector<std::string>{"the other seat reads nothing of what is sent"});
}

TEST_F(FrameLinkTest, HeartbeatFollowsTwoSecondsOfTheSidesOwnSilence) {
    const std::size_t heartbeat = Frame({}).size();
    links[0]->Send("x");
    const std::size_t afterMessage = pipe.Written(0);
    clocks[0].Advance(1999);
    EXPECT_EQ(pipe.Written(0), afterMessage);
    clocks[0].Advance(1);
    EXPECT_EQ(pipe.Written(0), afterMessage + heartbeat);
    clocks[0].Advance(1000);
    links[0]->Send("y"); // at 3 s: the next heartbeat is due at 5 s, not 4 s
    const std::size_t afterSecond = pipe.Written(0);
    clocks[0].Advance(1999);
    EXPECT_EQ(pipe.Written(0), afterSecond);
    clocks[0].Advance(1);
    EXPECT_EQ(pipe.Written(0), afterSecond + heartbeat);
}

TEST_F(FrameLinkTest, OversizedFrameClosesTheReceivingSideWithAReason) {
    pipe.Inject(0, Frame(std::string(kMaxMessage + 1, 'x')));
    pipe.Pump();
    ASSERT_EQ(closedWhy[1].size(), 1u);
    EXPECT_NE(closedWhy[1][0].find("65537 bytes"), std::string::npos) << closedWhy[1][0];
    EXPECT_TRUE(received[1].empty());
    EXPECT_TRUE(pipe.Closed(1));
}

TEST_F(FrameLinkTest, OversizedSendBreaksTheLinkFromTheEventLoop) {
    links[0]->Send(std::string(kMaxMessage + 1, 'x'));
    EXPECT_TRUE(closedWhy[0].empty()); // not from inside Send
    pipe.Pump();
    EXPECT_EQ(closedWhy[0],
              std::vector<std::string>{"a message larger than 64 KiB cannot be sent"});
    EXPECT_TRUE(received[1].empty());
    links[0]->Send("after");
    pipe.Pump();
    EXPECT_TRUE(received[1].empty());
}

TEST_F(FrameLinkTest, HandlerThatDestroysTheLinkStopsDelivery) {
    links[1]->OnMessage = [this](std::string_view message) {
        received[1].emplace_back(message);
        links[1].reset();
    };
    pipe.Inject(0, Frame("one") + Frame("two") + Frame("three"));
    pipe.Pump();
    EXPECT_EQ(received[1], std::vector<std::string>{"one"});
    EXPECT_TRUE(pipe.Closed(1));
    Run(10000); // its planned heartbeats and checks find it gone
}

TEST_F(FrameLinkTest, HandlerThatClosesTheLinkGetsNoMoreMessagesAndNoOnClosed) {
    links[1]->OnMessage = [this](std::string_view message) {
        received[1].emplace_back(message);
        links[1]->Close();
    };
    pipe.Inject(0, Frame("one") + Frame("two"));
    pipe.Pump();
    Run(10000);
    EXPECT_EQ(received[1], std::vector<std::string>{"one"});
    EXPECT_TRUE(closedWhy[1].empty());
}

TEST_F(FrameLinkTest, OtherSideHangingUpIsReportedOnce) {
    pipe.Hangup(1);
    Run(10000);
    EXPECT_EQ(closedWhy[1], std::vector<std::string>{"the other seat left"});
}

TEST_F(FrameLinkTest, HandlerWaitingInANestedLoopSeesLaterMessagesInOrder) {
    // The game's handlers may wait and handle events meanwhile, as its blocking waits do: what
    // arrives during the wait is handled then, each message once, in order.
    std::vector<std::string> seen;
    links[1]->OnMessage = [&](std::string_view message) {
        seen.emplace_back(message);
        if (message == "one") {
            pipe.Pump(); // the wait
            seen.emplace_back("one done");
        }
    };
    pipe.Inject(0, Frame("one"));
    pipe.Inject(0, Frame("two") + Frame("three"));
    pipe.Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three", "one done"}));
}

TEST_F(FrameLinkTest, WhatCameWithTheHandshakeWaitsForTheCaller) {
    MemoryPipe other;
    FrameReader reader(kMaxMessage);
    reader.Feed(Frame("early") + Frame("bird"));
    ManualScheduler clock;
    FrameLink link(other.TakeFirst(), std::move(reader), clock);
    std::vector<std::string> got;
    link.OnMessage = [&](std::string_view message) { got.emplace_back(message); };
    EXPECT_TRUE(got.empty());
    other.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"early", "bird"}));
}

} // namespace
} // namespace qtt::net::test
