// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "discovery/ServiceRecord.h"

#include <gtest/gtest.h>

namespace qtt::discovery {
namespace {

TEST(InstanceName, FitsADnsLabelWithoutSplittingACharacter) {
    const std::string a60(60, 'a');
    const std::string a61(61, 'a');
    const std::string a62(62, 'a');
    const std::string a63(63, 'a');
    const std::string e = "\xC3\xA9";        // é, two bytes
    const std::string euro = "\xE2\x82\xAC"; // €, three bytes
    struct Case {
        std::string given;
        std::string announced;
    };
    // clang-format off
    const Case cases[] = {
        {"quarn tac toe on kitchen", "quarn tac toe on kitchen"},
        {a63,                        a63},
        {a63 + "b",                  a63},
        {a61 + e,                    a61 + e},     // ends at byte 63
        {a61 + e + "b",              a61 + e},
        {a62 + e,                    a62},         // would end at byte 64
        {a63 + e,                    a63},
        {a60 + euro + "b",           a60 + euro},
        {a61 + euro,                 a61},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(InstanceName(c.given), c.announced) << c.given;
}

TEST(VersionIn, ReadsTheFirstVersionEntryAndNothingElse) {
    struct Case {
        std::vector<std::string> txt;
        int version;
    };
    // clang-format off
    const Case cases[] = {
        {{"v=3"},               3},
        {{VersionEntry(12)},    12},
        {{"V=4"},               4},   // keys ignore case
        {{"path=/", "v=5"},     5},
        {{"v=2", "v=9"},        2},   // only the first of a key counts
        {{},                    0},
        {{"v"},                 0},   // a key without a value
        {{"v="},                0},
        {{"v=x"},               0},
        {{"v=3x"},              0},
        {{"v= 3"},              0},
        {{"v=99999999999"},     0},
        {{"vv=3", "version=3"}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& entry : c.txt) shown += "[" + entry + "]";
        EXPECT_EQ(VersionIn(c.txt), c.version) << shown;
    }
}

} // namespace
} // namespace qtt::discovery
