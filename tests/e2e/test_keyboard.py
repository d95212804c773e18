# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A round and a strike played with the keyboard alone, as a blind player would: real X key events,
the board read through AT-SPI by the names a screen reader reads, and a listener registered on
the accessibility bus, as a screen reader registers, that records what the round announces.
Orca, the screen reader, runs against the game meanwhile and must start without errors."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from a11y import die_with_parent, end_process
from layout import MAIN_TITLE, SHOP_TITLE
from player import GameTestCase, main

HERE = os.path.dirname(os.path.abspath(__file__))
RESET_TIMEOUT = 5
# The Planned Warfare panel's weapons, as a screen reader names them.
WEAPONS = {"Atomic Bomb", "Napalm Sweep", "Missile", "Cancel Attack"}
# Orca's own account of what it says, in its debug output: the text in quotes, then maybe the
# name of the voice (" voice=uppercase") and the voice's settings as a Python value, with a
# space before them or none ("'X's Turn.'{'established': False}", "'X's Turn' None"). The text
# may hold quotes itself; it ends at the last quote that only such a tail follows.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(?P<text>.*)'(?: voice=\S+?)?\s*(?:\{.*\}|None)?\s*$")
# A line of Orca's debug output that starts a report of its own: "20:31:51.034553 - ...".
STAMPED = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
FRAME = re.compile(r'^\s*File "(?P<file>[^"]+)", line \d+, in (?P<function>\S+)')
# Where Orca starts its speech output, as (file, functions or None for any): speech.init, its
# speech servers and the speech-dispatcher client library. A traceback that starts there says
# only that this session has no synthesiser.
SPEECH_START = (("/orca/speech.py", ("init", "_init_speech_server", "_initSpeechServer")),
                ("/orca/speechdispatcherfactory.py", None), ("/orca/spiel.py", None),
                ("/speechd/", None))
# Orca's complaints about the test session itself, whatever the game does: no synthesiser for
# Speech Dispatcher to start and no window manager to name an active window.
SESSION_ERRORS = ("Speech Dispatcher service failed to connect", "Unable to find active window")


# Orca refuses to start beside any other Orca of the same user, and its --replace ends them all,
# on the whole machine: it looks for them by name among every process it can see. In a PID
# namespace of its own, with /proc to match, the test's Orca sees only itself.
OWN_PROCESSES = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"] + (
    [] if os.getuid() == 0 else ["--user", "--map-current-user"])


class Orca:
    """Debian's screen reader, with preferences of its own and its debug output in a file."""

    def __init__(self, session):
        self.home = tempfile.mkdtemp(prefix="qtt-orca-")
        self.debug = os.path.join(self.home, "debug.out")
        self.log = open(os.path.join(self.home, "stderr.txt"), "w")
        env = session.env(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                          XDG_DATA_HOME=os.path.join(self.home, "data"))
        env["AT_SPI_BUS_ADDRESS"] = session.a11y_address
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        # Its debug output line by line, to be read while it runs (orca_site/sitecustomize.py).
        env["PYTHONPATH"] = os.path.join(HERE, "orca_site")
        env["QTT_LINE_BUFFERED"] = self.debug
        self.env = env
        self.a11y_address = session.a11y_address
        # There is no braille display here.
        self.process = subprocess.Popen(
            OWN_PROCESSES + ["orca", "--user-prefs", os.path.join(self.home, "prefs"),
             "--disable", "braille", "--disable", "braille-monitor", "--debug-file", self.debug], env=env, stdout=self.log, stderr=self.log,
            preexec_fn=die_with_parent)

    def listening(self):
        """Whether Orca has registered its listeners with the registry: the window events are
        the last it asks for, and the only ones the test's own listener does not."""
        reply = subprocess.run(
            ["dbus-send", f"--bus={self.a11y_address}", "--print-reply",
             "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
             "org.a11y.atspi.Registry.GetRegisteredEvents"],
            env=self.env, capture_output=True, text=True, timeout=10)
        return '"window:destroy:"' in reply.stdout.lower()

    def debug_output(self):
        try:
            with open(self.debug, errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def errors(self):
        """Tracebacks and error lines on its error output."""
        with open(self.log.name, errors="replace") as f:
            text = f.read()
        return [line for line in text.splitlines()
                if "Traceback" in line or "Error" in line or "CRITICAL" in line]

    def errors_met(self):
        """The errors its debug output reports that the game may have caused."""
        return errors_met(self.debug_output())

    def spoken(self):
        """What Orca said, in order, from its debug output."""
        return spoken(self.debug_output())

    def stop(self):
        end_process(self.process)
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)


