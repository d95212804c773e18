// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/JoinCode.h"

#include "net/Cpace.h"

#include <sodium.h>

namespace qtt::net {

namespace {

// Makes and reads join codes as strings, not numbers, because leading zeros are part of the code.
constexpr std::size_t kCodeDigits = 6;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

std::string MakeJoinCode() {
    cpace::CryptoReady();
    std::string code = std::to_string(randombytes_uniform(1000000));
    // A draw of 42 gives "42", padded with four zeros to "000042".
    code.insert(0, kCodeDigits - code.size(), '0');
    return code;
}

std::optional<std::string> ReadJoinCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (IsSpace(c)) continue;
        // A seventh digit is refused here, so the code never outgrows six.
        if (c < '0' || c > '9' || code.size() == kCodeDigits) return std::nullopt;
        code.push_back(c);
    }
    if (code.size() != kCodeDigits) return std::nullopt;
    return code;
}

} // namespace qtt::net
