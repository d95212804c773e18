// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/GuestMirror.h"

#include <algorithm>

#include "forms/FormGeometry.h"
#include "forms/Onlooker.h"
#include "seat/Mirrored.h"

namespace qtt::seat {
namespace {

// A pointer resting over a control tells the host once, then again only this often.
constexpr auto kMouseMoveEvery = std::chrono::milliseconds(100);

// The guest's windows are its own: nobody watches them being built or changed.
class Unwatched {
public:
    // Saves the current onlooker and puts it back on destruction, so these scopes nest. When Apply
    // calls Clear, the inner guard saves null and restores null, and the outer one brings back the
    // onlooker that was there first.
    Unwatched() : onlooker_(TheOnlooker()) { InstallOnlooker(nullptr); }
    ~Unwatched() { InstallOnlooker(onlooker_); }
    Unwatched(const Unwatched&) = delete;
    Unwatched& operator=(const Unwatched&) = delete;

private:
    Onlooker* onlooker_;
};

bool IsFlag(std::int32_t number) { return number == 0 || number == 1; }

bool IsBoxStyle(std::int32_t style) {
    return style == kPlain || style == kWarning || style == kInformation;
}

// A box is a small window of its own, built as its few controls are.
constexpr std::size_t kBoxBuilding = 8;

// Enough to build every window and every box a game can have at once, as a snapshot does.
std::size_t MostBuilding(const SharedWindows& shared) {
    std::size_t most = kMaxOpenBoxes * kBoxBuilding;
    for (const WindowDesign& design : shared.windows) most += design.controls.size();
    return most;
}

} // namespace

GuestMirror::GuestMirror(SharedWindows shared, Seat seat)
    : shared_(std::move(shared)), seat_(std::move(seat)), building_(MostBuilding(shared_)) {
    windows_.resize(shared_.windows.size());
    keeping_.send = [this](const Input& input) { Send(input); };
}

GuestMirror::~GuestMirror() { Clear(); }

void GuestMirror::Clear() {
    const Unwatched quiet;
    boxes_.clear();
    for (auto& window : windows_) {
        if (window) window->FinishUnload();
        window.reset();
    }
    keeping_.values.clear();
    keeping_.descriptions.clear();
    lastMoved_ = nullptr;
}

// Null both for a number past the shared windows and for a window not made yet or already gone.
Form* GuestMirror::Window(std::uint8_t number) const {
    return number < windows_.size() ? windows_[number].get() : nullptr;
}

// Building a window (each of its controls) or a box is work two bytes can ask for, where any
// other change is about as much work as its bytes. So building is paid for by changes: each
// change the host sends pays for one control, saved up to what building everything at once
// costs. A real game builds far less than it changes; a host that builds in a loop runs out,
// and the whole message is refused before any of it is built.
bool GuestMirror::Afford(const Message& message) {
    std::size_t building = 0;
    for (const Change& change : message.changes) {
        if (change.op == Op::Made && change.window < shared_.windows.size())
            building += shared_.windows[change.window].controls.size();
        if (change.op == Op::BoxOpened) building += kBoxBuilding;
    }
    const std::size_t paid = building_ + message.changes.size();
    if (building > paid) return false;
    building_ = std::min(paid - building, MostBuilding(shared_));
    return true;
}

bool GuestMirror::Apply(const Message& message) {
    const Unwatched quiet;
    if (!Afford(message)) return false;
    if (message.kind == Message::Kind::Snapshot) Clear();
    for (const Change& change : message.changes)
        if (!Apply(change)) return false;
    return true;
}

void GuestMirror::Send(Input input) {
    if (seat_.send) seat_.send(input);
}

void GuestMirror::Forget(std::uint8_t window) {
    keeping_.Forget(window);
    lastMoved_ = nullptr;
}

void GuestMirror::Make(std::uint8_t number) {
    if (windows_[number]) windows_[number]->FinishUnload();
    Forget(number);
    windows_[number].reset();
    const WindowDesign& design = shared_.windows[number];
    windows_[number] = std::make_unique<Form>(design.form, design.controls);
    PassOnPlayersActs(*windows_[number], number);
}

// The controls tell the host what the player does, and only that.
void GuestMirror::PassOnPlayersActs(Form& form, std::uint8_t number) {
    const auto& controls = form.Controls();
    const bool leaves = form.Name() == shared_.leaveWindow;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control& control = *controls[i];
        const auto place = static_cast<std::uint8_t>(i);
        if (leaves && control.Name() == shared_.leaveControl)
            control.Click = [this] { Leave(); };
        else
            PassOnActs(control, number, place);
    }
    form.KeyDown = [this, number](const KeyStroke& stroke) {
        if (stroke.key == 0) return false;
        Send(Input{.act = Act::Key,
                   .window = number,
                   .key = stroke.key,
                   .shift = stroke.shift,
                   .ctrl = stroke.control,
                   .alt = stroke.alt,
                   .keypad = stroke.keypad,
                   .repeat = stroke.repeat});
        return true;
    };
    // The close box of the window the guest leaves by leaves; any other asks the host to close
    // its window, as the host's own close box would.
    form.OnUnload = [this, leaves, number] {
        if (leaves)
            Leave();
        else
            Send(Input{.act = Act::Close, .window = number});
    };
}

