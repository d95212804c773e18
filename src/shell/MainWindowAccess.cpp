// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window for a player without a mouse or without sight: the digit keys play the board
// and strike from the Planned Warfare panel, and a screen reader reads every square by its
// number, the strike grid by its targets, the scores by their owners and the status line as a
// live region. Nothing here changes what a click does.
#include "words/Words.h"
#include <string>

#include "attacks/PanelSizes.h"
#include "shell/MainWindow.h"

namespace qtt {
namespace {

std::string Number(int n) { return std::to_string(n); }

// A square reads its mark, the banner piece it holds, or "empty".
std::string SquareContent(const std::string& caption) {
    //~ read-by screen reader
    return caption.empty() ? GAME_TEXT("Form1", "empty") : caption;
}

std::string AsShown(const std::string& caption) { return caption; }

} // namespace

void MainWindow::MakeAccessible() {
    const auto bigLabels = BigLabels();
    const auto topStrips = TopStrips();
    for (int n = 1; n <= 9; ++n) {
        Label& square = *bigLabels[static_cast<std::size_t>(n - 1)];
        //~ read-by screen reader
        square.SetAccessibleName(Phrase{GAME_TEXT("Form1", "Square %1"), {Number(n)}});
        square.DescribeBy(SquareContent);
        // The strip across the top of a cell is the same square again, for the mouse only.
        topStrips[static_cast<std::size_t>(n - 1)]->SetAccessibleHidden(true);
        //~ read-by screen reader
        StrikeCell(n).SetAccessibleName(Phrase{GAME_TEXT("Form1", "Target %1"), {Number(n)}});
    }
    //~ read-by screen reader
    scoreX.SetAccessibleName(GAME_TEXT("Form1", "X's score"));
    //~ read-by screen reader
    scoreO.SetAccessibleName(GAME_TEXT("Form1", "O's score"));
    scoreX.DescribeBy(AsShown);
    scoreO.DescribeBy(AsShown);
    status.SetLive(true);

    KeyDown = [this](const KeyStroke& stroke) { return BoardKey(stroke); };
}

// 1 to 9, on the top row or the keypad, is a click on that square; with Ctrl, while the Planned
// Warfare panel is open, a click on that target of the strike grid. A key held down clicks once.
// Shift may be held: a French keyboard needs it for the top row's digits, and on a US one Shift
// with a digit key types a sign, never a digit.
bool MainWindow::BoardKey(const KeyStroke& stroke) {
    if (stroke.key < '1' || stroke.key > '9' || stroke.alt) return false;
    if (stroke.repeat) return true;
    const int n = stroke.key - '0';
    if (!stroke.control) {
        BigLabels()[static_cast<std::size_t>(n - 1)]->RaiseClick();
        return true;
    }
    if (Width() >= kWarfarePanelWidth) StrikeCell(n).RaiseClick();
    return true;
}

} // namespace qtt
