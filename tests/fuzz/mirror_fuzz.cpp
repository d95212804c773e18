// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a host sends, as a guest takes it (MirrorFuzz.h), with libFuzzer: the fuzzer's bytes are
// the choices the messages are built of.
#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "MirrorFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Never destroyed: the fuzzer ends the process without unwinding, and a static one would go
    // after the statics of Qt's own it needs.
    static const QApplication* guest = qtt::fuzz::StartGuest().release();
    (void)guest;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    const qtt::fuzz::Choose choose = [&](std::uint32_t count) {
        std::uint32_t value = 0;
        for (std::uint32_t range = count - 1; range > 0 && at < size; range >>= 8)
            value = (value << 8) | data[at++];
        return value;
    };
    const std::string fault = qtt::fuzz::ApplyAsGuest(qtt::fuzz::HostMessages(choose));
    if (!fault.empty()) {
        std::fprintf(stderr, "mirror fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
