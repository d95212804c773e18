// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The door under nuisance from another computer (a second address of the loopback): a guest
// with the code still gets in while someone elsewhere holds connections open, stalls or guesses.
#include "SeatKit.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace qtt::net::test {
namespace {

class DoorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.listener.Listen(0)); }

    // A guest with the code, from this computer; it leaves at once so the seat is free again.
    bool GuestGetsIn() {
        JoinResult guest = JoinLoopback(host.listener.Port(), host.listener.Code(), guestClock);
        if (!guest.link) return false;
        guest.link.reset();
        host.seated.clear();
        host.listener.Vacate(true);
        return true;
    }

    // A connection from elsewhere that never says a word, not even TLS.
    std::unique_ptr<QTcpSocket> Bare() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->bind(QHostAddress(QString::fromLatin1(kElsewhere)));
        socket->connectToHost("127.0.0.1", host.listener.Port());
        // Connected, or turned away at once by a door that holds enough from there already.
        WaitFor([&] {
            return socket->state() == QAbstractSocket::ConnectedState ||
                   socket->state() == QAbstractSocket::UnconnectedState;
        });
        return socket;
    }

    // A wrong code from elsewhere.
    void Guess() {
        RawGuest guesser(host.listener.Port(), QSsl::TlsV1_3OrLater, kElsewhere);
        guesser.Join(OtherCode(host.listener.Code()));
    }

    // Forty seconds of the host's clock with `nuisance` at the start of each second, and a
    // guest trying to join in every fourth, just after it: how many of its ten tries got in.
    int JoinsThrough(const std::function<void(int second)>& nuisance) {
        int through = 0;
        for (int second = 0; second < 40; ++second) {
            nuisance(second);
            if (second % 4 == 2 && GuestGetsIn()) ++through;
            host.clock.Advance(1000);
        }
        return through;
    }

    TestHost host;
    ManualScheduler guestClock;
};

TEST_F(DoorTest, EightBareConnectionsFromElsewhereKeepNoGuestOut) {
    std::vector<std::unique_ptr<QTcpSocket>> bare(8);
    for (auto& socket : bare) socket = Bare();
    EXPECT_TRUE(GuestGetsIn());
}

TEST_F(DoorTest, StalledConnectionElsewhereHoldsUpNoGuest) {
    RawGuest staller(host.listener.Port(), QSsl::TlsV1_3OrLater, kElsewhere);
    ASSERT_TRUE(staller.WaitSecured()); // and says nothing
    EXPECT_TRUE(GuestGetsIn());
}

TEST_F(DoorTest, WrongCodeElsewherePausesOnlyTheGuessersPlace) {
    Guess();
    ASSERT_EQ(host.wrongCodes, std::vector<std::string>{kElsewhere});
    EXPECT_TRUE(GuestGetsIn());
}

// The figures the README gives: each nuisance from one other address, kept up all along.
TEST_F(DoorTest, GuestsGetInUnderNuisanceFromElsewhere) {
    std::vector<std::unique_ptr<RawGuest>> stallers;
    const int stalled = JoinsThrough([&](int second) {
        if (second % 10 != 0) return;
        stallers.push_back(
            std::make_unique<RawGuest>(host.listener.Port(), QSsl::TlsV1_3OrLater, kElsewhere));
        stallers.back()->WaitSecured();
    });
    stallers.clear();
    std::vector<std::unique_ptr<QTcpSocket>> bare;
    const int crowded = JoinsThrough([&](int) {
        std::erase_if(bare, [](const auto& socket) {
            return socket->state() != QAbstractSocket::ConnectedState;
        });
        while (bare.size() < 8) bare.push_back(Bare());
    });
    bare.clear();
    const int guessed = JoinsThrough([&](int second) {
        if (second % 2 == 0) Guess();
    });
    std::cout << "joins through of 10: one stalled connection every 10 s " << stalled
              << ", eight bare TCP connections " << crowded << ", a wrong code every 2 s "
              << guessed << " (" << host.wrongCodes.size() << " wrong codes heard, "
              << host.newCodes.size() << " new codes)\n";
    EXPECT_EQ(stalled, 10);
    EXPECT_EQ(crowded, 10);
    EXPECT_EQ(guessed, 10);
}

} // namespace
} // namespace qtt::net::test
