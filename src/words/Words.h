// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

// Marks a text a player reads or hears, where it stands, for the translators. The text stays the
// English one: the game reads and writes English, and the windows show its translation. `where`
// is the designer name of the window that shows it ("Form1"), or "MsgBox" for message boxes; any
// other does not compile (see MarkedText).
//
// A text that is no control's caption in its window's layout says where it goes on a line of its
// own just before its statement, which lupdate keeps in the catalogues for the translators and
// the fit test reads to measure it: `//~ shown-in Label10` (a control set while playing; with
// `//~ longest-part ......`, the longest its %1 gets), `//~ shown-in title bar`, or
// `//~ read-by screen reader`. A marked text with none of these fails the fit test.
#define GAME_TEXT(where, text) ::qtt::MarkedText(where, text)

namespace qtt {

// Where a marked text can stand: the windows by their designer names, and the message boxes. A
// window looks its texts up under its own name, so a text filed under any other would be
// translated in the catalogue and still shown in English.
// The seat's own windows, for playing over the network, stand beside the game's five.
inline constexpr std::string_view kTextPlaces[] = {"Form1", "Form2",    "Form3",    "Form4",
                                                   "Form5", "FormHost", "FormJoin", "MsgBox"};

constexpr bool IsTextPlace(std::string_view where) {
    for (const std::string_view place : kTextPlaces)
        if (place == where) return true;
    return false;
}

// The text, once `where` is known to be one of the places: a marker with any other fails to
// compile with this function's throw in the message.
consteval const char* MarkedText(std::string_view where, const char* text) {
    if (!IsTextPlace(where))
        throw "GAME_TEXT: the place must be a window's designer name or MsgBox";
    return text;
}

} // namespace qtt
