# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game on real desktops: under a window manager and without one, every window's frame is
where the game puts it, read from what the window system reports (frame extents, the absolute
places of clients), and the frames offer and refuse what each window's design says.

Window managers come from QTT_WINDOW_MANAGERS (default "none openbox"; also xfwm4, metacity).
Positions are checked within 1 pixel: the game rounds twips to whole pixels one way, and the
window manager may take a pixel of its own in a frame."""
import os
import shutil
import subprocess
import sys
import time
import unittest

from layout import LAYOUTS, MAIN_TITLE, OPTIONS_TITLE, SHOP_TITLE, pixels
from xsession import WINDOW_MANAGERS, Game, XSession

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
SCREEN = (1280, 1024)
ALL_ON = "[Options]\nSound=Off\nPlayer=Human\nRandom=On\nSquerpes=On\nPlanned=On\n"
CUT_SCENE = "quarn tac toe"  # the cut-scene has no caption: X names it by the program

# Outer sizes in twips and the fixed frame of a bordered window: 8 pixels wide, 27 high.
MAIN_OUTER = (6150, 4020)
OPTIONS_OUTER = (5655 + 120, 1215 + 405)
CUT_SCENE_HEIGHT = 2100
SHOP_OFFSET = 2800
CLIENT = {MAIN_TITLE: (402, 241), SHOP_TITLE: (177, 129), OPTIONS_TITLE: (377, 81)}
WARFARE_CLIENT_WIDTH = pixels(8055 - 120)
VIRUS_CLIENT_HEIGHT = pixels(5010 - 405)


def centred(outer_width, outer_height):
    """Where CentreForm puts a window's frame, in pixels."""
    twips_w, twips_h = SCREEN[0] * 15, SCREEN[1] * 15
    return pixels(twips_w / 2 - outer_width / 2), pixels(twips_h * 0.85 / 2 - outer_height / 2)


def window_managers():
    wanted = os.environ.get("QTT_WINDOW_MANAGERS", "none openbox").split()
    return [None if wm == "none" else wm for wm in wanted
            if wm == "none" or shutil.which(WINDOW_MANAGERS[wm][0])]


class OnADesktop:
    """One game on one desktop, driven with the pointer and keyboard and read back from X."""

    def __init__(self, test, session, game):
        self.test, self.x, self.game = test, session, game

    def wait(self, what, predicate, timeout=20):
        value = self.x.wait_for(predicate, timeout)
        if not value:
            self.test.fail(f"waited {timeout} s for {what}")
        return value

    def settled_frames(self, *titles):
        """The frames once the windows are mapped and have stopped moving: a window manager
        reparents, decorates and places a new window in several steps."""
        last = None
        deadline = time.monotonic() + 45
        while time.monotonic() < deadline:
            frames = self.x.frames()
            if all(t in frames for t in titles):
                now = {t: frames[t] for t in titles}
                if now == last:
                    return now
                last = now
            time.sleep(0.15)
        self.test.fail(f"windows {titles} never settled; last {last}")

    def click(self, title, control):
        _, (cx, cy, _, _) = self.x.frames()[title]
        x, y = LAYOUTS[title].centre(control)
        self.x.run("xdotool", "mousemove", "--sync", str(cx + x), str(cy + y), "click", "1")

    def key(self, *keys):
        self.x.run("xdotool", "key", *keys)

    def client_size(self, title):
        place = self.x.windows().get(title)
        return place[2:] if place else None

    def close_request(self, title):
        """Asks the window manager to close a window as a pager does (_NET_CLOSE_WINDOW)."""
        wid = self.x.window_ids()[title]
        self.x.run("wmctrl", "-i", "-c", wid)