// A label's clicks are passed on only where the host's game listens (see Op::Clickable).
void GuestMirror::PassOnActs(Control& control, std::uint8_t number, std::uint8_t place) {
    const Answers answers = AnswersOf(control.ControlKind());
    if (answers.click == Clicks::Always)
        control.Click = [this, &control, number, place] {
            // Qt has turned an option already: it stays as the host has it until the host says
            // otherwise.
            if (ControlPropertyOf(Op::Value)->has(control))
                ShowValue(control, keeping_.values[{number, place}]);
            Send(Input{.act = Act::Click, .window = number, .control = place});
        };
    if (answers.mouseMove)
        control.MouseMove = [this, &control, number, place] {
            const auto now = std::chrono::steady_clock::now();
            if (&control == lastMoved_ && now - lastMove_ < kMouseMoveEvery) return;
            lastMoved_ = &control;
            lastMove_ = now;
            Send(Input{.act = Act::MouseMove, .window = number, .control = place});
        };
    if (answers.keyPress)
        control.KeyPress = [this, number, place](int key) {
            Send(Input{.act = Act::KeyPress, .window = number, .control = place, .key = key});
        };
}

void GuestMirror::Leave() {
    if (seat_.leave) seat_.leave();
}

// What belongs to no window: the boxes and the music.
bool GuestMirror::ApplyToGame(const Change& change) {
    switch (change.op) {
    case Op::BoxOpened:
        if (!IsBoxStyle(change.number) || boxes_.size() >= kMaxOpenBoxes) return false;
        boxes_.push_back(
            std::make_unique<BoxAnsweredLater>(change.text, change.number, change.title,
                                               [this] { Send(Input{.act = Act::AnswerBox}); }));
        return true;
    case Op::BoxClosed:
        if (!boxes_.empty()) boxes_.pop_back();
        return true;
    case Op::Music:
        if (!IsFlag(change.number)) return false;
        if (seat_.music) seat_.music(change.number != 0);
        return true;
    default: return false;
    }
}

bool GuestMirror::Apply(const Change& change) {
    if (HolderOf(change.op) == Holder::Game) return ApplyToGame(change);
    if (change.window >= windows_.size()) return false;
    if (change.op == Op::Made) {
        Make(change.window);
        return true;
    }
    Form* form = windows_[change.window].get();
    if (change.op == Op::Gone) {
        if (form) form->FinishUnload();
        windows_[change.window].reset();
        Forget(change.window);
        return true;
    }
    if (!form) return false;
    if (HolderOf(change.op) == Holder::Window) return ApplyToWindow(*form, change);
    if (change.control >= form->Controls().size()) return false;
    return ApplyToControl(*form->Controls()[change.control], change);
}

bool GuestMirror::ApplyToWindow(Form& form, const Change& change) {
    const WindowProperty* property = WindowPropertyOf(change.op);
    return property && property->show(form, change, shared_.Largest(change.window));
}

bool GuestMirror::ApplyToControl(Control& control, const Change& change) {
    const ControlProperty* property = ControlPropertyOf(change.op);
    if (!property || (property->flag && !IsFlag(change.number)) || !property->has(control))
        return false;
    property->show(control, change, keeping_);
    return true;
}

} // namespace qtt::seat
