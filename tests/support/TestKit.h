// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs the game's real windows on virtual time: each time nothing is due, the clock advances by
// one step, so a two-second round reset costs microseconds and every frame can be asserted.
#include <QPoint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/Clock.h"
#include "forms/Controls.h"
#include "forms/EventPump.h"
#include "forms/Form.h"
#include "forms/MessageBox.h"

namespace qtt::test {

class VirtualClock final : public Clock {
public:
    std::int64_t Steps() const override { return steps_; }
    int MsUntil(std::int64_t step) const override {
        return step <= steps_ ? 0 : static_cast<int>((step - steps_) * kStepMs);
    }
    void Advance() { ++steps_; }

private:
    std::int64_t steps_ = 0;
};

struct Box {
    std::string text;
    int style;
    std::string title;
};

// Input scripted at virtual times, run from inside whatever is waiting when its time comes.
class VirtualPump final : public EventPump {
public:
    explicit VirtualPump(VirtualClock& clock) : clock_(clock) {}
    void Pump(std::int64_t untilStep) override;
    void At(std::int64_t step, std::function<void()> action);
    bool RunDue();
    // Called after every event the pump runs, and after every clock step.
    std::function<void()> observer;

private:
    VirtualClock& clock_;
    std::multimap<std::int64_t, std::function<void()>> actions_;
};

class TestKit : public MessagePresenter {
public:
    TestKit();
    ~TestKit() override;

    void Present(const std::string& text, int style, const std::string& title) override;

    double Now() const;                                    // virtual seconds since the kit began
    void At(double seconds, std::function<void()> action); // at a virtual time
    // As the main event loop would. A handler's own waits run to their end first, so whatever
    // must be seen in the middle of a sequence is checked by an action scheduled with At.
    void RunUntil(double seconds);
    void RunFor(double seconds) { RunUntil(Now() + seconds); }
    void Settle(); // run what is due without advancing time

    // Records a value every clock step from now on, with its time.
    void Watch(std::function<std::string()> read);
    struct Sample {
        double time;
        std::string value;
    };
    const std::vector<Sample>& Samples() const { return samples_; }

    std::vector<Box> boxes;
    VirtualClock clock;
    VirtualPump pump{clock};

private:
    std::int64_t start_;
    std::function<std::string()> watch_;
    std::vector<Sample> samples_;
};

// The user's actions, as real mouse and key events on the controls.
void Click(const Control& control);
void MoveMouseOver(const Control& control);
void PressKey(const Control& control, char key);
void PressEnter(const Control& control);
// The close box of a window's caption bar.
void CloseWindow(const Form& form);

} // namespace qtt::test
