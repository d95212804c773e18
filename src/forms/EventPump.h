// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <functional>

namespace qtt {

// Runs pending user-interface work once. The real pump blocks until something arrives or the
// clock reaches `untilStep` (never spinning); a test pump advances virtual time instead.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void Pump(std::int64_t untilStep) = 0;
    // Runs pending work once, blocking until something arrives or WakePump is called, however
    // many clock steps that takes. A pump without such a block steps the clock once instead.
    virtual void PumpUntilWoken();
};

EventPump& ThePump();
void InstallPump(EventPump* pump); // nullptr restores the real pump

// Ends a PumpUntilWoken under way, or the next one; callable from any thread.
void WakePump();

// Runs an action once the current handler has returned, from whatever event loop is current.
void Defer(std::function<void()> action);

} // namespace qtt
