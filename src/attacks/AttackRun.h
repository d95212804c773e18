// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "attacks/Attacks.h"

namespace qtt {

// One attack from its click to its last step. While any run is alive AttackUnderWay() is true
// and "Cancel Attack" is disabled, so that a click on it neither closes the panel nor changes the
// chosen option. Being a scope, it ends however the attack is left.
class AttackRun {
public:
    explicit AttackRun(Battlefield& field);
    ~AttackRun();
    AttackRun(const AttackRun&) = delete;
    AttackRun& operator=(const AttackRun&) = delete;

private:
    OptionButton& cancel_;
    bool cancelWasEnabled_;
};

} // namespace qtt