def spoken(debug_output):
    """Each text of a "SPEECH OUTPUT" line, as Orca 43 and Orca 48 write it: "'X's Turn.'{...}",
    "'X's Turn' {...}", "'tab ' {...}", "'X wins' voice=system{...}" or the bare text."""
    said = []
    for line in debug_output.splitlines():
        found = SPOKEN.search(line)
        if found:
            # A notification ends in a full stop: a pause before what follows.
            said.append(found["text"].strip().removesuffix("."))
    return said


def orca_errors(debug_output):
    """(error, frames) for each ERROR line and each traceback of Orca's debug output; a
    traceback's error is its lines after the frames, its frames [(file, function)], outermost
    first. An exception raised while another was handled is a traceback of its own."""
    found = []
    lines = debug_output.splitlines()
    for i, line in enumerate(lines):
        if STAMPED.match(line) and " - ERROR: " in line:
            found.append((line.split(" - ERROR: ", 1)[1], []))
        elif line.startswith("Traceback"):
            frames, message = [], []
            for later in lines[i + 1:]:
                if STAMPED.match(later) or later.startswith(("Traceback", "During handling")):
                    break
                frame = FRAME.match(later)
                if frame:
                    frames.append((frame["file"], frame["function"]))
                    message = []
                elif not later.strip():
                    if message:
                        break  # the end of the last lines: what follows is Orca's again
                elif not later.startswith(" "):
                    message.append(later.strip())
            found.append((" | ".join(message), frames))
    return found


def errors_met(debug_output):
    """The errors of Orca's debug output, each ERROR line and each traceback by its last lines,
    less those of the test session itself: its speech output failing to start (there is no
    synthesiser) and the missing window manager. What is left is what Orca met while it read
    the game, its windows and its events."""
    return [error for error, frames in orca_errors(debug_output)
            if not any(known in error for known in SESSION_ERRORS)
            and not (frames and starts_speech_output(*frames[0]))]


def starts_speech_output(file, function):
    """Whether a traceback whose outermost frame is this one was raised starting the speech
    output."""
    return any(part in file and (functions is None or function in functions)
               for part, functions in SPEECH_START)


def transcript(events):
    """The round as a screen reader's listener heard it: each text that appeared, by the name
    of the object that shows it, and each announcement; in the order of the events."""
    heard = []
    for event in events:
        if event["type"].startswith("object:text-changed:insert"):
            # The status line's name is its text; the other objects keep theirs.
            name = "status" if event.get("role") == "status bar" else event.get("name")
            heard.append(f"{name}: {event.get('text')}")
        elif event["type"].startswith("object:state-changed:showing") and \
                event.get("role") == "notification" and event["detail1"] == 1:
            heard.append(f"announced: {event.get('name')}")
    return heard


def in_order(wanted, heard):
    """Whether the wanted lines occur in heard, in this order (other lines may lie between)."""
    position = 0
    for line in heard:
        if position < len(wanted) and line == wanted[position]:
            position += 1
    return position == len(wanted)


