// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "discovery/FoundGame.h"

#include <functional>
#include <memory>
#include <vector>

namespace qtt::discovery {

// The games announced on the local network, this computer's own included, kept up to date on the
// main thread's event loop. Without Avahi the list stays empty and nothing is said; when the
// daemon goes the list empties, and fills again when it comes back.
class Browser {
public:
    Browser();
    ~Browser();
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // One entry a game, its name as a player may read it, sorted by that name; the address the
    // daemon resolved for it, IPv4 where it has one; the version it announces.
    const std::vector<FoundGame>& Games() const;

    // A game came or went (or changed its address, port or version). Called from the event loop
    // itself, never from inside Avahi, so it may read Games(), wait, or destroy the browser.
    std::function<void()> OnChanged;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace qtt::discovery
