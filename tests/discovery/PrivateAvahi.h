// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qtt::test {

// Why this machine cannot run a private Avahi daemon (a tool missing, or no user and network
// namespaces for an ordinary user), or nothing when it can.
std::optional<std::string> PrivateAvahiUnavailable();

// A system bus of our own: dbus-daemon with a system-like configuration and a socket in `folder`,
// running once it has said its address. Every client on the machine may own any name on it.
class PrivateSystemBus {
public:
    explicit PrivateSystemBus(const std::string& folder);
    ~PrivateSystemBus();
    PrivateSystemBus(const PrivateSystemBus&) = delete;
    PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

    // Empty when the bus did not start (its log says why).
    const std::string& Address() const { return address_; }
    std::string Log() const;

private:
    std::string folder_;
    pid_t pid_ = -1;
    std::string address_;
};

// avahi-daemon on that bus, in network and mount namespaces of its own: its mDNS goes over a
// loopback of its own, never onto the machine's network, and its runtime folder lies in `folder`.
// Loopback is enough for IPv4 (Avahi takes a loopback interface without the multicast flag), so
// the game and the browser in this process, which reach the daemon over the bus, meet on it.
class PrivateAvahiDaemon {
public:
    PrivateAvahiDaemon(const std::string& folder, const std::string& busAddress);
    ~PrivateAvahiDaemon();
    PrivateAvahiDaemon(const PrivateAvahiDaemon&) = delete;
    PrivateAvahiDaemon& operator=(const PrivateAvahiDaemon&) = delete;

    void Start();
    // Ends the daemon and waits until it has gone.
    void Stop();
    std::string Log() const;

private:
    std::string folder_;
    std::string busAddress_;
    pid_t pid_ = -1;
};

// A service another program announces on the daemon on that bus, as a stranger on the network
// would (avahi-publish-service), for as long as it lives: any name, port and TXT entries.
class StrangersService {
public:
    StrangersService(const std::string& folder, const std::string& busAddress,
                     const std::vector<std::string>& nameTypePortAndTxt);
    ~StrangersService();
    StrangersService(const StrangersService&) = delete;
    StrangersService& operator=(const StrangersService&) = delete;

    std::string Log() const;

private:
    std::string log_;
    pid_t pid_ = -1;
};

} // namespace qtt::test
