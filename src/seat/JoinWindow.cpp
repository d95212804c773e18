// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seat/JoinWindow.h"

#include "forms/Language.h"
#include "seat/Wire.h"
#include "words/Words.h"

#include <algorithm>

namespace qtt::seat {
namespace {

const FormSpec kFormJoin{.name = "FormJoin",
                         //~ shown-in title bar
                         .caption = GAME_TEXT("FormJoin", "quarn tac toe - join a game"),
                         .border = Border::FixedSingle,
                         .clientWidth = 4800,
                         .clientHeight = 4080,
                         .closeBox = true,
                         .minButton = true,
                         .showInTaskbar = true};

// The four game buttons start hidden. The first sits at the same place as Label2 (left 240, top
// 420), so ShowFound shows one or the other.
const Props kHiddenGame{.visible = false};

// clang-format off
const ControlSpec kFormJoinLayout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"foundHeading", Kind::Label, "", 120, 120, 3000, 255, GAME_TEXT("FormJoin", "Games on this network:")},
    {"moreGames", Kind::CommandButton, "", 3240, 60, 1440, 345, GAME_TEXT("FormJoin", "More games"), kHiddenGame},
    {"looking", Kind::Label, "", 240, 420, 4440, 255, GAME_TEXT("FormJoin", "Looking for games...")},
    {"game1", Kind::CommandButton, "", 240, 420, 4440, 345, "", kHiddenGame},
    {"game2", Kind::CommandButton, "", 240, 795, 4440, 345, "", kHiddenGame},
    {"game3", Kind::CommandButton, "", 240, 1170, 4440, 345, "", kHiddenGame},
    {"game4", Kind::CommandButton, "", 240, 1545, 4440, 345, "", kHiddenGame},
    {"addressLabel", Kind::Label, "", 120, 2100, 1320, 255, GAME_TEXT("FormJoin", "Address:")},
    {"address", Kind::TextBox, "", 1500, 2040, 3180, 345, ""},
    {"codeLabel", Kind::Label, "", 120, 2580, 1320, 255, GAME_TEXT("FormJoin", "Join code:")},
    {"code", Kind::TextBox, "", 1500, 2520, 3180, 345, ""},
    {"join", Kind::CommandButton, "", 1500, 3000, 1530, 375, GAME_TEXT("FormJoin", "Join"), {.isDefault = true}},
    {"cancel", Kind::CommandButton, "", 3150, 3000, 1530, 375, GAME_TEXT("FormJoin", "Cancel")},
    {"status", Kind::Label, "", 120, 3480, 4560, 495, ""},
};
// clang-format on

// A name longer than this is cut, so that the address beside it shows whatever the name.
constexpr std::size_t kNameCharacters = 32;

bool Joinable(const FoundGame& game) { return game.version == kMirrorFormatVersion; }

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// The name set apart from the text around it (first strong isolate ... pop directional isolate),
// so that a right-to-left name cannot carry the address to its other side.
std::string ShownName(const std::string& name) {
    std::size_t characters = 0;
    std::size_t end = 0;
    while (end < name.size() && !(StartsCharacter(name[end]) && characters++ == kNameCharacters))
        ++end;
    const std::string cut = end < name.size() ? name.substr(0, end) + "\u2026" : name;
    return "\u2068" + cut + "\u2069";
}

std::string EntryCaption(const FoundGame& game) {
    const std::string name = ShownName(game.name);
    if (Joinable(game)) return name + "  (" + game.address + ")";
    //~ shown-in game1
    //~ longest-part quarn tac toe on kitchen
    return Shown("FormJoin",
                 Phrase{GAME_TEXT("FormJoin", "%1  (%2), another version"), {name, game.address}});
}

} // namespace

JoinWindow::JoinWindow() : Form(kFormJoin, kFormJoinLayout) {
    //~ read-by screen reader
    address.SetAccessibleName(GAME_TEXT("FormJoin", "Address"));
    //~ read-by screen reader
    code.SetAccessibleName(GAME_TEXT("FormJoin", "Join code"));
    status.SetLive(true);
    // It tells of a lost link over the host's windows, which stay on top: so does it.
    MakeTopmost(*this);
    SetTabOrder(
        {games[0], games[1], games[2], games[3], &moreGames, &address, &code, &join, &cancel});
    address.SetFocus();
    for (std::size_t i = 0; i < games.size(); ++i)
        games[i]->Click = [this, i] {
            const std::size_t index = first_ + i;
            if (index >= found_.size() || !Joinable(found_[index])) return;
            address.SetText(found_[index].address);
            code.SetFocus();
        };
    moreGames.Click = [this] {
        first_ += games.size();
        if (first_ >= found_.size()) first_ = 0;
        ShowPage();
    };
}

void JoinWindow::ShowFound(const std::vector<FoundGame>& found) {
    found_ = found;
    std::stable_partition(found_.begin(), found_.end(), Joinable);
    // The player stays on the page, unless the list has grown too short for it.
    if (first_ >= found_.size()) first_ = 0;
    ShowPage();
}

void JoinWindow::ShowPage() {
    for (std::size_t i = 0; i < games.size(); ++i) {
        CommandButton& button = *games[i];
        const std::size_t index = first_ + i;
        button.SetVisible(index < found_.size());
        if (index >= found_.size()) continue;
        const FoundGame& game = found_[index];
        if (Joinable(game)) {
            //~ read-by screen reader
            button.SetAccessibleName(
                Phrase{GAME_TEXT("FormJoin", "Join %1 at %2"), {game.name, game.address}});
        } else {
            //~ read-by screen reader
            button.SetAccessibleName(
                Phrase{GAME_TEXT("FormJoin", "%1 at %2, another version of the game"),
                       {game.name, game.address}});
        }
        button.SetCaption(EntryCaption(game));
        button.SetEnabled(Joinable(game));
    }
    const bool paged = found_.size() > games.size();
    moreGames.SetVisible(paged);
    if (paged) {
        const std::size_t last = std::min(first_ + games.size(), found_.size());
        //~ shown-in foundHeading
        //~ longest-part 100
        heading.SetCaption(Phrase{
            GAME_TEXT("FormJoin", "Games %1-%2 of %3:"),
            {std::to_string(first_ + 1), std::to_string(last), std::to_string(found_.size())}});
    } else {
        heading.SetCaption(GAME_TEXT("FormJoin", "Games on this network:"));
    }
    looking.SetVisible(found_.empty());
}

} // namespace qtt::seat
