// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SharedGameWindows.h"

#include "shell/MainWindow.h"
#include "shell/OptionsWindow.h"
#include "shell/SplashWindow.h"
#include "shop/ShopWindow.h"
#include "shop/SniperWindow.h"

namespace qtt {

// Takes each window's layout from its class's Design(), so no window object has to exist first.
// The leave window's name comes from the main window's own design, keeping it equal to the listed
// one.
seat::SharedWindows SharedGameWindows() {
    return seat::SharedWindows{
        .windows = {MainWindow::Design(), OptionsWindow::Design(), SplashWindow::Design(),
                    ShopWindow::Design(), SniperWindow::Design()},
        .leaveWindow = MainWindow::Design().form.name,
        .leaveControl = MainWindow::kExitGame,
    };
}

} // namespace qtt
