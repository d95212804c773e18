# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears of the real game, read from its accessibility tree over AT-SPI:
window titles, every caption, the state of every button, option and check box, and the changes
of a game as they happen."""
import sys

from layout import KIND_ROLES, LAYOUTS, MAIN_TITLE, OPTIONS_TITLE, SHOP_TITLE, SQUARES
from a11y import shown
from player import GameTestCase, main

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"

# Names a screen reader reads instead of a caption, or where there is none; the captions are
# still what the controls show.
NAMES = {
    "": {"Image1": "quarn tac toe"},
    MAIN_TITLE: {**{f"Label{n}": f"Square {n}" for n in range(1, 10)},
                 **{label: f"Target {n}" for n, label in enumerate(
                     ["Label16", "Label18", "Label20", "Label17", "Label19", "Label21",
                      "Label22", "Label23", "Label24"], start=1)},
                 "Label13": "X's score", "Label14": "O's score"},
    SHOP_TITLE: {"Label3": "X's money", "Label4": "O's money"},
}
# The status line is read as a status bar, a live region.
ROLES = {(MAIN_TITLE, "Label10"): "status bar"}

ENABLED = {"enabled", "sensitive"}


class WhatAScreenReaderHears(GameTestCase):
    def assertReads(self, player, title, names):
        """Each named control is announced with its role and its caption as laid out."""
        layout = LAYOUTS[title]
        found = player.reader.controls(title, layout)
        for name in names:
            kind = layout.controls[name][0]
            with self.subTest(window=title, control=name):
                self.assertTrue(name in found, "nothing is announced where the control lies")
                self.assertEqual(found[name].role, ROLES.get((title, name), KIND_ROLES[kind]))
                given = NAMES.get(title, {})
                self.assertEqual(found[name].name, given.get(name, layout.captions[name]))
                if kind == "Label":
                    self.assertEqual(shown(found[name].accessible), layout.captions[name])

    def readable(self, title):
        return [name for name, (kind, *_) in LAYOUTS[title].controls.items() if kind in KIND_ROLES]

    def test_splash_window_reads_its_picture_and_progress_line(self):
        player = self.start(wait_for_main=False)
        splash = player.wait("the untitled splash window", lambda: player.reader.window(""))
        self.assertEqual(splash.getRoleName(), "frame")
        # The progress line moves on while the splash runs; the rest reads as laid out.
        self.assertReads(player, "", ["Image1", "Label2"])
        self.assertTrue(player.text("", "Label1").startswith(("-Loading Forms, Settings", "Done")))
        player.wait_main_window()

    def test_main_window_and_shop_read_every_caption_at_start(self):
        player = self.start()
        for title in (MAIN_TITLE, SHOP_TITLE):
            self.assertEqual(player.reader.window(title).getRoleName(), "frame")
            self.assertReads(player, title, self.readable(title))
        # The empty squares and the empty virus message read as empty, not as their frame.
        self.assertEqual(player.board(), [""] * 9)
        self.assertEqual(player.text(MAIN_TITLE, "Label15"), "")

    def test_button_and_option_states_at_start(self):
        player = self.start()
        self.assertTrue(ENABLED <= player.states(MAIN_TITLE, "Command1"), "Start enabled")
        self.assertFalse(ENABLED & player.states(MAIN_TITLE, "Command2"), "Stop disabled")
        for attack in ("Command5", "Command6", "Command8"):
            self.assertTrue(ENABLED <= player.states(MAIN_TITLE, attack), attack)
        checked = {name: "checked" in player.states(SHOP_TITLE, name)
                   for name in ("Option1", "Option2", "Option3")}
        self.assertEqual(checked, {"Option1": True, "Option2": False, "Option3": False})

    def test_a_started_game_is_heard(self):
        player = self.start()
        player.click(MAIN_TITLE, "Command1")
        player.wait_text(MAIN_TITLE, "Label10", "X's Turn")
        self.assertFalse(ENABLED & player.states(MAIN_TITLE, "Command1"), "Start disabled")
        self.assertTrue(ENABLED <= player.states(MAIN_TITLE, "Command2"), "Stop enabled")

    def test_the_board_can_be_played_without_a_mouse(self):
        # The press actions a screen reader offers: on Start, and on a square.
        player = self.start()
        press(player.node(MAIN_TITLE, "Command1"))
        player.wait_text(MAIN_TITLE, "Label10", "X's Turn")
        press(player.node(MAIN_TITLE, "Label5"))
        player.wait_text(MAIN_TITLE, "Label5", "X")
        player.wait_text(MAIN_TITLE, "Label10", "O's Turn")

    def test_virus_messages_are_heard_and_then_silent(self):
        player = self.start()
        player.click(MAIN_TITLE, "Command1")
        player.wait_text(MAIN_TITLE, "Label10", "X's Turn")
        player.click(MAIN_TITLE, "Command6")
        player.wait_text(MAIN_TITLE, "Label15", "The Virus is spreading")
        player.wait_text(MAIN_TITLE, "Label15", "The Virus has ended", timeout=6)
        player.wait_text(MAIN_TITLE, "Label15", "")
        player.wait_text(MAIN_TITLE, "Label10", "O's Turn", timeout=6)

    def test_options_window_reads_its_check_boxes_and_options(self):
        player = self.start()
        player.click(MAIN_TITLE, "Command7")
        window = player.wait_window(OPTIONS_TITLE)
        self.assertEqual(window.getRoleName(), "frame")
        # The main window, minimised meanwhile, is still announced by its title.
        self.assertIn(MAIN_TITLE, player.reader.windows())
        self.assertReads(player, OPTIONS_TITLE, self.readable(OPTIONS_TITLE))
        checked = {name: "checked" in player.states(OPTIONS_TITLE, name)
                   for name in ("Check1", "Check2", "Check3", "Option1", "Option2", "Option3",
                                "Option4")}
        self.assertEqual(checked, {"Check1": True, "Check2": True, "Check3": True,
                                   "Option1": True, "Option2": False,
                                   "Option3": False, "Option4": True})

    def test_message_boxes_are_read_one_after_the_other(self):
        player = self.start()
        player.click(MAIN_TITLE, "Command4")
        self.assertTrue(box_text(player, "info").startswith("QuarnTacToe v\u00b3"))
        player.key("Return")
        self.assertTrue(box_text(player, "bugs").startswith("Bugs: report them to "))
        player.key("Return")
        player.wait("both boxes gone", lambda: not ({"info", "bugs"} & set(player.reader.windows())))


def press(node):
    """Runs an object's press action, as a screen reader's "activate" does."""
    action = node.accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise AssertionError(f"{node} offers no press action, only {names}")
    action.doAction(names.index("Press"))


def box_text(player, title):
    """The longest text read in a message box, once the box is on screen."""
    player.wait_window(title)

    def read():
        texts = [node.name for node in player.reader.nodes(title) if node.role == "label"]
        return max(texts, key=len) if texts else None
    return player.wait(f"the text of the box {title!r}", read)


if __name__ == "__main__":
    main(BIN_DIR)
