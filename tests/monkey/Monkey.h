// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A random player on virtual time: clicks, key presses and mouse moves on whatever a person could
// reach at that moment, arriving at random times, so that many of them land inside the waits of
// sequences already under way. The game's state is checked after every event.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "EventLog.h"

namespace qtt {
class App;
}

namespace qtt::test {

class TestKit;

class Monkey {
public:
    enum class Drawing : std::uint8_t { Painted, Skipped };
    // Takes over the kit's observer and the attacks' random draws until destroyed. Skipping the
    // drawing of the windows makes a run about ten times faster.
    Monkey(App& app, TestKit& kit, std::uint64_t seed, Drawing drawing = Drawing::Skipped);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays `events` inputs, then lets every sequence end. Stops early at the first fault.
    void Run(int events);
    // After `events` inputs, clicks Exit or the main window's close box at a random moment; the
    // program ends there, so this returns only when it did not.
    void RunThenQuit(int events);

    bool Failed() const { return !failure_.empty(); }
    // The seed, the fault and the last events.
    std::string Report() const;
    int Events() const { return events_; }
    // Inputs that arrived while a handler was under way: inside its waits.
    int NestedEvents() const { return nested_; }
    double VirtualSeconds() const;
    // How many times each kind of input was made.
    const std::map<std::string, int>& Counts() const { return counts_; }
    // How many times each status text appeared.
    const std::map<std::string, int>& Statuses() const { return statuses_; }

    struct Choice;

private:
    class NoPainting;

    void PlayBursts(int events);
    void ScheduleBurst();
    void Schedule(double delay, const Choice& forced);
    void ScheduleInput(double delay);
    void RunInput(const Choice* forced);
    void Observe();
    void Check(const std::string& problem);
    void Fail(const std::string& problem);
    [[noreturn]] void Hang(const std::string& what);
    std::string Situation() const;
    std::string Under() const;

    App& app_;
    TestKit& kit_;
    std::uint64_t seed_;
    std::mt19937_64 rng_;
    EventLog log_;
    std::map<std::string, int> counts_;
    std::map<std::string, int> statuses_;
    std::string status_;
    std::string failure_;
    int budget_ = 0;
    int events_ = 0;
    int nested_ = 0;
    int pending_ = 0;         // inputs scheduled and not yet made
    int depth_ = 0;           // inputs on the stack: each one's handler is still running
    double lastInput_ = 0;    // virtual seconds
    int stopsWhileStuck_ = 0; // Stops sent to a handler that stayed on the stack
    bool quitting_ = false;
    double start_ = 0;
    std::unique_ptr<NoPainting> noPainting_;
};

} // namespace qtt::test
