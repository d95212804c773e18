// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Inside the library only: the one header that names Avahi's types.
#include <avahi-client/client.h>
#include <avahi-common/watch.h>
#include <avahi-glib/glib-watch.h>

#include <functional>

namespace qtt::discovery {

// A client of the Avahi daemon on the system bus, run by GLib's default main context: on the
// main thread that is the one Qt's event loop and all its nested loops run (unless Qt is told to
// go without GLib, QT_NO_GLIB, when the daemon is never heard). Without a system bus it stays
// idle; without the daemon it waits for it; when the daemon goes it waits for the next one.
class DaemonLink {
public:
    // Told every state the client enters, with the client (which may not be Client() yet):
    // S_RUNNING when services can be browsed and published, S_REGISTERING or S_COLLISION while
    // the daemon renames the computer (published entries must be reset), FAILURE when the daemon
    // went away (every object made with the client must be freed then, in the call).
    using StateChanged = std::function<void(AvahiClient*, AvahiClientState)>;

    explicit DaemonLink(StateChanged changed);
    ~DaemonLink();
    DaemonLink(const DaemonLink&) = delete;
    DaemonLink& operator=(const DaemonLink&) = delete;

    // Connects; the owner calls it once it is ready to be told of states.
    void Start();

private:
    static void OnClientState(AvahiClient* client, AvahiClientState state, void* self);
    static void OnReconnect(AvahiTimeout* timeout, void* self);
    void Connect();

    StateChanged changed_;
    AvahiGLibPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiTimeout* reconnect_ = nullptr;
};

} // namespace qtt::discovery
