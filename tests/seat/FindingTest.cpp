// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where to join: the host's list of its addresses, and the guest's of the games found on the
// network, with strangers' games among them.

#include "seat/HostWindow.h"
#include "seat/JoinWindow.h"
#include "seat/Wire.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qtt::seat {
namespace {

using Strings = std::vector<std::string>;
constexpr int kOurs = kMirrorFormatVersion;
constexpr int kOther = kMirrorFormatVersion + 1;

// The control a role names, or nullptr.
Control* Role(const Form& form, const std::string& role) {
    for (Control* control : form.Controls())
        if (control->Role() == role) return control;
    return nullptr;
}

// What the game buttons show, those that show, in order.
Strings Shown(const JoinWindow& window) {
    Strings shown;
    for (const CommandButton* button : window.games)
        if (button->Visible()) shown.push_back(button->Caption());
    return shown;
}

// Every game's button as the player pages through the list once: its caption, and whether it
// can be chosen.
Strings EveryPage(JoinWindow& window) {
    Strings seen;
    Control* more = Role(window, "moreGames");
    for (int page = 0; page < 10; ++page) {
        for (const CommandButton* button : window.games)
            if (button->Visible())
                seen.push_back(button->Caption() + (button->Enabled() ? "" : " [off]"));
        if (more == nullptr || !more->Visible()) break;
        more->Press();
        if (window.games[0]->Caption() == seen.front()) break;
    }
    return seen;
}

// A name as the list shows it: set apart, so that it cannot move what follows it.
std::string Isolated(const std::string& name) { return "\u2068" + name + "\u2069"; }

TEST(JoinWindowFound, EveryGameCanBeReachedThoughStrangersNamesSortFirst) {
    JoinWindow window;
    window.Show();
    std::vector<FoundGame> found;
    for (const char* name : {"!1", "!2", "!3", "!4", "!5"})
        found.push_back({name, "10.0.0.66", kOurs});
    for (int i = 1; i <= 6; ++i)
        found.push_back({"game " + std::to_string(i), "10.0.0." + std::to_string(i), kOurs});
    window.ShowFound(found);

    const Strings seen = EveryPage(window);
    ASSERT_EQ(seen.size(), found.size()) << ::testing::PrintToString(seen);
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_EQ(seen[i], Isolated(found[i].name) + "  (" + found[i].address + ")");
    // The last page, then the first again; a game chosen there is the one its button shows.
    Control* more = Role(window, "moreGames");
    ASSERT_NE(more, nullptr);
    more->Press();
    more->Press();
    EXPECT_EQ(window.games[0]->Caption(), seen[8]);
    EXPECT_FALSE(window.games[3]->Visible());
    window.games[2]->Press();
    EXPECT_EQ(window.address.Text(), "10.0.0.6");
    // The list changing leaves the player on the page, and a shorter one back on the first.
    window.ShowFound(found);
    EXPECT_EQ(window.games[0]->Caption(), seen[8]);
    window.ShowFound({found.begin(), found.begin() + 2});
    EXPECT_EQ(Shown(window), (Strings{seen[0], seen[1]}));
    EXPECT_FALSE(more->Visible());
}

TEST(JoinWindowFound, OtherVersionsComeLastMarkedAndCannotBeChosen) {
    // clang-format off
    const struct { const char* list; std::vector<FoundGame> found; Strings shown; } kCases[] = {
        {"mixed", {{"a", "10.0.0.1", kOther}, {"b", "10.0.0.2", kOurs}, {"c", "10.0.0.3", 0},
                   {"d", "10.0.0.4", kOurs}},
         {Isolated("b") + "  (10.0.0.2)", Isolated("d") + "  (10.0.0.4)",
          Isolated("a") + "  (10.0.0.1), another version [off]",
          Isolated("c") + "  (10.0.0.3), another version [off]"}},
        {"none of ours", {{"a", "[fd00::1]:5000", kOther}},
         {Isolated("a") + "  ([fd00::1]:5000), another version [off]"}},
        {"all ours", {{"a", "fd00::1", kOurs}}, {Isolated("a") + "  (fd00::1)"}},
    };
    // clang-format on
    for (const auto& [list, found, shown] : kCases) {
        JoinWindow window;
        window.ShowFound(found);
        EXPECT_EQ(EveryPage(window), shown) << list;
        for (const CommandButton* button : window.games) {
            if (button->Visible() && !button->Enabled())
                const_cast<CommandButton*>(button)->Press();
        }
        EXPECT_EQ(window.address.Text(), "") << list;
    }
}

TEST(JoinWindowFound, ALongNameIsCutBeforeTheAddress) {
    JoinWindow window;
    const std::string name(63, 'w');
    window.ShowFound({{name, "192.168.1.20", kOurs}});
    EXPECT_EQ(window.games[0]->Caption(),
              Isolated(std::string(32, 'w') + "\u2026") + "  (192.168.1.20)");
    EXPECT_EQ(window.games[0]->AccessibleNameSet().parts, (Strings{name, "192.168.1.20"}));
}

// Lines of a caption.
Strings Lines(const std::string& text) {
    Strings lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(HostWindowAddresses, AsManyAsFitAtATimeAndEveryOneReachable) {
    // clang-format off
    const struct { std::size_t count; Strings ports; } kCases[] = {
        {1,  {"port 47811"}},
        {5,  {"port 47811"}},
        {6,  {"port 47811, 1-5 of 6", "port 47811, 6-6 of 6"}},
        {12, {"port 47811, 1-5 of 12", "port 47811, 6-10 of 12", "port 47811, 11-12 of 12"}},
    };
    // clang-format on
    for (const auto& [count, ports] : kCases) {
        HostWindow window;
        window.Show();
        Strings addresses;
        for (std::size_t i = 1; i <= count; ++i) addresses.push_back("10.0.0." + std::to_string(i));
        window.ShowAddresses(addresses, 47811);
        Control* more = Role(window, "moreAddresses");
        Strings seen;
        Strings portLines;
        for (std::size_t page = 0; page < ports.size(); ++page) {
            const Strings lines = Lines(window.addresses.Caption());
            EXPECT_LE(lines.size(), 5U) << count;
            seen.insert(seen.end(), lines.begin(), lines.end());
            portLines.push_back(English(window.portLine.CaptionPhrase()));
            if (more == nullptr) break;
            EXPECT_EQ(more->Visible(), ports.size() > 1) << count;
            more->Press();
        }
        EXPECT_EQ(seen, addresses) << count;
        EXPECT_EQ(portLines, ports) << count;
        // Round to the first again.
        EXPECT_EQ(Lines(window.addresses.Caption()).front(), "10.0.0.1") << count;
    }
}

} // namespace
} // namespace qtt::seat