class KeyboardAndScreenReader(GameTestCase):
    x_to_move = "X's Turn"  # the status line as a screen reader reads it

    def named(self, player, title, name):
        """The object of a window that a screen reader reads by that name."""
        return player.wait(f"{name!r} in {title!r}", lambda: next(
            (node for node in player.reader.nodes(title) if node.name == name), None))

    def description(self, node):
        try:
            return node.accessible.description
        except Exception:
            return None

    def focused(self, player):
        nodes = player.reader.nodes(MAIN_TITLE)
        return next((node.name for node in nodes if "focused" in node.states), None)

    def status(self, player):
        for node in player.reader.nodes(MAIN_TITLE):
            if node.role == "status bar":
                return node.name
        return None

    def board(self, squares):
        return [self.description(square) for square in squares]

    def tab_to(self, player, name):
        """Presses Tab until the control of that name has the focus, as a screen reader user
        hears each control in turn."""
        for _ in range(16):
            focused = player.wait("a control with the focus", lambda: self.focused(player))
            if focused == name:
                return
            player.key("Tab")
            player.wait(f"the focus to leave {focused!r}",
                        lambda: self.focused(player) not in (focused, None))
        self.assertEqual(self.focused(player), name)

    def tab_round(self, player):
        """Presses Tab until the focus comes back where it was; the controls it went through,
        from the one it started on."""
        start = player.wait("a control with the focus", lambda: self.focused(player))
        went = [start]

        def moved_on():
            now = self.focused(player)
            return now if now not in (went[-1], None) else None
        for _ in range(16):
            player.key("Tab")
            went.append(player.wait(f"the focus to leave {went[-1]!r}", moved_on))
            if went[-1] == start:
                return went
        self.fail(f"Tab never came back to {start!r}: {went}")

    def weapons_showing(self, player):
        """The weapons of the Planned Warfare panel that a screen reader reads as on screen."""
        return {node.name for node in player.reader.nodes(MAIN_TITLE)
                if node.name in WEAPONS and "showing" in node.states}

    def start_with_the_keyboard(self, player):
        # The desktop hands the keyboard to the main window, as a window manager does when it
        # maps the window (this X server runs none) or as Alt+Tab does.
        window = player.session.run("xdotool", "search", "--onlyvisible", "--name",
                                    "^" + MAIN_TITLE.replace(".", "[.]") + "$").stdout.split()
        self.assertEqual(len(window), 1, "the main window")
        player.xdotool("windowfocus", "--sync", window[0])
        self.tab_to(player, "Start")
        player.key("space")
        player.wait("the game started", lambda: self.status(player) == self.x_to_move)

    def assert_orca_spoke(self, player, orca, statuses):
        """Orca, still running and with no error met, spoke these statuses in this order."""
        try:
            player.wait("Orca to speak the round", lambda: in_order(statuses, orca.spoken()),
                        timeout=5)
        finally:
            sys.stderr.write("Orca said:\n  " + "\n  ".join(orca.spoken()) + "\n")
        self.assertIsNone(orca.process.poll(), "Orca stopped")
        self.assertEqual(orca.errors_met(), [])

    def test_a_round_played_with_the_keyboard_alone_is_heard(self):
        self.assertTrue(shutil.which("orca"), "Orca is missing: scripts/setup installs it")
        listener = self.listen()
        player = self.start()
        orca = Orca(self.session)
        self.addCleanup(orca.stop)
        player.wait("Orca listening", orca.listening, timeout=30)
        pid = player.game.process.pid

        squares = [self.named(player, MAIN_TITLE, f"Square {n}") for n in range(1, 10)]
        self.assertEqual(self.board(squares), ["empty"] * 9)
        for n in range(1, 10):
            self.named(player, MAIN_TITLE, f"Target {n}")
        score_x = self.named(player, MAIN_TITLE, "X's score")
        money_x = self.named(player, SHOP_TITLE, "X's money")
        self.assertEqual(self.description(money_x), "0")
        self.assertEqual(self.status(player), "Press Start")

        self.start_with_the_keyboard(player)

        # X takes the top row: the digit keys 1 to 9 are the squares in reading order.
        for key, mark in (("1", "X"), ("4", "O"), ("2", "X"), ("5", "O"), ("3", "X")):
            square = squares[int(key) - 1]
            player.key(key)
            if key != "3":
                player.wait(f"{mark} on Square {key}", lambda: self.description(square) == mark)
        self.assertEqual(player.board_when_announced(listener, "X wins"),
                         ["X", "X", "X", "WI", "NN", "ER", "", "", ""])
        player.wait("X's money 50", lambda: self.description(money_x) == "50")
        player.wait("X's score 1", lambda: self.description(score_x) == "1")
        player.wait("the board cleared", lambda: self.board(squares) == ["empty"] * 9,
                    timeout=RESET_TIMEOUT)
        player.wait("X to move again", lambda: self.status(player) == "X's Turn")

        # Every change reached the listener, in the order it happened.
        wanted = [
            "status: X's Turn", "announced: X's Turn",
            "Square 1: X", "status: O's Turn", "announced: O's Turn",
            "Square 4: O", "status: X's Turn", "announced: X's Turn",
            "Square 2: X", "status: O's Turn", "announced: O's Turn",
            "Square 5: O", "status: X's Turn", "announced: X's Turn",
            "Square 3: X", "Square 4: WI", "Square 5: NN", "Square 6: ER",
            "status: X wins", "announced: X wins", "X's money: 50",
        ]
        ending = ["status: X's Turn", "announced: X's Turn", "X's score: 1"]

        def heard_to_the_end():
            heard = transcript(listener.events(pid))
            return all(in_order(wanted + [line], heard) for line in ending)
        try:
            player.wait("the listener to hear the round", heard_to_the_end)
        finally:
            heard = transcript(listener.events(pid))
            sys.stderr.write("\nHeard during the keyboard round:\n  " + "\n  ".join(heard) +
                             "\n")
        self.assertTrue(in_order(wanted, heard), f"heard {heard}")
        # Then the round reset and the new score, in whichever order their timers end.
        self.assertTrue(in_order(wanted + ["status: X's Turn", "announced: X's Turn"], heard))
        self.assertTrue(in_order(wanted + ["X's score: 1"], heard))
        # The score slid in frame by frame, but only the final number was announced.
        self.assertEqual([line for line in heard if line.startswith("X's score")],
                         ["X's score: 1"])

        # Orca ran all along, without an error of its own, and spoke every status as it
        # happened, though the focus stayed on the Start button.
        self.assert_orca_spoke(player, orca, ["X's Turn", "O's Turn", "X's Turn", "O's Turn",
                                              "X's Turn", "X wins", "X's Turn"])
        self.assertEqual(orca.errors(), [])

    def test_a_strike_chosen_and_fired_with_the_keyboard_alone(self):
        player = self.start()
        squares = [self.named(player, MAIN_TITLE, f"Square {n}") for n in range(1, 10)]
        self.start_with_the_keyboard(player)
        # X on Square 5, then O strikes it with a Missile.
        player.key("5")
        player.wait("X on Square 5", lambda: self.description(squares[4]) == "X")
        # The panel is closed, its weapons beyond the window's edge: read as off-screen, and
        # Tab goes round the window without them, from Planned Warfare on to Exit and back.
        self.tab_to(player, "Planned Warfare")
        self.assertEqual(self.weapons_showing(player), set())
        round_of_tabs = self.tab_round(player)
        self.assertEqual(round_of_tabs[:2], ["Planned Warfare", "Exit"])
        self.assertFalse(WEAPONS & set(round_of_tabs), round_of_tabs)
        self.tab_to(player, "Exit")
        player.key("shift+Tab")
        player.wait("Planned Warfare focused", lambda: self.focused(player) == "Planned Warfare")
        # Open the panel; once its weapons show, Tab reaches them. Down twice to Missile and
        # Space to choose it.
        player.key("space")
        player.wait("the weapons in view", lambda: self.weapons_showing(player) == WEAPONS)
        player.key("Tab")
        player.wait("Atomic Bomb focused", lambda: self.focused(player) == "Atomic Bomb")
        player.key("Down", "Down")
        player.wait("Missile focused", lambda: self.focused(player) == "Missile")
        player.key("space")
        player.wait("Missile chosen", lambda: "checked" in player.states(MAIN_TITLE, "missile"))
        # 8055 twips outer: 529 pixels of client area, the strike grid in view.
        player.wait("the panel open",
                    lambda: player.session.windows().get(MAIN_TITLE, (0, 0, 0))[2] >= 529)
        player.wait("Target 5 in view", lambda: any(
            node.name == "Target 5" and "showing" in node.states
            for node in player.reader.nodes(MAIN_TITLE)))
        player.key("ctrl+5")
        player.wait("Square 5 erased", lambda: self.description(squares[4]) == "empty")
        player.wait("the turn wasted", lambda: self.status(player) == "X's Turn")
        # The panel closed under the focus, which went back to the button that opened it.
        player.wait("the weapons out of view", lambda: not self.weapons_showing(player))
        player.wait("Planned Warfare focused", lambda: self.focused(player) == "Planned Warfare")


