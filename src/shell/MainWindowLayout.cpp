// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attacks/Attacks.h"
#include "shell/MainWindow.h"
#include "words/Words.h"

namespace qtt {
namespace {

// Describes the main window as a table of controls, with the fonts and property sets its rows
// share. MainWindow looks its controls up by the name in the first column, so a name changed here
// must change in its header too. A row with a parent is placed from that frame's corner: Label13
// at 480, 240 in Frame1, which stands at 4080, 0, lands at 4560, 240 in the window. Later rows lie
// over earlier ones, so the order of rows matters as much as their numbers. The row count is taken
// from the table itself and follows any row added.
const FontSpec kMarkFont{"MS Sans Serif", 24, false};
// For the status line, Label10. Its top, 850, is 5 above the lower edge of the buttons over it
// (600 + 255 = 855), so its row is also transparent; an opaque label would paint over that edge.
const FontSpec kStatusFont{"MS Sans Serif", 12, true};
// For the virus message, Label15, which is 5775 wide at 120 in a frame of 6015 and so leaves 120
// free on either side. A larger font leaves less room for the message.
const FontSpec kVirusFont{"MS Sans Serif", 18, true};
// For the ":D" beside the strike grid. The grid runs from 240 to 975 down the panel and the label
// from 360 to 855, so both have their middle at 607.5; move one and the other must follow.
const FontSpec kSmileyFont{"Arial", 24, false};
// For the sniper hint, Label27, and the one size here that is not whole. The hint takes its left
// edge and width from Frame5, and ends level with Frame4: 3795 + 780 and 3720 + 855 are both 4575.
const FontSpec kHintFont{"Arial", 9.75, false};

// The outlines need nothing beyond the defaults; the name only says what the rows are.
const Props kOutline{};
// A strip covers the top 255 of its cell and the big label starts at 240, so the two overlap by 15
// and leave no gap between them for a click to fall through. Transparent, because the strip lies
// over the cell's outline and would otherwise hide its top border.
const Props kTopStrip{.transparent = true};
// Takes kMarkFont, so that must be declared above. A big label ends where its cell does (240 + 975
// = 1215) and lies over the outline, which shows through only because the label is transparent.
const Props kBigLabel{.align = Align::Centre, .font = kMarkFont, .transparent = true};
// Strike cells have no outline shapes behind them, so each label draws its own border. They are
// 255 wide at steps of 240, so neighbouring borders overlap by 15, as on the board. The label
// numbers do not follow the targets: target 2 is Label18 and target 4 is Label17, so go by the
// caption.
const Props kGridCell{.align = Align::Centre, .transparent = true, .singleBorder = true};

} // namespace

// The board's cells are 1335 x 1215 at columns 0, 1320, 2640 and rows 0, 1200, 2400, so that
// neighbouring borders coincide. Outlines come first so that they lie under the labels.
// clang-format off
const ControlSpec kForm1Layout[] = {
    // name, kind, parent, left, top, width, height, caption, properties
    {"Shape2", Kind::Shape, "", 0, 0, 1335, 1215, "", kOutline},
    {"Shape5", Kind::Shape, "", 1320, 0, 1335, 1215, "", kOutline},
    {"Shape8", Kind::Shape, "", 2640, 0, 1335, 1215, "", kOutline},
    {"Shape3", Kind::Shape, "", 0, 1200, 1335, 1215, "", kOutline},
    {"Shape6", Kind::Shape, "", 1320, 1200, 1335, 1215, "", kOutline},
    {"Shape9", Kind::Shape, "", 2640, 1200, 1335, 1215, "", kOutline},
    {"Shape4", Kind::Shape, "", 0, 2400, 1335, 1215, "", kOutline},
    {"Shape7", Kind::Shape, "", 1320, 2400, 1335, 1215, "", kOutline},
    {"Shape10", Kind::Shape, "", 2640, 2400, 1335, 1215, "", kOutline},
    {"Label1", Kind::Label, "", 0, 240, 1335, 975, "", kBigLabel},
    {"Label2", Kind::Label, "", 1320, 240, 1335, 975, "", kBigLabel},
    {"Label3", Kind::Label, "", 2640, 240, 1335, 975, "", kBigLabel},
    {"Label4", Kind::Label, "", 0, 1440, 1335, 975, "", kBigLabel},
    {"Label5", Kind::Label, "", 1320, 1440, 1335, 975, "", kBigLabel},
    {"Label6", Kind::Label, "", 2640, 1440, 1335, 975, "", kBigLabel},
    {"Label7", Kind::Label, "", 0, 2640, 1335, 975, "", kBigLabel},
    {"Label8", Kind::Label, "", 1320, 2640, 1335, 975, "", kBigLabel},
    {"Label9", Kind::Label, "", 2640, 2640, 1335, 975, "", kBigLabel},
    {"Label28", Kind::Label, "", 0, 0, 1335, 255, "", kTopStrip},
    {"Label29", Kind::Label, "", 1320, 0, 1335, 255, "", kTopStrip},
    {"Label30", Kind::Label, "", 2640, 0, 1335, 255, "", kTopStrip},
    {"Label31", Kind::Label, "", 0, 1200, 1335, 255, "", kTopStrip},
    {"Label32", Kind::Label, "", 1320, 1200, 1335, 255, "", kTopStrip},
    {"Label33", Kind::Label, "", 2640, 1200, 1335, 255, "", kTopStrip},
    {"Label34", Kind::Label, "", 0, 2400, 1335, 255, "", kTopStrip},
    {"Label35", Kind::Label, "", 1320, 2400, 1335, 255, "", kTopStrip},
    {"Label36", Kind::Label, "", 2640, 2400, 1335, 255, "", kTopStrip},

    {"Frame1", Kind::Frame, "", 4080, 0, 1935, 975, GAME_TEXT("Form1", "Stats For Game")},
    {"Label11", Kind::Label, "Frame1", 120, 240, 375, 255, GAME_TEXT("Form1", "X's: ")},
    {"Label13", Kind::Label, "Frame1", 480, 240, 1335, 255, "0"},
    {"Label12", Kind::Label, "Frame1", 120, 600, 375, 255, GAME_TEXT("Form1", "O's: ")},
    {"Label14", Kind::Label, "Frame1", 480, 600, 1335, 255, "0"},
    {"Frame2", Kind::Frame, "", 4080, 1080, 1935, 1215, GAME_TEXT("Form1", "Controls")},
    {"Command3", Kind::CommandButton, "Frame2", 120, 600, 495, 255, GAME_TEXT("Form1", "Exit")},
    {"Command7", Kind::CommandButton, "Frame2", 600, 600, 735, 255, GAME_TEXT("Form1", "Options")},
    {"Command4", Kind::CommandButton, "Frame2", 1320, 600, 495, 255, GAME_TEXT("Form1", "Info")},
    {"Label10", Kind::Label, "Frame2", 120, 850, 1695, 375, GAME_TEXT("Form1", "Press Start"),
     {.align = Align::Centre, .font = kStatusFont, .transparent = true}},
    // Start and Stop belong to the window and lie over the frame's top row.
    {"Command1", Kind::CommandButton, "", 4200, 1320, 855, 255, GAME_TEXT("Form1", "Start")},
    {"Command2", Kind::CommandButton, "", 5040, 1320, 855, 255, GAME_TEXT("Form1", "Stop"), {.enabled = false}},
    {"Text1", Kind::TextBox, "", 4080, 2280, 1095, 285, "0", {.visible = false}},
    {"Frame3", Kind::Frame, "", 4080, 2400, 1935, 1215, GAME_TEXT("Form1", "Destruction (1 turn)")},
    {"Command5", Kind::CommandButton, "Frame3", 120, 240, 1695, 255, GAME_TEXT("Form1", "Kill Random Square")},
    {"Command6", Kind::CommandButton, "Frame3", 120, 540, 1695, 255, GAME_TEXT("Form1", "Squerpes Simplex \u00b9")},
    {"Command8", Kind::CommandButton, "Frame3", 120, 840, 1695, 255, GAME_TEXT("Form1", "Planned Warfare")},

    // Below the board: uncovered when the virus makes the window taller.
    {"Frame4", Kind::Frame, "", 0, 3720, 6015, 855, GAME_TEXT("Form1", "Squerpes Simplex \u00b9")},
    {"Label15", Kind::Label, "Frame4", 120, 240, 5775, 495, "",
     {.align = Align::Centre, .font = kVirusFont}},

    // Right of the column: uncovered when Planned Warfare makes the window wider.
    {"Frame5", Kind::Frame, "", 6120, 0, 1815, 3615, GAME_TEXT("Form1", "Planned Warfare")},
    {"Label16", Kind::Label, "Frame5", 120, 240, 255, 255, "1", kGridCell},
    {"Label18", Kind::Label, "Frame5", 360, 240, 255, 255, "2", kGridCell},
    {"Label20", Kind::Label, "Frame5", 600, 240, 255, 255, "3", kGridCell},
    {"Label17", Kind::Label, "Frame5", 120, 480, 255, 255, "4", kGridCell},
    {"Label19", Kind::Label, "Frame5", 360, 480, 255, 255, "5", kGridCell},
    {"Label21", Kind::Label, "Frame5", 600, 480, 255, 255, "6", kGridCell},
    {"Label22", Kind::Label, "Frame5", 120, 720, 255, 255, "7", kGridCell},
    {"Label23", Kind::Label, "Frame5", 360, 720, 255, 255, "8", kGridCell},
    {"Label24", Kind::Label, "Frame5", 600, 720, 255, 255, "9", kGridCell},
    {"Label25", Kind::Label, "Frame5", 960, 360, 735, 495, ":D",
     {.align = Align::Centre, .font = kSmileyFont}},
    {"Option1", Kind::OptionButton, "Frame5", 120, 1080, 1575, 255, GAME_TEXT("Form1", "Atomic Bomb")},
    {"Option2", Kind::OptionButton, "Frame5", 120, 1320, 1575, 255, GAME_TEXT("Form1", "Napalm Sweep")},
    {"Option3", Kind::OptionButton, "Frame5", 120, 1560, 1575, 255, GAME_TEXT("Form1", "Missile")},
    {"Option4", Kind::OptionButton, "Frame5", 120, 1800, 1455, 255, GAME_TEXT("Form1", "Cancel Attack")},
    {"Label26", Kind::Label, "Frame5", 120, 2160, 1575, 1335, kCancelAttackHelp, {.align = Align::Centre}},

    // The lower right corner, seen only when the window is both wider and taller.
    {"Label27", Kind::Label, "", 6120, 3795, 1815, 780, GAME_TEXT("Form1", "press 1 when sniper is highlighted"),
     {.align = Align::Centre, .font = kHintFont, .singleBorder = true}},
};
// clang-format on

const std::size_t kForm1LayoutSize = std::size(kForm1Layout);

} // namespace qtt
