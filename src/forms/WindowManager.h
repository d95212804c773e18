// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace qtt {

struct FormSpec;

// Tells an X window manager what the frame of a form's native window offers: a title and a
// border for a fixed single border, a system menu and a close button only with a close box, a
// minimise button only where designed, and never maximising or resizing by the user. Window
// managers that honour these hints then also refuse what is not offered. Does nothing on other
// platforms or before the native window exists.
void DescribeFrame(QWidget* window, const FormSpec& design);

} // namespace qtt