# Orca's speech output failing to start in a session with no synthesiser, as Orca 48 reports
# it: Speech Dispatcher's refusal, then its fallback to a second speech server failing in turn.
NO_SYNTHESISER = """\
20:36:11.743488 - SPEECH: Initializing

Traceback (most recent call last):
  File "/usr/lib/python3/dist-packages/speechd/client.py", line 597, in _connect_with_autospawn
    self._server_spawn(connection_args)
    ~~~~~~~~~~~~~~~~~~^^^^^^^^^^^^^^^^^
speechd.client.SpawnError: Server refused to autospawn, stating this reason: b''

During handling of the above exception, another exception occurred:

Traceback (most recent call last):
  File "/usr/lib/python3/dist-packages/orca/speechdispatcherfactory.py", line 147, in __init__
    self._init()
  File "/usr/lib/python3/dist-packages/speechd/client.py", line 190, in __init__
    raise SSIPCommunicationError("Can't open socket using method "
speechd.client.SSIPCommunicationError: Can't open socket using method unix_socket
Original error: [Errno 2] No such file or directory

20:36:11.919834 - ERROR: Speech Dispatcher service failed to connect

Traceback (most recent call last):
  File "/usr/lib/python3/dist-packages/orca/speech.py", line 91, in init
    _init_speech_server(module_name, settings.speechServerInfo)
  File "/usr/lib/python3/dist-packages/orca/speech.py", line 72, in _init_speech_server
    raise RuntimeError(f"ERROR: No speech server for factory: {module_name}")
RuntimeError: ERROR: No speech server for factory: speechdispatcherfactory

During handling of the above exception, another exception occurred:

Traceback (most recent call last):
  File "/usr/lib/python3/dist-packages/orca/speech.py", line 97, in init
    _init_speech_server(module_name, None)
  File "/usr/lib/python3/dist-packages/orca/speech.py", line 66, in _init_speech_server
    _speechserver = factory.SpeechServer.get_speech_server()
TypeError: SpeechServer.get_speech_server() missing 1 required positional argument: 'info'

20:36:11.922269 - SPEECH: Not available
"""
# A listener of Orca's failing on one of the game's events, as Orca 48 and Orca 43 report it.
FAILED_EVENT_48 = """\
20:36:17.745911 - EVENT MANAGER: Exception processing object:state-changed:showing: boom
Traceback (most recent call last):
  File "/usr/lib/python3/dist-packages/orca/event_manager.py", line 827, in _process_object_event
    listener(event)
    ~~~~~~~~^^^^^^^
  File "/usr/lib/python3/dist-packages/orca/scripts/default.py", line 1210, in on_showing_changed
    self.present_object(event.source)
  File "/usr/lib/python3/dist-packages/orca/speech.py", line 180, in speak
    raise ValueError("boom")
ValueError: boom

vvvvv START PRIORITY-2 OBJECT EVENT OBJECT:TEXT-CHANGED:INSERT (queue size: 0) vvvvv
20:36:17.746852 - EVENT MANAGER: locus of focus unchanged
"""
FAILED_EVENT_43 = """\
20:31:55.552355 - ERROR: Could not process object:text-changed:insert
Traceback (most recent call last):
  File "/usr/lib/python3/dist-packages/orca/event_manager.py", line 1047, in _processObjectEvent
    script.processObjectEvent(event)
  File "/usr/lib/python3/dist-packages/orca/script.py", line 456, in processObjectEvent
    self.listeners[key](event)
AttributeError: 'NoneType' object has no attribute 'name'
20:31:55.554613 - EVENT MANAGER: locusOfFocus: None activeScript: None
"""


