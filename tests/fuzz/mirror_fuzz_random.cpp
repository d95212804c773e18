// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a host sends, as a guest takes it (MirrorFuzz.h), over random choices when no fuzzing
// engine is at hand. Usage: mirror_fuzz_random [COUNT [SEED]]
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "MirrorFuzz.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
    const auto guest = qtt::fuzz::StartGuest();
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const qtt::fuzz::Choose choose = [&](std::uint32_t count) {
        return count == 0 ? 0 : static_cast<std::uint32_t>(random() % count);
    };
    for (long i = 0; i < count; ++i) {
        const std::string fault = qtt::fuzz::ApplyAsGuest(qtt::fuzz::HostMessages(choose));
        if (!fault.empty()) {
            std::printf("run %ld of seed %lu: %s\n", i, seed, fault.c_str());
            return 1;
        }
    }
    std::printf("%ld runs, no fault\n", count);
    return 0;
}
