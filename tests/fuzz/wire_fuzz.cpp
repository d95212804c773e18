// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the other seat sends, decoded: any bytes give a message or nothing, never a fault, and a
// message decoded is written back to the same bytes' meaning.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "seat/Wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto message = qtt::seat::Decode(bytes);
    if (!message) return 0;
    const std::string again = qtt::seat::Encode(*message);
    if (qtt::seat::Decode(again) != message) {
        std::fprintf(stderr, "wire fault: a decoded message does not read back the same\n");
        std::abort();
    }
    return 0;
}
