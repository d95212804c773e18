// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attacks/AttackRun.h"

namespace qtt {
namespace {

// Runs nest: Cancel Attack and a strike both close the panel through CloseWarfarePanel, which
// is an attack step of its own.
int runsAlive = 0;

OptionButton& CancelOption(Battlefield& field) { return *field.weapons[3]; }

} // namespace

bool AttackUnderWay() { return runsAlive > 0; }

AttackRun::AttackRun(Battlefield& field)
    : cancel_(CancelOption(field)), cancelWasEnabled_(cancel_.Enabled()) {
    if (runsAlive++ == 0) cancel_.SetEnabled(false);
}

AttackRun::~AttackRun() {
    if (--runsAlive == 0) cancel_.SetEnabled(cancelWasEnabled_);
}

} // namespace qtt
