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
import queue
import shutil
import subprocess
import sys
import threading
import time
import unittest

from layout import LAYOUTS, MAIN_TITLE, OPTIONS_TITLE, SHOP_TITLE, pixels
from wayland import Weston
from xsession import WINDOW_MANAGERS, Game, XSession

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
# Each class starts three window managers and a compositor in turn.
E2E_TIMEOUT = 300
E2E_LABELS = "e2e,desktops"
SCREEN = (1280, 1024)
ALL_ON = "[Options]\nSound=Off\nPlayer=Human\nRandom=On\nSquerpes=On\nPlanned=On\n"
CUT_SCENE = "quarn tac toe"  # the cut-scene has no caption: X names it by the program

# Outer sizes in twips and the fixed frame of a bordered window: 8 pixels wide, 27 high.
MAIN_OUTER = (6150, 4020)
OPTIONS_OUTER = (5655 + 120, 1215 + 405)
CUT_SCENE_HEIGHT = 2100
CUT_SCENE_FINAL_WIDTH = 5145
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


class EventWatch:
    """The structure events of one window (unmapped, mapped, moved) as the X server sends them
    (xev), so a test waits for each event itself. A property's changes would not do: xprop -spy
    reads the value only when it gets round to the notice, and on a busy machine a shop
    minimised and at once restored reads "Normal" twice. Listening has begun once a mark the
    watch sets on the window has come back."""

    MARK = "_TEST_WATCH_MARK"

    def __init__(self, session, wid):
        self.lines = queue.Queue()
        self.spy = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-id", wid, "-event", "structure", "-event", "property"],
            env=session.env(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        # xev listens only once it has started: a mark set before then is never announced, so
        # it is set again until one comes back.
        for n in range(20):
            session.run("xprop", "-id", wid, "-f", self.MARK, "8s", "-set", self.MARK, str(n))
            if self.wait_for(f"({self.MARK})", timeout=1):
                return
        self.close()
        raise RuntimeError(f"xev never announced a change on {wid}")

    def _read(self):
        # xev writes an event's name at the start of a line and its details indented below.
        for line in self.spy.stdout:
            self.lines.put(line.strip())

    def wait_for(self, text, timeout=10):
        """Whether the watch announces a line that holds this text in time."""
        deadline = time.monotonic() + timeout
        while (left := deadline - time.monotonic()) > 0:
            try:
                if text in self.lines.get(timeout=left):
                    return True
            except queue.Empty:
                break
        return False

    def close(self):
        self.spy.terminate()
        self.spy.wait(timeout=10)
        self.reader.join(timeout=10)
        self.spy.stdout.close()


class DesktopTest(unittest.TestCase):
    def assertNear(self, actual, expected, what):
        self.assertTrue(all(abs(a - e) <= 1 for a, e in zip(actual, expected)),
                        f"{what}: {actual}, expected {expected} within 1 pixel")


class OnDesktops(DesktopTest):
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
        d.click(MAIN_TITLE, "start")
        self.check_cut_scene(d)
        self.check_growing_panels(d, main_frame)
        d.click(MAIN_TITLE, "stop")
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
        d.click(MAIN_TITLE, "options")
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
        d.click(MAIN_TITLE, "plannedWarfare")
        d.wait("the warfare panel open",
               lambda: d.client_size(MAIN_TITLE) == (WARFARE_CLIENT_WIDTH, CLIENT[MAIN_TITLE][1]))
        self.assertNear(d.settled_frames(MAIN_TITLE)[MAIN_TITLE][0][:2], main_frame[:2],
                        "main window's frame with the warfare panel open")
        d.click(MAIN_TITLE, "cancelAttack")
        d.wait("the warfare panel closed", lambda: d.client_size(MAIN_TITLE) == CLIENT[MAIN_TITLE])
        d.click(MAIN_TITLE, "squerpesSimplex")
        d.wait("the virus panel open",
               lambda: d.client_size(MAIN_TITLE) == (CLIENT[MAIN_TITLE][0], VIRUS_CLIENT_HEIGHT))
        self.assertNear(d.x.frames()[MAIN_TITLE][0][:2], main_frame[:2],
                        "main window's frame with the virus panel open")
        d.wait("the virus panel closed", lambda: d.client_size(MAIN_TITLE) == CLIENT[MAIN_TITLE])
        self.assertNear(d.settled_frames(MAIN_TITLE)[MAIN_TITLE][0][:2], main_frame[:2],
                        "main window's frame after the panels")

    def check_cut_scene(self, d):
        # $1000 from the bonus key on the focused Sniper option, then the Sniper itself.
        d.click(SHOP_TITLE, "sniper")
        d.key("1")
        d.click(SHOP_TITLE, "buy")
        wid = d.wait("the cut-scene", lambda: d.x.window_ids().get(CUT_SCENE))
        extents = d.x.frame_extents(wid)
        self.assertIn(extents, (None, (0, 0, 0, 0)), "the cut-scene has no frame")
        # It widens a step at a time, re-centred after each step, to the final width the scene
        # gives it; there the last centring is the last move it makes before it closes. Readings
        # on the way prove nothing: under load the game or the window manager may stop between
        # a widening and the move that follows it for as long as it likes.
        final_width = pixels(CUT_SCENE_FINAL_WIDTH)
        final_place = centred(final_width * 15, CUT_SCENE_HEIGHT)
        seen, at_rest, last = set(), None, None
        deadline = time.monotonic() + 60
        while (frame := d.x.client_of(wid)) is not None and time.monotonic() < deadline:
            last = frame
            seen.add(frame[2])
            if frame[2] == final_width and all(abs(a - e) <= 1 for a, e in zip(frame, final_place)):
                at_rest = frame
            time.sleep(0.01)
        print(f"  cut-scene seen at {len(seen)} widths from {min(seen)} to {max(seen)}, "
              f"at rest at {at_rest}, last {last}", file=sys.stderr)
        self.assertIsNone(frame, "the cut-scene never closed")
        self.assertIsNotNone(at_rest, f"the cut-scene never came to rest centred at its final "
                                      f"width: expected {final_place} {final_width} wide, last {last}")
        self.assertEqual(min(seen), pixels(2715))
        self.assertEqual(max(seen), final_width)


class PlayersWindows(DesktopTest):
    """What a player does to the frames a window manager draws: the game keeps each window where
    the player put it, and what a window's design does not offer is undone."""

    def setUp(self):
        self.wms = [wm for wm in window_managers() if wm]
        if not self.wms:
            self.skipTest("no window manager is installed")

    def drag_by_caption(self, d, title, to):
        """Presses on the middle of a window's caption bar, drags its frame's corner to `to` in
        small steps, as a hand would, and lets go."""
        (fx, fy, _, _), (cx, cy, cw, _) = d.x.frames()[title]
        grab_x, grab_y = cx + cw // 2, fy + (cy - fy) // 2
        dx, dy = to[0] - fx, to[1] - fy
        d.x.run("xdotool", "mousemove", "--sync", str(grab_x), str(grab_y), "mousedown", "1")
        for i in range(1, 11):
            d.x.run("xdotool", "mousemove", "--sync", str(grab_x + dx * i // 10),
                    str(grab_y + dy * i // 10))
        d.x.run("xdotool", "mouseup", "1")

    def frames_until(self, d, what, done):
        """The main window's frame corner each time it is read until done(client size) holds."""
        corners = []
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            frame, client = d.x.frames()[MAIN_TITLE]
            corners.append(frame[:2])
            if done(client[2:]):
                return corners
        self.fail(f"waited 20 s for {what}")

    def test_a_dragged_main_window_grows_and_shrinks_where_it_was_put(self):
        for wm in self.wms:
            with self.subTest(window_manager=wm), XSession(*SCREEN, window_manager=wm) as x, \
                    Game(x, BIN_DIR, settings=ALL_ON) as game:
                d = OnADesktop(self, x, game)
                frame = d.settled_frames(MAIN_TITLE, SHOP_TITLE)[MAIN_TITLE][0]
                put = (frame[0] - 300, frame[1] - 160)
                self.drag_by_caption(d, MAIN_TITLE, put)
                self.assertNear(d.settled_frames(MAIN_TITLE)[MAIN_TITLE][0][:2], put,
                                "the dragged main window")
                d.click(MAIN_TITLE, "start")
                # Every place the frame is seen at while a panel opens and closes, step by step.
                d.click(MAIN_TITLE, "plannedWarfare")
                seen = self.frames_until(d, "the warfare panel open",
                                         lambda size: size[0] == WARFARE_CLIENT_WIDTH)
                d.click(MAIN_TITLE, "cancelAttack")
                seen += self.frames_until(d, "the warfare panel closed",
                                          lambda size: size == CLIENT[MAIN_TITLE])
                d.click(MAIN_TITLE, "squerpesSimplex")
                seen += self.frames_until(d, "the virus panel open",
                                          lambda size: size[1] == VIRUS_CLIENT_HEIGHT)
                seen += self.frames_until(d, "the virus panel closed",
                                          lambda size: size == CLIENT[MAIN_TITLE])
                print(f"\n  {wm}: main window dragged to {put}, seen at {sorted(set(seen))} "
                      f"in {len(seen)} readings", file=sys.stderr)
                for corner in set(seen):
                    self.assertNear(corner, put, "the main window's frame while a panel moves")
                self.assertNear(d.settled_frames(MAIN_TITLE)[MAIN_TITLE][0][:2], put,
                                "the main window's frame after the panels")

    def test_a_minimised_shop_comes_back_at_once(self):
        for wm in self.wms:
            with self.subTest(window_manager=wm), XSession(*SCREEN, window_manager=wm) as x, \
                    Game(x, BIN_DIR, settings=ALL_ON) as game:
                d = OnADesktop(self, x, game)
                before = d.settled_frames(MAIN_TITLE, SHOP_TITLE)[SHOP_TITLE]
                wid = x.window_ids()[SHOP_TITLE]
                watch = EventWatch(x, wid)
                try:
                    # As its frame's minimise button would: the window manager iconifies it
                    # (unmaps it), and the shop, which has no way back from the task bar, is at
                    # once mapped and normal again.
                    x.run("xdotool", "windowminimize", wid)
                    self.assertTrue(watch.wait_for("UnmapNotify event"),
                                    "the window manager never minimised the shop")
                    self.assertTrue(watch.wait_for("MapNotify event"),
                                    "the minimised shop did not come back")
                finally:
                    watch.close()
                state = x.run("xprop", "-id", wid, "WM_STATE").stdout
                self.assertIn("window state: Normal", state)
                self.assertEqual(d.settled_frames(SHOP_TITLE)[SHOP_TITLE], before)
                self.assertIsNone(game.process.poll())


class WaylandSessions(unittest.TestCase):
    """A Wayland compositor (weston, headless) beside an X server: the game takes the X display,
    where it can place its windows; with Wayland alone it runs natively and says what is lost."""

    def setUp(self):
        # Only a machine without weston skips; one that does not start fails the test.
        if not shutil.which("weston"):
            self.skipTest("weston is not installed")
        self.weston = self.enterContext(Weston())

    def wayland_env(self, x, **extra):
        env = x.env(**self.weston.env(), **extra)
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
