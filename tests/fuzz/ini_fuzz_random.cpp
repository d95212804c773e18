// Runs the settings file round trip over random files when no fuzzing engine is at hand.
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

} // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 3000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    for (long i = 0; i < count; ++i) {
        const std::string file = RandomFile(random);
        const std::string fault = qtt::fuzz::CheckRoundTrip(file, random());
        if (!fault.empty()) {
            std::printf("file %ld of seed %lu: %s\n", i, seed, fault.c_str());
            std::printf("0 passed, 1 failed\n");
            return 1;
        }
    }
    std::printf("%ld passed, 0 failed\n", count);
    return 0;
}
