// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string_view>

#include "seat/Wire.h"
#include "shell/SharedGameWindows.h"
#include "sound/OptionalAssert.h"

namespace qtt::seat {
namespace {

// A Changes message that mixes the shapes a change can take: only a window, a caption with a part
// to fill in, a negative number, a tab order, a box with text and title, and ops that name no
// window at all. It sets no stamp, so a test that needs one adds it to its own copy. The round
// trip, builder, refusal and random-byte tests all start from it, so a new kind of payload added
// here reaches all four.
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

// The decoded message is compared whole with the one encoded, so a field that is set here but lost
// on the way fails the test. The stamp 0xfffffff0 lies near the top of 32 bits and would show a
// time cut to fewer.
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
    // Decode gives an optional, so a refused message fails here as well: an empty optional equals
    // no message.
    for (const Message& m : messages) EXPECT_EQ(Decode(Encode(m)), m);
}

// Two lowercase digits for each byte with one space between, the exact form the pinned strings are
// written in. No bytes give an empty string.
std::string Hex(std::string_view bytes) {
    std::string hex;
    // Room for the longest piece: a space, two digits and the terminating zero.
    char digits[4];
    // The bytes are taken as unsigned, since a negative char would be widened with its sign and
    // 0xac would no longer print as ac.
    for (const unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, hex.empty() ? "%02x" : " %02x", b);
        hex += digits;
    }
    return hex;
}

// A change with every field given, each its own value: window 1, control 2, number -3 (zigzag
// 05), text "ab" with the part "c", title "t", tab order 4, 5. What an op does not carry is not
// written.
Change EveryField(Op op) {
    // Fields are set whether or not the op carries them, so a field written by mistake shows up as
    // extra bytes in the pinned row.
    return Change{.op = op,
                  .window = 1,
                  .control = 2,
                  .number = -3,
                  .text = {"ab", {"c"}},
                  .title = {"t"},
                  .controls = {4, 5}};
}

// The bytes of every op, pinned: a change to how one is written is a change to one row here
// (and to the seats' fingerprint, which covers the same format).
struct OpBytes {
    Op op;
    const char* bytes;
};
// clang-format off
constexpr OpBytes kOpBytes[] = {
    // op, window, control, then the payload; a phrase is its text, its count of parts and each
    // part, a text its length and bytes
    {Op::Made,                  "01 01"},
    {Op::Gone,                  "02 01"},
    {Op::Caption,               "03 01 02 61 62 01 01 63"},
    {Op::Left,                  "04 01 05"},
    {Op::Top,                   "05 01 05"},
    {Op::Width,                 "06 01 05"},
    {Op::Height,                "07 01 05"},
    {Op::Shown,                 "08 01"},
    {Op::Unloaded,              "09 01"},
    {Op::State,                 "0a 01 05"},
    {Op::Topmost,               "0b 01"},
    {Op::TabOrder,              "0c 01 02 04 05"},
    {Op::Enabled,               "20 01 02 05"},
    {Op::Visible,               "21 01 02 05"},
    {Op::LabelCaption,          "22 01 02 02 61 62 01 01 63"},
    {Op::QuietCaption,          "23 01 02 02 61 62 01 01 63"},
    {Op::Value,                 "24 01 02 05"},
    {Op::Text,                  "25 01 02 02 61 62 01 01 63"},
    {Op::AccessibleName,        "26 01 02 02 61 62 01 01 63"},
    {Op::AccessibleDescription, "27 01 02 02 61 62 01 01 63"},
    {Op::Description,           "28 01 02 05 02 61 62 01 01 63"},
    {Op::Live,                  "29 01 02 05"},
    {Op::AccessibleHidden,      "2a 01 02 05"},
    {Op::Clickable,             "2b 01 02 05"},
    // a box: its text, its style, its title
    {Op::BoxOpened,             "40 02 61 62 01 01 63 05 01 74 00"},
    {Op::BoxClosed,             "41"},
    {Op::Music,                 "42 05"},
};
// clang-format on

TEST(Wire, EveryOpIsWrittenAsPinned) {
    // The ops in the order of the rows, for the comparison with Ops() after the loop.
    std::vector<Op> pinned;
    for (const OpBytes& row : kOpBytes) {
        SCOPED_TRACE(static_cast<int>(row.op));
        pinned.push_back(row.op);
        std::string bytes;
        // Only the change itself is appended, with no kind or count before it; the two bytes put
        // in front below supply those.
        AppendChange(bytes, EveryField(row.op));
        EXPECT_EQ(Hex(bytes), row.bytes);
        // And read back as written, as the only change of a snapshot.
        const auto read = Decode(std::string("\x01\x01", 2) + bytes);
        ASSERT_HAS_VALUE(read);
        ASSERT_EQ(read->changes.size(), 1u);
        // The bytes are compared, not the change: what an op does not carry is gone after reading.
        // Made, for one, comes back without the control, number and texts that EveryField gave it.
        EXPECT_EQ(Encode(*read), std::string("\x01\x01", 2) + bytes);
    }
    // The vectors are compared in order, so a missing row, a doubled one or one out of its place
    // fails alike.
    EXPECT_EQ(pinned, Ops()) << "every op of the protocol has its row";
}

