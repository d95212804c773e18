// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Address.h"
#include "net/JoinCode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qtt::net::test {
namespace {

// Feeds tables of typed text to the address parser and the join-code reader, then checks the code
// maker against that same reader. Each address row holds the input, whether it must be accepted,
// and the host and port expected from it. In refused rows the host and port are mere filler,
// because the loop moves on before comparing them.
struct Typed {
    const char* text;
    bool valid;
    const char* host;
    std::uint16_t port;
};

// An unbracketed IPv6 address is taken whole, so "2001:db8::8:800" keeps 800 in the host and gets
// the default port; a port needs the bracketed form. Text shaped like IPv4 must be complete and in
// range: "1.2.3" does not fall back to being a host name. Ports run from 1 to 65535, and "000080"
// is refused although its value would fit.
TEST(ParseAddress, ReadsWhatPlayersType) {
    // clang-format off
    const Typed kCases[] = {
        {"host",                  true,  "host",            kDefaultPort},
        {"host:5000",             true,  "host",            5000},
        {"  my-pc.local  ",       true,  "my-pc.local",     kDefaultPort},
        {"1.2.3.4",               true,  "1.2.3.4",         kDefaultPort},
        {"1.2.3.4:5",             true,  "1.2.3.4",         5},
        {"[::1]:5",               true,  "::1",             5},
        {"[::1]",                 true,  "::1",             kDefaultPort},
        {"::1",                   true,  "::1",             kDefaultPort},
        {"fe80::1%eth0",          true,  "fe80::1%eth0",    kDefaultPort},
        {"[fe80::1%eth0]:47812",  true,  "fe80::1%eth0",    47812},
        {"2001:db8::8:800",       true,  "2001:db8::8:800", kDefaultPort},
        {"host:65535",            true,  "host",            65535},
        {"",                      false, "",                0},
        {"   ",                   false, "",                0},
        {"host:",                 false, "",                0},
        {":5000",                 false, "",                0},
        {"host:0",                false, "",                0},
        {"host:65536",            false, "",                0},
        {"host:+80",              false, "",                0},
        {"host:5x",               false, "",                0},
        {"host:000080",           false, "",                0},
        {"1.2.3.256",             false, "",                0},
        {"1.2.3",                 false, "",                0},
        {"two words",             false, "",                0},
        {"-host",                 false, "",                0},
        {"host..name",            false, "",                0},
        {"[::1",                  false, "",                0},
        {"[::1]5",                false, "",                0},
        {"[]:5",                  false, "",                0},
        {"[host]:5",              false, "",                0},
        {"::1:99999",             false, "",                0},
        {"fe80::1%",              false, "",                0},
        {"fe80::1%eth 0",         false, "",                0},
        {"1:2:3:4:5:6:7:8:9",     false, "",                0},
    };
    // clang-format on
    for (const Typed& c : kCases) {
        const std::optional<Address> address = ParseAddress(c.text);
        // A wrong verdict ends the test here, so later rows are not tried.
        ASSERT_EQ(address.has_value(), c.valid) << '"' << c.text << '"';
        // A correctly refused row has no value, and must be skipped before the dereferences below.
        if (!address) continue;
        EXPECT_EQ(address->host, c.host) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
    }
}

// Codes stay text, so leading zeros survive: " 000 001 " gives "000001".
TEST(JoinCode, ReadsSixDigitsWithSpacesAnywhere) {
    // clang-format off
    const struct { const char* typed; const char* code; } kCases[] = {
        {"123456",    "123456"},
        {"123 456",   "123456"},
        {" 000 001 ", "000001"},
        {"12345",     nullptr},
        {"1234567",   nullptr},
        {"123-456",   nullptr},
        {"12345a",    nullptr},
        {"",          nullptr},
    };
    // clang-format on
    for (const auto& c : kCases) {
        const std::optional<std::string> code = ReadJoinCode(c.typed);
        // Null marks input that must be refused; building a std::string from it would be undefined
        // behaviour.
        if (c.code == nullptr) {
            EXPECT_FALSE(code) << c.typed;
        } else {
            // An empty optional compares unequal to any string, so a wrong refusal fails here
            // without a dereference.
            EXPECT_EQ(code, std::string(c.code)) << c.typed;
        }
    }
}

TEST(JoinCode, MadeCodesAreSixDigitsAndVary) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string code = MakeJoinCode();
        // The reader drops spaces, so getting the identical text back also shows that the maker
        // adds none.
        EXPECT_EQ(ReadJoinCode(code), code);
        seen.insert(code);
    }
    // The set keeps one copy of each code, so up to four repeats pass: 46 distinct codes are
    // enough.
    EXPECT_GT(seen.size(), 45u); // a repeat among 50 of a million is rare; many would be a fault
}

} // namespace
} // namespace qtt::net::test
