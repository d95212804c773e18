// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame checks over random streams when no fuzzing engine is at hand: COUNT streams made
// of whole frames, heartbeats, lengths over the limit, cut-off frames and stray bytes.
// Usage: frame_fuzz_random [COUNT [SEED]]
#include "FrameChecks.h"

#include "net/FrameReader.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

int Between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string Bytes(std::mt19937& random, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(Between(random, 0, 255)));
    return bytes;
}

std::string RandomInput(std::mt19937& random) {
    const int limit = Between(random, 0, 255) * 3;
    std::string input = Bytes(random, 2);
    input[0] = static_cast<char>(limit / 3);
    for (int piece = Between(random, 0, 12); piece > 0; --piece) {
        switch (Between(random, 0, 5)) {
        case 0: input += qtt::net::Frame(""); break;
        case 1:
        case 2: input += qtt::net::Frame(Bytes(random, Between(random, 0, limit))); break;
        case 3: input += qtt::net::Frame(Bytes(random, limit + Between(random, 1, 3))); break;
        case 4: input += qtt::net::Frame(Bytes(random, Between(random, 0, 40))).substr(0, 3); break;
        default: input += Bytes(random, Between(random, 1, 6)); break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    for (long i = 0; i < count; ++i) {
        const std::string fault = qtt::net::fuzz::CheckFrames(RandomInput(random));
        if (!fault.empty()) {
            std::printf("stream %ld of seed %lu: %s\n", i, seed, fault.c_str());
            return 1;
        }
    }
    std::printf("%ld streams, no fault\n", count);
    return 0;
}
