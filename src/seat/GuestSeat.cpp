// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/GuestSeat.h"
#include "words/Words.h"

#include "forms/EventPump.h"
#include "forms/MessageBox.h"
#include "net/Address.h"
#include "net/Scheduler.h"
#include "seat/GuestMirror.h"
#include "seat/JoinWindow.h"
#include "seat/Playout.h"
#include "seat/Wire.h"

namespace qtt::seat {
namespace {

// A dropped link is tried again this often, by what the first join proved, until the player
// leaves or the host turns the return away for good.
constexpr int kRejoinMs = 2000;

Phrase Why(JoinFailure failure, const std::string& where) {
    switch (failure) {
    case JoinFailure::Unreachable:
        //~ shown-in status
        //~ longest-part [fd77:1234:5678:9abc::2]:47811
        return {GAME_TEXT("FormJoin", "No game answered at %1."), {where}};
    case JoinFailure::WrongCode:
        //~ shown-in status
        return {GAME_TEXT("FormJoin", "That is not the code of this game.")};
    case JoinFailure::Busy:
        //~ shown-in status
        return {GAME_TEXT("FormJoin", "The host is busy. Try again in a moment.")};
    case JoinFailure::Paused:
        //~ shown-in status
        return {GAME_TEXT(
            "FormJoin", "The host waits a few seconds after a wrong code. Try again in a moment.")};
    case JoinFailure::Taken:
        //~ shown-in status
        return {GAME_TEXT("FormJoin", "Another guest is already playing this game.")};
    case JoinFailure::OtherGame:
        //~ shown-in status
        return {GAME_TEXT("FormJoin", "The host plays another version of the game.")};
    case JoinFailure::NotTheHost:
        //~ shown-in status
        //~ longest-part [fd77:1234:5678:9abc::2]:47811
        return {GAME_TEXT("FormJoin",
                          "The computer at %1 is not your host. Joining again has stopped."),
                {where}};
    case JoinFailure::SeatGone:
        //~ shown-in status
        return {GAME_TEXT("FormJoin",
                          "The host no longer keeps your seat. Ask for the code to join again.")};
    case JoinFailure::CodeSpent:
        //~ shown-in status
        return {GAME_TEXT("FormJoin",
                          "This code has been tried five times. Ask the host for the code again.")};
    case JoinFailure::Broken: break;
    }
    //~ shown-in status
    return {GAME_TEXT("FormJoin", "The connection failed.")};
}

// After a failure: where the player goes on typing, and whether a seated guest knocks again.
struct Handling {
    bool retypeCode; // else the address
    bool knockAgain;
};

Handling HandlingOf(JoinFailure failure) {
    switch (failure) {
    // the code will not seat this guest: the player may type another
    case JoinFailure::WrongCode:
    case JoinFailure::Taken:
    case JoinFailure::SeatGone:
    case JoinFailure::CodeSpent: return {.retypeCode = true, .knockAgain = false};
    // the code may be right, the door only shut a moment
    case JoinFailure::Busy:
    case JoinFailure::Paused: return {.retypeCode = true, .knockAgain = true};
    // not this game there: the address is where to look
    case JoinFailure::OtherGame:
    case JoinFailure::NotTheHost: return {.retypeCode = false, .knockAgain = false};
    // the line: the address, or a later knock
    case JoinFailure::Unreachable:
    case JoinFailure::Broken: break;
    }
    return {.retypeCode = false, .knockAgain = true};
}

// Lets the player type the code with spaces or dashes: "012 345" and "012-345" both give "012345".
// It stays a string, so leading zeros survive and the length can be checked.
std::string Digits(const std::string& typed) {
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

} // namespace

struct GuestSeat::Impl {
    Impl(const SharedWindows& shared, const Network& network, std::function<void(bool)> music,
         std::function<void()> done, net::Scheduler& clock)
        : clock(clock), finder(network.FindGames()), knock(network.MakeKnock(shared.Fingerprint())),
          mirror(shared, GuestMirror::Seat{.send = [this](const Input& in) { Send(in); },
                                           .leave = [this] { Leave(); },
                                           .music = music}),
          music(std::move(music)), done(std::move(done)) {}

    net::Scheduler& clock;
    JoinWindow window;
    std::unique_ptr<Finder> finder;
    std::unique_ptr<Knock> knock;
    GuestMirror mirror;
    std::function<void(bool)> music;
    std::function<void()> done;
    std::unique_ptr<net::Link> link;
    std::unique_ptr<BoxAnsweredLater> farewell;
    net::Address where;
    std::string code;
    bool seated = false; // once in, a dropped link is joined again
    Playout playout{clock, [this](const Message& m) { Show(m); }};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void Send(const Input& input) {
        if (link) {
            link->Send(Encode(Message{.kind = Message::Kind::Inputs, .inputs = {input}}));
            return;
        }
        // The board still shows the last picture: the player is told the move went nowhere.
        if (!seated) return;
        //~ shown-in status
        window.status.SetCaption(GAME_TEXT(
            "FormJoin", "The connection was lost, and your move was not sent. Joining again..."));
        window.Show();
    }

    void ListFound() { window.ShowFound(finder->Games()); }