class OnDesktops(unittest.TestCase):
    def assertNear(self, actual, expected, what):
        self.assertTrue(all(abs(a - e) <= 1 for a, e in zip(actual, expected)),
                        f"{what}: {actual}, expected {expected} within 1 pixel")

    def test_windows_where_the_game_puts_them(self):
        for wm in window_managers():
            with self.subTest(window_manager=wm or "none"):
                with XSession(*SCREEN, window_manager=wm) as x, \
                        Game(x, BIN_DIR, settings=ALL_ON) as game:
                    self.check_desktop(OnADesktop(self, x, game), wm)

    def check_desktop(self, d, wm):
        frames = d.settled_frames(MAIN_TITLE, SHOP_TITLE)
        (main_frame, main_client), (shop_frame, shop_client) = frames[MAIN_TITLE], frames[SHOP_TITLE]
        print(f"\n  {wm or 'none'}: main {frames[MAIN_TITLE]}, shop {frames[SHOP_TITLE]}",
              file=sys.stderr)
        # The clients exactly as laid out; the main window's frame where CentreForm puts it.
        self.assertEqual(main_client[2:], CLIENT[MAIN_TITLE])
        self.assertEqual(shop_client[2:], CLIENT[SHOP_TITLE])
        self.assertNear(main_frame[:2], centred(*MAIN_OUTER), "main window's frame")
        # The shop's frame: top level with the main window's, 2800 twips to its left.
        self.assertNear(shop_frame[:2], (main_frame[0] - pixels(SHOP_OFFSET), main_frame[1]),
                        "shop's frame")
        if wm:
            self.check_close_requests_to_the_shop(d)
        d.click(MAIN_TITLE, "Command1")  # Start
        self.check_cut_scene(d)
        self.check_growing_panels(d, main_frame)
        d.click(MAIN_TITLE, "Command2")  # Stop
        self.check_options_window(d, wm)
        if wm:
            # The main window's close box runs its Unload: the program ends.
            d.close_request(MAIN_TITLE)
            d.game.process.wait(timeout=10)
            self.assertEqual(d.game.process.returncode, 0)

    def check_close_requests_to_the_shop(self, d):
        # From a pager, then from the keyboard: refused, the shop stays and the game goes on.
        d.close_request(SHOP_TITLE)
        d.click(SHOP_TITLE, "Label1")
        d.key("alt+F4")
        time.sleep(0.5)
        self.assertIn(SHOP_TITLE, d.x.windows())
        self.assertIsNone(d.game.process.poll())

    def check_options_window(self, d, wm):
        d.click(MAIN_TITLE, "Command7")
        options_frame, options_client = d.settled_frames(OPTIONS_TITLE)[OPTIONS_TITLE]
        print(f"  options {(options_frame, options_client)}", file=sys.stderr)
        self.assertEqual(options_client[2:], CLIENT[OPTIONS_TITLE])
        self.assertNear(options_frame[:2], centred(*OPTIONS_OUTER), "options window's frame")
        if not wm:
            return  # without a window manager nothing can ask a window to close
        # Its close box runs its Unload: it goes, and the minimised main window comes back.
        d.close_request(OPTIONS_TITLE)
        d.wait("the options window closed", lambda: OPTIONS_TITLE not in d.x.windows())
        d.wait("the main window back", lambda: MAIN_TITLE in d.x.windows())
        d.settled_frames(MAIN_TITLE)

    def check_growing_panels(self, d, main_frame):
        d.click(MAIN_TITLE, "Command8")  # Planned Warfare
        d.wait("the warfare panel open",
               lambda: d.client_size(MAIN_TITLE) == (WARFARE_CLIENT_WIDTH, CLIENT[MAIN_TITLE][1]))
        self.assertNear(d.settled_frames(MAIN_TITLE)[MAIN_TITLE][0][:2], main_frame[:2],
                        "main window's frame with the warfare panel open")
        d.click(MAIN_TITLE, "Option4")  # Cancel Attack
        d.wait("the warfare panel closed", lambda: d.client_size(MAIN_TITLE) == CLIENT[MAIN_TITLE])
        d.click(MAIN_TITLE, "Command6")  # Squerpes Simplex
        d.wait("the virus panel open",
               lambda: d.client_size(MAIN_TITLE) == (CLIENT[MAIN_TITLE][0], VIRUS_CLIENT_HEIGHT))
        self.assertNear(d.x.frames()[MAIN_TITLE][0][:2], main_frame[:2],
                        "main window's frame with the virus panel open")
        d.wait("the virus panel closed", lambda: d.client_size(MAIN_TITLE) == CLIENT[MAIN_TITLE])
        self.assertNear(d.settled_frames(MAIN_TITLE)[MAIN_TITLE][0][:2], main_frame[:2],
                        "main window's frame after the panels")

    def check_cut_scene(self, d):
        # $1000 from the bonus key on the focused Sniper option, then the Sniper itself.
        d.click(SHOP_TITLE, "Option1")
        d.key("1")
        d.click(SHOP_TITLE, "Command1")
        wid = d.wait("the cut-scene", lambda: d.x.window_ids().get(CUT_SCENE))
        extents = d.x.frame_extents(wid)
        self.assertIn(extents, (None, (0, 0, 0, 0)), "the cut-scene has no frame")
        seen, previous, checked = set(), None, 0
        deadline = time.monotonic() + 12
        while time.monotonic() < deadline:
            frame = d.x.client_of(wid)
            if frame is None:
                break
            last = frame
            fx, fy, fw, fh = frame
            seen.add(fw)
            # Centred at every step, read where X has the window at rest (the same twice in a
            # row: a window manager may carry out a move before the widening it follows): its
            # left where CentreForm puts it for its width (or for the width one step before),
            # its top where CentreForm says.
            if frame == previous:
                checked += 1
                places = {centred(w * 15, CUT_SCENE_HEIGHT)[0] for w in (fw, fw - 1)}
                self.assertTrue(any(abs(fx - p) <= 1 for p in places), f"cut-scene at {frame}")
                self.assertNear((fy,), (centred(fw * 15, CUT_SCENE_HEIGHT)[1],), "its top")
            previous = frame
            time.sleep(0.01)
        print(f"  cut-scene seen at {len(seen)} widths from {min(seen)} to {max(seen)}, "
              f"{checked} at rest, last {last}", file=sys.stderr)
        self.assertEqual(min(seen), pixels(2715))
        self.assertEqual(max(seen), pixels(5145))


