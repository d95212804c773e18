# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real binary's music when its sound server goes away and comes back under it, or stops
answering.

A desktop restarts its sound server now and then (an update, a headset plugged in): the game must
play on without a box while the server is gone, and the music must come back by itself soon after
a new server takes the old one's place; Stop must still silence it. A server stuck on a device
takes connections and answers none: Start, the board and Exit must answer as ever, and the music
must come once the server answers.
"""
import os
import signal
import subprocess
import sys
import unittest
from contextlib import ExitStack

# The game's folder comes first on the command line; test_music reads the same place when it is
# imported, so it is taken before.
BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"

from sound_server import PulseServer, Recorder, SoundServerUnavailable, _end_with_parent  # noqa: E402
from test_music import (BOX_TITLE, MAIN_TITLE, SQUARE_5, START, STOP, SoundGame,  # noqa: E402
                        assert_stop_silences, heard, pixels)
from xsession import XSession  # noqa: E402

# How soon the music is back, and how soon the game answers with its server stopped, are figures
# of bench/music_restart.py; here, that each happens while its cause holds. A wait ends at its
# event; its time-out is one only a broken game reaches.
BROKEN = 30
EXIT = (pixels(4080 + 120 + 495 / 2), pixels(1080 + 600 + 255 / 2))


class RestartingPulseServer(PulseServer):
    """A private server that can be killed, and replaced by a new one on the same socket."""

    def kill(self):
        self.process.kill()
        self.process.wait(timeout=5)

    def restart(self):
        """A new server started as the first was, once the old one is gone; back when it answers."""
        command = self.process.args
        self.kill()
        with open(self.log_path, "a") as log:
            self.process = subprocess.Popen(
                command, env=self._server_env(), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=log, preexec_fn=_end_with_parent)
        self._wait_until_ready()

    def pause(self):
        """Stopped, as a server stuck on a device: it takes connections and answers none."""
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def has_streams(self):
        """Whether anything plays into the server's sink."""
        listed = subprocess.run(["pactl", "list", "short", "sink-inputs"],
                                env=dict(os.environ, **self.client_env()), capture_output=True,
                                text=True, timeout=5)
        return listed.returncode == 0 and listed.stdout.strip() != ""


class MusicAfterItsServerRestarts(unittest.TestCase):
    def setUp(self):
        self.resources = ExitStack()
        self.addCleanup(self.resources.close)
        try:
            self.server = self.resources.enter_context(RestartingPulseServer())
        except SoundServerUnavailable as reason:
            self.skipTest(f"a private PulseAudio server cannot run here: {reason}")
        self.x = self.resources.enter_context(XSession())

    def assert_plays_on(self, game, main, why):
        self.assertIsNone(game.process.poll(), game.state())
        self.assertEqual(game.search(BOX_TITLE), [], "no box: " + why)
        self.assertEqual(game.search(MAIN_TITLE), [main])

    def test_the_music_comes_back_by_itself_and_stop_still_silences_it(self):
        game = self.resources.enter_context(
            SoundGame(self.x, BIN_DIR, self.server.client_env()))
        main = game.main_window()
        with Recorder(self.server) as sink:
            game.click(main, START)
            # The first game renders the tune before it is heard.
            self.assertTrue(heard(sink, timeout=20), "the tune is heard after Start; "
                            + game.state())
            self.server.kill()

        # The game plays on with its server gone: a click on Square 5 draws X's mark there.
        empty = game.settled_snapshot(main, SQUARE_5)
        self.assertTrue(empty, "the window can be captured")
        game.click(main, SQUARE_5)
        self.assertTrue(self.x.wait_for(lambda: game.snapshot(main, SQUARE_5) != empty,
                                        timeout=5),
                        "Square 5 shows a mark while the server is gone; " + game.state())
        self.assert_plays_on(game, main, "the server went away")

        self.server.restart()
        self.assertTrue(self.x.wait_for(self.server.has_streams, timeout=BROKEN),
                        "the game plays into the new server; " + game.state())
        with Recorder(self.server) as sink:
            self.assertTrue(heard(sink, timeout=BROKEN), "the tune is heard again; "
                            + game.state())

            game.click(main, STOP)
            assert_stop_silences(self, sink, game)
        self.assert_plays_on(game, main, "the server came back")

    def test_a_server_that_does_not_answer_freezes_nothing(self):
        game = self.resources.enter_context(
            SoundGame(self.x, BIN_DIR, self.server.client_env()))
        main = game.main_window()
        empty = game.settled_snapshot(main, SQUARE_5)
        self.assertTrue(empty, "the window can be captured")
        self.server.pause()
        self.addCleanup(self.server.resume)

        # Start is answered while the server says nothing: the board takes X's mark, and the
        # server is still stopped when it does.
        game.click(main, START)
        game.click(main, SQUARE_5)
        self.assertTrue(self.x.wait_for(lambda: game.snapshot(main, SQUARE_5) != empty,
                                        timeout=BROKEN),
                        "Square 5 shows a mark with the server stopped; " + game.state())
        self.assert_plays_on(game, main, "the server does not answer")

        self.server.resume()
        with Recorder(self.server) as sink:
            self.assertTrue(heard(sink, timeout=BROKEN),
                            "the tune is heard once the server answers; " + game.state())

        # Exit ends the game at once though the server stops answering again.
        self.server.pause()
        game.click(main, EXIT)
        try:
            game.process.wait(timeout=BROKEN)
        except subprocess.TimeoutExpired:
            self.fail("Exit did not end the game with its server stopped; " + game.state())


if __name__ == "__main__":
    unittest.main(verbosity=2)
