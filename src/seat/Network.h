// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Address.h"
#include "net/Link.h"

namespace qtt::seat {

// The network as the seats use it. Its libraries (TLS, the key exchange, the local network's
// directory) come in a module loaded only when a player hosts or joins, so the game played at
// one computer starts and runs without them.

// The host's door: guests that prove the join code come in through it, one at a time in the
// seat; a seated guest whose link dropped comes back through it without the code.
class Door {
public:
    virtual ~Door() = default;
    virtual bool Listen(std::uint16_t port) = 0;
    virtual std::uint16_t Port() const = 0;
    virtual std::string Code() const = 0;
    virtual void RenewCode() = 0;
    virtual std::vector<std::string> Addresses() const = 0;
    // The seated guest's link is gone; with `forget` it left or was sent away, and cannot come
    // back without the code.
    virtual void Vacate(bool forget) = 0;
    // A guest sat down, or the seated one came back on a new link.
    std::function<void(std::unique_ptr<net::Link>)> OnSeated;
    std::function<void(const std::string& code)> OnNewCode;
    std::function<void(const std::string& peer)> OnWrongCode;
    // Someone with the code was refused: the seat is taken.
    std::function<void(const std::string& peer)> OnTurnedAway;
};

enum class JoinFailure : std::uint8_t {
    Unreachable,
    WrongCode,
    Busy,
    OtherGame,
    Broken,
    Paused,     // a wrong code came from this computer a moment ago
    Taken,      // another guest is playing
    NotTheHost, // on a return, another computer answers at the address
    SeatGone,   // on a return, the host keeps no seat for this guest
    CodeSpent,  // this code was tried five times
};

// The guest's knock at a host's door.
class Knock {
public:
    virtual ~Knock() = default;
    virtual void Join(const net::Address& where, const std::string& code) = 0;
    // Back to the host last joined, by what that join proved.
    virtual void Rejoin(const net::Address& where) = 0;
    virtual void Cancel() = 0;
    std::function<void(std::unique_ptr<net::Link>)> OnJoined;
    std::function<void(JoinFailure)> OnFailed;
};

struct FoundGame {
    std::string name;    // as a player may read it: one line, no marks that turn the text
    std::string address; // where the local network's directory found it, as the guest types it
    int version = 0;     // the seat's protocol the host announces; 0 when it announces none
};

// Games found on the local network, as they come and go.
class Finder {
public:
    virtual ~Finder() = default;
    virtual std::vector<FoundGame> Games() const = 0;
    std::function<void()> OnChanged;
};

// A game told to the local network while it stands.
class Announcement {
public:
    virtual ~Announcement() = default;
};

struct Network {
    virtual ~Network() = default;
    // `game` is what both seats must have alike (SharedWindows::Fingerprint).
    virtual std::unique_ptr<Door> OpenDoor(const std::string& game) const = 0;
    virtual std::unique_ptr<Knock> MakeKnock(const std::string& game) const = 0;
    virtual std::unique_ptr<Finder> FindGames() const = 0;
    virtual std::unique_ptr<Announcement> Announce(const std::string& name, std::uint16_t port,
                                                   int version) const = 0;
};

// Hangs up `link`, which may be inside one of its own callbacks, and destroys it once that
// callback is over; nothing when there is no link.
void HangUpAndLetGo(std::unique_ptr<net::Link>& link);

// The network module beside the program, loaded on first use; nullptr with the reason when it
// cannot be.
const Network* NetworkInModule(std::string& error);

// What the module offers, found by the name "qtt_network_module".
inline constexpr int kNetworkModuleVersion = 2;
struct NetworkModuleApi {
    int version;
    const Network* network;
};

} // namespace qtt::seat
