# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The second seat end to end: the host's game and the guest's on two computers joined by a
cable (seats.py), each played with its own pointer and keyboard and read through its own
accessibility bus, each by a reader process of its own (seat_reader.py)."""
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import time
import unittest

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"

import seats  # noqa: E402
from a11y import available as accessibility_available  # noqa: E402
from layout import LAYOUTS, MAIN_TITLE, SHOP_TITLE, SQUARES  # noqa: E402
from player import Listener, Player, TimedOut  # noqa: E402
from seats import NetworkPair, SeatGame  # noqa: E402
from test_keyboard import Orca, in_order  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# The port a host listens on when no other game has it.
GAME_PORT = 47811
PROGRAM_TITLE = "quarn tac toe"
HOST_TITLE = "quarn tac toe - hosting"
JOIN_TITLE = "quarn tac toe - join a game"
JOIN_TITLE_DE = "quarn tac toe - einem Spiel beitreten"
SHOP_TITLE_DE = "Was kaufen?"
ENABLED = {"enabled", "sensitive"}
EMPTY_BOARD = [""] * 9
RESET_TIMEOUT = 5
# A side not heard from for 15 s is gone; a few seconds more on a busy machine.
SILENCE_TIMEOUT = 25
# The host refuses every knock for 2 s after a wrong code. The guest hears of the wrong code
# after the pause has begun, so this long after that the door is open again.
PAUSE_AFTER_WRONG_CODE = 2.2
# The main window's client height while the virus spreads (5010 twips outer, less the frame)
# and its client width with the Planned Warfare panel open (8055 twips outer).
VIRUS_CLIENT_HEIGHT = 307
WARFARE_CLIENT_WIDTH = 529

WRONG_CODE = "That is not the code of this game."
PAUSED = "The host waits a few seconds after a wrong code. Try again in a moment."
LOST = "The connection was lost. Joining again..."
NOBODY = "Nobody has joined yet"
LEFT = "The other seat left"
HOST_QUIT = "The host has ended the game."


def joined_from(address):
    return f"Joined from {address}"


def wrong_code_from(address):
    return f"A wrong code came from {address}"


def another_code(code):
    """A six-digit code that is not this one."""
    return f"{(int(code) + 1) % 1000000:06d}"


class SeatReader:
    """seat_reader.py on a seat's computer, reading that seat's game."""

    ANSWER_TIMEOUT = 30

    def __init__(self, pair, ns, session, pid):
        env = session.env()
        env["AT_SPI_BUS_ADDRESS"] = session.a11y_address
        self.process = pair.run_in(ns, [sys.executable, os.path.join(HERE, "seat_reader.py"),
                                        str(pid)],
                                   env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = seats.Lines(self.process.stdout)
        if self.lines.next(seats.START_TIMEOUT) != "ready":
            raise RuntimeError("the seat's reader did not start")

    def close(self):
        """Ends the reader: it stops at the end of its requests."""
        self.process.stdin.close()
        self.process.wait(timeout=10)
        self.process.stdout.close()

    def ask(self, what, *args):
        """The answer to one request; None where the reader met an error (a window closing
        under it), as a reader in this process gives."""
        self.process.stdin.write((json.dumps([what, *args]) + "\n").encode())
        self.process.stdin.flush()
        line = self.lines.next(self.ANSWER_TIMEOUT)
        if line is None:
            raise RuntimeError(f"the seat's reader did not answer {what}{args}")
        return json.loads(line).get("value")

    def windows(self):
        return self.ask("windows") or []

    def window(self, title):
        return title in self.windows()


class Seat(Player):
    """A person at one of the computers: its pointer and keyboard, and ears on its own bus."""

    def __init__(self, pair, ns, session, game):
        self.session = session
        self.game = game
        self._origins = {}
        self.reader = SeatReader(pair, ns, session, game.process.pid)

    def text(self, title, name):
        return self.reader.ask("text", title, name)

    def states(self, title, name):
        return frozenset(self.reader.ask("states", title, name) or ())

    def texts(self, title):
        return self.reader.ask("texts", title) or {}

    def nodes(self, title):
        return self.reader.ask("nodes", title) or []

    def named(self, title, name):
        """The object of a window that a screen reader reads by that name, once there."""
        return self.wait(f"{name!r} in {title!r}", lambda: next(
            (node for node in self.nodes(title) if node["name"] == name), None))

    def live_line(self, title):
        """What a window's live region (a status bar to a screen reader) says now."""
        return next((node["name"] for node in self.nodes(title) if node["role"] == "status bar"),
                    None)

    def wait_live_line(self, title, expected, timeout=10.0):
        return self.wait(f"the live line of {title!r} to read {expected!r}",
                         lambda: self.live_line(title) == expected, timeout)

    def start_stop(self):
        """Whether Start and Stop can be pressed."""
        return tuple(bool(ENABLED & self.states(MAIN_TITLE, name)) for name in ("start", "stop"))

    def width_height(self, title=MAIN_TITLE):
        return tuple(self.session.windows().get(title, (0, 0, 0, 0))[2:])

    def focus(self, title):
        """Hands the keyboard to a window, as a window manager does when it maps it."""
        window = self.wait(f"window {title!r} mapped",
                           lambda: self.session.window_ids().get(title))
        self.xdotool("windowfocus", "--sync", window)

    def move_to(self, x, y):
        """Puts the pointer there (xdotool's --sync waits for a move, which never comes when
        the pointer is there already)."""
        if self.session.run("xdotool", "getmouselocation", "--shell").stdout.split()[:2] != \
                [f"X={x}", f"Y={y}"]:
            self.xdotool("mousemove", "--sync", str(x), str(y))

    def point_at(self, title, name):
        x, y = LAYOUTS[title].centre(name)
        ox, oy = self.origin(title)
        self.move_to(ox + x, oy + y)

    def click_named(self, title, name):
        """Clicks the middle of the object a screen reader reads by that name (the seats' own
        windows are in no layout table)."""
        x, y, w, h = self.named(title, name)["rect"]
        ox, oy = self.origin(title)
        self.move_to(ox + x + w // 2, oy + y + h // 2)
        self.xdotool("click", "1")

    def ended(self, timeout=10.0):
        """The program's exit status once it has ended."""
        deadline = time.monotonic() + timeout
        while self.game.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.game.process.poll()


class SeatsTestCase(unittest.TestCase):
    """Two computers and the games on them; each test makes its own."""

    def setUp(self):
        if not accessibility_available():
            self.skipTest("Xvfb, dbus-daemon, at-spi2-core, xdotool or python3-pyatspi is missing")

    def computers(self):
        pair = NetworkPair()
        pair.__enter__()
        self.addCleanup(pair.__exit__, None, None, None)
        return pair

    def seat(self, pair, ns, args, env=None, translations=False):
        """A game on a computer, in a session of its own, read by a Seat; with the game's
        catalogues beside it when asked."""
        session = pair.session(ns)
        game = SeatGame(session, BIN_DIR, ns, args, env={**pair.system_bus(ns), **(env or {})},
                        settings=seats.ALL_ON)
        if translations:
            shutil.copytree(os.path.join(BIN_DIR, "translations"),
                            os.path.join(game.folder, "translations"))
        game.__enter__()
        # Before the pair goes: cleanups run last first.
        self.addCleanup(game.__exit__, None, None, None)
        self.addCleanup(self.tell_log, ns, game)
        seat = Seat(pair, ns, session, game)
        self.addCleanup(seat.reader.close)
        return seat

    def tell_log(self, ns, game):
        """On a failure, how the game on a computer ended, if it did, and what it said."""
        # A cleanup runs as a part of the test of its own: the failure is in the result.
        result = self._outcome.result
        if not any(test is self for test, _ in result.failures + result.errors):
            return
        status = game.process.poll()
        sys.stderr.write(f"--- the game on {ns}: "
                         f"{'running' if status is None else f'ended with {status}'} ---\n"
                         f"{game.log()[-4000:]}\n")

    def host(self, pair):
        host = self.seat(pair, pair.host, ["--host"])
        host.wait_main_window()
        host.wait_window(HOST_TITLE)
        return host

    def code(self, host):
        """The join code the host's window shows, its six digits."""
        shown = host.named(HOST_TITLE, "Join code")["text"]
        self.assertRegex(shown, r"^\d{3} \d{3}$")
        return shown.replace(" ", "")

    def guest(self, pair, env=None, translations=False, join_title=JOIN_TITLE):
        guest = self.seat(pair, pair.guest, ["--join", pair.ipv4(pair.host)], env, translations)
        guest.wait_window(join_title, timeout=15)
        return guest

    def knock(self, guest, code, title=JOIN_TITLE, field="Join code"):
        """Types a code into the guest's join window, over whatever is there, and presses
        Return (Join is the default button)."""
        guest.focus(title)
        guest.click_named(title, field)
        guest.key("ctrl+a")
        guest.xdotool("type", code)
        guest.key("Return")

    def joined(self, pair, host):
        """A guest joined to the host with the right code, the host's windows on its screen."""
        guest = self.guest(pair)
        self.knock(guest, self.code(host))
        guest.wait_main_window()
        host.wait_live_line(HOST_TITLE, joined_from(pair.ipv4(pair.guest)))
        return guest

    def assertSameTexts(self, host, guest, titles=(MAIN_TITLE, SHOP_TITLE), timeout=10.0):
        """Every control of these windows reads the same on both seats, once the guest has
        caught up."""
        for title in titles:
            seen = {}

            def same():
                seen["host"], seen["guest"] = host.texts(title), guest.texts(title)
                return seen["host"] and seen["host"] == seen["guest"]
            try:
                guest.wait(f"{title!r} alike on both seats", same, timeout)
            except TimedOut:
                differ = {name: (seen["host"].get(name), seen["guest"].get(name))
                          for name in sorted(set(seen["host"]) | set(seen["guest"]))
                          if seen["host"].get(name) != seen["guest"].get(name)}
                self.fail(f"{title!r} differs, (host, guest) by control: {differ}")

    def assertBothRead(self, seats_, status, board=None):
        """The status line (and the board) read so on each seat."""
        for seat in seats_:
            seat.wait_text(MAIN_TITLE, "status", status)
            if board is not None:
                seat.wait(f"the board {board}", lambda: seat.board() == board)


class RoundOverTheNetwork(SeatsTestCase):
    """A round with X played at the host's computer and O at the guest's."""

    def test_the_guest_plays_o_by_clicks_and_digit_keys_and_both_seats_read_alike(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        both = (host, guest)
        self.assertBothRead(both, "Press Start", EMPTY_BOARD)
        self.assertEqual(guest.start_stop(), host.start_stop())
        listeners = [Listener(seat.session) for seat in both]
        for listener in listeners:
            self.addCleanup(listener.stop)

        guest.click(MAIN_TITLE, "start")
        self.assertBothRead(both, "X's Turn", EMPTY_BOARD)
        host.wait("Start and Stop as the game runs", lambda: host.start_stop() == (False, True))
        guest.wait("the guest's Start and Stop as the host's",
                   lambda: guest.start_stop() == (False, True))

        board = list(EMPTY_BOARD)
        moves = [(host, "click", 1, "X"), (guest, "click", 4, "O"), (host, "click", 2, "X"),
                 (guest, "key", 5, "O"), (host, "click", 9, "X")]
        for seat, how, square, mark in moves:
            if how == "click":
                seat.click(MAIN_TITLE, SQUARES[square - 1])
            else:
                seat.focus(MAIN_TITLE)
                seat.key(str(square))
            board[square - 1] = mark
            self.assertBothRead(both, "O's Turn" if mark == "X" else "X's Turn", board)

        # O takes the middle row with a digit key: the banner, then the round reset.
        heard = [seat.events_heard(listener) for seat, listener in zip(both, listeners)]
        guest.focus(MAIN_TITLE)
        guest.key("6")
        for seat, listener, after in zip(both, listeners, heard):
            self.assertEqual(seat.board_when_announced(listener, "O wins", after),
                             ["X", "X", "", "WI", "NN", "ER", "", "", "X"])
        for seat in both:
            seat.wait_text(SHOP_TITLE, "moneyO", "50")
            seat.wait_text(MAIN_TITLE, "scoreO", "1")
        self.assertBothRead(both, "X's Turn", EMPTY_BOARD)

        guest.click(MAIN_TITLE, "stop")
        self.assertBothRead(both, "Press Start")
        host.wait("Start and Stop as the game stands", lambda: host.start_stop() == (True, False))
        guest.wait("the guest's Start and Stop as the host's",
                   lambda: guest.start_stop() == (True, False))
        self.assertSameTexts(host, guest)


class AttacksAndShopFromTheGuest(SeatsTestCase):
    """Each attack and a purchase made at the guest's computer: after each, every caption of the
    main window and the shop reads the same on both seats."""

    def test_a_strike_kill_random_square_the_virus_and_take_a_square(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        both = (host, guest)
        normal = host.width_height()
        guest.click(MAIN_TITLE, "start")
        self.assertBothRead(both, "X's Turn")
        # Money first: O takes the middle row and $50.
        for seat, square in ((host, 1), (guest, 4), (host, 2), (guest, 5), (host, 9), (guest, 6)):
            seat.play(square)
        for seat in both:
            seat.wait_text(SHOP_TITLE, "moneyO", "50")
        self.assertBothRead(both, "X's Turn", EMPTY_BOARD)

        # A Missile on X's mark, chosen once the panel is open and struck with Ctrl+5.
        host.play(5)
        guest.click(MAIN_TITLE, "plannedWarfare")
        for seat in both:
            seat.wait("the panel open", lambda: seat.width_height()[0] >= WARFARE_CLIENT_WIDTH)
        guest.click(MAIN_TITLE, "missile")
        for seat in both:
            seat.wait("Missile chosen", lambda: "checked" in seat.states(MAIN_TITLE, "missile"))
        guest.focus(MAIN_TITLE)
        guest.key("ctrl+5")
        self.assertBothRead(both, "X's Turn", EMPTY_BOARD)
        for seat in both:
            seat.wait("the panel closed", lambda: seat.width_height() == normal)
        self.assertSameTexts(host, guest)

        # Kill Random Square: the only mark may go, nothing else.
        host.play(1)
        guest.click(MAIN_TITLE, "killRandomSquare")
        host.wait_text(MAIN_TITLE, "status", "X's Turn")
        self.assertIn(host.board(), (EMPTY_BOARD, ["X"] + EMPTY_BOARD[1:]))
        self.assertSameTexts(host, guest)

        # The virus: the window grows on both screens while it spreads.
        guest.click(MAIN_TITLE, "squerpesSimplex")
        for seat in both:
            seat.wait("the virus panel open",
                      lambda: seat.width_height()[1] == VIRUS_CLIENT_HEIGHT)
        self.assertBothRead(both, "O's Turn")
        for seat in both:
            seat.wait("the virus panel closed", lambda: seat.width_height() == normal)
        self.assertSameTexts(host, guest)

        # Take A Square, bought by O with the round's $50, takes a square X holds.
        guest.play(next(n for n in range(1, 10) if not host.text(MAIN_TITLE, SQUARES[n - 1])))
        free = next(n for n in range(1, 10) if not host.text(MAIN_TITLE, SQUARES[n - 1]))
        host.play(free)
        guest.click(SHOP_TITLE, "takeASquare")
        for seat in both:
            seat.wait("Take A Square chosen",
                      lambda: "checked" in seat.states(SHOP_TITLE, "takeASquare"))
        guest.click(SHOP_TITLE, "buy")
        for seat in both:
            seat.wait_window("square")
            seat.wait_text(SHOP_TITLE, "moneyO", "0")
        guest.focus("square")
        guest.key("Return")
        for seat in both:
            seat.wait("the box answered", lambda: "square" not in seat.reader.windows())
        self.assertSameTexts(host, guest)
        guest.click(MAIN_TITLE, SQUARES[free - 1])
        for seat in both:
            seat.wait_text(MAIN_TITLE, SQUARES[free - 1], "O")
        self.assertBothRead(both, "X's Turn")
        self.assertSameTexts(host, guest)


class ClicksDuringAnAttack(SeatsTestCase):
    """A click that reaches the host from the guest while an attack runs does what the host's own
    click does then."""

    def test_a_square_clicked_while_the_virus_spreads_is_not_taken_from_either_seat(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        listener = Listener(host.session)
        self.addCleanup(listener.stop)
        host.click(MAIN_TITLE, "start")
        host.wait_text(MAIN_TITLE, "status", "X's Turn")
        host.play(5)

        def click_during_the_virus(clicker, square, next_square):
            """O lets the virus loose at the host's computer and `clicker` clicks an empty
            square while it spreads; once it is over, X's next move shows whether that click
            was kept for later. What became of the clicked square."""
            before = host.events_heard(listener)
            host.click(MAIN_TITLE, "squerpesSimplex")
            clicker.wait_text(MAIN_TITLE, "virusMessage", "The Virus is spreading")
            clicker.click(MAIN_TITLE, SQUARES[square - 1])
            host.wait_text(MAIN_TITLE, "status", "X's Turn", timeout=15)
            clicker.play(next_square)
            host.wait_text(MAIN_TITLE, "status", "O's Turn")
            return {"marks it got": [event.get("text") for event in
                                     listener.events(host.game.process.pid)[before:]
                                     if event.get("name") == f"Square {square}" and
                                     event["type"].startswith("object:text-changed:insert")],
                    "mark after": host.text(MAIN_TITLE, SQUARES[square - 1]),
                    "X's next move": host.text(MAIN_TITLE, SQUARES[next_square - 1])}

        from_guest = click_during_the_virus(guest, 1, 9)
        from_host = click_during_the_virus(host, 1, 3)
        self.assertEqual(from_host, {"marks it got": [], "mark after": "", "X's next move": "X"})
        self.assertEqual(from_guest, from_host)
        self.assertSameTexts(host, guest, (MAIN_TITLE,))


class WrongCodes(SeatsTestCase):
    """A guest with the wrong code is told so and the host sees where it came from; the door
    stays shut a moment after each, and the fifth makes a new code."""

    def test_wrong_codes_are_refused_and_the_fifth_changes_the_code(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.guest(pair)
        listener = Listener(guest.session)
        self.addCleanup(listener.stop)
        # Given an address, the window waits for the code.
        guest.focus(JOIN_TITLE)
        guest.wait("the code's field focused",
                   lambda: "focused" in guest.named(JOIN_TITLE, "Join code")["states"])
        host.wait_live_line(HOST_TITLE, NOBODY)
        code = self.code(host)
        wrong = another_code(code)
        here = pair.ipv4(pair.guest)

        def knock(code, answer):
            after = guest.events_heard(listener)
            self.knock(guest, code)
            guest.wait(f"{answer!r} said", lambda: answer in self.said(guest, listener, after))

        knock(wrong, WRONG_CODE)
        # At once again: the door is shut for a moment.
        knock(wrong, PAUSED)
        host.wait_live_line(HOST_TITLE, wrong_code_from(here))
        self.assertEqual(self.code(host), code)
        for _ in range(4):
            time.sleep(PAUSE_AFTER_WRONG_CODE)
            self.assertEqual(self.code(host), code)
            knock(wrong, WRONG_CODE)
        new_code = host.wait("a new code", lambda: self.code(host) != code and self.code(host))
        # The old code is as wrong as any other now, and the new one lets the guest in.
        time.sleep(PAUSE_AFTER_WRONG_CODE)
        knock(code, WRONG_CODE)
        self.assertEqual(self.code(host), new_code)
        # Past five wrong codes from one computer, each pause is twice the last.
        time.sleep(2 * PAUSE_AFTER_WRONG_CODE)
        self.knock(guest, new_code)
        guest.wait_main_window()
        host.wait_live_line(HOST_TITLE, joined_from(here))

    def said(self, seat, listener, after):
        """What live regions of a game announced from the event numbered `after` on."""
        return [event.get("text") for event in listener.events(seat.game.process.pid)[after:]
                if event["type"].startswith("object:text-changed:insert") and
                event.get("role") == "status bar"]


class CableCut(SeatsTestCase):
    """The cable pulled out and plugged back in: the guest joins again by itself."""

    def test_the_guest_comes_back_to_the_game_as_it_is_now(self):
        pair = self.computers()
        host = self.host(pair)
        code = self.code(host)
        guest = self.joined(pair, host)
        host.click(MAIN_TITLE, "start")
        host.play(5)
        guest.wait_text(MAIN_TITLE, SQUARES[4], "X")

        pair.cut()
        guest.wait_window(JOIN_TITLE, timeout=SILENCE_TIMEOUT)
        guest.wait_live_line(JOIN_TITLE, LOST)
        host.wait_live_line(HOST_TITLE, LEFT, timeout=SILENCE_TIMEOUT)
        # The guest's windows stay as they were meanwhile; the host plays on.
        self.assertIn(MAIN_TITLE, guest.session.windows())
        host.play(1)
        host.wait_text(MAIN_TITLE, "status", "X's Turn")
        self.assertEqual(guest.text(MAIN_TITLE, SQUARES[0]), "")

        pair.restore()
        host.wait_live_line(HOST_TITLE, joined_from(pair.ipv4(pair.guest)), timeout=15)
        guest.wait("the join window gone", lambda: JOIN_TITLE not in guest.session.windows())
        self.assertEqual(self.code(host), code)
        self.assertBothRead((host, guest), "X's Turn", ["O", "", "", "", "X", "", "", "", ""])
        self.assertSameTexts(host, guest)
        # And plays on from there.
        guest.play(9)
        host.wait_text(MAIN_TITLE, SQUARES[8], "X")


class LeavingAndEnding(SeatsTestCase):
    """Either seat leaving."""

    def test_the_host_ending_the_game_tells_the_guest_and_closes_its_windows(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        host.click(MAIN_TITLE, "exitGame")
        self.assertEqual(host.ended(), 0)
        # A box under the program's name, read by its text.
        guest.wait("the box", lambda: PROGRAM_TITLE in guest.session.windows() and
                   guest.reader.window(HOST_QUIT))
        guest.wait("the game's windows gone", lambda: not {MAIN_TITLE, SHOP_TITLE} &
                   set(guest.session.windows()))
        guest.focus(PROGRAM_TITLE)
        guest.key("Return")
        self.assertEqual(guest.ended(), 0)
        self.assertEqual(guest.session.windows(), {})

    def test_the_guest_leaving_lets_the_host_play_on(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        self.assertIn("enabled", host.named(HOST_TITLE, "Send the guest away")["states"])
        host.click(MAIN_TITLE, "start")
        guest.wait_text(MAIN_TITLE, "status", "X's Turn")
        guest.click(MAIN_TITLE, "exitGame")
        host.wait_live_line(HOST_TITLE, LEFT)
        self.assertNotIn("enabled", host.named(HOST_TITLE, "Send the guest away")["states"])
        host.play(5)
        host.wait_text(MAIN_TITLE, "status", "O's Turn")

    def test_the_guest_leaving_ends_its_program(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        guest.click(MAIN_TITLE, "exitGame")
        self.assertEqual(guest.ended(), 0)
        self.assertEqual(guest.session.windows(), {})


class ScreenReaderOnTheGuest(SeatsTestCase):
    """A guest in German hears the host's English game in German."""

    def test_orca_on_a_german_guest_speaks_the_status_in_german(self):
        self.assertTrue(shutil.which("orca"), "Orca is missing: scripts/setup installs it")
        pair = self.computers()
        host = self.host(pair)
        guest = self.guest(pair, env={"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
                           translations=True, join_title=JOIN_TITLE_DE)
        self.knock(guest, self.code(host), JOIN_TITLE_DE, "Beitrittscode")
        guest.wait_window(SHOP_TITLE_DE, timeout=15)
        guest.wait_window(MAIN_TITLE, timeout=15)
        self.assertEqual(guest.text(MAIN_TITLE, "status"), "Drück Start")
        orca = Orca(guest.session)
        self.addCleanup(orca.stop)
        guest.wait("Orca listening", orca.listening, timeout=30)

        host.click(MAIN_TITLE, "start")
        guest.wait_text(MAIN_TITLE, "status", "X ist dran")
        guest.focus(MAIN_TITLE)
        for seat, square in ((host, 1), (guest, 4), (host, 2), (guest, 5)):
            if seat is host:
                seat.click(MAIN_TITLE, SQUARES[square - 1])
            else:
                seat.key(str(square))
            guest.wait_text(MAIN_TITLE, "status", "O ist dran" if seat is host else "X ist dran")
        host.click(MAIN_TITLE, SQUARES[2])
        host.wait_text(MAIN_TITLE, "scoreX", "1")
        guest.wait_text(MAIN_TITLE, "status", "X ist dran", timeout=RESET_TIMEOUT)

        said = ["X ist dran", "O ist dran", "X ist dran", "O ist dran", "X ist dran", "X gewinnt",
                "X ist dran"]
        try:
            guest.wait("Orca to speak the round", lambda: in_order(said, orca.spoken()))
        finally:
            sys.stderr.write("Orca said:\n  " + "\n  ".join(orca.spoken()) + "\n")
        self.assertIsNone(orca.process.poll(), "Orca stopped")
        self.assertEqual(orca.errors_met(), [])


class Capture:
    """Every frame that passes the host's end of the cable from now on, as a packet socket (what
    capture programs read) receives it. The kernel keeps each frame until it is read, so reading
    them all at the end loses none: the socket counts any it had to drop."""

    ALL_PROTOCOLS = 0x0003  # ETH_P_ALL
    SO_RCVBUFFORCE = 33
    SOL_PACKET = 263
    PACKET_STATISTICS = 6
    # Room for every frame of a round, each taking a few KiB of the buffer.
    BUFFER = 64 * 1024 * 1024

    def __init__(self, pair):
        with seats.inside(pair.host):
            self.socket = socket.socket(socket.AF_PACKET, socket.SOCK_RAW,
                                        socket.htons(self.ALL_PROTOCOLS))
            self.socket.bind((seats.CABLE, 0))
        self.socket.setsockopt(socket.SOL_SOCKET, self.SO_RCVBUFFORCE, self.BUFFER)

    def stop(self):
        """The frames captured, in order, and how many the kernel dropped."""
        frames = []
        while True:
            try:
                frames.append(self.socket.recv(1 << 18, socket.MSG_DONTWAIT))
            except BlockingIOError:
                break
        _, dropped = struct.unpack(
            "II", self.socket.getsockopt(self.SOL_PACKET, self.PACKET_STATISTICS, 8))
        self.socket.close()
        return frames, dropped


def tcp_streams(frames):
    """What each side sent on each TCP connection, in order, by (source, port, destination,
    port), from Ethernet frames; a segment sent again only repeats bytes."""
    streams = {}
    for frame in frames:
        kind, ip = int.from_bytes(frame[12:14], "big"), frame[14:]
        if kind == 0x0800:
            protocol, source, destination = ip[9], ip[12:16], ip[16:20]
            segment = ip[(ip[0] & 0x0F) * 4:int.from_bytes(ip[2:4], "big")]
        elif kind == 0x86DD:
            protocol, source, destination = ip[6], ip[8:24], ip[24:40]
            segment = ip[40:40 + int.from_bytes(ip[4:6], "big")]
        else:
            continue
        if protocol != 6:  # TCP
            continue
        key = (bytes(source), int.from_bytes(segment[0:2], "big"), bytes(destination),
               int.from_bytes(segment[2:4], "big"))
        streams[key] = streams.get(key, b"") + segment[(segment[12] >> 4) * 4:]
    return streams


class WhatTheWireCarries(SeatsTestCase):
    """What passes on the cable, captured at the host's end: TLS records and none of the game's
    texts, whether the guest knew the code or not."""

    TEXTS = [b"Press Start", b"X's Turn", b"O's Turn", b"Square", b"Kill Random Square"]
    TLS_HANDSHAKE = b"\x16\x03"  # a record of the handshake, any version
    TLS_APPLICATION_DATA = b"\x17\x03\x03"

    def capture(self, pair):
        capture = Capture(pair)
        self.addCleanup(capture.socket.close)
        return capture

    def assertNothingToRead(self, capture, when):
        """Both sides of the game's connection speak TLS from their first byte, and no text
        of the game shows, in any frame nor across the frames of a connection."""
        frames, dropped = capture.stop()
        self.assertEqual(dropped, 0, f"frames lost {when}")
        streams = {key: data for key, data in tcp_streams(frames).items()
                   if GAME_PORT in (key[1], key[3])}
        self.assertEqual(len(streams), 2, f"one connection {when}: {list(streams)}")
        for key, data in streams.items():
            self.assertTrue(data.startswith(self.TLS_HANDSHAKE), f"{key} {when}: {data[:16]}")
            self.assertIn(self.TLS_APPLICATION_DATA, data, f"{key} {when}")
        for text in self.TEXTS:
            for data in [*frames, *streams.values()]:
                self.assertNotIn(text, data, when)

    def test_neither_a_wrong_code_nor_a_round_shows_a_text_on_the_wire(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.guest(pair)
        code = self.code(host)

        capture = self.capture(pair)
        self.knock(guest, another_code(code))
        guest.wait_live_line(JOIN_TITLE, WRONG_CODE)
        self.assertNothingToRead(capture, "with a wrong code")

        time.sleep(PAUSE_AFTER_WRONG_CODE)
        capture = self.capture(pair)
        self.knock(guest, code)
        guest.wait_main_window()
        guest.click(MAIN_TITLE, "start")
        host.play(1)
        guest.play(5)
        guest.click(MAIN_TITLE, "killRandomSquare")
        guest.wait_text(MAIN_TITLE, "status", "O's Turn")
        self.assertNothingToRead(capture, "during a round")


if __name__ == "__main__":
    seats.main()
