# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real binary under a real X server: its windows appear with their titles, sizes and places."""
import sys
import unittest

from xsession import Game, XSession

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
MAIN_TITLE = "quarn tac toe - https://quarntactoe.example.org/"


class Windows(unittest.TestCase):
    def test_main_window_and_shop_at_their_sizes_and_places(self):
        with XSession(1280, 1024) as x, Game(x, BIN_DIR):
            wins = x.wait_for(lambda: (w := x.windows()) and MAIN_TITLE in w and w)
            self.assertIn(MAIN_TITLE, wins)
            self.assertIn("Item To Buy", wins)
            # 6150 x 4020 twips outer, centred at 0.85 of the screen's middle: client 402 x 241,
            # at the corner of the outer window where no window manager draws a frame.
            self.assertEqual(wins[MAIN_TITLE], (435, 301, 402, 241))
            # 2800 twips to the left, top edges level.
            self.assertEqual(wins["Item To Buy"], (248, 301, 177, 129))


if __name__ == "__main__":
    unittest.main(verbosity=2)
