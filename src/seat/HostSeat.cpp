// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/HostSeat.h"
#include "words/Words.h"

#include <QAbstractEventDispatcher>
#include <optional>
#include <unistd.h>
#include <utility>

#include "forms/EventPump.h"
#include "forms/MessageBox.h"
#include "forms/Onlooker.h"
#include "forms/Program.h"
#include "net/Scheduler.h"
#include "seat/GuestInput.h"
#include "seat/HostMirror.h"
#include "seat/HostWindow.h"
#include "seat/Playout.h"
#include "seat/Wire.h"

namespace qtt::seat {
namespace {

// A player clicks and types a few times a second; a guest may send this many inputs in any one
// second, and the rest of that second's are dropped.
constexpr int kInputsPerSecond = 40;

// How long the game may wait, as it ends, for the guest to be told.
constexpr int kLastWordMs = 500;

// How the game is listed on the local network.
std::string GameName() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return "quarn tac toe";
    return std::string("quarn tac toe on ") + host;
}

} // namespace

struct HostSeat::Impl {
    Impl(const SharedWindows& shared, const Network& network, net::Scheduler& clock)
        : network(network), clock(clock), mirror(shared),
          door(network.OpenDoor(shared.Fingerprint())) {}

    const Network& network;
    net::Scheduler& clock;
    HostMirror mirror;
    std::unique_ptr<Door> door;
    std::unique_ptr<Announcement> announcement;
    std::unique_ptr<HostWindow> window;
    std::unique_ptr<net::Link> guest;
    QMetaObject::Connection rest;
    std::optional<std::int64_t> second; // when this second of inputs began
    int inputsThisSecond = 0;
    Gathering gathering{clock, [this](std::string_view changes) {
                            if (guest) guest->Send(changes);
                        }};
    bool answering = false; // the guest's input is being acted on
    // Deferred inputs that outlive the seat check this first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    // A guest sat down, or the seated one came back: the door lets in no one else meanwhile, so
    // a link already here is that guest's own, dead or dying.
    void Seat(std::unique_ptr<net::Link> link) {
        HangUpAndLetGo(guest);
        guest = std::move(link);
        guest->OnMessage = [this](std::string_view bytes) { Heard(bytes); };
        guest->OnClosed = [this](const std::string&) { Unseat(Gone::Dropped); };
        gathering.Drop();
        mirror.SetGathering(true);
        guest->Send(mirror.Snapshot());
        window->ShowGuest(guest->PeerAddress());
    }

    // How a guest left the seat: only one whose line dropped may come back without the code.
    enum class Gone : std::uint8_t { Dropped, Left, SentAway };

    void Unseat(Gone how) {
        gathering.Drop();
        mirror.SetGathering(false);
        HangUpAndLetGo(guest);
        door->Vacate(how != Gone::Dropped);
        switch (how) {
        case Gone::Dropped:
        case Gone::Left: window->ShowGuestLeft(); return;
        case Gone::SentAway: window->ShowGuestSentAway(); return;
        }
    }

    void SendAway() {
        if (!guest) return;
        gathering.SendWaiting();
        guest->Send(
            Encode(Message{.kind = Message::Kind::Farewell, .farewell = Farewell::SentAway}));
        Unseat(Gone::SentAway);
        // The code the guest knows opens the door no more.
        door->RenewCode();
        window->ShowCode(door->Code());
    }

    void TurnedAway() {
        if (guest) window->ShowTurnedAway(guest->PeerAddress());
    }

    // The host's game is over: the guest hears it before the program ends. No event loop is left
    // to send it, so it goes now or not at all.
    void GameOver() {
        if (!guest) return;
        gathering.SendWaiting();
        guest->Send(
            Encode(Message{.kind = Message::Kind::Farewell, .farewell = Farewell::HostQuit}));
        guest->Flush(kLastWordMs);
        guest->Close();
        guest.reset();
    }

    void Flush() {
        if (!guest || !mirror.Pending()) return;
        const bool answer = std::exchange(answering, false);
        gathering.Add(mirror.TakeChanges(gathering.Now(answer)), answer);
    }

