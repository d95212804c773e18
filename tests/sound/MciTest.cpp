// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/Mci.h"
#include "MemoryMusic.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace qtt {
namespace {

std::string Send(const std::string& command) {
    std::string reply;
    const int code = MciSendString(command, reply);
    return code == kMciOk ? reply : "error " + std::to_string(code);
}

class MciTest : public test::MemoryMusicTest {
protected:
    void SetUp() override {
        test::MemoryMusicTest::SetUp();
        tune_ = WriteTune("tictac.mid");
    }
    void TearDown() override {
        Send("close other");
        test::MemoryMusicTest::TearDown();
    }
    // Renders `seconds` of music, as the sound device would play it.
    void Advance(double seconds) {
        memory_->Render(static_cast<int>(seconds * memory_->SampleRate()));
    }

    std::string tune_;
};

struct CommandCase {
    const char* name;
    const char* command; // {P} stands for the path of a good tune
    int code;
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class MciCommandTest : public MciTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(MciCommandTest, AnswersWithItsCodeAndOpensNothingElse) {
    const std::string command =
        std::regex_replace(GetParam().command, std::regex("\\{P\\}"), tune_);
    const std::string untouched = "as it was";
    std::string reply = untouched;

    EXPECT_EQ(MciSendString(command, reply), GetParam().code) << command;

    if (GetParam().code != kMciOk) {
        EXPECT_EQ(reply, untouched);
    }
    EXPECT_EQ(Send("status other mode"), "error 3") << "no alias can be smuggled in";
    EXPECT_EQ(Send("status type mode"), "error 3");
}

INSTANTIATE_TEST_SUITE_P(
    MciTexts, MciCommandTest,
    testing::Values(
        CommandCase{"Open", R"(open "{P}" type sequencer alias yada)", kMciOk},
        CommandCase{"OpenWithExtraBlanks", "open   \"{P}\"\ttype sequencer  alias yada  ", kMciOk},
        CommandCase{"OpenInCapitals", R"(OPEN "{P}" TYPE Sequencer ALIAS yada)", kMciOk},
        CommandCase{"AliasSmuggledInPath", R"(open "{P}" alias other" type sequencer alias yada)",
                    kMciBadSyntax},
        CommandCase{"TypeSmuggledInPath", R"(open "{P}" type" type sequencer alias yada)",
                    kMciBadSyntax},
        CommandCase{"WholeCommandSmuggledInPath",
                    R"(open "{P}" type sequencer alias other "" type sequencer alias yada)",
                    kMciBadSyntax},
        CommandCase{"QuoteInsidePath", R"(open "{P}"x.mid" type sequencer alias yada)",
                    kMciBadSyntax},
        CommandCase{"UnterminatedQuotes", R"(open "{P} type sequencer alias yada)", kMciBadSyntax},
        CommandCase{"UnquotedPath", "open {P} type sequencer alias yada", kMciBadSyntax},
        CommandCase{"TrailingJunk", R"(open "{P}" type sequencer alias yada now)", kMciBadSyntax},
        CommandCase{"OtherDeviceType", R"(open "{P}" type waveaudio alias yada)", kMciBadSyntax},
        CommandCase{"QuoteEndsAlias", R"(open "{P}" type sequencer alias other")", kMciBadSyntax},
        CommandCase{"QuotedAlias", R"(open "{P}" type sequencer alias "other")", kMciBadSyntax},
        CommandCase{"NoAlias", R"(open "{P}" type sequencer)", kMciBadSyntax},
        CommandCase{"EmptyPath", R"(open "" type sequencer alias yada)", kMciFileUnreadable},
        CommandCase{"Empty", "", kMciBadSyntax},
        CommandCase{"UnknownVerb", "rewind yada", kMciUnknownCommand},
        CommandCase{"PlayWithoutAlias", "play", kMciBadSyntax},
        CommandCase{"PlayFromElsewhere", "play yada from 2", kMciBadPosition},
        CommandCase{"PlayFromNothing", "play yada from", kMciBadSyntax},
        CommandCase{"OtherStatusItem", "status yada position", kMciBadSyntax},
        CommandCase{"StatusOfUnknownAlias", "status nobody mode", kMciAliasNotOpen},
        CommandCase{"StopUnknownAlias", "stop nobody", kMciAliasNotOpen},
        CommandCase{"CloseUnknownAlias", "close nobody", kMciAliasNotOpen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MciTest, OneSequencerUnderOneAlias) {
    const std::string open = R"(open ")" + tune_ + R"(" type sequencer alias )";
    ASSERT_EQ(Send(open + "yada"), "");

    EXPECT_EQ(Send(open + "yada"), "error " + std::to_string(kMciAliasInUse));
    EXPECT_EQ(Send(open + "other"), "error " + std::to_string(kMciSequencerBusy));

    EXPECT_EQ(Send("close yada"), "");
    EXPECT_EQ(Send("status yada mode"), "error " + std::to_string(kMciAliasNotOpen));
    EXPECT_EQ(Send(open + "other"), "") << "free again after closing";
}

TEST_F(MciTest, ModeFollowsTheRenderedPiece) {
    ASSERT_EQ(Send(OpenCommand(tune_)), "");
    EXPECT_EQ(Send("status yada mode"), "stopped") << "opened, not yet played";

    Send("play yada");
    Advance(0.5);
    EXPECT_EQ(Send("status yada mode"), "playing");
    Advance(0.52);
    EXPECT_EQ(Send("status yada mode"), "stopped") << "the last event has played";

    Send("play yada from 1");
    EXPECT_EQ(Send("status yada mode"), "playing") << "before the player has moved back";
    Advance(0.5);
    EXPECT_EQ(Send("status yada mode"), "playing");

    Send("stop yada");
    EXPECT_EQ(Send("status yada mode"), "stopped");
    Send("play yada");
    Advance(0.3);
    EXPECT_EQ(Send("status yada mode"), "playing") << "goes on from where it stopped";
    Advance(0.3);
    EXPECT_EQ(Send("status yada mode"), "stopped");
}

TEST(MciErrorTextTest, EveryCodeHasItsOwnReadableText) {
    std::set<std::string> texts;
    for (int code = kMciUnknownCommand; code <= kMciBadPosition; ++code) {
        const auto text = MciGetErrorString(code);
        EXPECT_EQ(text.find("%s"), std::string::npos) << code;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kMciBadPosition));
    EXPECT_NE(MciGetErrorString(999).find("999"), std::string::npos);
}

} // namespace
} // namespace qtt
