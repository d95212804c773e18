// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MirrorFuzz.h"

#include <QApplication>
#include <array>
#include <limits>
#include <memory>

#include "seat/GuestMirror.h"
#include "seat/Wire.h"
#include "shell/SharedGameWindows.h"

namespace qtt::fuzz {
namespace {

using seat::Change;
using seat::Message;
using seat::Op;

// Numbers where the guest's checks draw their lines, and on either side of them.
constexpr std::array<std::int32_t, 22> kNumbers = {
    0,
    1,
    -1,
    2,
    7,
    48,
    64,
    15,
    6150,
    8055,
    10069,
    10070,
    -491505,
    491505,
    491506,
    5145,
    6300,
    6301,
    40'000'000,
    std::numeric_limits<std::int32_t>::min(),
    std::numeric_limits<std::int32_t>::max(),
    -15,
};

const std::array<std::string, 10> kTexts = {
    "",
    "%1",
    "%2 %1 %9",
    "\r",
    "a\r\nb",
    "&Start",
    "\xff\xfe",
    "X's turn",
    "choose a square",
    std::string(seat::kMaxText, 'w'),
};

std::uint32_t Pick(const Choose& choose, std::uint32_t count) { return choose(count) % count; }

std::int32_t Number(const Choose& choose) {
    if (Pick(choose, 4) == 0) return static_cast<std::int32_t>(choose(0xffffffffU));
    return kNumbers[Pick(choose, kNumbers.size())];
}

Phrase RandomPhrase(const Choose& choose) {
    Phrase phrase{kTexts[Pick(choose, kTexts.size())]};
    for (std::uint32_t n = Pick(choose, 4); n > 0; --n)
        phrase.parts.push_back(kTexts[Pick(choose, kTexts.size())]);
    return phrase;
}

// Mostly what the guest takes, so that runs go deep, and now and then what it must refuse.
Change RandomChange(const Choose& choose, const std::vector<Op>& ops,
                    const seat::SharedWindows& shared) {
    const auto windows = static_cast<std::uint32_t>(shared.windows.size());
    Change c{.op = ops[Pick(choose, static_cast<std::uint32_t>(ops.size()))]};
    const bool wild = Pick(choose, 16) == 0;
    c.window = static_cast<std::uint8_t>(wild ? choose(256) : Pick(choose, windows));
    const auto controls = c.window < windows
                              ? static_cast<std::uint32_t>(shared.windows[c.window].controls.size())
                              : 1;
    c.control = static_cast<std::uint8_t>(wild ? choose(256) : Pick(choose, controls));
    c.number = Pick(choose, 2) == 0 ? static_cast<std::int32_t>(Pick(choose, 2)) : Number(choose);
    c.text = RandomPhrase(choose);
    c.title = RandomPhrase(choose);
    for (std::uint32_t n = Pick(choose, 6); n > 0; --n)
        c.controls.push_back(
            static_cast<std::uint8_t>(wild ? choose(256) : Pick(choose, controls)));
    return c;
}

// A guest that has just joined a game with every window shown.
std::string FirstSnapshot() {
    Message snapshot{.kind = Message::Kind::Snapshot};
    const seat::SharedWindows shared = SharedGameWindows();
    for (std::size_t i = 0; i < shared.windows.size(); ++i) {
        const auto window = static_cast<std::uint8_t>(i);
        snapshot.changes.push_back({.op = Op::Made, .window = window});
        snapshot.changes.push_back({.op = Op::Shown, .window = window});
    }
    return seat::Encode(snapshot);
}

} // namespace

std::vector<std::string> HostMessages(const Choose& choose) {
    const std::vector<Op> ops = seat::Ops();
    const seat::SharedWindows shared = SharedGameWindows();
    std::vector<std::string> messages{FirstSnapshot()};
    for (std::uint32_t m = 1 + Pick(choose, 24); m > 0; --m) {
        Message message{.kind = Pick(choose, 8) == 0 ? Message::Kind::Snapshot
                                                     : Message::Kind::Changes};
        // Now and then many changes, to reach the guest's budget for building.
        const std::uint32_t count = Pick(choose, 8) == 0 ? Pick(choose, 600) : Pick(choose, 4);
        for (std::uint32_t i = 0; i < count; ++i)
            message.changes.push_back(RandomChange(choose, ops, shared));
        std::string bytes = seat::Encode(message);
        if (Pick(choose, 4) == 0) // damaged on the way: the decoder's part
            for (std::uint32_t flips = 1 + Pick(choose, 3); flips > 0; --flips)
                bytes[Pick(choose, static_cast<std::uint32_t>(bytes.size()))] =
                    static_cast<char>(choose(256));
        messages.push_back(std::move(bytes));
    }
    return messages;
}

std::string ApplyAsGuest(const std::vector<std::string>& messages) {
    const seat::SharedWindows shared = SharedGameWindows();
    seat::GuestMirror guest(shared, {});
    for (const std::string& bytes : messages) {
        const auto message = seat::Decode(bytes);
        if (!message || message->kind == Message::Kind::Inputs ||
            message->kind == Message::Kind::Leaving)
            continue;
        // A message refused has the guest hang up, with its windows as the changes before the
        // refused one left them until it joins again: the next message goes on from there.
        guest.Apply(*message);
        QCoreApplication::processEvents(); // and its windows paint what they were told
        for (std::size_t i = 0; i < shared.windows.size(); ++i) {
            const Form* form = guest.Window(static_cast<std::uint8_t>(i));
            const auto largest = shared.Largest(static_cast<std::uint8_t>(i));
            if (form &&
                (form->Width() > largest.width + 15 || form->Height() > largest.height + 15))
                return std::string(form->Name()) + " grew past its bounds";
        }
    }
    return {};
}

std::unique_ptr<QApplication> StartGuest() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform tells of every raise and hint it cannot do: nothing to judge by.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "mirror_fuzz";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace qtt::fuzz
