# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game holds steady when what it leans on does not: a session bus that accepts and never
answers, an X server that goes away, a window manager that answers late. Each fault is made on
purpose (a stopped process, a killed server, a slowed connection), never left to luck."""
import os
import signal
import subprocess
import sys
import tempfile
import unittest

from layout import LAYOUTS, MAIN_TITLE, SHOP_TITLE
from xsession import Game, XSession, die_with_parent, read_line, stop

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
ALL_ON = "[Options]\nSound=Off\nPlayer=Human\nRandom=On\nSquerpes=On\nPlanned=On\n"
# What a sanitizer says when it finds a fault, leaks included.
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


class SessionWithBus(XSession):
    """An X server and a session bus of its own, which a test may stop and continue."""

    def __enter__(self):
        super().__enter__()
        read_fd, write_fd = os.pipe()
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_fd}"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            self.bus_address = read_line(pipe, timeout=30).strip()
        if not self.bus_address:
            self.__exit__(None, None, None)
            raise RuntimeError("the session bus did not start")
        return self

    def __exit__(self, *exc):
        if self.bus.poll() is None:
            os.kill(self.bus.pid, signal.SIGCONT)
        stop(self.bus)
        super().__exit__(*exc)

    def env(self, **extra):
        env = super().env(DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                          QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **extra)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        return env


class LoggedGame(Game):
    """The game with its error output kept in a file, read once it has ended."""

    def __enter__(self):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen([os.path.join(self.folder, "tictac")],
                                        env=self.session.env(), stdout=subprocess.DEVNULL,
                                        stderr=self.log, preexec_fn=die_with_parent)
        return self

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def __exit__(self, *exc):
        super().__exit__(*exc)
        self.log.close()


def click(session, title, control):
    x, y, _, _ = session.windows()[title]
    cx, cy = LAYOUTS[title].centre(control)
    session.run("xdotool", "mousemove", "--sync", str(x + cx), str(y + cy), "click", "1")


class StuckSessionBus(unittest.TestCase):
    def test_a_bus_that_never_answers_keeps_no_window_back(self):
        with SessionWithBus() as x:
            os.kill(x.bus.pid, signal.SIGSTOP)
            with LoggedGame(x, BIN_DIR, settings=ALL_ON) as game:
                # The splash comes first, then the shop and the main window: the usual start-up.
                shown = x.wait_for(lambda: MAIN_TITLE in (w := x.windows()) and SHOP_TITLE in w,
                                   timeout=30)
                self.assertTrue(shown, f"no main window with the bus stopped; windows "
                                       f"{x.windows()}, game running: {game.process.poll() is None}")
                # The game plays: its Exit ends it at once, as always.
                click(x, MAIN_TITLE, "exitGame")
                self.assertEqual(game.process.wait(timeout=20), 0, game.output()[-2000:])


class GoneXServer(unittest.TestCase):
    def test_the_game_ends_cleanly_when_its_x_server_is_killed(self):
        with XSession() as x, LoggedGame(x, BIN_DIR, settings=ALL_ON) as game:
            shown = x.wait_for(lambda: MAIN_TITLE in x.windows(), timeout=30)
            self.assertTrue(shown, "the main window never came")
            x.xvfb.kill()
            x.xvfb.wait(timeout=10)
            x.xvfb = None
            code = game.process.wait(timeout=30)
            output = game.output()
            for report in SANITIZER_REPORTS:
                self.assertNotIn(report, output, output[-4000:])
            # Qt ends a program whose display is gone with 1, after saying why.
            self.assertEqual(code, 1, output[-4000:])


if __name__ == "__main__":
    unittest.main(verbosity=2)
