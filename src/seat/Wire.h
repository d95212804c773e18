// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/Phrase.h"

// What the two seats say to each other, once the link is up: the host tells every change to its
// windows, the guest tells what its player does. Texts go in English, as the game set them, so
// that the guest reads them in its own language.
namespace qtt::seat {

// The mirror's format, announced with the game on the network and part of the seats'
// fingerprint. 2: the close box.
inline constexpr std::uint16_t kMirrorFormatVersion = 2;

// Bounds a message must keep; one that does not is broken, and so is the link it came on.
inline constexpr std::size_t kMaxText = 2048;    // bytes of one text or part
inline constexpr std::size_t kMaxParts = 9;      // %1 to %9
inline constexpr std::size_t kMaxChanges = 8192; // in one message, a snapshot included
inline constexpr std::size_t kMaxInputs = 64;
inline constexpr std::size_t kMaxTabOrder = 64;

enum class Op : std::uint8_t {
    // of a window
    Made = 1,
    Gone,
    Caption,
    Left, // from the screen's centre, in twips
    Top,
    Width,
    Height,
    Shown,
    Unloaded,
    State,
    Topmost,
    TabOrder,
    // of a control
    Enabled = 32,
    Visible,
    LabelCaption,
    QuietCaption,
    Value,
    Text,
    AccessibleName,
    AccessibleDescription,
    Description,
    Live,
    AccessibleHidden,
    Clickable, // a label the game listens to clicks on
    // of the game
    BoxOpened = 64,
    BoxClosed,
    Music,
};

// What an op changes: a window, one of its controls, or the game (its boxes and music).
enum class Holder : std::uint8_t { Window, Control, Game };
Holder HolderOf(Op op);

struct Change {
    Op op = Op::Made;
    std::uint8_t window = 0;            // the window's place in the seat's table
    std::uint8_t control = 0;           // the control's place in its window's layout
    std::int32_t number = 0;            // a flag, a state, a place or size, a box's style
    Phrase text;                        // a caption, a name, a description, a box's text
    Phrase title;                       // a box's title
    std::vector<std::uint8_t> controls; // a tab order
    bool operator==(const Change&) const = default;
};

// Close: a window's close box.
enum class Act : std::uint8_t { Click = 1, KeyPress, Key, MouseMove, AnswerBox, Close };

struct Input {
    Act act = Act::Click;
    std::uint8_t window = 0;
    std::uint8_t control = 0;
    std::int32_t key = 0; // a key's character, or the ASCII of a key press
    bool shift = false, ctrl = false, alt = false, keypad = false, repeat = false;
    bool operator==(const Input&) const = default;
};

enum class Farewell : std::uint8_t { HostQuit = 1, SentAway };

// When the host's screen showed a message of changes, on the host's clock (wrapping), and
// whether it answers what the guest did: the guest shows an animation at the host's pace, a
// while later, and an answer at once.
struct Stamp {
    std::uint32_t ms = 0;
    bool answer = false;
    bool operator==(const Stamp&) const = default;
};

// One message of either side.
struct Message {
    enum class Kind : std::uint8_t {
        Snapshot = 1, // everything as it is: the guest starts afresh from it
        Changes,
        Farewell,
        Inputs = 16,
        Leaving,
    } kind = Kind::Changes;
    std::vector<Change> changes;
    Stamp stamp; // of Changes
    std::vector<Input> inputs;
    Farewell farewell = Farewell::HostQuit;
    bool operator==(const Message&) const = default;
};

// The ops of this protocol, in the order of their bytes.
std::vector<Op> Ops();
// A change of every op and a message of every kind, each field with a value of its own, as the
// wire carries them, and the bounds a message must keep: what two seats must have alike to read
// each other. The seats' fingerprint covers it, so a build that writes anything differently
// gives another fingerprint and is never seated with this one.
std::string FormatSample();

std::string Encode(const Message& message);
// Appends one change to a message being built of changes (see ChangesBuilder).
void AppendChange(std::string& out, const Change& change);
// nullopt for anything out of bounds or not of this protocol.
std::optional<Message> Decode(std::string_view bytes);

// Changes gathered one by one and sent as one message.
class ChangesBuilder {
public:
    void Add(const Change& change);
    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    // The message, and a fresh start.
    std::string Take(Message::Kind kind = Message::Kind::Changes, Stamp stamp = {});

private:
    std::string body_;
    std::size_t count_ = 0;
};

} // namespace qtt::seat
