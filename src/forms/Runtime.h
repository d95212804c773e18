// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace qtt {

// Sets up what every window stands on (the wake-up for fired timers, the style its check boxes
// were drawn for); called by each form.
void EnsureRuntime();

} // namespace qtt
