// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/GuestMirror.h"

#include <algorithm>
#include <iterator>

#include "forms/FormGeometry.h"
#include "forms/Onlooker.h"

namespace qtt::seat {
namespace {

// A pointer resting over a control tells the host once, then again only this often.
constexpr auto kMouseMoveEvery = std::chrono::milliseconds(100);

// The guest's windows are its own: nobody watches them being built or changed.
class Unwatched {
public:
    Unwatched() : onlooker_(TheOnlooker()) { InstallOnlooker(nullptr); }
    ~Unwatched() { InstallOnlooker(onlooker_); }
    Unwatched(const Unwatched&) = delete;
    Unwatched& operator=(const Unwatched&) = delete;

private:
    Onlooker* onlooker_;
};

// Farther from the screen's centre, in twips, no window of a real game stands: X places a window
// within 32767 pixels each way.
constexpr double kFarthestPlace = 32767 * kTwipsPerPixel;

bool IsFlag(std::int32_t number) { return number == 0 || number == 1; }

// The changes of a control whose number says on or off.
constexpr Op kFlagOps[] = {Op::Enabled, Op::Visible,          Op::Value,    Op::Description,
                           Op::Live,    Op::AccessibleHidden, Op::Clickable};

bool FlagIsWrong(const Change& change) {
    return std::find(std::begin(kFlagOps), std::end(kFlagOps), change.op) != std::end(kFlagOps) &&
           !IsFlag(change.number);
}

bool IsBoxStyle(std::int32_t style) {
    return style == kPlain || style == kWarning || style == kInformation;
}

bool Repeats(const std::vector<std::uint8_t>& places) {
    std::vector<bool> seen(256);
    for (const std::uint8_t place : places) {
        if (seen[place]) return true;
        seen[place] = true;
    }
    return false;
}

// A box is a small window of its own, built as its few controls are.
constexpr std::size_t kBoxBuilding = 8;

bool IsButtonLike(const Control& control) {
    return control.ControlKind() == Kind::OptionButton || control.ControlKind() == Kind::CheckBox;
}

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
}

GuestMirror::~GuestMirror() { Clear(); }

void GuestMirror::Clear() {
    const Unwatched quiet;
    boxes_.clear();
    for (auto& window : windows_) {
        if (window) window->FinishUnload();
        window.reset();
    }
    values_.clear();
    descriptions_.clear();
    lastMoved_ = nullptr;
}

Form* GuestMirror::Window(std::uint8_t number) const {
    return number < windows_.size() ? windows_[number].get() : nullptr;
}

bool GuestMirror::AnyShown() const {
    for (const auto& window : windows_)
        if (window && window->Loaded()) return true;
    return false;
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
    std::erase_if(values_, [window](const auto& entry) { return entry.first.first == window; });
    std::erase_if(descriptions_,
                  [window](const auto& entry) { return entry.first.first == window; });
    lastMoved_ = nullptr;
}

void GuestMirror::Make(std::uint8_t number) {
    if (windows_[number]) windows_[number]->FinishUnload();
    Forget(number);
    windows_[number].reset();
    const WindowDesign& design = shared_.windows[number];
    windows_[number] = std::make_unique<Form>(design.form, design.controls);
    Wire(*windows_[number], number);
}

// The controls tell the host what the player does, and only that.
void GuestMirror::Wire(Form& form, std::uint8_t number) {
    const auto& controls = form.Controls();
    const bool leaves = form.Name() == shared_.leaveWindow;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control* control = controls[i];
        const auto place = static_cast<std::uint8_t>(i);
        if (leaves && control->Name() == shared_.leaveControl) {
            control->Click = [this] {
                if (seat_.leave) seat_.leave();
            };
            continue;
        }
        const Kind kind = control->ControlKind();
        if (kind == Kind::CommandButton || IsButtonLike(*control))
            control->Click = [this, control, number, place] {
                // Qt has turned the option already: it stays as the host has it until the
                // host says otherwise.
                if (IsButtonLike(*control)) control->ShowValue(values_[{number, place}]);
                Send(Input{.act = Act::Click, .window = number, .control = place});
            };
        if (kind == Kind::Label || kind == Kind::Image || kind == Kind::OptionButton)
            control->MouseMove = [this, control, number, place] {
                const auto now = std::chrono::steady_clock::now();
                if (control == lastMoved_ && now - lastMove_ < kMouseMoveEvery) return;
                lastMoved_ = control;
                lastMove_ = now;
                Send(Input{.act = Act::MouseMove, .window = number, .control = place});
            };
        if (kind == Kind::OptionButton)
            control->KeyPress = [this, number, place](int key) {
                Send(Input{.act = Act::KeyPress, .window = number, .control = place, .key = key});
            };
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
        if (!leaves)
            Send(Input{.act = Act::Close, .window = number});
        else if (seat_.leave)
            seat_.leave();
    };
}

