// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/Onlooker.h"
#include "seat/SharedWindows.h"
#include "seat/Wire.h"

namespace qtt::seat {

struct ControlProperty;
struct WindowProperty;
enum class Pictured : std::uint8_t;

// The host's side of the mirror: every change to the shared windows, as the guest must apply
// it, gathered in order until the host's event loop is about to wait; and the whole picture at
// once for a guest that joins.
class HostMirror final : public Onlooker {
public:
    explicit HostMirror(SharedWindows shared);

    // While nobody is seated nothing is gathered: a guest that comes starts from a snapshot.
    void SetGathering(bool on);
    bool Pending() const { return !batch_.Empty() || !fresh_.empty(); }
    // The changes gathered so far, as one message, and a fresh start.
    std::string TakeChanges(Stamp stamp = {});
    // Everything the guest shows now: the windows made, the box open, the music.
    std::string Snapshot() const;

    // A shared window by its number, while it exists.
    Form* Window(std::uint8_t number) const;
    const SharedWindows& Shared() const { return shared_; }

    void Made(const Form& form) override;
    void Gone(const Form& form) override;
    void Saw(const Form& form, Seen what) override;
    void Saw(const Control& control, Seen what) override;
    void BoxOpened(const Phrase& text, int style, const Phrase& title) override;
    void BoxClosed() override;
    void Music(bool playing) override;

private:
    struct Place {
        std::uint8_t window;
        std::uint8_t control;
    };
    std::optional<Change> ChangeOf(const Form& form, Seen what) const;
    std::optional<Change> ChangeOf(const Form& form, const WindowProperty& property) const;
    std::optional<Change> ChangeOf(const Control& control, Seen what) const;
    std::optional<Change> ChangeOf(const Control& control, const ControlProperty& property) const;
    void WindowPicture(const Form& form, std::vector<Change>& out) const;
    void WindowPicture(const Form& form, Pictured part, std::vector<Change>& out) const;
    void ControlPicture(const Control& control, std::vector<Change>& out) const;
    static void Add(const std::optional<Change>& change, std::vector<Change>& out);
    void Gather(const std::optional<Change>& change);
    void AddClickable();

    SharedWindows shared_;
    bool gathering_ = false;
    ChangesBuilder batch_;
    std::map<std::uint8_t, const Form*> windows_;
    std::map<const Control*, Place> places_;
    std::vector<const Form*> fresh_; // made since the last batch: their clicks are told with it
    std::vector<Change> boxes_;      // open, the last on top
    bool music_ = false;
};

} // namespace qtt::seat