class OrcasDebugOutput(unittest.TestCase):
    """What Orca 43 (Debian 12) and Orca 48 (Debian 13) write of what they say and of the errors
    they meet, read as the keyboard tests read it."""

    def test_each_spoken_text_whatever_follows_it(self):
        cases = [
            # Orca 43: the voice's settings straight after the quote; a full stop at the end.
            ("20:31:55.552355 - SPEECH OUTPUT: 'X's Turn.'{'established': False}", ["X's Turn"]),
            ("20:31:54.778377 - SPEECH OUTPUT: 'tab ' {'established': False}", ["tab"]),
            ("20:31:55.5 - SPEECH OUTPUT: 'X wins.' voice=system{'established': False}",
             ["X wins"]),
            # Orca 48: a space before the settings, which may be missing or nested.
            ("20:36:17.746852 - SPEECH OUTPUT: 'X's Turn' {'established': False}", ["X's Turn"]),
            ("20:36:17.7 - SPEECH OUTPUT: 'O's Turn' None", ["O's Turn"]),
            ("20:36:17.7 - SPEECH OUTPUT: 'X ist dran' {'family': {'name': 'x'}, 'rate': 50}",
             ["X ist dran"]),
            ("20:36:17.7 - SPEECH OUTPUT: 'Square 'quoted''", ["Square 'quoted'"]),
            # Not what it said: the request to speak, and what it says of the voice.
            ("20:36:11.943289 - SPEECH: Speak 'Screen reader on.' acss: {'established': False}",
             []),
            ("20:36:11.943197 - SPEECH AND VERBOSITY MANAGER: Speech server is None", []),
        ]
        for line, said in cases:
            with self.subTest(line=line):
                self.assertEqual(spoken(line + "\n"), said)

    def test_in_the_order_spoken(self):
        output = ("1 - SPEECH OUTPUT: 'notification' {}\n2 - SPEECH OUTPUT: 'X's Turn' {}\n"
                  "3 - SPEECH OUTPUT: 'O's Turn.'{}\n")
        self.assertEqual(spoken(output), ["notification", "X's Turn", "O's Turn"])

    def test_errors_the_game_may_cause_and_those_of_the_session(self):
        session_only = NO_SYNTHESISER + (
            "20:31:51.592343 - ERROR: Unable to find active window from ['[application | x]']\n")
        cases = [
            ("no synthesiser, no window manager", session_only, []),
            ("a failed event, Orca 48", session_only + FAILED_EVENT_48, ["ValueError: boom"]),
            ("a failed event, Orca 43", FAILED_EVENT_43 + session_only,
             ["Could not process object:text-changed:insert",
              "AttributeError: 'NoneType' object has no attribute 'name'"]),
            ("an error line of Orca's own", "20:31:51.1 - ERROR: Could not get script for x\n",
             ["Could not get script for x"]),
            ("speech failing on what it was given, not at its start",
             'Traceback (most recent call last):\n'
             '  File "/usr/lib/python3/dist-packages/orca/speech.py", line 180, in speak\n'
             '    raise TypeError(error)\n'
             'TypeError: SPEECH: Bad content sent to speak()\n',
             ["TypeError: SPEECH: Bad content sent to speak()"]),
        ]
        for what, output, errors in cases:
            with self.subTest(what):
                self.assertEqual(errors_met(output), errors)

    def test_a_traceback_s_message_may_run_over_lines(self):
        self.assertEqual(orca_errors(NO_SYNTHESISER)[1][0],
                         "speechd.client.SSIPCommunicationError: Can't open socket using method "
                         "unix_socket | Original error: [Errno 2] No such file or directory")


if __name__ == "__main__":
    # Only when run: the languages test imports this module, and its arguments are its own.
    main(sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin")
