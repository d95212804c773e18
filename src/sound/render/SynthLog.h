// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qtt {

// Silences FluidSynth's own printing for good; its errors reach only an active AudioLogCapture.
void RouteSynthLogs();

} // namespace qtt
