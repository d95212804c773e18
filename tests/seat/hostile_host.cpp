// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A host that is no game, for the end-to-end tests of what a guest withstands: it opens a door
// as a host does, seats the first guest that proves its code, shows it the main window as a
// game first makes it, sends one attack and then a last change the guest shows only if it took
// everything before: the main window's caption "hostile host: done". It tells on standard
// output, one line each: "code NNNNNN" once listening, "seated", "sent", and "closed: WHY" when
// the link goes (the guest hung up, or went silent). A line "again" on standard input sends the
// caption "hostile host: again", which the guest shows once it has done all it was sent before.
//
//   hostile_host PORT ATTACK
//     music   one message of 4,096 music-on/music-off pairs
//     width   the main window 4e7 twips wide
//     boxes   nine boxes open at once
//     remake  the main window made again and again, a full message of it at a time
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "seat/Network.h"
#include "seat/Wire.h"
#include "shell/SharedGameWindows.h"

namespace {

using qtt::seat::Change;
using qtt::seat::Message;
using qtt::seat::Op;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string Changes(std::vector<Change> changes) {
    return qtt::seat::Encode(
        Message{.kind = Message::Kind::Changes, .changes = std::move(changes)});
}

std::vector<std::string> Attack(const std::string& name) {
    std::vector<Change> changes;
    if (name == "music") {
        for (std::size_t i = 0; i < qtt::seat::kMaxChanges / 2; ++i) {
            changes.push_back({.op = Op::Music, .number = 1});
            changes.push_back({.op = Op::Music, .number = 0});
        }
    } else if (name == "width") {
        changes.push_back({.op = Op::Width, .window = 0, .number = 40'000'000});
    } else if (name == "boxes") {
        for (int i = 0; i < 9; ++i)
            changes.push_back(
                {.op = Op::BoxOpened, .text = {"choose a square"}, .title = {"square"}});
    } else if (name == "remake") {
        changes.assign(qtt::seat::kMaxChanges, Change{.op = Op::Made, .window = 0});
        return std::vector<std::string>(20, Changes(changes));
    } else {
        return {};
    }
    return {Changes(changes)};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: hostile_host PORT music|width|boxes|remake\n");
        return EXIT_FAILURE;
    }
    const std::vector<std::string> attack = Attack(argv[2]);
    std::string error;
    const qtt::seat::Network* network = qtt::seat::NetworkInModule(error);
    if (!network || attack.empty()) {
        std::fprintf(stderr, "hostile_host: %s\n", network ? "no such attack" : error.c_str());
        return EXIT_FAILURE;
    }
    const auto door = network->OpenDoor(qtt::SharedGameWindows().Fingerprint());
    std::unique_ptr<qtt::net::Link> link;
    door->OnSeated = [&](std::unique_ptr<qtt::net::Link> seated) {
        if (link) return; // one guest is all it needs
        link = std::move(seated);
        Say("seated");
        link->OnMessage = [](std::string_view) {};
        link->OnClosed = [](const std::string& why) { Say("closed: " + why); };
        link->Send(qtt::seat::Encode(
            Message{.kind = Message::Kind::Snapshot,
                    .changes = {{.op = Op::Made, .window = 0}, {.op = Op::Shown, .window = 0}}}));
        for (const std::string& message : attack) link->Send(message);
        link->Send(Changes({{.op = Op::Caption, .window = 0, .text = {"hostile host: done"}}}));
        Say("sent");
    };
    if (!door->Listen(static_cast<std::uint16_t>(std::atoi(argv[1])))) {
        std::fprintf(stderr, "hostile_host: the port is taken\n");
        return EXIT_FAILURE;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t read = ::read(STDIN_FILENO, line, sizeof line);
        if (read <= 0) {
            input.setEnabled(false);
            return;
        }
        if (link)
            link->Send(
                Changes({{.op = Op::Caption, .window = 0, .text = {"hostile host: again"}}}));
    });
    Say("code " + door->Code());
    return QCoreApplication::exec();
}
