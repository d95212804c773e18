# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real binary's background music, heard at a private sound server's null sink: PulseAudio,
and PipeWire with its PulseAudio server as Debian's own desktop runs it.

Start must make the tune audible, the tune must start again after its end, and Stop must
silence it. Without any sound output, Start warns once and the game plays on silently.
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import ExitStack

from sound_server import (PipeWireServer, PulseServer, Recorder, SoundServerNotInstalled,
                          alsa_route)
from xsession import Game, XSession

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
MAIN_TITLE = "^quarn tac toe - "
BOX_TITLE = "^quarn tac toe$"
SOUND_ON = "[Options]\nSound=On\nPlayer=Human\nRandom=On\nSquerpes=On\nPlanned=On\n"


def pixels(twips):
    return round(twips / 15)


# Client-area points: the middles of Start and Stop, and a point inside Square 5.
START = (pixels(4200 + 855 / 2), pixels(1320 + 255 / 2))
STOP = (pixels(5040 + 855 / 2), pixels(1320 + 255 / 2))
SQUARE_5 = (pixels(1320 + 667), pixels(1440 + 487))

# Levels are RMS as a fraction of full scale. The tune plays near 0.03 (-30 dBFS); a null sink
# with no stream gives exact zeros.
AUDIBLE = 0.005
SILENT = 0.0005
TUNE_SECONDS = 64 * 60 / 136  # 16 bars of 4/4 at 136 beats a minute: 28.2 s
# What the sink hears is judged over this much of what arrived last.
HEARD_OVER = 0.3


def heard(sink, timeout):
    """The moment the music was first heard at the sink (over the last HEARD_OVER seconds), or
    None within a timeout only a broken game reaches."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        now = time.monotonic()
        if sink.level(now - HEARD_OVER, now) > AUDIBLE:
            return now
        time.sleep(0.05)
    return None


def silenced(sink, timeout):
    """The moment the sink fell silent (over the last half second), or None within a timeout
    only a broken game reaches."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        now = time.monotonic()
        if sink.level(now - 0.5, now) < SILENT:
            return now
        time.sleep(0.05)
    return None


class SoundGame(Game):
    """The game with ALSA's default device routed by the given environment."""

    def __init__(self, session, bin_dir, sound_env):
        super().__init__(session, bin_dir, settings=SOUND_ON)
        self.sound_env = sound_env
        self.log_path = os.path.join(self.folder, "stderr.txt")

    def __enter__(self):
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen([os.path.join(self.folder, "tictac")],
                                            env=self.session.env(**self.sound_env),
                                            stdout=subprocess.DEVNULL, stderr=log)
        return self

    def search(self, title):
        """Ids of the mapped windows whose title matches."""
        found = self.session.run("xdotool", "search", "--onlyvisible", "--name", title)
        return found.stdout.split()

    def main_window(self):
        """The main window's id once it is mapped (after the splash, if any)."""
        found = self.session.wait_for(lambda: self.search(MAIN_TITLE), timeout=30)
        if not found:
            raise AssertionError("the main window never appeared; " + self.state())
        return found[0]

    def click(self, window, point):
        self.session.run("xdotool", "mousemove", "--window", window, str(point[0]),
                         str(point[1]), "click", "1")

    def snapshot(self, window, centre, half=12):
        """Grey pixels of a small square of the window around a client point."""
        crop = f"{2 * half}x{2 * half}+{centre[0] - half}+{centre[1] - half}"
        return subprocess.run(["import", "-window", window, "-crop", crop, "+repage",
                               "-depth", "8", "gray:-"],
                              env=self.session.env(), capture_output=True, timeout=30).stdout

    def settled_snapshot(self, window, centre):
        """A snapshot once two in a row agree, so a repaint under way is not mistaken for one."""
        last = None
        for _ in range(20):
            shot = self.snapshot(window, centre)
            if shot == last:
                return shot
            last = shot
            time.sleep(0.1)
        return last

    def state(self):
        code = self.process.poll()
        with open(self.log_path) as log:
            errors = log.read().strip()[-600:]
        running = "running" if code is None else f"ended with {code}"
        return f"the game is {running}; its stderr: {errors or '(empty)'}"


