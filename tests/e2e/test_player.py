# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real game played as a person plays it: the pointer and the keyboard of a private X
server at the places the layout tables give, and what happens read back the way a screen reader
hears it."""
import re
import sys
import time

from layout import MAIN_TITLE, OPTIONS_TITLE, SHOP_TITLE, SQUARES
from player import GameTestCase, main

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"

ENABLED = {"enabled", "sensitive"}
STATUS = "status"
MONEY_X, MONEY_O = "moneyX", "moneyO"
SCORE_X, SCORE_O = "scoreX", "scoreO"
EMPTY_BOARD = [""] * 9
# A round reset waits two seconds after the round is decided.
RESET_TIMEOUT = 5


class PlayingTheGame(GameTestCase):
    """What the tests below share; each class is one CTest entry, a few games long."""

    def start_game(self, **kwargs):
        player = self.start(**kwargs)
        player.click(MAIN_TITLE, "start")
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn")
        return player


class StartAndEnd(PlayingTheGame):
    """Starting up, the options window and Exit."""

    def test_start_up_shows_the_splash_then_the_shop_and_the_main_window(self):
        player = self.start(wait_for_main=False)
        player.wait("the splash window", lambda: player.reader.window(""))
        player.wait_main_window()
        windows = self.session.windows()
        self.assertEqual(windows[MAIN_TITLE], (435, 301, 402, 241))
        self.assertEqual(windows[SHOP_TITLE], (248, 301, 177, 129))
        player.wait("the splash gone", lambda: "" not in player.reader.windows())
        self.assertEqual(player.text(MAIN_TITLE, STATUS), "Press Start")
        self.assertEqual(player.board(), EMPTY_BOARD)

    def test_options_window_with_no_settings_file(self):
        player = self.start(settings=None)
        for attack in ("killRandomSquare", "squerpesSimplex", "plannedWarfare"):
            self.assertFalse(ENABLED & player.states(MAIN_TITLE, attack), attack)
        self.assertIsNone(player.game.settings())
        player.click(MAIN_TITLE, "options")
        player.wait_window(OPTIONS_TITLE)
        checked = {name for name in ("allowRandom", "allowSquerpes", "allowPlanned", "humanHuman", "computerHuman",
                                     "soundOn", "soundOff")
                   if "checked" in player.states(OPTIONS_TITLE, name)}
        self.assertEqual(checked, {"computerHuman", "soundOff"})  # "Computer/Human" and "Off"
        settings = player.wait("the settings file", player.game.settings)
        self.assertEqual(re.findall(r"^(\w+)=(\w*)", settings, re.M),
                         [("Random", "Off"), ("Squerpes", "Off"), ("Planned", "Off"),
                          ("Sound", "Off"), ("Player", "Computer")])
        # One click on "Random" writes it and enables its attack at once.
        player.click(OPTIONS_TITLE, "allowRandom")
        player.wait("Random checked", lambda: "checked" in player.states(OPTIONS_TITLE, "allowRandom"))
        player.wait("Kill Random Square enabled",
                    lambda: ENABLED <= player.states(MAIN_TITLE, "killRandomSquare"))
        self.assertIn("Random=On", player.game.settings())

    def test_exit_ends_the_program(self):
        player = self.start()
        player.click(MAIN_TITLE, "exitGame")
        deadline = time.monotonic() + 5
        while player.game.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual(player.game.process.poll(), 0)
        windows = self.session.windows()
        self.assertNotIn(MAIN_TITLE, windows)
        self.assertNotIn(SHOP_TITLE, windows)


class Rounds(PlayingTheGame):
    """Rounds won and drawn."""

    def test_a_round_won_by_x(self):
        listener = self.listen()
        player = self.start_game()
        player.play(1, 4, 2, 5)
        # The deciding mark is gone again with the round reset: it is heard, not waited for.
        player.click(MAIN_TITLE, SQUARES[2])
        self.assertEqual(player.board_when_announced(listener, "X wins"),
                         ["X", "X", "X", "WI", "NN", "ER", "", "", ""])
        player.wait_text(SHOP_TITLE, MONEY_X, "50")
        self.assertEqual(player.text(SHOP_TITLE, MONEY_O), "0")
        player.wait_text(MAIN_TITLE, SCORE_X, "1")
        self.assertEqual(player.text(MAIN_TITLE, SCORE_O), "0")
        # The board clears itself and X moves first again.
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn", timeout=RESET_TIMEOUT)
        self.assertEqual(player.board(), EMPTY_BOARD)
        self.assertEqual(player.text(SHOP_TITLE, MONEY_X), "50")

    def test_a_draw_rewards_whoever_filled_the_last_square(self):
        listener = self.listen()
        player = self.start_game()
        player.play(1, 2, 3, 5, 4, 6, 8, 7)
        player.click(MAIN_TITLE, SQUARES[8])
        self.assertEqual(player.board_when_announced(listener, "Draw!"),
                         ["X", "O", "X", "X", "O", "O", "O", "X", "X"])
        player.wait_text(SHOP_TITLE, MONEY_X, "50")
        player.wait_text(MAIN_TITLE, SCORE_X, "1")
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn", timeout=RESET_TIMEOUT)
        self.assertEqual(player.board(), EMPTY_BOARD)


class AttacksAndShop(PlayingTheGame):
    """The shop and an attack."""

    def test_the_bonus_key_then_purchases(self):
        listener = self.listen()
        player = self.start_game()
        # The hint: press 1 while the Sniper option is highlighted.
        player.click(SHOP_TITLE, "sniper")
        player.key("1")
        player.wait_text(SHOP_TITLE, MONEY_X, "1000")
        self.assertEqual(player.text(SHOP_TITLE, MONEY_O), "0")
        # Take A Square: a box asks for the square; the buyer keeps the turn.
        player.click(SHOP_TITLE, "takeASquare")
        player.click(SHOP_TITLE, "buy")
        player.wait_window("square")
        player.key("Return")
        player.wait("the box gone", lambda: "square" not in player.reader.windows())
        player.wait_text(SHOP_TITLE, MONEY_X, "950")
        self.assertEqual(player.text(MAIN_TITLE, STATUS), "X's Turn")
        # The Hydrogen Bomb: the turn goes over, and the board is wiped two seconds later.
        player.play(5)
        player.wait_text(MAIN_TITLE, STATUS, "O's Turn")
        player.play(1)
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn")
        player.click(SHOP_TITLE, "hydrogenBomb")
        before = player.events_heard(listener)
        player.click(SHOP_TITLE, "buy")
        player.wait_text(SHOP_TITLE, MONEY_X, "850")
        # Untouched until the round reset, which announces X's turn.
        self.assertEqual(player.board_when_announced(listener, "O's Turn", after=before),
                         ["O", "", "", "", "X", "", "", "", ""])
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn", timeout=RESET_TIMEOUT)
        self.assertEqual(player.board(), EMPTY_BOARD)
        self.assertEqual(player.text(SHOP_TITLE, MONEY_X), "850")

    def test_kill_random_square_wastes_the_turn(self):
        player = self.start_game()
        player.play(5)
        player.wait_text(MAIN_TITLE, STATUS, "O's Turn")
        heard = player.hear(MAIN_TITLE, STATUS, lambda: player.click(MAIN_TITLE, "killRandomSquare"),
                            until=lambda text: text == "X's Turn")
        self.assertEqual(heard, ["O's Turn", "Turn Wasted", "X's Turn"])
        # One square erased at random: the only mark on the board may be gone, nothing else.
        board = player.board()
        self.assertIn(board[4], ("X", ""))
        self.assertEqual(board[:4] + board[5:], [""] * 8)


if __name__ == "__main__":
    main(BIN_DIR)
