// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/player/Mci.h"
#include "MemoryMusic.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace qtt {
namespace {

// Folds both outcomes of a command into one string, so a test can compare a reply or a failure in
// a single expectation. A successful open or close replies with an empty string, which is why
// those tests compare with "".
std::string Send(const std::string& command) {
    std::string reply;
    const int code = MciSendString(command, reply);
    return code == kMusicOk ? reply : "error " + std::to_string(code);
}

class MciTest : public test::MemoryMusicTest {
protected:
    void SetUp() override {
        test::MemoryMusicTest::SetUp();
        tune_ = WriteTune("tictac.mid");
    }
    // The base class closes the alias yada alone, so a test that leaves other open needs this
    // extra close. It runs first, while the memory output is still installed, and its error is
    // ignored when other was not open.
    void TearDown() override {
        Send("close other");
        test::MemoryMusicTest::TearDown();
    }
    // Renders `seconds` of music, as the sound device would play it.
    void Advance(double seconds) {
        // The cast drops any fraction of a frame. The rendered samples are discarded, since these
        // tests look at the mode and not at the sound.
        memory_->Render(static_cast<int>(seconds * memory_->SampleRate()));
    }

    std::string tune_;
};

struct CommandCase {
    const char* name;
    const char* command; // {P} stands for the path of a good tune
    int code;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

class MciCommandTest : public MciTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(MciCommandTest, AnswersWithItsCodeAndOpensNothingElse) {
    // Braces are quantifiers in a regular expression, hence the escapes.
    const std::string command =
        std::regex_replace(GetParam().command, std::regex("\\{P\\}"), tune_);
    // Filled beforehand so that a failing command which writes to the reply, even to empty it, is
    // noticed.
    const std::string untouched = "as it was";
    std::string reply = untouched;

    EXPECT_EQ(MciSendString(command, reply), GetParam().code) << command;

    if (GetParam().code != kMusicOk) {
        EXPECT_EQ(reply, untouched);
    }
    // Both other and type appear as would-be aliases inside the quoted paths of the table, so
    // neither may exist afterwards, whether the command succeeded or not. The literal 3 has to
    // match kMusicAliasNotOpen.
    EXPECT_EQ(Send("status other mode"), "error 3") << "no alias can be smuggled in";
    EXPECT_EQ(Send("status type mode"), "error 3");
}

// No sequencer is open when a case starts. "play yada from 2" therefore shows that the position is
// judged before the alias is looked up, as it gives kMusicBadPosition and not kMusicAliasNotOpen.
// An empty quoted path is valid syntax and fails later, as an unreadable file. The last argument
// names the tests, so case names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    MciTexts, MciCommandTest,
    testing::Values(
        CommandCase{"Open", R"(open "{P}" type sequencer alias yada)", kMusicOk},
        CommandCase{"OpenWithExtraBlanks", "open   \"{P}\"\ttype sequencer  alias yada  ",
                    kMusicOk},
        CommandCase{"OpenInCapitals", R"(OPEN "{P}" TYPE Sequencer ALIAS yada)", kMusicOk},
        CommandCase{"AliasSmuggledInPath", R"(open "{P}" alias other" type sequencer alias yada)",
                    kMusicBadSyntax},
        CommandCase{"TypeSmuggledInPath", R"(open "{P}" type" type sequencer alias yada)",
                    kMusicBadSyntax},
        CommandCase{"WholeCommandSmuggledInPath",
                    R"(open "{P}" type sequencer alias other "" type sequencer alias yada)",
                    kMusicBadSyntax},
        CommandCase{"QuoteInsidePath", R"(open "{P}"x.mid" type sequencer alias yada)",
                    kMusicBadSyntax},
        CommandCase{"UnterminatedQuotes", R"(open "{P} type sequencer alias yada)",
                    kMusicBadSyntax},
        CommandCase{"UnquotedPath", "open {P} type sequencer alias yada", kMusicBadSyntax},
        CommandCase{"TrailingJunk", R"(open "{P}" type sequencer alias yada now)", kMusicBadSyntax},
        CommandCase{"OtherDeviceType", R"(open "{P}" type waveaudio alias yada)", kMusicBadSyntax},
        CommandCase{"QuoteEndsAlias", R"(open "{P}" type sequencer alias other")", kMusicBadSyntax},
        CommandCase{"QuotedAlias", R"(open "{P}" type sequencer alias "other")", kMusicBadSyntax},
        CommandCase{"NoAlias", R"(open "{P}" type sequencer)", kMusicBadSyntax},
        CommandCase{"EmptyPath", R"(open "" type sequencer alias yada)", kMusicFileUnreadable},
        CommandCase{"Empty", "", kMusicBadSyntax},
        CommandCase{"UnknownVerb", "rewind yada", kMusicUnknownCommand},
        CommandCase{"PlayWithoutAlias", "play", kMusicBadSyntax},
        CommandCase{"PlayFromElsewhere", "play yada from 2", kMusicBadPosition},
        CommandCase{"PlayFromNothing", "play yada from", kMusicBadSyntax},
        CommandCase{"OtherStatusItem", "status yada position", kMusicBadSyntax},
        CommandCase{"StatusOfUnknownAlias", "status nobody mode", kMusicAliasNotOpen},
        CommandCase{"StopUnknownAlias", "stop nobody", kMusicAliasNotOpen},
        CommandCase{"CloseUnknownAlias", "close nobody", kMusicAliasNotOpen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MciTest, OneSequencerUnderOneAlias) {
    const std::string open = R"(open ")" + tune_ + R"(" type sequencer alias )";
    ASSERT_EQ(Send(open + "yada"), "");

    // Here the alias is taken and the sequencer is busy as well; the alias error wins.
    EXPECT_EQ(Send(open + "yada"), "error " + std::to_string(kMusicAliasInUse));
    EXPECT_EQ(Send(open + "other"), "error " + std::to_string(kMusicSequencerBusy));

    EXPECT_EQ(Send("close yada"), "");
    EXPECT_EQ(Send("status yada mode"), "error " + std::to_string(kMusicAliasNotOpen));
    EXPECT_EQ(Send(open + "other"), "") << "free again after closing";
}

