// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry, file-backed: every input is a settings file that must survive a read and a
// write through real files, syncs and renames, and the same write in place.
#include "IniRoundTrip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Which key and value to write comes from the input itself, so the fuzzer explores them too.
std::uint64_t Choice(const std::string& bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string fault = qtt::fuzz::CheckRoundTrip(bytes, Choice(bytes));
    if (!fault.empty()) {
        std::fprintf(stderr, "settings file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
