// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/HostMirror.h"

#include <algorithm>
#include <cmath>

#include "forms/Form.h"

namespace qtt::seat {
namespace {

// Places go from the screen's centre, so a window the host centres is centred on the guest's
// screen too, whatever its size.
std::int32_t Twips(double twips) { return static_cast<std::int32_t>(std::lround(twips)); }

Op OpOf(Seen what) {
    // clang-format off
    struct Pair { Seen seen; Op op; };
    constexpr Pair kOps[] = {
        {Seen::Caption, Op::Caption}, {Seen::Left, Op::Left}, {Seen::Top, Op::Top},
        {Seen::Width, Op::Width}, {Seen::Height, Op::Height}, {Seen::Shown, Op::Shown},
        {Seen::Unloaded, Op::Unloaded}, {Seen::State, Op::State}, {Seen::Topmost, Op::Topmost},
        {Seen::TabOrder, Op::TabOrder}, {Seen::Enabled, Op::Enabled}, {Seen::Visible, Op::Visible},
        {Seen::LabelCaption, Op::LabelCaption}, {Seen::QuietCaption, Op::QuietCaption},
        {Seen::Value, Op::Value}, {Seen::Text, Op::Text},
        {Seen::AccessibleName, Op::AccessibleName},
        {Seen::AccessibleDescription, Op::AccessibleDescription},
        {Seen::Description, Op::Description}, {Seen::Live, Op::Live},
        {Seen::AccessibleHidden, Op::AccessibleHidden},
    };
    // clang-format on
    for (const Pair& pair : kOps)
        if (pair.seen == what) return pair.op;
    return Op::Made;
}

bool Value(const Control& control) {
    if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return option->Value();
    if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return box->Value();
    return false;
}

} // namespace

HostMirror::HostMirror(SharedWindows shared) : shared_(std::move(shared)) {}

void HostMirror::SetGathering(bool on) {
    gathering_ = on;
    TakeChanges();
}

std::string HostMirror::TakeChanges(Stamp stamp) {
    AddClickable();
    return batch_.Take(Message::Kind::Changes, stamp);
}

Form* HostMirror::Window(std::uint8_t number) const {
    auto it = windows_.find(number);
    return it == windows_.end() ? nullptr : const_cast<Form*>(it->second);
}

void HostMirror::Gather(const std::optional<Change>& change) {
    if (gathering_ && change) batch_.Add(*change);
}

void HostMirror::Made(const Form& form) {
    const auto number = shared_.Number(form.Name());
    if (!number) return; // a window of the seat itself
    windows_[*number] = &form;
    const auto& controls = form.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        places_[controls[i]] = Place{*number, static_cast<std::uint8_t>(i)};
    fresh_.push_back(&form);
    Gather(Change{.op = Op::Made, .window = *number});
}

void HostMirror::Gone(const Form& form) {
    const auto number = shared_.Number(form.Name());
    if (!number) return;
    auto it = windows_.find(*number);
    if (it == windows_.end() || it->second != &form) return;
    windows_.erase(it);
    for (const Control* control : form.Controls()) places_.erase(control);
    std::erase(fresh_, &form);
    Gather(Change{.op = Op::Gone, .window = *number});
}

std::optional<Change> HostMirror::ChangeOf(const Form& form, Seen what) const {
    const auto number = shared_.Number(form.Name());
    if (!number || Window(*number) != &form) return std::nullopt;
    Change c{.op = OpOf(what), .window = *number};
    switch (what) {
    case Seen::Caption: c.text = form.CaptionPhrase(); break;
    case Seen::Left: c.number = Twips(form.Left() - ScreenWidth() / 2); break;
    case Seen::Top: c.number = Twips(form.Top() - ScreenHeight() / 2); break;
    case Seen::Width: c.number = Twips(form.Width()); break;
    case Seen::Height: c.number = Twips(form.Height()); break;
    case Seen::State: c.number = static_cast<std::int32_t>(form.State()); break;
    case Seen::TabOrder:
        for (const Control* control : form.TabOrder()) {
            auto it = places_.find(control);
            if (it != places_.end()) c.controls.push_back(it->second.control);
        }
        break;
    default: break;
    }
    return c;
}

std::optional<Change> HostMirror::ChangeOf(const Control& control, Seen what) const {
    auto it = places_.find(&control);
    if (it == places_.end()) return std::nullopt;
    Change c{.op = OpOf(what), .window = it->second.window, .control = it->second.control};
    const auto* label = dynamic_cast<const Label*>(&control);
    switch (what) {
    case Seen::Enabled: c.number = control.Enabled(); break;
    case Seen::Visible: c.number = control.Visible(); break;
    case Seen::LabelCaption:
    case Seen::QuietCaption:
        if (!label) return std::nullopt;
        c.text = label->CaptionPhrase();
        break;
    case Seen::Value: c.number = Value(control); break;
    case Seen::Text:
        if (const auto* box = dynamic_cast<const TextBox*>(&control)) c.text.text = box->Text();
        break;
    case Seen::AccessibleName: c.text = control.AccessibleNameSet(); break;
    case Seen::AccessibleDescription: c.text.text = control.AccessibleDescriptionSet(); break;
    case Seen::Description:
        if (!label) return std::nullopt;
        c.number = label->Described();
        c.text.text = label->Description();
        break;
    case Seen::Live: c.number = label && label->Live(); break;
    case Seen::AccessibleHidden: c.number = control.AccessibleHidden(); break;
    default: return std::nullopt;
    }
    return c;
}

void HostMirror::Saw(const Form& form, Seen what) {
    if (gathering_) Gather(ChangeOf(form, what));
}

void HostMirror::Saw(const Control& control, Seen what) {
    if (gathering_) Gather(ChangeOf(control, what));
}

void HostMirror::BoxOpened(const Phrase& text, int style, const Phrase& title) {
    boxes_.push_back(Change{.op = Op::BoxOpened, .number = style, .text = text, .title = title});
    Gather(boxes_.back());
}

void HostMirror::BoxClosed() {
    if (!boxes_.empty()) boxes_.pop_back();
    Gather(Change{.op = Op::BoxClosed});
}

void HostMirror::Music(bool playing) {
    music_ = playing;
    Gather(Change{.op = Op::Music, .number = playing});
}

// Which labels take clicks is set by each window's code after the layout, without a word to
// anyone: it goes with the first batch after the window is made.
void HostMirror::AddClickable() {
    for (const Form* form : fresh_) {
        if (!gathering_) break;
        for (const Control* control : form->Controls())
            if (dynamic_cast<const Label*>(control) && control->Click)
                Gather(Change{.op = Op::Clickable,
                              .window = places_[control].window,
                              .control = places_[control].control,
                              .number = 1});
    }
    fresh_.clear();
}

// A window as it is now, from its layout: what differs is told, and its showing last.
void HostMirror::WindowPicture(const Form& form, std::vector<Change>& out) const {
    auto add = [&out](const std::optional<Change>& c) {
        if (c) out.push_back(*c);
    };
    const auto number = shared_.Number(form.Name());
    if (!number) return; // only the shared windows are pictured
    out.push_back(Change{.op = Op::Made, .window = *number});
    for (Seen what : {Seen::Caption, Seen::Width, Seen::Height, Seen::Left, Seen::Top})
        add(ChangeOf(form, what));
    for (const Control* control : form.Controls()) {
        const Place place = places_.at(control);
        add(ChangeOf(*control, Seen::Enabled));
        add(ChangeOf(*control, Seen::Visible));
        if (const auto* label = dynamic_cast<const Label*>(control)) {
            if (label->Described()) add(ChangeOf(*control, Seen::Description));
            if (label->Caption() != label->LaidOutCaption())
                add(ChangeOf(*control, Seen::LabelCaption));
            if (label->Live()) add(ChangeOf(*control, Seen::Live));
            if (control->Click)
                out.push_back(Change{.op = Op::Clickable,
                                     .window = place.window,
                                     .control = place.control,
                                     .number = 1});
        }
        if (control->ControlKind() == Kind::OptionButton ||
            control->ControlKind() == Kind::CheckBox)
            add(ChangeOf(*control, Seen::Value));
        if (control->ControlKind() == Kind::TextBox) add(ChangeOf(*control, Seen::Text));
        if (!control->AccessibleNameSet().text.empty())
            add(ChangeOf(*control, Seen::AccessibleName));
        if (!control->AccessibleDescriptionSet().empty())
            add(ChangeOf(*control, Seen::AccessibleDescription));
        if (control->AccessibleHidden()) add(ChangeOf(*control, Seen::AccessibleHidden));
    }
    if (!form.TabOrder().empty()) add(ChangeOf(form, Seen::TabOrder));
    if (form.Topmost()) add(ChangeOf(form, Seen::Topmost));
    add(ChangeOf(form, Seen::State));
    if (form.Loaded() && form.IsVisible()) add(ChangeOf(form, Seen::Shown));
}

std::string HostMirror::Snapshot() const {
    Message m{.kind = Message::Kind::Snapshot};
    for (const auto& [number, form] : windows_) WindowPicture(*form, m.changes);
    for (const Change& box : boxes_) m.changes.push_back(box);
    m.changes.push_back(Change{.op = Op::Music, .number = music_});
    return Encode(m);
}

} // namespace qtt::seat