TEST_F(MciTest, ModeFollowsTheRenderedPiece) {
    ASSERT_EQ(Send(OpenCommand(tune_)), "");
    EXPECT_EQ(Send("status yada mode"), "stopped") << "opened, not yet played";

    Send("play yada");
    Advance(0.5);
    EXPECT_EQ(Send("status yada mode"), "playing");
    // 0.5 s and 0.52 s make 1.02 s, just past the end of the one-second tune.
    Advance(0.52);
    EXPECT_EQ(Send("status yada mode"), "stopped") << "the last event has played";

    Send("play yada from 1");
    EXPECT_EQ(Send("status yada mode"), "playing") << "before the player has moved back";
    Advance(0.5);
    EXPECT_EQ(Send("status yada mode"), "playing");

    Send("stop yada");
    EXPECT_EQ(Send("status yada mode"), "stopped");
    // Without "from 1" the piece resumes at 0.5 s: 0.3 s later it is at 0.8 s and still playing,
    // and after another 0.3 s it is past 1.0 s. Had it started over, it would be at 0.6 s and
    // still playing at the last check.
    Send("play yada");
    Advance(0.3);
    EXPECT_EQ(Send("status yada mode"), "playing") << "goes on from where it stopped";
    Advance(0.3);
    EXPECT_EQ(Send("status yada mode"), "stopped");
}

TEST(MciErrorTextTest, EveryCodeHasItsOwnReadableText) {
    std::set<std::string> texts;
    for (int code = kMusicUnknownCommand; code <= kMusicBadPosition; ++code) {
        const auto text = MciGetErrorString(code);
        EXPECT_EQ(text.find("%s"), std::string::npos) << code;
        texts.insert(text);
    }
    // Equal texts collapse in the set, so the size proves them distinct. Comparing it with the
    // last code also requires the codes to run from 1 without gaps.
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kMusicBadPosition));
    EXPECT_NE(MciGetErrorString(999).find("999"), std::string::npos);
}

} // namespace
} // namespace qtt