class MusicThroughSoundServer:
    """The tune through one kind of sound server (SERVER), which only a machine without its
    programs may skip: one that is there and does not start fails the test."""

    SERVER = None

    @classmethod
    def setUpClass(cls):
        cls.resources = ExitStack()
        try:
            cls.server = cls.resources.enter_context(cls.SERVER())
            cls.x = cls.resources.enter_context(XSession())
        except SoundServerNotInstalled as reason:
            cls.resources.close()
            raise unittest.SkipTest(f"{cls.SERVER.__name__} cannot run here: {reason}")
        except BaseException:
            # No tearDownClass after a failed setUpClass: what started is ended here.
            cls.resources.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.resources.close()

    def test_start_plays_the_tune_it_loops_and_stop_silences_it(self):
        with Recorder(self.server) as sink, \
                SoundGame(self.x, BIN_DIR, self.server.client_env()) as game:
            main = game.main_window()
            time.sleep(0.5)
            before = time.monotonic()
            self.assertLess(sink.level(before - 0.5, before), SILENT,
                            "the sink is silent before Start")

            game.click(main, START)
            # How soon after Start it is heard is a figure of bench/music; here, that it is.
            began = heard(sink, timeout=20)
            self.assertTrue(began, "the tune is heard after Start; " + game.state())
            began -= HEARD_OVER

            # Every half second from 0.8 s to 2.8 s past the tune's end still sounds: a fading
            # last note could not fill them all, so the loop has begun the tune again.
            after_end = [TUNE_SECONDS + 0.8 + 0.5 * i for i in range(4)]
            sink.wait_until(began + after_end[-1] + 0.5)
            for start in after_end:
                self.assertGreater(sink.level(began + start, began + start + 0.5), AUDIBLE,
                                   f"the tune sounds {start:.1f} s after it began; "
                                   + game.state())

            game.click(main, STOP)
            assert_stop_silences(self, sink, game)
            self.assertIsNone(game.process.poll(), game.state())
            self.assertEqual(game.search(MAIN_TITLE), [main])


def assert_stop_silences(test, sink, game):
    """After Stop the sink falls silent and stays so: the music does not start again."""
    quiet = silenced(sink, timeout=10)
    test.assertTrue(quiet, "the sink falls silent after Stop; " + game.state())
    sink.wait_until(quiet + 1.5)
    test.assertLess(sink.level(quiet, quiet + 1.5), SILENT, "the sink stays silent after Stop")


class MusicThroughPulseAudio(MusicThroughSoundServer, unittest.TestCase):
    SERVER = PulseServer


class MusicThroughPipeWire(MusicThroughSoundServer, unittest.TestCase):
    SERVER = PipeWireServer


class NoSoundOutput(unittest.TestCase):
    def test_start_warns_and_the_game_plays_on_silently(self):
        cases = [
            ("a sound server that is not there", "type pulse"),
            ("no sound device at all", "type hw card 9"),
        ]
        for name, device in cases:
            with self.subTest(name), XSession() as x, \
                    tempfile.TemporaryDirectory(prefix="qtt-alsa-") as folder, \
                    SoundGame(x, BIN_DIR, alsa_route(folder, device)) as game:
                main = game.main_window()
                game.click(main, START)
                box = x.wait_for(lambda: game.search(BOX_TITLE), timeout=10)
                self.assertTrue(box, "a warning box titled \"quarn tac toe\" appears; "
                                + game.state())

                x.run("xdotool", "windowfocus", "--sync", box[0])
                x.run("xdotool", "key", "Return")
                self.assertTrue(x.wait_for(lambda: not game.search(BOX_TITLE), timeout=5),
                                "Return closes the warning box")

                # The game goes on: a click on Square 5 draws X's mark there.
                empty = game.settled_snapshot(main, SQUARE_5)
                self.assertTrue(empty, "the window can be captured")
                game.click(main, SQUARE_5)
                self.assertTrue(x.wait_for(lambda: game.snapshot(main, SQUARE_5) != empty,
                                           timeout=5),
                                "Square 5 shows a mark after its click; " + game.state())
                self.assertIsNone(game.process.poll(), game.state())
                self.assertEqual(game.search(MAIN_TITLE), [main])


if __name__ == "__main__":
    unittest.main(verbosity=2)
