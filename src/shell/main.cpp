// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "forms/Language.h"
#include "forms/MessageBox.h"
#include "forms/Pictures.h"
#include "net/Address.h"
#include "paths/ProgramFiles.h"
#include "seat/GuestSeat.h"
#include "seat/HostSeat.h"
#include "seat/Network.h"
#include "shell/App.h"
#include "shell/Platform.h"
#include "shell/Seating.h"
#include "shell/SharedGameWindows.h"
#include "sound/face/MusicPlayer.h"
#include "words/Words.h"

namespace {

// The network, for a player who hosts or joins; the player hears why when it cannot be had.
const qtt::seat::Network* Network() {
    std::string error;
    const qtt::seat::Network* network = qtt::seat::NetworkInModule(error);
    if (!network)
        qtt::MsgBox(
            qtt::Phrase{GAME_TEXT("MsgBox", "The network could not be loaded: %1"), {error}},
            qtt::kWarning);
    return network;
}

// The guest plays no game of its own: it shows the host's, and hears its tune here.
int Join(const std::string& address) {
    const qtt::seat::Network* network = Network();
    if (!network) return EXIT_FAILURE;
    const qtt::MusicPlayer& player = qtt::PlayerInModule();
    // The host's windows carry the game's icon here too.
    qtt::UseProgramIcon("icon.png");
    qtt::seat::GuestSeat guest(
        qtt::SharedGameWindows(), *network,
        [&player](bool playing) { qtt::HearTheHostsTune(player, playing); },
        // Not quit(), which asks every window first: the game's windows refuse a close.
        [] { QCoreApplication::exit(0); });
    guest.Start(address);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    qtt::ChoosePlatformFromEnvironment();
    qtt::StepAroundAStuckSessionBus();
    QApplication application(argc, argv);
    qtt::NameTheProgram();
    qtt::SpeakPlayersLanguage(qtt::ProgramFile(qtt::kCatalogueFolder),
                              [](const char* name) { return std::getenv(name); });
    // The main window's Unload ends the program; nothing else may.
    QApplication::setQuitOnLastWindowClosed(false);
    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments())
        arguments.push_back(argument.toStdString());
    const qtt::Seating seating = qtt::ReadSeating(arguments);
    if (seating.kind == qtt::Seating::Kind::Join) return Join(seating.address);

    // The host's seat watches from before the first window is made.
    std::unique_ptr<qtt::seat::HostSeat> host;
    if (seating.kind == qtt::Seating::Kind::Host)
        if (const qtt::seat::Network* network = Network())
            host = std::make_unique<qtt::seat::HostSeat>(qtt::SharedGameWindows(), *network);
    qtt::App app(qtt::PlayerInModule());
    app.Start();
    // The usual port, or any free one when another game has it.
    if (host && !host->Open(qtt::net::kDefaultPort) && !host->Open(0)) host.reset();
    const int result = QApplication::exec();
    host.reset(); // the guest hears the game is over while the windows still stand
    return result;
}
