// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Wait.h"

#include "forms/Clock.h"
#include "forms/EventPump.h"
#include "forms/Form.h"

namespace qtt {

// Lets a handler wait while events go on, by handing the shared pump a deadline in clock steps or
// none.
void Wait(double seconds) {
    Clock& clock = TheClock();
    // Counted from here, time spent in handlers run meanwhile is part of the wait.
    const std::int64_t start = clock.Steps();
    const std::int64_t steps = StepsFor(seconds);
    while (clock.Steps() - start < steps) ThePump().Pump(start + steps);
}

bool DoEvents() {
    ThePump().Pump(TheClock().Steps() + 1);
    return Form::AnyLoaded();
}

bool DoEventsUntilWoken() {
    ThePump().PumpUntilWoken();
    return Form::AnyLoaded();
}

} // namespace qtt
