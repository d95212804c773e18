// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>

#include "seat/Wire.h"

namespace qtt::seat {
namespace {

Message Sample() {
    return Message{
        .kind = Message::Kind::Changes,
        .changes =
            {
                {.op = Op::Made, .window = 3},
                {.op = Op::Caption, .window = 0, .text = {"quarn tac toe - %1", {"x.example"}}},
                {.op = Op::Left, .window = 1, .number = -4200},
                {.op = Op::TabOrder, .window = 1, .controls = {4, 2, 9}},
                {.op = Op::LabelCaption, .window = 0, .control = 88, .text = {"X's turn"}},
                {.op = Op::Value, .window = 1, .control = 3, .number = 1},
                {.op = Op::BoxOpened, .number = 48, .text = {"Bugs: %1", {"a"}}, .title = {"t"}},
                {.op = Op::BoxClosed},
                {.op = Op::Music, .number = 1},
                {.op = Op::Description, .window = 2, .control = 5, .number = 1, .text = {"7"}},
            },
    };
}

TEST(Wire, EveryKindOfMessageComesBackAsItWent) {
    const Message messages[] = {
        Sample(),
        {.kind = Message::Kind::Changes,
         .changes = {{.op = Op::Height, .window = 0, .number = 4500}},
         .stamp = {.ms = 0xfffffff0U, .answer = true}},
        {.kind = Message::Kind::Snapshot, .changes = {{.op = Op::Shown, .window = 2}}},
        {.kind = Message::Kind::Inputs,
         .inputs = {{.act = Act::Click, .window = 0, .control = 12},
                    {.act = Act::Key, .window = 0, .key = '5', .ctrl = true, .keypad = true},
                    {.act = Act::AnswerBox}}},
        {.kind = Message::Kind::Farewell, .farewell = Farewell::SentAway},
        {.kind = Message::Kind::Leaving},
    };
    for (const Message& m : messages) EXPECT_EQ(Decode(Encode(m)), m);
}

TEST(Wire, ChangesGatheredOneByOneReadAsOneMessage) {
    ChangesBuilder builder;
    for (const Change& c : Sample().changes) builder.Add(c);
    Message stamped = Sample();
    stamped.stamp = {.ms = 123456, .answer = true};
    EXPECT_EQ(Decode(builder.Take(Message::Kind::Changes, stamped.stamp)), stamped);
    EXPECT_TRUE(builder.Empty());
}

TEST(Wire, WhatIsNotOfThisProtocolIsRefused) {
    const std::string good = Encode(Sample());
    std::string longText =
        Encode(Message{.changes = {{.op = Op::Caption, .text = {std::string(kMaxText + 1, 'a')}}}});
    std::string tooManyParts = Encode(Message{
        .changes = {{.op = Op::Caption, .text = {"%1", std::vector<std::string>(10, "p")}}}});
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"an unknown kind", "\x09"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"with bytes after it", good + "x"},
        {"an unknown op", std::string("\x02\x00\x00\x01\x07", 5)},
        {"more changes than allowed", std::string("\x02\x00\x00\xff\xff\x7f", 6)},
        {"a count that overflows", std::string("\x02\x00\x00\xff\xff\xff\xff\xff", 8)},
        {"a stamp neither an answer nor not", std::string("\x02\x05\x02\x00", 4)},
        {"a stamp's time that overflows", std::string("\x02\xff\xff\xff\xff\x7f\x00\x00", 8)},
        {"a text longer than allowed", longText},
        {"ten parts", tooManyParts},
        {"too many inputs", std::string("\x10\x41", 2)},
        {"an unknown act", std::string("\x10\x01\x09\x00\x00\x00\x00", 7)},
        {"unknown keys held", std::string("\x10\x01\x01\x00\x00\x00\x40", 7)},
        {"an unknown farewell", std::string("\x03\x07", 2)},
    };
    for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes).has_value()) << c.what;
}

// Whatever the other seat sends, decoding ends with a message or nothing, and never reads past
// what it was given (the sanitizer build watches that).
TEST(Wire, RandomBytesNeverBreakTheDecoder) {
    std::mt19937 random(7);
    const std::string good = Encode(Sample());
    for (int i = 0; i < 20000; ++i) {
        std::string bytes = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f)
            bytes[random() % bytes.size()] = static_cast<char>(random() & 0xff);
        bytes.resize(random() % (bytes.size() + 1));
        const auto decoded = Decode(bytes);
        if (decoded) {
            EXPECT_EQ(Decode(Encode(*decoded)), decoded);
        }
    }
}

} // namespace
} // namespace qtt::seat
