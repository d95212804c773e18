// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry, in memory: the reader and the edit planner on memory buffers, no file touched,
// so a run covers far more inputs than the file-backed one.
#include "IniRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string fault = qtt::fuzz::CheckMemoryRoundTrip(input);
    if (!fault.empty()) {
        std::fprintf(stderr, "settings file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