class WaylandSessions(unittest.TestCase):
    """A Wayland compositor (weston, headless) beside an X server: the game takes the X display,
    where it can place its windows; with Wayland alone it runs natively and says what is lost."""

    def setUp(self):
        if not shutil.which("weston"):
            self.skipTest("weston is not installed")
        self.runtime = os.path.join("/tmp", f"qtt-wayland-{os.getpid()}")
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.addCleanup(shutil.rmtree, self.runtime, True)
        self.socket = "wayland-qtt"
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self._stop_weston)
        socket_path = os.path.join(self.runtime, self.socket)
        deadline = time.monotonic() + 10
        while not os.path.exists(socket_path):
            if time.monotonic() > deadline or self.weston.poll() is not None:
                self.skipTest("weston did not start")
            time.sleep(0.05)

    def _stop_weston(self):
        if self.weston.poll() is None:
            self.weston.terminate()
        self.weston.wait(timeout=10)

    def wayland_env(self, x, **extra):
        env = x.env(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket, **extra)
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def start(self, x, env):
        game = Game(x, BIN_DIR, settings=ALL_ON)
        game.process = subprocess.Popen([os.path.join(game.folder, "tictac")], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        return game

    def test_the_x_display_is_taken_beside_wayland(self):
        with XSession(*SCREEN) as x:
            game = self.start(x, self.wayland_env(x))
            try:
                windows = x.wait_for(lambda: MAIN_TITLE in (w := x.windows()) and w)
                self.assertIn(SHOP_TITLE, windows)
            finally:
                game.__exit__(None, None, None)
            self.assertNotIn("Wayland", game.process.stderr.read())

    def test_wayland_alone_runs_natively_and_says_so(self):
        with XSession(*SCREEN) as x:
            env = self.wayland_env(x)
            env.pop("DISPLAY")
            game = self.start(x, env)
            try:
                time.sleep(4)  # past the splash: the main window and the shop are open
                self.assertIsNone(game.process.poll(), "the game ended on Wayland")
                self.assertEqual(x.windows(), {}, "the game took the X display it was not given")
            finally:
                game.__exit__(None, None, None)
            lines = [line for line in game.process.stderr.read().splitlines()
                     if "Wayland" in line]
            self.assertEqual(len(lines), 1, lines)
            self.assertIn("cannot place its windows", lines[0])


if __name__ == "__main__":
    unittest.main(verbosity=2)
