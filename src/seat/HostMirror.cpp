// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/HostMirror.h"

#include <algorithm>

#include "forms/Form.h"
#include "seat/Mirrored.h"

namespace qtt::seat {

// Turns what happens to the host's shared windows into Change records. Windows report through the
// Onlooker overrides; a property report finds its table row, which reads the current value, and
// Gather puts the result in batch_ while gathering is on. TakeChanges empties that batch into one
// message, while Snapshot builds the whole picture from windows_, boxes_ and music_ and leaves the
// batch alone. Those three are kept up even while nothing is gathered, so a later snapshot is
// complete. Made must come before a window's other reports, since those for an unrecorded window
// are dropped.
HostMirror::HostMirror(SharedWindows shared) : shared_(std::move(shared)) {}

void HostMirror::SetGathering(bool on) {
    gathering_ = on;
    // The returned message is thrown away on purpose: this empties the batch and the fresh list,
    // so nothing from before the switch is sent on top of the snapshot.
    TakeChanges();
}

std::string HostMirror::TakeChanges(Stamp stamp) {
    AddClickable();
    return batch_.Take(Message::Kind::Changes, stamp);
}

Form* HostMirror::Window(std::uint8_t number) const {
    auto it = windows_.find(number);
    // The map holds const pointers because the onlooker calls hand over const forms; callers that
    // act on a window need it writable.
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
    // A control is known by its index in Controls(), the same index HostSeat uses to find the
    // control a guest's input names.
    for (std::size_t i = 0; i < controls.size(); ++i)
        places_[controls[i]] = Place{*number, static_cast<std::uint8_t>(i)};
    fresh_.push_back(&form);
    Gather(Change{.op = Op::Made, .window = *number});
}

void HostMirror::Gone(const Form& form) {
    const auto number = shared_.Number(form.Name());
    if (!number) return;
    auto it = windows_.find(*number);
    // The number may by now belong to another form of the same name, whose entry must stay.
    if (it == windows_.end() || it->second != &form) return;
    windows_.erase(it);
    for (const Control* control : form.Controls()) places_.erase(control);
    // AddClickable would otherwise read a form that is gone.
    std::erase(fresh_, &form);
    Gather(Change{.op = Op::Gone, .window = *number});
}

std::optional<Change> HostMirror::ChangeOf(const Form& form, Seen what) const {
    const WindowProperty* property = WindowPropertyOf(OpOf(what));
    if (!property) return std::nullopt; // a control's, told of a window
    return ChangeOf(form, *property);
}

std::optional<Change> HostMirror::ChangeOf(const Form& form, const WindowProperty& property) const {
    const auto number = shared_.Number(form.Name());
    // A window not yet recorded by Made, or already Gone, gives no change.
    if (!number || Window(*number) != &form) return std::nullopt;
    Change c{.op = property.op, .window = *number};
    property.read(form, c);
    return c;
}

std::optional<Change> HostMirror::ChangeOf(const Control& control, Seen what) const {
    const ControlProperty* property = ControlPropertyOf(OpOf(what));
    if (!property) return std::nullopt; // a window's, told of a control
    return ChangeOf(control, *property);
}

std::optional<Change> HostMirror::ChangeOf(const Control& control,
                                           const ControlProperty& property) const {
    auto it = places_.find(&control);
    // Only controls of shared windows have a place, and not every control has every property.
    if (it == places_.end() || !property.has(control)) return std::nullopt;
    Change c{.op = property.op, .window = it->second.window, .control = it->second.control};
    property.read(control, c);
    return c;
}

void HostMirror::Saw(const Form& form, Seen what) {
    if (gathering_) Gather(ChangeOf(form, what));
}

void HostMirror::Saw(const Control& control, Seen what) {
    if (gathering_) Gather(ChangeOf(control, what));
}

void HostMirror::BoxOpened(const Phrase& text, int style, const Phrase& title) {
    // Kept even while nobody is seated, so that a snapshot can show the boxes still open, the
    // lowest first.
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
    const ControlProperty& clickable = *ControlPropertyOf(Op::Clickable);
    for (const Form* form : fresh_) {
        // Leaves only the loop: the list is still cleared below, because Pending() counts it and
        // would go on reporting work.
        if (!gathering_) break;
        for (const Control* control : form->Controls())
            if (clickable.differs(*control)) Gather(ChangeOf(*control, clickable));
    }
    fresh_.clear();
}

// A window as it is now, from its layout: what differs is told, and its showing last.
void HostMirror::WindowPicture(const Form& form, std::vector<Change>& out) const {
    const auto number = shared_.Number(form.Name());
    if (!number) return; // only the shared windows are pictured
    out.push_back(Change{.op = Op::Made, .window = *number});
    WindowPicture(form, Pictured::BeforeControls, out);
    for (const Control* control : form.Controls()) ControlPicture(*control, out);
    WindowPicture(form, Pictured::AfterControls, out);
}

void HostMirror::WindowPicture(const Form& form, Pictured part, std::vector<Change>& out) const {
    // Only what differs goes out: a window with nothing but a new caption gives Made and that one
    // change.
    for (const WindowProperty& property : WindowProperties())
        if (property.pictured == part && property.differs(form)) Add(ChangeOf(form, property), out);
}

void HostMirror::ControlPicture(const Control& control, std::vector<Change>& out) const {
    for (const ControlProperty& property : ControlProperties())
        if (property.has(control) && property.differs(control))
            Add(ChangeOf(control, property), out);
}

void HostMirror::Add(const std::optional<Change>& change, std::vector<Change>& out) {
    if (change) out.push_back(*change);
}

std::string HostMirror::Snapshot() const {
    Message m{.kind = Message::Kind::Snapshot};
    for (const auto& [number, form] : windows_) WindowPicture(*form, m.changes);
    for (const Change& box : boxes_) m.changes.push_back(box);
    // Sent for silence too, as number 0, so the guest's music state is stated either way.
    m.changes.push_back(Change{.op = Op::Music, .number = music_});
    return Encode(m);
}

} // namespace qtt::seat