// Each kind of message around its changes or inputs, pinned the same way.
TEST(Wire, EveryKindOfMessageIsFramedAsPinned) {
    struct Case {
        const char* what;
        Message message;
        const char* bytes;
    };
    // Numbers take seven bits a byte, lowest first, with the high bit set while more follow: 300
    // is 2 * 128 + 44, so 0x2c with the high bit gives ac, then 02. Keys are zigzagged first: 'a'
    // is 97, becomes 194 and is written c2 01, while -3 becomes 05. Keys held add up: ctrl, alt
    // and keypad are 2 + 4 + 8, or 0e.
    const Case cases[] = {
        {"a snapshot: kind, count of changes, the changes",
         {.kind = Message::Kind::Snapshot, .changes = {EveryField(Op::Made)}},
         "01 01 01 01"},
        {"changes: kind, the host's stamp (its milliseconds, whether they answer an input), "
         "count of changes, the changes",
         {.kind = Message::Kind::Changes,
          .changes = {EveryField(Op::Made)},
          .stamp = {.ms = 300, .answer = true}},
         "02 ac 02 01 01 01 01"},
        {"the host's game over", {.kind = Message::Kind::Farewell}, "03 01"},
        {"the guest sent away",
         {.kind = Message::Kind::Farewell, .farewell = Farewell::SentAway},
         "03 02"},
        {"inputs: kind, count, then act, window, control, key, keys held (shift 1, ctrl 2, alt 4, "
         "keypad 8, repeat 16)",
         {.kind = Message::Kind::Inputs,
          .inputs = {{.act = Act::Click, .window = 1, .control = 2},
                     {.act = Act::KeyPress, .key = 'a', .shift = true},
                     {.act = Act::Key, .key = -3, .ctrl = true, .alt = true, .keypad = true},
                     {.act = Act::MouseMove, .repeat = true},
                     {.act = Act::AnswerBox},
                     {.act = Act::Close, .window = 3}}},
         "10 06 01 01 02 00 00 02 00 00 c2 01 01 03 00 00 05 0e 04 00 00 00 10 05 00 00 00 00 "
         "06 03 00 00 00"},
        {"the guest leaving", {.kind = Message::Kind::Leaving}, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = Encode(c.message);
        EXPECT_EQ(Hex(bytes), c.bytes);
        const auto read = Decode(bytes);
        ASSERT_HAS_VALUE(read);
        EXPECT_EQ(Encode(*read), bytes);
    }
}

// Two builds that write one byte differently never seat each other.
TEST(Wire, TheSeatsFingerprintCoversTheFormat) {
    const SharedWindows shared = SharedGameWindows();
    std::string other = FormatSample();
    // The loop below uses size() - 1 as an index, which would wrap round on an empty sample.
    ASSERT_FALSE(other.empty());
    // Without an argument the fingerprint is the one taken over FormatSample(), which gives the
    // loop its baseline.
    EXPECT_EQ(shared.Fingerprint(), shared.Fingerprint(other));
    for (std::size_t at : {std::size_t{0}, other.size() / 2, other.size() - 1}) {
        // Taken afresh each time, so that just one byte differs from the real sample.
        other = FormatSample();
        // Flipping the lowest bit changes the byte whatever its value, which writing a fixed one
        // would not.
        other[at] = static_cast<char>(other[at] ^ 1);
        EXPECT_NE(shared.Fingerprint(), shared.Fingerprint(other)) << "byte " << at;
    }
}

TEST(Wire, ChangesGatheredOneByOneReadAsOneMessage) {
    ChangesBuilder builder;
    // The temporary message lives as long as the loop because its member is named directly;
    // reached through a function returning a reference, it could be gone before the first step.
    for (const Change& c : Sample().changes) builder.Add(c);
    Message stamped = Sample();
    stamped.stamp = {.ms = 123456, .answer = true};
    // The stamp is given only when the message is taken, after the changes have been added.
    EXPECT_EQ(Decode(builder.Take(Message::Kind::Changes, stamped.stamp)), stamped);
    // Taking the message also empties the builder.
    EXPECT_TRUE(builder.Empty());
}

TEST(Wire, WhatIsNotOfThisProtocolIsRefused) {
    const std::string good = Encode(Sample());
    // One character over the limit. Encode has to write it in full, as it is Decode that is
    // expected to refuse it.
    std::string longText =
        Encode(Message{.changes = {{.op = Op::Caption, .text = {std::string(kMaxText + 1, 'a')}}}});
    std::string tooManyParts = Encode(Message{
        .changes = {{.op = Op::Caption, .text = {"%1", std::vector<std::string>(10, "p")}}}});
    struct Case {
        const char* what;
        // A string with its own length, because many cases hold zero bytes. Built from a plain
        // literal without the count, they would end at the first zero.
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
    // A fixed seed, so a failing run can be repeated with the same bytes.
    std::mt19937 random(7);
    const std::string good = Encode(Sample());
    for (int i = 0; i < 20000; ++i) {
        std::string bytes = good;
        // One to four bytes are overwritten. Two writes may hit the same place, or put back the
        // value that was there.
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f)
            bytes[random() % bytes.size()] = static_cast<char>(random() & 0xff);
        // Cuts to any length from nothing to the whole; the + 1 is what lets the full length
        // through.
        bytes.resize(random() % (bytes.size() + 1));
        const auto decoded = Decode(bytes);
        if (decoded) {
            // Bytes that still decode must give a message that survives its own round trip.
            EXPECT_EQ(Decode(Encode(*decoded)), decoded);
        }
    }
}

} // namespace
} // namespace qtt::seat
