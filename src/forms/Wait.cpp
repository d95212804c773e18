#include "Wait.h"

#include "Clock.h"
#include "EventPump.h"
#include "Form.h"

namespace qtt {

void Wait(double seconds) {
    Clock& clock = TheClock();
    const std::int64_t start = clock.Steps();
    const std::int64_t steps = StepsFor(seconds);
    while (clock.Steps() - start < steps) ThePump().Pump(start + steps);
}

bool DoEvents() {
    ThePump().Pump(TheClock().Steps() + 1);
    return Form::AnyLoaded();
}

} // namespace qtt
