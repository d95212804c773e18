// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game with a second seat beside it in the same process: the host's changes go through the
// wire format to a guest's copy of the windows at every step of the virtual clock, as they go at
// every wait of the real event loop.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/Onlooker.h"
#include "seat/GuestInput.h"
#include "seat/GuestMirror.h"
#include "seat/HostMirror.h"
#include "shell/SharedGameWindows.h"
#include "sound/OptionalAssert.h"
#include "support/GameFixture.h"

namespace qtt::test {

// The host's side watches from before the game makes its first window.
struct HostSide {
    HostSide() {
        InstallOnlooker(&host);
        host.SetGathering(true);
    }
    seat::HostMirror host{SharedGameWindows()};
};

class TwoSeats : protected HostSide, public GameTest {
protected:
    TwoSeats() {
        kit.pump.observer = [this, watch = kit.pump.observer] {
            if (watch) watch();
            Sync();
        };
        Sync();
    }
    ~TwoSeats() override {
        kit.pump.observer = nullptr;
        InstallOnlooker(nullptr);
    }

    // The host's gathered changes, over the wire to the guest.
    void Sync() {
        if (!host.Pending()) return;
        const std::string bytes = host.TakeChanges();
        wire += bytes.size();
        const auto message = seat::Decode(bytes);
        ASSERT_HAS_VALUE(message);
        ASSERT_TRUE(guest.Apply(*message));
    }

    // What the guest's player did, acted on by the host as its own mouse would.
    std::vector<seat::Outcome> Deliver() {
        std::vector<seat::Outcome> refusals;
        auto inputs = std::move(sent);
        sent.clear();
        for (const seat::Input& input : inputs) refusals.push_back(seat::ActOn(input, host));
        Sync();
        return refusals;
    }

    // A window as a player reads it: every control's caption, state and value.
    static std::string Picture(const Form* form) {
        if (!form) return "(none)";
        std::ostringstream out;
        out << form->Name() << " '" << form->Caption() << "' " << form->Width() << "x"
            << form->Height() << (form->Loaded() ? " loaded" : "")
            << (form->IsVisible() ? " shown" : "") << "\n";
        for (const Control* c : form->Controls()) {
            out << "  " << c->Name() << (c->Enabled() ? "" : " disabled")
                << (c->Visible() ? "" : " hidden") << " [" << c->AccessibleName() << "|"
                << c->AccessibleDescription() << "]";
            if (const auto* label = dynamic_cast<const Label*>(c))
                out << " '" << label->Caption() << "'";
            if (const auto* option = dynamic_cast<const OptionButton*>(c))
                out << (option->Value() ? " on" : " off");
            if (const auto* box = dynamic_cast<const CheckBox*>(c))
                out << (box->Value() ? " on" : " off");
            out << "\n";
        }
        return out.str();
    }

    void ExpectSameWindows(const seat::GuestMirror& copy) {
        for (std::uint8_t n = 0; n < 5; ++n)
            EXPECT_EQ(Picture(copy.Window(n)), Picture(host.Window(n))) << "window " << int(n);
    }

    std::vector<seat::Input> sent;
    int leaves = 0;
    seat::GuestMirror guest{SharedGameWindows(),
                            {.send = [this](const seat::Input& in) { sent.push_back(in); },
                             .leave = [this] { ++leaves; },
                             .music = nullptr}};
    std::size_t wire = 0;
};

} // namespace qtt::test