// What belongs to no window: the boxes and the music.
bool GuestMirror::ApplyToGame(const Change& change) {
    switch (change.op) {
    case Op::BoxOpened:
        if (!IsBoxStyle(change.number) || boxes_.size() >= kMaxOpenBoxes) return false;
        boxes_.push_back(
            std::make_unique<BoxShownElsewhere>(change.text, change.number, change.title,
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
    if (!IsWindowOp(change.op) && !IsControlOp(change.op)) return ApplyToGame(change);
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
    if (IsWindowOp(change.op)) return ApplyToWindow(*form, change);
    if (change.control >= form->Controls().size()) return false;
    return ApplyToControl(*form, *form->Controls()[change.control], change);
}

bool GuestMirror::ApplyToWindow(Form& form, const Change& c) {
    const SharedWindows::Size largest = shared_.Largest(c.window);
    const bool place = c.number >= -kFarthestPlace && c.number <= kFarthestPlace;
    switch (c.op) {
    case Op::Caption: form.SetCaption(c.text); break;
    case Op::Left:
        if (!place) return false;
        form.SetLeft(ScreenWidth() / 2 + c.number);
        break;
    case Op::Top:
        if (!place) return false;
        form.SetTop(ScreenHeight() / 2 + c.number);
        break;
    case Op::Width:
        if (c.number <= 0 || c.number > largest.width) return false;
        form.SetWidth(c.number);
        break;
    case Op::Height:
        if (c.number <= 0 || c.number > largest.height) return false;
        form.SetHeight(c.number);
        break;
    case Op::Shown: form.Show(); break;
    case Op::Unloaded: form.FinishUnload(); break;
    case Op::State:
        if (c.number != static_cast<int>(WindowState::Normal) &&
            c.number != static_cast<int>(WindowState::Minimised))
            return false;
        form.SetState(static_cast<WindowState>(c.number));
        break;
    case Op::Topmost: form.SetTopmost(); break;
    case Op::TabOrder: {
        if (Repeats(c.controls)) return false;
        std::vector<Control*> order;
        for (std::uint8_t place : c.controls) {
            if (place >= form.Controls().size()) return false;
            order.push_back(form.Controls()[place]);
        }
        form.SetTabOrder(std::span<Control* const>(order));
        break;
    }
    default: return false;
    }
    return true;
}

bool GuestMirror::ApplyToControl(Form&, Control& control, const Change& c) {
    if (FlagIsWrong(c)) return false;
    auto* label = dynamic_cast<Label*>(&control);
    const Place place{c.window, c.control};
    switch (c.op) {
    case Op::Enabled: control.SetEnabled(c.number != 0); break;
    case Op::Visible: control.SetVisible(c.number != 0); break;
    case Op::LabelCaption:
    case Op::QuietCaption:
        if (!label) return false;
        if (c.op == Op::LabelCaption)
            label->SetCaption(c.text);
        else
            label->SetCaptionQuietly(c.text);
        break;
    case Op::Value:
        if (!IsButtonLike(control)) return false;
        values_[place] = c.number != 0;
        control.ShowValue(c.number != 0);
        break;
    case Op::Text:
        if (auto* box = dynamic_cast<TextBox*>(&control)) box->SetText(c.text.text);
        break;
    case Op::AccessibleName: control.SetAccessibleName(c.text); break;
    case Op::AccessibleDescription: control.SetAccessibleDescription(c.text.text); break;
    case Op::Description:
        if (!label) return false;
        if (c.number == 0) {
            descriptions_.erase(place);
            label->DescribeBy(nullptr);
        } else {
            const bool first = !descriptions_.contains(place);
            descriptions_[place] = c.text.text;
            if (first)
                label->DescribeBy([this, place](const std::string&) {
                    auto it = descriptions_.find(place);
                    return it == descriptions_.end() ? std::string() : it->second;
                });
        }
        break;
    case Op::Live:
        if (!label) return false;
        label->SetLive(c.number != 0);
        break;
    case Op::AccessibleHidden: control.SetAccessibleHidden(c.number != 0); break;
    case Op::Clickable:
        if (!label && control.ControlKind() != Kind::Image) return false;
        control.Click = nullptr;
        if (c.number != 0)
            control.Click = [this, window = c.window, place = c.control] {
                Send(Input{.act = Act::Click, .window = window, .control = place});
            };
        break;
    default: return false;
    }
    return true;
}

} // namespace qtt::seat
