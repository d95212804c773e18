# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game holds steady when what it leans on does not: a session bus that accepts and never
answers, an X server that goes away, a window manager that answers late. Each fault is made on
purpose (a stopped process, a killed server, a slowed connection), never left to luck."""
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from layout import LAYOUTS, MAIN_TITLE, SHOP_TITLE, pixels
from xsession import WINDOW_MANAGERS, Game, XSession, die_with_parent, read_line, stop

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


class LaggingLine:
    """A display of its own in front of an X server, for the window manager's connections: every
    byte the server sends them arrives `lag` seconds late, in order, while what they send goes
    straight through. A lag of 0 passes everything at once."""

    def __init__(self, display):
        self.server_path = f"/tmp/.X11-unix/X{display.lstrip(':')}"
        self.lag = 0.0
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        # The first display number whose socket name is free, high above the servers' own.
        for number in range(700, 800):
            path = f"/tmp/.X11-unix/X{number}"
            if os.path.exists(path):
                continue
            try:
                self.listener.bind(path)
            except OSError:
                continue
            self.path, self.display = path, f":{number}"
            break
        else:
            raise RuntimeError("no free display number for the lagging line")
        self.listener.listen(8)
        self.stopping = False
        self.threads = [threading.Thread(target=self._accept, daemon=True)]
        self.threads[0].start()

    def _accept(self):
        while not self.stopping:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            thread = threading.Thread(target=self._serve, args=(client,), daemon=True)
            self.threads.append(thread)
            thread.start()

    def _serve(self, client):
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        late = []  # (when due, bytes) from the server, oldest first
        try:
            server.connect(self.server_path)
            while not self.stopping:
                due = late[0][0] - time.monotonic() if late else 0.5
                ready = select.select([client, server], [], [], max(0.0, min(due, 0.5)))[0]
                if client in ready:
                    data = client.recv(65536)
                    if not data:
                        break
                    server.sendall(data)
                if server in ready:
                    data = server.recv(65536)
                    if not data:
                        break
                    late.append((time.monotonic() + self.lag, data))
                while late and late[0][0] <= time.monotonic():
                    client.sendall(late.pop(0)[1])
        except OSError:
            pass
        client.close()
        server.close()

    def close(self):
        self.stopping = True
        self.listener.shutdown(socket.SHUT_RDWR)
        self.listener.close()
        os.unlink(self.path)
        for thread in self.threads:
            thread.join(timeout=5)


class SlowWindowManager(XSession):
    """An X server with a window manager that reaches it through a LaggingLine, so that a test
    can make the window manager answer late, and stop and continue it."""

    def __init__(self, window_manager):
        super().__init__(1280, 1024)
        self.slow_wm = window_manager

    def __enter__(self):
        super().__enter__()
        try:
            self.line = LaggingLine(self.display)
            env = self.env(DISPLAY=self.line.display)
            self.wm = subprocess.Popen(WINDOW_MANAGERS[self.slow_wm], env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=die_with_parent)
            announced = self.wait_for(
                lambda: "window id" in self.run("xprop", "-root",
                                                "_NET_SUPPORTING_WM_CHECK").stdout)
            if not announced or self.wm.poll() is not None:
                raise RuntimeError(f"{self.slow_wm} did not start")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # The window manager first, then its line, then the server.
        if self.wm is not None and self.wm.poll() is None:
            os.kill(self.wm.pid, signal.SIGCONT)
        stop(self.wm)
        self.wm = None
        if getattr(self, "line", None):
            self.line.close()
        super().__exit__(*exc)


# The main window's outer size in twips, its client's size, and its client's width with the warfare panel open and
# height with the virus panel open.
MAIN_OUTER = (6150, 4020)
CLIENT = (402, 241)
WARFARE_CLIENT_WIDTH = pixels(8055 - 120)
VIRUS_CLIENT_HEIGHT = pixels(5010 - 405)


def centred(outer_width, outer_height, screen=(1280, 1024)):
    """Where the game centres a window's frame, in pixels."""
    return (pixels(screen[0] * 15 / 2 - outer_width / 2),
            pixels(screen[1] * 15 * 0.85 / 2 - outer_height / 2))


def fixed_size(session, wid):
    """The size the window's size hints fix it at now, as the game last wrote them."""
    hints = session.run("xprop", "-id", wid, "WM_NORMAL_HINTS").stdout
    for line in hints.splitlines():
        if "minimum size:" in line:
            width, height = line.split(":")[1].split("by")
            return int(width), int(height)
    return None


