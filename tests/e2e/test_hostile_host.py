# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a guest withstands from a host that is no game (tests/seat/hostile_host.cpp), on two
computers as in test_seats.py: it hangs up on what no game sends, before it gives way, and plays
the tune once however often it is told to."""
import os
import subprocess
import unittest

import test_seats  # noqa: E402 (takes the build's folder from the command line)
import seats  # noqa: E402
from xsession import stop  # noqa: E402

DONE = "hostile host: done"
AGAIN = "hostile host: again"
# Why the host's link goes when the guest has not been heard from for 8 s.
SILENT = "the other seat is gone"
# What a box without a title of its own is called: the trouble with the music is one.
BOX_TITLE = "quarn tac toe"


class HostileHost(test_seats.SeatsTestCase):
    """A real guest joined to the hostile host with its code, one attack a test."""

    def attacked(self, attack):
        pair = self.computers()
        host = pair.run_in(pair.host, [os.path.join(test_seats.BIN_DIR, "hostile_host"),
                                       str(test_seats.GAME_PORT), attack],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.host = host
        self.addCleanup(host.stdin.close)
        self.addCleanup(host.stdout.close)
        self.addCleanup(stop, host)
        said = seats.Lines(host.stdout)
        code = said.find(lambda line: line.startswith("code "))
        self.assertIsNotNone(code, "the hostile host did not open its door")
        guest = self.guest(pair)
        self.knock(guest, code.split()[1])
        self.assertIsNotNone(said.find(lambda line: line == "sent"), "no guest was seated")
        return guest, said

    def assertHungUp(self, guest, said):
        closed = said.find(lambda line: line.startswith("closed"), timeout=30)
        self.assertIsNotNone(closed, "the guest took it")
        # A guest busy with what it was sent goes silent, and the link goes for that.
        self.assertNotIn(SILENT, closed, "the guest took it, too busy to answer")
        self.assertIsNone(guest.game.process.poll(), "the guest's program ended")
        self.assertNotIn(DONE, guest.session.windows(), "the guest took what came after")

    def test_a_window_wider_than_any_game_has_is_hung_up_on(self):
        self.assertHungUp(*self.attacked("width"))

    def test_more_boxes_than_a_game_can_have_open_are_hung_up_on(self):
        self.assertHungUp(*self.attacked("boxes"))

    def test_the_main_window_made_again_and_again_is_hung_up_on(self):
        self.assertHungUp(*self.attacked("remake"))

    def test_music_on_and_off_thousands_of_times_plays_at_most_once(self):
        # The guest has no sound device: each start fails, and the player is told in a box.
        guest, said = self.attacked("music")
        guest.wait_window(DONE, timeout=30)
        # (Qt's own window of the program's name is a pixel wide and never shown.)
        boxes = lambda: [title for _, title, (_, _, width, _) in guest.session._named_windows()
                         if title == BOX_TITLE and width > 1]
        guest.wait("the box that tells the music failed", boxes, timeout=30)
        # Each start asked for from inside the last one's box would stack a box of its own; a
        # change sent now is shown once every start asked for before it has been tried.
        self.host.stdin.write(b"again\n")
        self.host.stdin.flush()
        guest.wait_window(AGAIN, timeout=30)
        self.assertEqual(len(boxes()), 1, list(guest.session._named_windows()))
        self.assertIsNone(guest.game.process.poll(), "the guest's program ended")
        self.assertIsNone(said.find(lambda line: line.startswith("closed"), timeout=0.1),
                          "the guest hung up on music a game could send")


if __name__ == "__main__":
    unittest.main(verbosity=2)
