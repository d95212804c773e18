# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real game in German, as a German player sees it and hears it: the desktop's language
chooses the catalogue, a round is played with the keyboard while Orca runs, and every status,
the banner, the money and the score are read through the accessibility tree and heard in German.
The game reads English underneath, so the round goes exactly as the English one does."""
import os
import re
import shutil
import sys
import xml.etree.ElementTree as ElementTree

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"

from a11y import die_with_parent, shown  # noqa: E402
from layout import MAIN_TITLE, SHOP_TITLE  # noqa: E402
from player import ALL_ON, GameTestCase, Player, ReadableGame, end_game, main  # noqa: E402
import test_keyboard  # noqa: E402
from test_keyboard import RESET_TIMEOUT, Orca  # noqa: E402

import subprocess  # noqa: E402

SHOP_TITLE_DE = "Was kaufen?"
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ACCENTS = dict(zip("aceinorsuyACEINORSUY", "åçéîñøřšüýÅÇÉÎÑØŘŠÜÝ"))


def pseudo(text):
    """A text of the pseudo-language: accented, in brackets, its placeholders and breaks kept."""
    return "[" + re.sub(r"%\d|.", lambda m: ACCENTS.get(m.group(0), m.group(0)), text,
                        flags=re.S) + "]"


def pseudo_catalogue(folder):
    """The German catalogue's texts, each translated into the pseudo-language, built into a
    catalogue of the game's in `folder` under the name of German."""
    tree = ElementTree.parse(os.path.join(ROOT, "translations", "tictac_de.ts"))
    for message in tree.iter("message"):
        source = message.find("source")
        # A carriage return is written as a <byte value="xd"/> element.
        text = (source.text or "") + "".join("\r" + (byte.tail or "") for byte in source)
        translation = message.find("translation")
        translation.clear()
        parts = pseudo(text).split("\r")
        translation.text = parts[0]
        for part in parts[1:]:
            ElementTree.SubElement(translation, "byte", value="xd").tail = part
    ts = os.path.join(folder, "tictac_pseudo.ts")
    tree.write(ts, encoding="utf-8", xml_declaration=True)
    lrelease = shutil.which("lrelease") or "/usr/lib/qt6/bin/lrelease"
    subprocess.run([lrelease, ts, "-qm", os.path.join(folder, "tictac_de.qm")], check=True,
                   capture_output=True)
    os.remove(ts)


# What may reach the screen without a translation: marks, numbers, amounts, the smiley, and Qt's
# own OK button (Qt's German, beside the catalogue).
UNTRANSLATED = re.compile(r"^[XO0-9 .$:D]*$|^OK$")


def outside_catalogue(reader):
    """Every text of every window of the game that is neither pseudo nor allowed untranslated."""
    found = set()
    for title, window in reader.windows().items():
        texts = [title]
        for node in reader.nodes(title):
            texts += [node.name, shown(node.accessible) or ""]
            try:
                texts.append(node.accessible.description)
            except Exception:
                pass
        for text in texts:
            text = (text or "").strip()
            if text and not (text.startswith("[") and text.endswith("]")) and \
                    not UNTRANSLATED.match(text):
                found.add(f"{title!r}: {text!r}")
    return sorted(found)


class GameInLanguage(ReadableGame):
    """The game with its catalogues beside it, started under a desktop's language settings."""

    def __init__(self, session, bin_dir, language, settings=ALL_ON, keep_mid=True):
        super().__init__(session, bin_dir, settings=settings, keep_mid=keep_mid)
        shutil.copytree(os.path.join(bin_dir, "translations"),
                        os.path.join(self.folder, "translations"))
        self.language = language

    def __enter__(self):
        self.log_path = os.path.join(self.folder, "stderr.txt")
        env = self.session.env(**self.language)
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                [os.path.join(self.folder, "tictac")], env=env,
                stdout=subprocess.DEVNULL, stderr=log, preexec_fn=die_with_parent)
        return self


class InLanguage(test_keyboard.KeyboardAndScreenReader):
    """The keyboard test's ways of reading and acting, on a game started in a language."""
    main_title = MAIN_TITLE  # the same in German
    x_to_move = "X ist dran"
    # The keyboard test's own English rounds are not run again here.
    test_a_round_played_with_the_keyboard_alone_is_heard = None
    test_a_strike_chosen_and_fired_with_the_keyboard_alone = None

    def focused(self, player):
        nodes = player.reader.nodes(self.main_title)
        return next((node.name for node in nodes if "focused" in node.states), None)

    def status(self, player):
        for node in player.reader.nodes(self.main_title):
            if node.role == "status bar":
                return node.name
        return None

    def start_in(self, language, settings=ALL_ON, pseudo_language=False, keep_mid=True):
        game = GameInLanguage(self.session, self.bin_dir, language, settings, keep_mid)
        if pseudo_language:
            pseudo_catalogue(os.path.join(game.folder, "translations"))
        player = self.start_game(game)
        if not pseudo_language:
            player.wait_window(MAIN_TITLE, timeout=15)
            player.wait("the shop", lambda: any(
                title in self.session.windows() for title in (SHOP_TITLE, SHOP_TITLE_DE)))
        return player

    def start_game(self, game):
        game.__enter__()
        GameTestCase.running.append(game)
        self.addCleanup(self._stop, game)
        return Player(self.session, game)


