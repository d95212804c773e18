// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdlib>

#include "forms/Language.h"
#include "paths/ProgramFiles.h"
#include "shell/App.h"
#include "shell/Platform.h"
#include "sound/face/MusicPlayer.h"

int main(int argc, char* argv[]) {
    qtt::ChoosePlatformFromEnvironment();
    QApplication application(argc, argv);
    qtt::NameTheProgram();
    qtt::SpeakPlayersLanguage(qtt::ProgramFile(qtt::kCatalogueFolder),
                              [](const char* name) { return std::getenv(name); });
    // The main window's Unload ends the program; nothing else may.
    QApplication::setQuitOnLastWindowClosed(false);
    qtt::App app(qtt::PlayerInModule());
    app.Start();
    return QApplication::exec();
}
