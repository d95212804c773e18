# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The private X servers the other tests stand on: each session has a server of its own however
many start together, and that server keeps what its clients leave on it when they go."""
import re
import sys
import threading
import unittest

from xsession import XSession

# Every end-to-end script takes the game's folder first; these tests start no game.
if len(sys.argv) > 1:
    sys.argv.pop(1)

TOGETHER = 6


def screen_width(session):
    """The width of the screen of the server a session's clients reach."""
    match = re.search(r"dimensions:\s+(\d+)x", session.run("xdpyinfo").stdout)
    return int(match.group(1)) if match else None


class PrivateXServers(unittest.TestCase):
    def test_what_a_client_sets_on_the_root_stays_after_it_leaves(self):
        # A server that starts over when its last client leaves forgets the root window's
        # properties, and refuses whoever connects while it does.
        with XSession() as x:
            x.run("xprop", "-root", "-f", "QTT_MARK", "8s", "-set", "QTT_MARK", "here")
            for _ in range(3):
                self.assertIn('"here"', x.run("xprop", "-root", "QTT_MARK").stdout)

    def test_sessions_started_together_each_have_a_server_of_their_own(self):
        # Each session's screen has a width of its own, by which its server is known.
        barrier = threading.Barrier(TOGETHER)
        found, failures = {}, []

        def session(width):
            # All in this thread: a session's server ends with the thread that started it.
            try:
                barrier.wait(timeout=30)
                with XSession(width, 240) as x:
                    barrier.wait(timeout=60)  # all running at once
                    found[width] = (x.display, screen_width(x))
            except Exception as error:  # noqa: BLE001 (reported below)
                failures.append(repr(error))

        widths = [320 + n for n in range(TOGETHER)]
        threads = [threading.Thread(target=session, args=(width,)) for width in widths]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(timeout=120)
        self.assertEqual(failures, [])
        self.assertEqual({width: seen for width, (_, seen) in found.items()},
                         {width: width for width in widths}, found)
        self.assertEqual(len({display for display, _ in found.values()}), TOGETHER, found)

if __name__ == "__main__":
    unittest.main(verbosity=2)
