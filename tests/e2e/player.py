# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A person at the game: a real pointer and keyboard (xdotool) on the windows of a private X
server, and ears on the accessibility tree (a11y.Reader). Nothing looks inside the process."""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from a11y import A11ySession, Reader, available, die_with_parent, end_process
from layout import LAYOUTS, MAIN_TITLE, SHOP_TITLE, SQUARES
from xsession import Game

HERE = os.path.dirname(os.path.abspath(__file__))
# Every wait is bounded; a round reset takes two seconds, the splash a little over three.
DEFAULT_TIMEOUT = 10.0
POLL = 0.02


class TimedOut(AssertionError):
    pass


class Listener:
    """a11y_listener.py in a process of its own, its events read back as dictionaries."""

    def __init__(self, session):
        self.path = tempfile.mktemp(prefix="qtt-events-", suffix=".jsonl")
        self.out = open(self.path, "w")
        env = session.env()
        env["AT_SPI_BUS_ADDRESS"] = session.a11y_address
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "a11y_listener.py")], env=env,
            stdout=self.out, stderr=subprocess.PIPE, text=True, preexec_fn=die_with_parent)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline and self.process.poll() is None:
            if self.lines()[:1] == ["ready"]:
                return
            time.sleep(0.05)
        raise RuntimeError(f"the listener did not start: {self.process.stderr.read()}")

    def lines(self):
        with open(self.path) as f:
            return [line.rstrip("\n") for line in f if line.endswith("\n")]

    def events(self, pid):
        found = []
        for line in self.lines()[1:]:
            event = json.loads(line)
            if event.get("pid") == pid:
                found.append(event)
        return found

    def stop(self):
        end_process(self.process)
        self.out.close()
        os.unlink(self.path)


def board_at(events, status, after=0, names=None):
    """The board as the squares announced it up to the moment the status line announced that
    text (the first time from the event numbered `after` on), or None if it has not yet. The
    round reset clears the board two seconds after a round is decided, too soon, on a busy
    machine, for reading nine squares one by one."""
    names = names or SQUARE_NAMES
    board = [""] * 9
    for number, event in enumerate(events):
        kind, name = event["type"], event.get("name")
        if kind.startswith("object:text-changed:insert") and event.get("role") == "status bar":
            if event.get("text") == status and number >= after:
                return board
        elif name in names and kind.startswith("object:text-changed:"):
            # A new mark replaces the old one: its text is deleted, then the new one inserted.
            insert = kind.startswith("object:text-changed:insert")
            board[names.index(name)] = event.get("text", "") if insert else ""
    return None


SQUARE_NAMES = [f"Square {n}" for n in range(1, 10)]


class ReadableGame(Game):
    """The game started for a screen reader, its error output kept in a file, not a pipe that
    could fill up and stall it."""

    def __enter__(self):
        self.log_path = os.path.join(self.folder, "stderr.txt")
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                [os.path.join(self.folder, "tictac")], env=self.session.env(),
                stdout=subprocess.DEVNULL, stderr=log, preexec_fn=die_with_parent)
        return self

    def log(self):
        try:
            with open(self.log_path) as f:
                return f.read()
        except OSError:
            return ""

    def settings(self):
        """The settings file as it is now on disk, or None when there is none."""
        try:
            with open(os.path.join(self.folder, "tictac.ini")) as f:
                return f.read()
        except OSError:
            return None


class Player:
    """Acts on one running game with the X pointer and keyboard, and reads it back."""

    def __init__(self, session, game):
        self.session = session
        self.game = game
        self.reader = Reader(game.process.pid)
        self._origins = {}

    # --- waiting ---

    def wait(self, what, predicate, timeout=DEFAULT_TIMEOUT):
        """Polls until predicate() gives something true, and returns it; else fails, naming
        what was awaited and what was last seen."""
        deadline = time.monotonic() + timeout
        value = None
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() >= deadline or self.game.process.poll() is not None:
                break
            time.sleep(POLL)
        raise TimedOut(f"waited {timeout:.0f} s for {what}; last seen {value!r}")

    def wait_text(self, title, name, expected, timeout=DEFAULT_TIMEOUT):
        """Waits until a control reads as expected (a text, or a predicate on the text)."""
        check = expected if callable(expected) else (lambda text: text == expected)
        last = []

        def read():
            text = self.text(title, name)
            last[:] = [text]
            return text is not None and check(text)
        try:
            self.wait(f"{name} of {title!r} to read {expected!r}", read, timeout)
        except TimedOut:
            raise TimedOut(f"{name} of {title!r} never read {expected!r}; last {last!r}") from None
        return last[0]

    def wait_window(self, title, timeout=DEFAULT_TIMEOUT):
        """Waits until a window is on screen, both to X and to the screen reader."""
        self.wait(f"window {title!r} mapped", lambda: title in self.session.windows(), timeout)
        return self.wait(f"window {title!r} readable", lambda: self.reader.window(title), timeout)

    def wait_main_window(self):
        self.wait_window(SHOP_TITLE, timeout=15)
        return self.wait_window(MAIN_TITLE, timeout=15)

    # --- perceiving ---

    def text(self, title, name):
        return self.reader.text(title, name, LAYOUTS[title])

    def node(self, title, name):
        return self.reader.control(title, name, LAYOUTS[title])

    def states(self, title, name):
        node = self.node(title, name)
        return node.states if node is not None else frozenset()

    def board(self):
        return [self.text(MAIN_TITLE, square) for square in SQUARES]

    def board_when_announced(self, listener, status, after=0, names=None):
        """Waits until the status line announces a text, and returns the board as it was then
        (see board_at; `names` are the squares' names where they are not the English ones)."""
        return self.wait(f"the status {status!r} announced",
                         lambda: board_at(listener.events(self.game.process.pid), status, after,
                                          names))

    def events_heard(self, listener):
        return len(listener.events(self.game.process.pid))

    def hear(self, title, name, action, until, timeout=DEFAULT_TIMEOUT):
        """Listens to one control as a screen reader announces its changes while action() is
        done: the distinct texts it reads, in order, from before the action up to the first one
        that satisfies until()."""
        node = self.wait(f"{name} of {title!r}", lambda: self.node(title, name))
        heard = [node.name]
        action()
        deadline = time.monotonic() + timeout
        while not until(heard[-1]):
            if time.monotonic() >= deadline:
                raise TimedOut(f"{name} of {title!r} read {heard!r}, never what was awaited")
            try:
                text = node.accessible.name
            except Exception:
                text = None
            if text != heard[-1]:
                heard.append(text)
            time.sleep(0.005)
        return heard

    # --- acting ---

    def origin(self, title):
        """Top left corner of a window's client area on the screen, as X reports it."""
        if title not in self._origins:
            place = self.wait(f"window {title!r} on screen",
                              lambda: self.session.windows().get(title))
            self._origins[title] = place[:2]
        return self._origins[title]

    def point_at(self, title, name):
        x, y = LAYOUTS[title].centre(name)
        ox, oy = self.origin(title)
        self.xdotool("mousemove", "--sync", str(ox + x), str(oy + y))

    def click(self, title, name):
        self.point_at(title, name)
        self.xdotool("click", "1")

    def key(self, *keys):
        self.xdotool("key", *keys)

    def play(self, *squares):
        """Clicks squares (1 to 9) in turn, each once its mark is shown."""
        for n in squares:
            self.click(MAIN_TITLE, SQUARES[n - 1])
            self.wait_text(MAIN_TITLE, SQUARES[n - 1], lambda text: text != "")

    def xdotool(self, *args):
        result = self.session.run("xdotool", *args)
        if result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")


ALL_ON = "[Options]\nSound=Off\nPlayer=Human\nRandom=On\nSquerpes=On\nPlanned=On\n"


class GameTestCase(unittest.TestCase):
    """Each test starts a fresh game in the module's shared session (see main)."""

    session = None
    bin_dir = None
    running = []

    def start(self, settings=ALL_ON, wait_for_main=True):
        """Starts the game with the given settings file (None: no file) and returns a Player,
        once the main window is on screen unless told not to wait."""
        game = ReadableGame(self.session, self.bin_dir, settings=settings)
        game.__enter__()
        GameTestCase.running.append(game)
        self.addCleanup(self._stop, game)
        player = Player(self.session, game)
        if wait_for_main:
            player.wait_main_window()
        return player

    def listen(self):
        """Starts a listener on the accessibility bus, as a screen reader registers one."""
        listener = Listener(self.session)
        self.addCleanup(listener.stop)
        return listener

    def _stop(self, game):
        outcome = getattr(self, "_outcome", None)
        failed = outcome is not None and not getattr(outcome, "success", True)
        if failed and game.log().strip():
            sys.stderr.write(f"--- the game's error output ---\n{game.log()[-4000:]}\n")
        end_game(game)


def end_game(game):
    if game in GameTestCase.running:
        GameTestCase.running.remove(game)
        game.__exit__(None, None, None)


def _interrupt(*_):
    # unittest goes on after SystemExit in a test, but not after KeyboardInterrupt.
    raise KeyboardInterrupt


def main(bin_dir):
    """Runs the test module's cases in one session of its own, torn down whatever happens.
    Exits with 77 (skipped) on a machine without what the tests need."""
    if not available():
        print("skipped: Xvfb, dbus-daemon, at-spi2-core, xdotool or python3-pyatspi is missing")
        sys.exit(77)
    # A runner that gives up on us sends SIGTERM: unwind, so every process is ended.
    signal.signal(signal.SIGTERM, _interrupt)
    try:
        with A11ySession() as session:
            session.use_in_this_process()
            GameTestCase.session = session
            GameTestCase.bin_dir = bin_dir
            try:
                # pyatspi warns about its own deprecated calls; nothing a test could act on.
                program = unittest.main(module="__main__", exit=False, verbosity=2,
                                        warnings="ignore")
            finally:
                for game in list(GameTestCase.running):
                    end_game(game)
    except KeyboardInterrupt:
        sys.exit("interrupted; every process ended")
    sys.exit(0 if program.result.wasSuccessful() else 1)
