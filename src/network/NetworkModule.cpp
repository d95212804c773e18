// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The network module: TLS, the join code's key exchange and the local network's directory, for a
// game that hosts or joins. The game loads it only then (seat/NetworkLoader.cpp).
#include <cstdlib>

#include "discovery/Advertiser.h"
#include "discovery/Browser.h"
#include "net/Address.h"
#include "net/SeatConnector.h"
#include "net/SeatListener.h"
#include "seat/Network.h"

#include <functional>
#include <utility>

namespace qtt::network {
namespace {

// Calls the seat's handler, read when the event comes, so that one set later is heard.
template <class... Args> auto Relay(const std::function<void(Args...)>& to) {
    // The lambda holds a reference to the handler member itself, not a copy of what it contains,
    // so that member must outlive the lambda and stay at its address.
    return [&to](Args... args) {
        // Forwarding lets a move-only argument through: the std::unique_ptr<Link> of OnSeated is
        // moved on to the handler. With no handler set the event is dropped, and the link is
        // destroyed with the arguments.
        if (to) to(std::forward<Args>(args)...);
    };
}

// The handlers belong to the seat::Door base, which is built before listener_ and destroyed after
// it, so the references that the relays keep stay good for the listener's whole life.
class ListenerDoor final : public seat::Door {
public:
    explicit ListenerDoor(const std::string& game) : listener_(net::GameIdentity{game}) {
        listener_.OnSeated = Relay(OnSeated);
        listener_.OnNewCode = Relay(OnNewCode);
        listener_.OnWrongCode = Relay(OnWrongCode);
        listener_.OnTurnedAway = Relay(OnTurnedAway);
    }
    bool Listen(std::uint16_t port) override { return listener_.Listen(port); }
    std::uint16_t Port() const override { return listener_.Port(); }
    std::string Code() const override { return listener_.Code(); }
    void RenewCode() override { listener_.RenewCode(); }
    std::vector<std::string> Addresses() const override { return listener_.Addresses(); }
    void Vacate(bool forget) override { listener_.Vacate(forget); }

private:
    net::SeatListener listener_;
};

// Maps by name instead of casting the number, so the two enums need not list their values in the
// same order. There is no default case, which lets a compiler warn when a new net::JoinFailure has
// no line here.
seat::JoinFailure Failure(net::JoinFailure failure) {
    switch (failure) {
    case net::JoinFailure::Unreachable: return seat::JoinFailure::Unreachable;
    case net::JoinFailure::WrongCode: return seat::JoinFailure::WrongCode;
    case net::JoinFailure::Busy: return seat::JoinFailure::Busy;
    case net::JoinFailure::OtherGame: return seat::JoinFailure::OtherGame;
    case net::JoinFailure::Broken: return seat::JoinFailure::Broken;
    case net::JoinFailure::Paused: return seat::JoinFailure::Paused;
    case net::JoinFailure::Taken: return seat::JoinFailure::Taken;
    case net::JoinFailure::NotTheHost: return seat::JoinFailure::NotTheHost;
    case net::JoinFailure::SeatGone: return seat::JoinFailure::SeatGone;
    case net::JoinFailure::CodeSpent: return seat::JoinFailure::CodeSpent;
    }
    std::abort(); // not a JoinFailure at all
}

class ConnectorKnock final : public seat::Knock {
public:
    explicit ConnectorKnock(const std::string& game) : connector_(net::GameIdentity{game}) {
        connector_.OnJoined = Relay(OnJoined);
        // Relay does not fit here: the failure has to change type, and the text that comes with it
        // is not passed on.
        connector_.OnFailed = [this](net::JoinFailure failure, const std::string&) {
            if (OnFailed) OnFailed(Failure(failure));
        };
    }
    void Join(const net::Address& where, const std::string& code) override {
        connector_.Join(where, code);
    }
    void Rejoin(const net::Address& where) override { connector_.Rejoin(where); }
    void Cancel() override { connector_.Cancel(); }

private:
    net::SeatConnector connector_;
};

class BrowserFinder final : public seat::Finder {
public:
    BrowserFinder() { browser_.OnChanged = Relay(OnChanged); }
    // Builds a new list on each call, with address and port joined into one text by FormatAddress.
    // When the browser has no games the list is empty.
    std::vector<seat::FoundGame> Games() const override {
        std::vector<seat::FoundGame> found;
        for (const discovery::FoundGame& game : browser_.Games())
            found.push_back(
                {game.name, net::FormatAddress({game.address, game.port}), game.version});
        return found;
    }

private:
    discovery::Browser browser_;
};

// Has no methods of its own: the advertiser is created and destroyed with this object, so the
// owner controls it by keeping or dropping the announcement.
class AdvertiserAnnouncement final : public seat::Announcement {
public:
    AdvertiserAnnouncement(const std::string& name, std::uint16_t port, int version)
        : advertiser_(name, port, version) {}

private:
    discovery::Advertiser advertiser_;
};

// Keeps no state, so one const instance serves every caller. Each call makes a separate object
// that the caller owns.
class ModuleNetwork final : public seat::Network {
public:
    std::unique_ptr<seat::Door> OpenDoor(const std::string& game) const override {
        return std::make_unique<ListenerDoor>(game);
    }
    std::unique_ptr<seat::Knock> MakeKnock(const std::string& game) const override {
        return std::make_unique<ConnectorKnock>(game);
    }
    std::unique_ptr<seat::Finder> FindGames() const override {
        return std::make_unique<BrowserFinder>();
    }
    std::unique_ptr<seat::Announcement> Announce(const std::string& name, std::uint16_t port,
                                                 int version) const override {
        return std::make_unique<AdvertiserAnnouncement>(name, port, version);
    }
};

} // namespace
} // namespace qtt::network

// C linkage keeps the symbol's name unmangled, so it can be looked up by that name, and default
// visibility exports it even when the module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) const qtt::seat::NetworkModuleApi*
qtt_network_module() {
    // Both statics are built on the first call, network first because api stores its address.
    // Every call returns the same pointer, which the caller must not free. The module has to stay
    // loaded while anything made through it lives, since the code of those objects is here.
    static const qtt::network::ModuleNetwork network;
    static const qtt::seat::NetworkModuleApi api{qtt::seat::kNetworkModuleVersion, &network};
    return &api;
}
