// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A box answered later stands above the game's windows as the game's own boxes do, and waits
// for its answer.
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "forms/MessageBox.h"

namespace qtt {
namespace {

QMessageBox* ShownBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
}

TEST(BoxAnsweredLater, StaysOnTopAndKeepsTheOtherWindowsWaiting) {
    int answers = 0;
    {
        const BoxAnsweredLater box(Phrase{"choose a square"}, kPlain, Phrase{"square"},
                                   [&answers] { ++answers; });
        QMessageBox* shown = ShownBox();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(shown->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(shown->text().toStdString(), "choose a square");
        shown->accept();
        EXPECT_EQ(answers, 1);
    }
    EXPECT_EQ(ShownBox(), nullptr);
}

} // namespace
} // namespace qtt
