# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The second seat as the guest's player sees it, with the sound on at both seats and a window
manager on each computer: the boxes and the join window stand above the game's windows, Start
shows at the guest before its tune begins, and the close box of Options closes only Options.

With QTT_E2E_SHOTS naming a folder, the guest's screen is saved there as a PNG at each check of
the stacking, for a person to look at."""
import os
import re
import shutil
import subprocess

import seats
from a11y import A11ySession
from layout import LAYOUTS, MAIN_TITLE, SHOP_TITLE, SQUARES
from seats import SeatGame
from sound_server import PulseServer, SoundServerUnavailable
from xsession import WINDOW_MANAGERS
# test_seats takes the game's folder off the command line.
from test_seats import (BIN_DIR, EMPTY_BOARD, JOIN_TITLE, LOST, SILENCE_TIMEOUT,
                        Seat, SeatsTestCase)

SOUND_ON = "[Options]\nSound=On\nPlayer=Human\nRandom=On\nSquerpes=On\nPlanned=On\n"
OPTIONS_TITLE = "Program Options"
ABOVE = "_NET_WM_STATE_ABOVE"
MODAL = "_NET_WM_STATE_MODAL"


class DesktopSession(A11ySession):
    """A seat's session with a window manager, started once the session's buses answer (the
    window manager's environment names them)."""

    def __init__(self, desktop=None, **args):
        super().__init__(**args)
        self.desktop = desktop

    def __enter__(self):
        super().__enter__()
        self.window_manager = self.desktop
        try:
            self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self


def stacking(session):
    """The managed windows, bottom first, as (id, title, the states the window manager keeps)."""
    listed = session.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").stdout
    found = []
    for wid in re.findall(r"0x[0-9a-f]+", listed.split("#", 1)[-1]):
        props = session.run("xprop", "-id", wid, "WM_NAME", "_NET_WM_STATE").stdout
        title = re.search(r'WM_NAME\(\w+\) = "(.*)"', props)
        states = re.search(r"_NET_WM_STATE\(ATOM\) = (.*)", props)
        found.append((int(wid, 16), title.group(1) if title else "",
                      frozenset(s.strip() for s in states.group(1).split(",") if s.strip())
                      if states else frozenset()))
    return found


def icon_of(session, wid):
    """The window's icon as the window manager reads it (_NET_WM_ICON), or ""."""
    out = session.run("xprop", "-id", wid, "_NET_WM_ICON").stdout
    return "" if "not found" in out or "no such atom" in out else out.split("=", 1)[-1]


class ScreenSeatsTestCase(SeatsTestCase):
    """Both seats with a window manager and a sound server of their own, the sound on."""

    DESKTOP = "openbox"
    SETTINGS = SOUND_ON

    def setUp(self):
        super().setUp()
        if not shutil.which(WINDOW_MANAGERS[self.DESKTOP][0]):
            self.skipTest(f"{self.DESKTOP} is not installed")

    def seat(self, pair, ns, args, env=None, translations=False):
        pulse = PulseServer()
        try:
            pulse.__enter__()
        except SoundServerUnavailable as why:
            self.skipTest(f"no sound server: {why}")
        self.addCleanup(pulse.__exit__)
        session = pair.session(ns, kind=DesktopSession, desktop=self.DESKTOP)
        game = SeatGame(session, BIN_DIR, ns, args,
                        env={**pair.system_bus(ns), **pulse.client_env(), **(env or {})},
                        settings=self.SETTINGS)
        game.__enter__()
        self.addCleanup(game.__exit__, None, None, None)
        self.addCleanup(self.tell_log, ns, game)
        seat = Seat(pair, ns, session, game)
        seat.pulse = pulse
        self.addCleanup(seat.reader.close)
        return seat

    def shot(self, seat, name):
        folder = os.environ.get("QTT_E2E_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            seat.session.run("import", "-window", "root",
                             os.path.join(folder, f"{self.DESKTOP}-{name}.png"))

    def assertOnTop(self, seat, title, shot, modal=True):
        """The window is mapped, kept above, modal where asked, and the highest of the seat's
        windows."""
        seat.wait_window(title)
        window = int(seat.wait(f"{title!r} mapped",
                               lambda: seat.session.window_ids().get(title)), 16)

        def settled():
            order = stacking(seat.session)
            return order if any(wid == window for wid, _, _ in order) else None
        order = seat.wait(f"{title!r} managed", settled)
        self.shot(seat, shot)
        states = next(states for wid, _, states in order if wid == window)
        self.assertIn(ABOVE, states, f"{title!r} is not kept above: {sorted(states)}")
        if modal:
            self.assertIn(MODAL, states, f"{title!r} is not modal: {sorted(states)}")
        self.assertEqual(order[-1][0], window,
                         f"{title!r} is under {[t for _, t, _ in order][-1]!r}; bottom first: "
                         f"{[t for _, t, _ in order]}")

    def answer(self, seat, title):
        seat.focus(title)
        seat.key("Return")
        seat.wait(f"{title!r} answered", lambda: title not in seat.reader.windows())


class BoxesAtTheGuest(ScreenSeatsTestCase):
    """Each box the host's game opens stands above the guest's game windows, as at the host."""

    def test_the_info_and_bugs_boxes_and_choose_a_square(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        both = (host, guest)
        guest.click(MAIN_TITLE, "info")
        for title in ("info", "bugs"):
            for seat in both:
                self.assertOnTop(seat, title, f"{title}-{'guest' if seat is guest else 'host'}")
            self.answer(guest, title)

        guest.click(MAIN_TITLE, "start")
        self.assertBothRead(both, "X's Turn")
        # O takes the middle row and $50, and buys Take A Square with it.
        for seat, square in ((host, 1), (guest, 4), (host, 2), (guest, 5), (host, 9), (guest, 6)):
            seat.play(square)
        self.assertBothRead(both, "X's Turn", EMPTY_BOARD)
        host.play(1)
        guest.click(SHOP_TITLE, "takeASquare")
        guest.wait("Take A Square chosen",
                   lambda: "checked" in guest.states(SHOP_TITLE, "takeASquare"))
        guest.click(SHOP_TITLE, "buy")
        self.assertOnTop(guest, "square", "choose-a-square-guest")
        self.answer(guest, "square")
        guest.click(MAIN_TITLE, SQUARES[0])
        self.assertBothRead(both, "X's Turn", ["O"] + EMPTY_BOARD[1:])


class JoinWindowAtTheGuest(ScreenSeatsTestCase):
    """The join window that says the link was lost stands above the stale board."""

    def test_the_connection_lost_window_is_on_top(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        pair.cut()
        guest.wait_window(JOIN_TITLE, timeout=SILENCE_TIMEOUT)
        guest.wait_live_line(JOIN_TITLE, LOST)
        self.assertIn(MAIN_TITLE, guest.session.windows())
        self.assertOnTop(guest, JOIN_TITLE, "connection-lost-guest", modal=False)


class BoxesUnderMetacity(BoxesAtTheGuest):
    """The same under another window manager."""

    DESKTOP = "metacity"

    def test_the_info_and_bugs_boxes_and_choose_a_square(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        guest.click(MAIN_TITLE, "info")
        self.assertOnTop(guest, "info", "info-guest")
        self.answer(guest, "info")
        self.assertOnTop(guest, "bugs", "bugs-guest")


class StartWithTheSoundOn(ScreenSeatsTestCase):
    """The guest's Start, with the tune on at both seats: the host's answer is on the guest's
    screen by the time the guest's tune begins, not at its next timer."""

    def status_picture(self, seat):
        x, y, w, h = LAYOUTS[MAIN_TITLE].rect("status")
        window = seat.session.window_ids()[MAIN_TITLE]
        return subprocess.run(["import", "-window", window, "-crop", f"{w}x{h}+{x}+{y}",
                               "+repage", "-depth", "8", "gray:-"],
                              env=seat.session.env(), capture_output=True, timeout=30).stdout

    def streams(self, seat):
        """The streams playing into the seat's sound server."""
        listed = subprocess.run(["pactl", "list", "short", "sink-inputs"],
                                env=dict(os.environ, **seat.pulse.client_env()),
                                capture_output=True, text=True, timeout=30)
        return listed.stdout.strip()

    def test_the_status_is_painted_before_the_guests_tune_begins(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        self.assertBothRead((host, guest), "Press Start")
        press_start = guest.wait("Press Start painted",
                                 lambda: self.status_picture(guest) == self.status_picture(host)
                                 and self.status_picture(guest))
        self.assertEqual(self.streams(guest), "")

        guest.click(MAIN_TITLE, "start")
        guest.wait("the guest's tune playing", lambda: self.streams(guest), timeout=30)
        shown = self.status_picture(guest)
        host.wait_text(MAIN_TITLE, "status", "X's Turn")
        self.assertTrue(shown != press_start, "the guest's tune began under a stale status")
        self.assertTrue(shown == self.status_picture(host),
                        "the guest's status is painted otherwise than the host's")


class OptionsCloseBoxAtTheGuest(ScreenSeatsTestCase):
    """The close box of Options at the guest closes Options at both seats, as at the host, and
    the guest plays on; and its windows carry the game's icon."""

    def test_closing_options_at_the_guest_leaves_the_guest_in_the_game(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        icons = [icon_of(seat.session, seat.session.window_ids()[MAIN_TITLE])
                 for seat in (host, guest)]
        self.assertTrue(icons[0], "the host's main window has no icon")
        self.assertEqual(icons[1], icons[0], "the guest's main window has another icon")

        placed = guest.origin(MAIN_TITLE)
        guest.click(MAIN_TITLE, "options")
        for seat in (host, guest):
            seat.wait_window(OPTIONS_TITLE)
        guest.session.run("wmctrl", "-c", OPTIONS_TITLE)
        for seat in (host, guest):
            seat.wait("Options closed", lambda: OPTIONS_TITLE not in seat.session.windows())
        self.assertIsNone(guest.game.process.poll(), "the guest's program ended")
        # The main window comes back to where it was, and the game goes on.
        guest.wait("the main window back in its place",
                   lambda: guest.session.windows().get(MAIN_TITLE, ())[:2] == placed)
        guest.click(MAIN_TITLE, "start")
        self.assertBothRead((host, guest), "X's Turn")


if __name__ == "__main__":
    seats.main()