    bool WithinRate() {
        const std::int64_t now = clock.NowMs();
        if (!second || now - *second >= 1000) {
            second = now;
            inputsThisSecond = 0;
        }
        return ++inputsThisSecond <= kInputsPerSecond;
    }

    // The control that, clicked at the guest's seat, leaves: the guest's own program says so
    // with a Leaving, but the host never lets it end the host's game.
    bool Leaves(const Input& input) const {
        const Form* form = mirror.Window(input.window);
        const SharedWindows& shared = mirror.Shared();
        if (form == nullptr || form->Name() != shared.leaveWindow) return false;
        // The main window's close box ends the game at the host: from the guest it is leaving.
        if (input.act == Act::Close) return true;
        if (input.act != Act::Click) return false;
        const auto& controls = form->Controls();
        return input.control < controls.size() &&
               controls[input.control]->Name() == shared.leaveControl;
    }

    void Heard(std::string_view bytes) {
        const auto message = Decode(bytes);
        if (!message ||
            (message->kind != Message::Kind::Inputs && message->kind != Message::Kind::Leaving)) {
            return Unseat(Gone::Left); // not a guest of this game: harm nothing, hear no more
        }
        if (message->kind == Message::Kind::Leaving) return Unseat(Gone::Left);
        // Each input is an event of its own, as a click of the host's mouse would be: an attack
        // that waits inside one never holds back the next, nor acts on it before its time.
        for (const Input& input : message->inputs) {
            if (Leaves(input)) return Unseat(Gone::Left);
            if (!WithinRate()) break;
            Defer([this, input, alive = std::weak_ptr<bool>(alive)] {
                if (alive.expired()) return;
                answering = true;
                ActOn(input, mirror);
            });
        }
    }
};

HostSeat::HostSeat(const SharedWindows& shared, const Network& network, net::Scheduler* clock)
    : impl_(std::make_unique<Impl>(shared, network,
                                   clock != nullptr ? *clock : net::EventLoopScheduler())) {
    InstallOnlooker(&impl_->mirror);
}

HostSeat::~HostSeat() {
    InstallTerminator(nullptr);
    QObject::disconnect(impl_->rest);
    InstallOnlooker(nullptr);
    impl_->GameOver();
}

HostWindow* HostSeat::Window() { return impl_->window.get(); }

bool HostSeat::Open(std::uint16_t port) {
    Impl& s = *impl_;
    if (!s.door->Listen(port)) {
        MsgBox(Phrase{GAME_TEXT("MsgBox", "No game can be hosted on port %1: it is taken, or "
                                          "this computer cannot make secure connections."),
                      {std::to_string(port)}},
               kWarning);
        return false;
    }
    s.window = std::make_unique<HostWindow>();
    s.window->ShowCode(s.door->Code());
    s.window->ShowAddresses(s.door->Addresses(), s.door->Port());
    s.window->sendAway.Click = [&s] { s.SendAway(); };
    s.door->OnSeated = [&s](std::unique_ptr<net::Link> link) { s.Seat(std::move(link)); };
    s.door->OnNewCode = [&s](const std::string& code) { s.window->ShowCode(code); };
    s.door->OnWrongCode = [&s](const std::string& peer) { s.window->ShowWrongCode(peer); };
    s.door->OnTurnedAway = [&s](const std::string&) { s.TurnedAway(); };
    // The guest's screen follows whenever the host's loop is about to rest: one message per
    // step of an animation, never one per change.
    s.rest = QObject::connect(QAbstractEventDispatcher::instance(),
                              &QAbstractEventDispatcher::aboutToBlock, [&s] { s.Flush(); });
    s.announcement = s.network.Announce(GameName(), s.door->Port(), kMirrorFormatVersion);
    // The game ends its program from the main window's Unload, without unwinding.
    InstallTerminator([&s] { s.GameOver(); });
    s.window->Show();
    return true;
}

} // namespace qtt::seat
