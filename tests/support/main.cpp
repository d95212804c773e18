// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every test program runs real widgets on Qt's offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen platform cannot stack or hint windows; it says so on every show.
void QuietPlatform(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (type != QtDebugMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Games that play music keep its rendering in the build, away from the user's own cache.
    qputenv("XDG_CACHE_HOME", QTT_TEST_CACHE_FOLDER);
    qInstallMessageHandler(QuietPlatform);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    // A forked child would inherit a half-initialised toolkit: death tests start afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