    // Checks the address first, then the code, and puts the focus on the field that needs work.
    // The address and code that pass are kept in where and code, which rejoining uses instead of
    // reading the fields again.
    void Join() {
        const auto address = net::ParseAddress(window.address.Text());
        if (!address) {
            //~ shown-in status
            window.status.SetCaption(GAME_TEXT("FormJoin", "Type the host's address."));
            window.address.SetFocus();
            return;
        }
        code = Digits(window.code.Text());
        if (code.size() != 6) {
            //~ shown-in status
            window.status.SetCaption(GAME_TEXT("FormJoin", "The join code has six digits."));
            window.code.SetFocus();
            return;
        }
        where = *address;
        //~ shown-in status
        //~ longest-part [fd77:1234:5678:9abc::2]:47811
        window.status.SetCaption(Phrase{GAME_TEXT("FormJoin", "Joining %1..."), {Where()}});
        // Stays off while the knock is out, so that a second click cannot start another; Failed
        // turns it on again.
        window.join.SetEnabled(false);
        knock->Join(where, code);
    }

    std::string Where() const { return net::FormatAddress(where, net::UsualPort::Written); }

    void Joined(std::unique_ptr<net::Link> joined) {
        link = std::move(joined);
        seated = true;
        playout.Clear();
        code.clear(); // a return goes by what this join proved
        link->OnMessage = [this](std::string_view bytes) { Heard(bytes); };
        link->OnClosed = [this](const std::string&) { Dropped(); };
        window.FinishUnload();
    }

    void Failed(JoinFailure failure) {
        const Handling handling = HandlingOf(failure);
        if (seated && handling.knockAgain) { // still in the game: knock until the host answers
            RejoinLater();
            return;
        }
        if (seated) { // the way back is shut: the old board is no game any more
            seated = false;
            mirror.Clear();
            window.Show();
        }
        window.status.SetCaption(Why(failure, Where()));
        window.join.SetEnabled(true);
        (handling.retypeCode ? window.code : window.address).SetFocus();
    }

    void Heard(std::string_view bytes) {
        auto message = Decode(bytes);
        if (!message || message->kind == Message::Kind::Inputs ||
            message->kind == Message::Kind::Leaving) {
            Distrust();
            return;
        }
        playout.Take(std::move(*message));
    }

    void Show(const Message& message) {
        if (!mirror.Apply(message)) {
            Distrust();
            return;
        }
        if (message.kind == Message::Kind::Farewell) Ended(message.farewell);
    }

    // No host of this game: trust nothing more from it. Dropping hangs up.
    void Distrust() { Dropped(); }

    // The host's windows stay as they were while the join window says what is going on.
    void Dropped() {
        playout.Clear();
        HangUpAndLetGo(link);
        if (!seated || farewell) return;
        if (music) music(false);
        //~ shown-in status
        window.status.SetCaption(
            GAME_TEXT("FormJoin", "The connection was lost. Joining again..."));
        window.join.SetEnabled(false);
        window.Show();
        RejoinLater();
    }

    void RejoinLater() {
        clock.After(kRejoinMs, [this, alive = std::weak_ptr<bool>(alive)] {
            if (!alive.expired() && seated && !link && !farewell) knock->Rejoin(where);
        });
    }

    // The host's game is over, or the host sent this seat away: the player is told, and its
    // windows close with the box.
    void Ended(Farewell why) {
        seated = false;
        HangUpAndLetGo(link);
        if (music) music(false);
        playout.Clear();
        mirror.Clear();
        const Phrase text = why == Farewell::HostQuit
                                ? Phrase{GAME_TEXT("MsgBox", "The host has ended the game.")}
                                : Phrase{GAME_TEXT("MsgBox", "The host has sent you away.")};
        farewell = std::make_unique<BoxAnsweredLater>(text, kInformation, Phrase{},
                                                      [this] { Defer(done); });
    }

    void Leave() {
        seated = false;
        if (link) {
            link->Send(Encode(Message{.kind = Message::Kind::Leaving}));
            link->Close();
        }
        if (music) music(false);
        // The host's windows go with the seat; none of them may hold the program open.
        playout.Clear();
        mirror.Clear();
        window.FinishUnload();
        Defer(done);
    }
};

GuestSeat::GuestSeat(const SharedWindows& shared, const Network& network,
                     std::function<void(bool)> music, std::function<void()> done,
                     net::Scheduler* clock)
    : impl_(std::make_unique<Impl>(shared, network, std::move(music), std::move(done),
                                   clock != nullptr ? *clock : net::EventLoopScheduler())) {
    Impl& s = *impl_;
    s.finder->OnChanged = [&s] { s.ListFound(); };
    s.knock->OnJoined = [&s](std::unique_ptr<net::Link> link) { s.Joined(std::move(link)); };
    s.knock->OnFailed = [&s](JoinFailure failure) { s.Failed(failure); };
    s.window.join.Click = [&s] { s.Join(); };
    s.window.cancel.Click = [&s] { s.Leave(); };
    s.window.OnUnload = [&s] { s.Leave(); };
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
GuestSeat::~GuestSeat() = default;

JoinWindow& GuestSeat::Window() { return impl_->window; }

void GuestSeat::Start(const std::string& address) {
    Impl& s = *impl_;
    s.window.EnsureLoaded();
    CentreForm(s.window);
    // The finder may already have games from before OnChanged was set, so the list is filled once
    // by hand.
    s.ListFound();
    if (!address.empty()) {
        s.window.address.SetText(address);
        s.window.code.SetFocus();
    }
    s.window.Show();
}

} // namespace qtt::seat
