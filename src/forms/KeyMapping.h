// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

namespace qtt {

struct KeyStroke;

// A key pressed in a form's window, as its KeyDown reads it.
KeyStroke StrokeOf(const QKeyEvent& event);

} // namespace qtt
