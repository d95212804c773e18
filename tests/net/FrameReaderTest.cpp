// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/FrameReader.h"
#include "net/Link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qtt::net::test {
namespace {

// Tests how FrameReader turns a byte stream back into messages: at any split, at the size limit,
// after a break and when the limit changes midway. Frame builds the input, Feed hands it over, and
// Drain or Next takes out what is complete.
std::vector<std::string> Drain(FrameReader& reader) {
    std::vector<std::string> messages;
    while (auto message = reader.Next()) messages.push_back(*message);
    return messages;
}

TEST(FrameReader, CutsTheStreamWhereverItWasSplit) {
    const std::string stream = Frame("one") + Frame("") + Frame(std::string(300, 'x')) + Frame("z");
    // The stream is 320 bytes, four 4-byte headers and 304 bytes of content, so the sizes from 1
    // to 320 also cut inside headers.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader(1000);
        std::vector<std::string> messages;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.Feed(std::string_view(stream).substr(at, piece));
            for (std::string& message : Drain(reader)) messages.push_back(std::move(message));
        }
        EXPECT_EQ(messages, (std::vector<std::string>{"one", "", std::string(300, 'x'), "z"}))
            << "pieces of " << piece;
        EXPECT_EQ(reader.Buffered(), 0u);
    }
}

TEST(FrameReader, HeaderIsBigEndian) {
    // 0x0102 is 258 bytes. The explicit 4 keeps the expected string from ending at its leading
    // zero byte.
    EXPECT_EQ(Frame(std::string(0x0102, 'a')).substr(0, 4), std::string("\0\0\x01\x02", 4));
}

TEST(FrameReader, LimitIsTheLargestMessageAllowed) {
    FrameReader reader(5);
    reader.Feed(Frame("12345"));
    EXPECT_EQ(reader.Next(), "12345");
    // Refused on its header alone, before its bytes come.
    reader.Feed(Frame("123456").substr(0, 4));
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.Broken());
    EXPECT_NE(reader.Fault().find("6 bytes"), std::string::npos) << reader.Fault();
    reader.Feed(Frame("ok"));
    EXPECT_FALSE(reader.Next()); // broken for good
}

TEST(FrameReader, HugeLengthBreaksWithoutWaitingForIt) {
    FrameReader reader(kMaxMessage);
    reader.Feed(std::string("\xff\xff\xff\xff", 4));
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.Broken());
    // The four bytes of the refused header are not kept either.
    EXPECT_EQ(reader.Buffered(), 0u);
}

TEST(FrameReader, RaisedLimitTakesOverTheRestOfTheStream) {
    FrameReader reader(8);
    reader.Feed(Frame("hello") + Frame(std::string(100, 'b')));
    EXPECT_EQ(reader.Next(), "hello");
    // The second frame is already buffered but not yet judged. Calling Next before this line would
    // break the reader, as 100 is over 8.
    reader.SetLimit(1000);
    EXPECT_EQ(reader.Next(), std::string(100, 'b'));
}

} // namespace
} // namespace qtt::net::test