class German(InLanguage):
    def test_a_round_in_german_is_seen_and_heard_in_german(self):
        self.assertTrue(shutil.which("orca"), "Orca is missing: scripts/setup installs it")
        listener = self.listen()
        player = self.start_in({"LANGUAGE": "de", "LANG": "de_DE.UTF-8"})
        orca = Orca(self.session)
        self.addCleanup(orca.stop)
        player.wait("Orca listening", orca.listening, timeout=30)

        squares = [self.named(player, MAIN_TITLE, f"Feld {n}") for n in range(1, 10)]
        self.assertEqual(self.board(squares), ["leer"] * 9)
        self.named(player, MAIN_TITLE, "Ziel 5")
        score_x = self.named(player, MAIN_TITLE, "Punkte von X")
        money_x = self.named(player, SHOP_TITLE_DE, "Geld von X")
        self.assertEqual(self.description(money_x), "0")
        self.assertEqual(self.status(player), "Drück Start")
        for name in ("Ende", "Optionen", "Info", "Stopp", "Zufallsfeld killen", "Geplanter Krieg"):
            self.named(player, MAIN_TITLE, name)
        self.named(player, SHOP_TITLE_DE, "Kaufen")

        self.start_with_the_keyboard(player)
        for key, mark in (("1", "X"), ("4", "O"), ("2", "X"), ("5", "O"), ("3", "X")):
            square = squares[int(key) - 1]
            player.key(key)
            if key != "3":
                player.wait(f"{mark} on Feld {key}", lambda: self.description(square) == mark)
        # Read from what was announced: the round reset clears the board two seconds later.
        names = [f"Feld {n}" for n in range(1, 10)]
        self.assertEqual(player.board_when_announced(listener, "X gewinnt", names=names),
                         ["X", "X", "X", "GE", "WON", "NEN", "", "", ""])
        player.wait("X's money 50", lambda: self.description(money_x) == "50")
        player.wait("X's score 1", lambda: self.description(score_x) == "1")
        player.wait("the board cleared", lambda: self.board(squares) == ["leer"] * 9,
                    timeout=RESET_TIMEOUT)
        player.wait("X to move again", lambda: self.status(player) == "X ist dran")

        self.assert_orca_spoke(player, orca, ["X ist dran", "O ist dran", "X ist dran",
                                              "O ist dran", "X ist dran", "X gewinnt",
                                              "X ist dran"])

    def test_english_and_c_before_german_give_the_game_as_written(self):
        for language in ({"LANGUAGE": "en:de", "LANG": "de_DE.UTF-8"}, {"LC_ALL": "C"}):
            with self.subTest(**language):
                player = self.start_in(language)
                self.named(player, MAIN_TITLE, "Square 5")
                self.assertEqual(self.status(player), "Press Start")
                self.named(player, "Item To Buy", "X's money")


    def test_the_first_language_the_game_can_speak_is_spoken(self):
        # An unknown code, an unreadable catalogue and a written "C", each before German.
        cases = [({"LANGUAGE": "li:de"}, "Feld 5"),
                 ({"LANGUAGE": "pl:de"}, "Feld 5"),
                 ({"LANGUAGE": "C:de", "LANG": "de_DE.UTF-8"}, "Square 5")]
        for language, square in cases:
            with self.subTest(**language):
                game = GameInLanguage(self.session, self.bin_dir, language)
                with open(os.path.join(game.folder, "translations", "tictac_pl.qm"), "wb") as qm:
                    qm.write(b"not a catalogue")
                player = self.start_game(game)
                try:
                    player.wait_window(MAIN_TITLE, timeout=15)
                    self.named(player, MAIN_TITLE, square)
                finally:
                    end_game(game)  # one game's windows at a time


