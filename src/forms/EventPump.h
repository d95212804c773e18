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
};

EventPump& ThePump();
void InstallPump(EventPump* pump); // nullptr restores the real pump

// Runs an action once the current handler has returned, from whatever event loop is current.
void Defer(std::function<void()> action);

} // namespace qtt
