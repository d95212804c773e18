// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/DaemonLink.h"

#include <avahi-common/timeval.h>
#include <utility>

namespace qtt::discovery {

DaemonLink::DaemonLink(StateChanged changed)
    : changed_(std::move(changed)), poll_(avahi_glib_poll_new(nullptr, G_PRIORITY_DEFAULT)) {}

DaemonLink::~DaemonLink() {
    if (client_ != nullptr) avahi_client_free(client_);
    // Frees the pending reconnection with every other watch and timeout of the poll.
    avahi_glib_poll_free(poll_);
}

void DaemonLink::Start() { Connect(); }

void DaemonLink::Connect() {
    // Without a system bus there is no client, and nothing to wait for: a bus that starts later
    // is a new session. Without the daemon the client waits for it on the bus (NO_FAIL).
    int error = 0;
    client_ = avahi_client_new(avahi_glib_poll_get(poll_), AVAHI_CLIENT_NO_FAIL,
                               &DaemonLink::OnClientState, this, &error);
}

void DaemonLink::OnClientState(AvahiClient* client, AvahiClientState state, void* self) {
    auto* link = static_cast<DaemonLink*>(self);
    link->changed_(client, state);
    if (state != AVAHI_CLIENT_FAILURE || link->reconnect_ != nullptr) return;
    // A failed client stays failed: a new one waits for the next daemon. It is made once Avahi
    // has left this call, which runs inside the old client's own message handling.
    timeval now{};
    const AvahiPoll* poll = avahi_glib_poll_get(link->poll_);
    link->reconnect_ =
        poll->timeout_new(poll, avahi_elapse_time(&now, 0, 0), &DaemonLink::OnReconnect, link);
}

void DaemonLink::OnReconnect(AvahiTimeout* timeout, void* self) {
    auto* link = static_cast<DaemonLink*>(self);
    const AvahiPoll* poll = avahi_glib_poll_get(link->poll_);
    poll->timeout_free(timeout);
    link->reconnect_ = nullptr;
    if (link->client_ != nullptr) avahi_client_free(link->client_);
    link->client_ = nullptr;
    link->Connect();
}

} // namespace qtt::discovery
