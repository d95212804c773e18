// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "forms/Timer.h"

namespace qtt::test {

// Drives the game on a clock that moves only when nothing is due, and turns test calls into Qt
// input events. TestKit installs its clock, pump and presenter for its own lifetime; code that
// waits calls Pump, which runs one round of due work or else advances one step. The observer runs
// after either, which is how Watch gets its samples. Pump ignores the step it is given, so callers
// loop until their time has come.
void VirtualPump::Pump(std::int64_t) {
    // Timers go before scripted actions, and the clock stands still while either has work, so
    // everything due at one step runs before the next step begins.
    if (TimerQueue::Dispatch() || RunDue()) {
        if (observer) observer();
        return;
    }
    QCoreApplication::processEvents();
    clock_.Advance();
    if (observer) observer();
}

void VirtualPump::At(std::int64_t step, std::function<void()> action) {
    // Actions for the same step run in the order they were added, as a multimap keeps equal keys
    // in insertion order.
    actions_.emplace(step, std::move(action));
}

bool VirtualPump::RunDue() {
    if (actions_.empty() || actions_.begin()->first > clock_.Steps()) return false;
    // The action is taken out of the map before it runs, because it may schedule others or wait,
    // which enters RunDue again; left in place, it would run twice.
    auto action = std::move(actions_.begin()->second);
    actions_.erase(actions_.begin());
    action();
    return true;
}

TestKit::TestKit() {
    InstallClock(&clock);
    InstallPump(&pump);
    InstallPresenter(this);
    start_ = clock.Steps();
    pump.observer = [this] {
        if (!watch_) return;
        const std::string value = watch_();
        // Only changes are stored: readings A, A, B leave two samples, each with the time its
        // value was first seen.
        if (samples_.empty() || samples_.back().value != value) samples_.push_back({Now(), value});
    };
}

TestKit::~TestKit() {
    // The installed pointers refer to this object and its members, so they are withdrawn before
    // those are destroyed.
    InstallClock(nullptr);
    InstallPump(nullptr);
    InstallPresenter(nullptr);
}

void TestKit::Present(const std::string& text, int style, const std::string& title) {
    boxes.push_back({text, style, title});
}

double TestKit::Now() const {
    return static_cast<double>(clock.Steps() - start_) * Clock::kStepMs / 1000.0;
}

void TestKit::At(double seconds, std::function<void()> action) {
    pump.At(start_ + StepsFor(seconds), std::move(action));
}

void TestKit::RunUntil(double seconds) {
    const std::int64_t target = start_ + StepsFor(seconds);
    Settle();
    while (clock.Steps() < target) pump.Pump(target);
    // The last Pump returns right after reaching the target step, so work due exactly then still
    // has to be run here.
    Settle();
}

void TestKit::Settle() {
    // Repeats because a timer or an action can make another one due. An action that keeps
    // scheduling itself for the current step would never let this end.
    while (TimerQueue::Dispatch() || pump.RunDue()) {
    }
    QCoreApplication::processEvents();
}

void TestKit::Watch(std::function<std::string()> read) {
    watch_ = std::move(read);
    samples_.clear();
    // The value at the start is recorded at once, so later samples are changes from it.
    samples_.push_back({Now(), watch_()});
}

namespace {

// Check boxes and option buttons toggle only when the click lands on their indicator.
QPoint ClickPoint(const QWidget* widget) {
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return QPoint(7, widget->height() / 2);
    return widget->rect().center();
}

} // namespace

void Click(const Control& control) {
    QWidget* widget = control.Widget();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
}

void MoveMouseOver(const Control& control) {
    QWidget* widget = control.Widget();
    QTest::mouseMove(widget, widget->rect().center());
    // A synthesised move without a button reaches the widget only through its own event.
    QMouseEvent move(QEvent::MouseMove, QPointF(widget->rect().center()),
                     widget->mapToGlobal(QPointF(widget->rect().center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void PressKey(const Control& control, char key) { QTest::keyClick(control.Widget(), key); }

void PressEnter(const Control& control) { QTest::keyClick(control.Widget(), Qt::Key_Return); }

} // namespace qtt::test

namespace qtt::test {
void CloseWindow(const Form& form) { form.Window()->close(); }
} // namespace qtt::test
