// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the settings file round trips over random files when no fuzzing engine is at hand: the
// memory one over COUNT files, the file-backed one over COUNT / 10.
// Usage: ini_fuzz_random [COUNT [SEED]]
#include "IniRoundTrip.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// Pieces that make up settings files, damaged ones included, so random files hit the syntax.
const std::array<std::string, 24> kPieces = {
    "[",     "]",     "=",      "\n",           "\r\n", "\r",      " ",       "\t",
    ";",     "#",     "\"",     "\xEF\xBB\xBF", "\0"s,  "Options", "options", "OPTIONS",
    "Other", "Sound", "player", "RANDOM",       "x",    "On",      "Off",     "\xE9"};

std::string RandomFile(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::string file;
    for (int i = std::uniform_int_distribution<int>(0, 120)(random); i > 0; --i) {
        file += kPieces[piece(random)];
    }
    return file;
}

std::string RandomByte(std::mt19937& random) {
    return std::string(1, static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random)));
}

} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    long runs = 0;
    for (long i = 0; i < count; ++i, ++runs) {
        const std::string file = RandomFile(random);
        const std::string input = RandomByte(random) + RandomByte(random) + file;
        std::string fault = qtt::fuzz::CheckMemoryRoundTrip(input);
        if (fault.empty() && i % 10 == 0) fault = qtt::fuzz::CheckRoundTrip(file, random());
        if (!fault.empty()) {
            std::printf("file %ld of seed %lu: %s\n", i, seed, fault.c_str());
            std::printf("%ld passed, 1 failed\n", runs);
            return 1;
        }
    }
    std::printf("%ld passed, 0 failed\n", runs);
    return 0;
}
