#pragma once
#include <cstdint>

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

} // namespace qtt