class PseudoLanguage(InLanguage):
    """The game in a pseudo-language: every text that reaches the screen or a screen reader
    must come from the catalogue. Each reading is taken once the game has shown what it is
    there for, as a screen reader announced it."""

    def assertAllFromCatalogue(self, player, when):
        self.assertEqual(outside_catalogue(player.reader), [], when)

    def focus(self, player, title):
        window = player.session.run("xdotool", "search", "--onlyvisible", "--name",
                                    "^" + re.escape(title) + "$").stdout.split()
        player.xdotool("windowfocus", "--sync", window[0])

    def test_every_text_on_the_tour_comes_from_the_catalogue(self):
        main_title = pseudo("quarn tac toe - %1").replace("%1", "https://quarntactoe.example.org/")
        shop_title = pseudo("Item To Buy")
        self.main_title = main_title
        squares = [pseudo("Square %1").replace("%1", str(n)) for n in range(1, 10)]
        listener = self.listen()
        settings = ALL_ON.replace("Sound=Off", "Sound=On")
        player = self.start_in({"LANGUAGE": "de"}, settings, pseudo_language=True,
                               keep_mid=False)

        def heard():
            return player.events_heard(listener)

        def announced(status, after):
            """Waits until the status line announced a text after the event numbered `after`."""
            player.board_when_announced(listener, pseudo(status), after, names=squares)

        def turn_passed(after):
            """An attack's end: "Turn Wasted" announced, then a player's turn on the status line."""
            announced("Turn Wasted", after)
            player.wait("a player's turn", lambda: self.status(player) in (
                pseudo("X's Turn"), pseudo("O's Turn")))

        def width():
            return player.session.windows().get(main_title, (0, 0, 0, 0))[2]

        player.wait("the splash", lambda: any(
            node.name.startswith(pseudo("-Loading Forms, Settings")[:-1])
            for node in player.reader.nodes("")))
        self.assertAllFromCatalogue(player, "the splash")
        player.wait("the main window", lambda: main_title in player.reader.windows(), 15)
        self.assertAllFromCatalogue(player, "the main window")
        closed_width = player.wait("the main window mapped", width)

        # The music's error box: sound on, and no tune beside the game.
        self.focus(player, main_title)
        self.tab_to(player, pseudo("Start"))
        player.key("space")
        box = player.wait("the music's box", lambda: next(
            (t for t in player.reader.windows() if t == pseudo("quarn tac toe")), None))
        self.assertAllFromCatalogue(player, "the music's error box")
        player.key("Return")
        player.wait("the box closed", lambda: box not in player.reader.windows())

        # A round won: X takes the top row with the digit keys.
        self.focus(player, main_title)
        player.wait("X to move", lambda: self.status(player) == pseudo("X's Turn"))
        nodes = [self.named(player, main_title, name) for name in squares]
        for key in "1425":
            player.key(key)
            square = nodes[int(key) - 1]
            player.wait(f"a mark on square {key}",
                        lambda: self.description(square) in ("X", "O"))
        after = heard()
        player.key("3")
        announced("X wins", after)
        self.assertAllFromCatalogue(player, "a round won")
        player.wait("the round reset", lambda: self.status(player) == pseudo("X's Turn"),
                    timeout=RESET_TIMEOUT)

        # Each attack: Kill Random Square read after its end, the virus while it spreads, the
        # Planned Warfare panel open and after its strike.
        self.tab_to(player, pseudo("Kill Random Square"))
        after = heard()
        player.key("space")
        turn_passed(after)
        self.assertAllFromCatalogue(player, "Kill Random Square")

        self.tab_to(player, pseudo("Squerpes Simplex \u00b9"))
        after = heard()
        player.key("space")
        player.wait("the virus spreading", lambda: any(
            node.name == pseudo("The Virus is spreading") or
            shown(node.accessible) == pseudo("The Virus is spreading")
            for node in player.reader.nodes(main_title)))
        self.assertAllFromCatalogue(player, "Squerpes Simplex \u00b9")
        turn_passed(after)

        self.tab_to(player, pseudo("Planned Warfare"))
        player.key("space")
        # 8055 twips outer: 529 pixels of client area, the strike grid in view.
        player.wait("the panel open", lambda: width() >= 529)
        self.assertAllFromCatalogue(player, "the Planned Warfare panel")
        after = heard()
        player.key("ctrl+5")
        turn_passed(after)
        player.wait("the panel closed", lambda: width() == closed_width)
        self.assertAllFromCatalogue(player, "after the strike")

        # Info: both boxes.
        self.tab_to(player, pseudo("Info"))
        player.key("space")
        for box in ("info", "bugs"):
            player.wait(box, lambda: pseudo(box) in player.reader.windows())
            self.assertAllFromCatalogue(player, f"the {box} box")
            player.key("Return")
            player.wait(f"the {box} box closed",
                        lambda: pseudo(box) not in player.reader.windows())

        # The Sniper's cut-scene: the bonus key gives the player to move $1000, Buy buys it.
        self.focus(player, shop_title)
        money = [self.named(player, shop_title, pseudo(f"{mark}'s money")) for mark in "XO"]
        before = [self.description(node) for node in money]
        player.key("1")
        player.wait("the bonus", lambda: [self.description(node) for node in money] != before)
        player.key("Return")

        def cut_scene():
            return any(node.name == pseudo("Sniper") for node in player.reader.nodes(""))
        player.wait("the cut-scene", cut_scene)
        self.assertAllFromCatalogue(player, "the Sniper's cut-scene")
        player.wait("the cut-scene over", lambda: not cut_scene(), timeout=15)

        # The options window, between games.
        self.focus(player, main_title)
        self.tab_to(player, pseudo("Stop"))
        player.key("space")
        player.wait("the game stopped", lambda: self.status(player) == pseudo("Press Start"))
        self.tab_to(player, pseudo("Options"))
        player.key("space")
        player.wait("the options", lambda: pseudo("Program Options") in player.reader.windows())
        self.assertAllFromCatalogue(player, "the options window")


if __name__ == "__main__":
    main(BIN_DIR)