def drag_by_caption(session, title, to):
    """Drags a window's frame by the middle of its caption bar to put its corner at `to`."""
    (fx, fy, _, _), (cx, cy, cw, _) = session.frames()[title]
    grab_x, grab_y = cx + cw // 2, fy + (cy - fy) // 2
    session.run("xdotool", "mousemove", "--sync", str(grab_x), str(grab_y), "mousedown", "1")
    for i in range(1, 11):
        session.run("xdotool", "mousemove", "--sync", str(grab_x + (to[0] - fx) * i // 10),
                    str(grab_y + (to[1] - fy) * i // 10))
    session.run("xdotool", "mouseup", "1")


def settled_corner(session, title):
    """The corner of a window's frame once two readings a fifth of a second apart agree."""
    last = None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        frame = session.frames().get(title)
        now = frame[0][:2] if frame else None
        if now is not None and now == last:
            return now
        last = now
        time.sleep(0.2)
    return None


class LaggingWindowManager(unittest.TestCase):
    """openbox, answering late, re-lays the main window's frame once on the way to where the game
    asked for it: the first size change after start-up rewrites the size hints with another
    gravity, and openbox reads its old place under the new one until the game's request reaches
    it. The window stays where the game put it, or where the player dragged it."""

    def first_panel_under_a_late_window_manager(self, button, opened, close_keys=None,
                                                drag_by=None):
        with SlowWindowManager("openbox") as x, LoggedGame(x, BIN_DIR, settings=ALL_ON) as game:
            put = centred(*MAIN_OUTER)
            wid = x.wait_for(lambda: x.window_ids().get(MAIN_TITLE))
            self.assertEqual(settled_corner(x, MAIN_TITLE), put, "the main window at start-up")
            if drag_by:
                put = (put[0] + drag_by[0], put[1] + drag_by[1])
                drag_by_caption(x, MAIN_TITLE, put)
                self.assertEqual(settled_corner(x, MAIN_TITLE), put, "the dragged main window")
            click(x, MAIN_TITLE, "start")
            # From here on every answer of openbox is late: it re-lays the frame a round trip
            # after it hears of the new hints, and takes the game's request two more later,
            # which leaves the re-laid frame in view for 0.4 s.
            x.line.lag = 0.2
            click(x, MAIN_TITLE, button)
            relaid = x.wait_for(lambda: (c := x.client_of(wid)) and c[:2] == put, timeout=20)
            # Stopped there: whatever the game asks for now reaches openbox only afterwards.
            os.kill(x.wm.pid, signal.SIGSTOP)
            self.assertTrue(relaid, "openbox never re-laid the frame from the old place")
            # The game opens the panel and closes it again (the virus by itself, the warfare
            # panel on a strike from the keyboard, which reaches the game past openbox), as the
            # size hints it writes show.
            self.assertTrue(x.wait_for(lambda: opened(fixed_size(x, wid) or (0, 0))),
                            "the panel never opened")
            if close_keys:
                x.run("xdotool", "key", close_keys)
            self.assertTrue(x.wait_for(lambda: fixed_size(x, wid) == CLIENT),
                            "the panel never closed")
            x.line.lag = 0.0
            os.kill(x.wm.pid, signal.SIGCONT)
            self.assertTrue(x.wait_for(lambda: x.windows()[MAIN_TITLE][2:] == CLIENT),
                            "openbox never caught up with the panel")
            self.assertEqual(settled_corner(x, MAIN_TITLE), put,
                             "the main window's frame once openbox caught up")
            self.assertIsNone(game.process.poll())

    def test_the_first_panel_leaves_the_main_window_where_the_game_put_it(self):
        self.first_panel_under_a_late_window_manager(
            "plannedWarfare", lambda size: size[0] == WARFARE_CLIENT_WIDTH, close_keys="ctrl+5")

    def test_the_first_panel_leaves_a_dragged_main_window_where_it_was_put(self):
        self.first_panel_under_a_late_window_manager(
            "squerpesSimplex", lambda size: size[1] == VIRUS_CLIENT_HEIGHT, drag_by=(-300, -160))


class LateWindowManagers(unittest.TestCase):
    """The same lag left to run its course, under each window manager in turn: nothing moves."""

    def test_late_answers_move_no_window_under_any_window_manager(self):
        for wm in [wm for wm in WINDOW_MANAGERS if shutil.which(WINDOW_MANAGERS[wm][0])]:
            with self.subTest(window_manager=wm), SlowWindowManager(wm) as x, \
                    LoggedGame(x, BIN_DIR, settings=ALL_ON):
                put = centred(*MAIN_OUTER)
                self.assertEqual(settled_corner(x, MAIN_TITLE), put, "the main window at start")
                click(x, MAIN_TITLE, "start")
                x.line.lag = 0.02
                click(x, MAIN_TITLE, "plannedWarfare")
                self.assertTrue(x.wait_for(lambda: x.windows()[MAIN_TITLE][2] ==
                                           WARFARE_CLIENT_WIDTH), "the panel never opened")
                self.assertEqual(settled_corner(x, MAIN_TITLE), put, "with the panel open")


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
            code = game.process.wait(timeout=30)
            output = game.output()
            for report in SANITIZER_REPORTS:
                self.assertNotIn(report, output, output[-4000:])
            # Qt ends a program whose display is gone with 1, after saying why.
            self.assertEqual(code, 1, output[-4000:])


if __name__ == "__main__":
    unittest.main(verbosity=2)
