# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed game as a player meets it: started with the command of its menu entry under a
private X server, its splash, then its shop and main window appear, a round is played and won
with the pointer, and Exit ends it. Run by scripts/package-test as an unprivileged user, after
the package is installed.

    play_installed.py DESKTOP_ENTRY SCREENSHOT.png
"""
import os
import shlex
import shutil
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from a11y import A11ySession, available, die_with_parent  # noqa: E402
from layout import MAIN_TITLE, SHOP_TITLE  # noqa: E402
from player import Player  # noqa: E402

ENTRY, SCREENSHOT = sys.argv[1:3]
del sys.argv[1:3]
STATUS = "status"
MONEY_X, MONEY_O = "moneyX", "moneyO"
SCORE_X = "scoreX"


def menu_command(entry):
    """The command line of a desktop entry's Exec key (it has no field codes)."""
    with open(entry, encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                return shlex.split(line[len("Exec="):].strip())
    raise AssertionError(f"{entry} has no Exec line")


class InstalledGame:
    """The game as the menu starts it, its error output kept in a file."""

    def __init__(self, session, command):
        self.session = session
        self.command = command
        self.log_path = os.path.join(os.environ["HOME"], "stderr.txt")
        self.process = None

    def __enter__(self):
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(self.command, env=self.session.env(),
                                            stdout=subprocess.DEVNULL, stderr=log,
                                            preexec_fn=die_with_parent)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)

    def log(self):
        with open(self.log_path) as f:
            return f.read()


class InstalledGameTest(unittest.TestCase):
    session = None

    def test_the_menu_entry_starts_the_game_and_a_round_is_won(self):
        command = menu_command(ENTRY)
        self.assertEqual(shutil.which(command[0]), "/usr/games/quarn-tac-toe")
        with InstalledGame(self.session, command) as game:
            try:
                self.play(game)
            except BaseException:
                sys.stderr.write(f"--- the game's error output ---\n{game.log()[-4000:]}\n")
                raise

    def play(self, game):
        player = Player(self.session, game)
        player.wait("the splash window", lambda: player.reader.window(""), timeout=15)
        player.wait_main_window()
        player.wait("the splash gone", lambda: "" not in player.reader.windows())
        self.assertEqual(player.text(MAIN_TITLE, STATUS), "Press Start")
        player.click(MAIN_TITLE, "start")
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn")
        player.play(1, 4, 2, 5, 3)
        player.wait_text(MAIN_TITLE, STATUS, "X wins")
        self.assertEqual(player.board(), ["X", "X", "X", "WI", "NN", "ER", "", "", ""])
        shot = self.session.run("import", "-window", "root", SCREENSHOT)
        self.assertEqual(shot.returncode, 0, shot.stderr)
        player.wait_text(SHOP_TITLE, MONEY_X, "50")
        self.assertEqual(player.text(SHOP_TITLE, MONEY_O), "0")
        player.wait_text(MAIN_TITLE, SCORE_X, "1")
        # The board clears itself for the next round.
        player.wait_text(MAIN_TITLE, STATUS, "X's Turn", timeout=5)
        self.assertEqual(player.board(), [""] * 9)
        # Exit ends the program.
        player.click(MAIN_TITLE, "exitGame")
        deadline = time.monotonic() + 5
        while game.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual(game.process.poll(), 0)


def _interrupt(*_):
    raise KeyboardInterrupt


def main():
    if not available():
        sys.exit("Xvfb, dbus-daemon, at-spi2-core, xdotool or python3-pyatspi is missing")
    signal.signal(signal.SIGTERM, _interrupt)
    try:
        # The installed game keeps its rendered tune where a player's game does.
        with A11ySession(own_cache=False) as session:
            session.use_in_this_process()
            InstalledGameTest.session = session
            program = unittest.main(exit=False, verbosity=2, warnings="ignore")
    except KeyboardInterrupt:
        sys.exit("interrupted; every process ended")
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
