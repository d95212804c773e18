# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears of the real game, read from its accessibility tree over AT-SPI:
window titles, every caption, the state of every button, option and check box, and the changes
of a game as they happen."""
import sys
import unittest

from layout import KIND_ROLES, LAYOUTS, MAIN_TITLE, OPTIONS_TITLE, SHOP_TITLE, SQUARES
from a11y import ALSO_READ_AS, Reader, role, shown
from player import GameTestCase, main

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"

# Names a screen reader reads instead of a caption, or where there is none; the captions are
# still what the controls show.
NAMES = {
    "": {"picture": "quarn tac toe"},
    MAIN_TITLE: {**{f"square{n}": f"Square {n}" for n in range(1, 10)},
                 **{f"target{n}": f"Target {n}" for n in range(1, 10)},
                 "scoreX": "X's score", "scoreO": "O's score"},
    SHOP_TITLE: {"moneyX": "X's money", "moneyO": "O's money"},
}
# The status line is read as a status bar, a live region.
ROLES = {(MAIN_TITLE, "status"): "status bar"}

ENABLED = {"enabled", "sensitive"}


class WhatAScreenReaderHears(GameTestCase):
    def assertReads(self, player, title, names):
        """Each named control is announced with its role and its caption as laid out."""
        layout = LAYOUTS[title]
        found = player.reader.controls(title, layout)
        for control in names:
            name = layout.name(control)
            role_name = layout.role_of.get(name, name)
            kind = layout.controls[name][0]
            with self.subTest(window=title, control=role_name):
                self.assertTrue(name in found, "nothing is announced where the control lies")
                self.assertEqual(found[name].role,
                                 ROLES.get((title, role_name), KIND_ROLES[kind]))
                given = NAMES.get(title, {})
                self.assertEqual(found[name].name, given.get(role_name, layout.captions[name]))
                if kind == "Label":
                    self.assertEqual(shown(found[name].accessible), layout.captions[name])

    def readable(self, title):
        return [name for name, (kind, *_) in LAYOUTS[title].controls.items() if kind in KIND_ROLES]

    def test_splash_window_reads_its_picture_and_progress_line(self):
        player = self.start(wait_for_main=False)
        splash = player.wait("the untitled splash window", lambda: player.reader.window(""))
        self.assertEqual(role(splash), "frame")
        # The progress line moves on while the splash runs; the rest reads as laid out.
        self.assertReads(player, "", ["picture", "Label2"])
        self.assertTrue(player.text("", "progress").startswith(("-Loading Forms, Settings", "Done")))
        player.wait_main_window()

    def test_main_window_and_shop_read_every_caption_at_start(self):
        player = self.start()
        for title in (MAIN_TITLE, SHOP_TITLE):
            self.assertEqual(role(player.reader.window(title)), "frame")
            self.assertReads(player, title, self.readable(title))
        # The empty squares and the empty virus message read as empty, not as their frame.
        self.assertEqual(player.board(), [""] * 9)
        self.assertEqual(player.text(MAIN_TITLE, "virusMessage"), "")

    def test_button_and_option_states_at_start(self):
        player = self.start()
        self.assertTrue(ENABLED <= player.states(MAIN_TITLE, "start"), "Start enabled")
        self.assertFalse(ENABLED & player.states(MAIN_TITLE, "stop"), "Stop disabled")
        for attack in ("killRandomSquare", "squerpesSimplex", "plannedWarfare"):
            self.assertTrue(ENABLED <= player.states(MAIN_TITLE, attack), attack)
        checked = {name: "checked" in player.states(SHOP_TITLE, name)
                   for name in ("sniper", "takeASquare", "hydrogenBomb")}
        self.assertEqual(checked, {"sniper": True, "takeASquare": False, "hydrogenBomb": False})
        # The Planned Warfare panel lies beyond the main window's edge until the window widens:
        # its weapons are read, but as off-screen as its targets, and with nothing a screen
        # reader could do.
        self.assertIn("Press", actions(player.node(MAIN_TITLE, "plannedWarfare")))
        self.assertIn("showing", player.states(MAIN_TITLE, "plannedWarfare"))
        target = player.node(MAIN_TITLE, "target1")
        self.assertNotIn("showing", target.states)
        for weapon in ("atomicBomb", "napalmSweep", "missile", "cancelAttack"):
            with self.subTest(weapon=weapon):
                node = player.node(MAIN_TITLE, weapon)
                self.assertIsNotNone(node, "the weapon is not read at all")
                self.assertEqual(node.states & {"visible", "showing"},
                                 target.states & {"visible", "showing"})
                self.assertEqual(actions(node), [])

    def test_a_started_game_is_heard(self):
        player = self.start()
        player.click(MAIN_TITLE, "start")
        player.wait_text(MAIN_TITLE, "status", "X's Turn")
        self.assertFalse(ENABLED & player.states(MAIN_TITLE, "start"), "Start disabled")
        self.assertTrue(ENABLED <= player.states(MAIN_TITLE, "stop"), "Stop enabled")

    def test_the_board_can_be_played_without_a_mouse(self):
        # The press actions a screen reader offers: on Start, and on a square.
        player = self.start()
        press(player.node(MAIN_TITLE, "start"))
        player.wait_text(MAIN_TITLE, "status", "X's Turn")
        press(player.node(MAIN_TITLE, "square5"))
        player.wait_text(MAIN_TITLE, "square5", "X")
        player.wait_text(MAIN_TITLE, "status", "O's Turn")

    def test_virus_messages_are_heard_and_then_silent(self):
        player = self.start()
        player.click(MAIN_TITLE, "start")
        player.wait_text(MAIN_TITLE, "status", "X's Turn")
        player.click(MAIN_TITLE, "squerpesSimplex")
        player.wait_text(MAIN_TITLE, "virusMessage", "The Virus is spreading")
        player.wait_text(MAIN_TITLE, "virusMessage", "The Virus has ended", timeout=6)
        player.wait_text(MAIN_TITLE, "virusMessage", "")
        player.wait_text(MAIN_TITLE, "status", "O's Turn", timeout=6)

    def test_options_window_reads_its_check_boxes_and_options(self):
        player = self.start()
        player.click(MAIN_TITLE, "options")
        window = player.wait_window(OPTIONS_TITLE)
        self.assertEqual(role(window), "frame")
        # The main window, minimised meanwhile, is still announced by its title.
        self.assertIn(MAIN_TITLE, player.reader.windows())
        self.assertReads(player, OPTIONS_TITLE, self.readable(OPTIONS_TITLE))
        checked = {name: "checked" in player.states(OPTIONS_TITLE, name)
                   for name in ("allowRandom", "allowSquerpes", "allowPlanned", "humanHuman", "computerHuman", "soundOn",
                                "soundOff")}
        self.assertEqual(checked, {"allowRandom": True, "allowSquerpes": True, "allowPlanned": True,
                                   "humanHuman": True, "computerHuman": False,
                                   "soundOn": False, "soundOff": True})

    def test_message_boxes_are_read_one_after_the_other(self):
        player = self.start()
        player.click(MAIN_TITLE, "info")
        self.assertTrue(box_text(player, "info").startswith("QuarnTacToe v\u00b3"))
        player.key("Return")
        self.assertTrue(box_text(player, "bugs").startswith("Bugs: report them to "))
        player.key("Return")
        player.wait("both boxes gone", lambda: not ({"info", "bugs"} & set(player.reader.windows())))


class RolesByWhatTheyAre(unittest.TestCase):
    """Roles are compared by what the object is, not by the name the accessibility stack gives
    it, which differs between releases (a push button reads "push button" in at-spi2-core 2.46,
    "button" in 2.56)."""

    class Shown:
        def __init__(self, value, name):
            self.value, self.name = value, name

        def getRole(self):
            return self.value

        def getRoleName(self):
            return self.name

    def test_each_role_by_its_constant_whatever_its_name(self):
        import pyatspi
        cases = [
            (pyatspi.ROLE_PUSH_BUTTON, "push button", "push button"),
            (pyatspi.ROLE_PUSH_BUTTON, "button", "push button"),
            (pyatspi.ROLE_STATUS_BAR, "statusbar", "status bar"),
            (pyatspi.ROLE_RADIO_BUTTON, "radio button", "radio button"),
            (pyatspi.ROLE_FRAME, "frame", "frame"),
            (pyatspi.ROLE_NOTIFICATION, "notification", "notification"),
        ]
        for value, name, expected in cases:
            with self.subTest(shown_as=name):
                self.assertEqual(role(self.Shown(value, name)), expected)

    def test_every_role_the_tests_expect_is_a_role(self):
        import pyatspi
        expected = {*KIND_ROLES.values(), *ROLES.values(), *Reader.WINDOW_ROLES,
                    *(name for names in ALSO_READ_AS.values() for name in names),
                    "label", "notification"}
        for name in sorted(expected):
            with self.subTest(role=name):
                constant = "ROLE_" + name.upper().replace(" ", "_")
                self.assertIsInstance(getattr(pyatspi, constant, None), pyatspi.Role)
                self.assertEqual(role(self.Shown(getattr(pyatspi, constant), "?")), name)


def actions(node):
    """The names of the actions an object offers a screen reader (none where it has no action
    interface at all)."""
    try:
        action = node.accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    """Runs an object's press action, as a screen reader's "activate" does."""
    names = actions(node)
    action = node.accessible.queryAction()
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
