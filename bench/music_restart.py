# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""How soon the game's music is back after its sound server restarts, and how soon the game
answers while its server is stopped, beside their goals: medians and spreads of RUNS games.

The game runs under a private X server and plays into a private PulseAudio server, as in
tests/e2e/test_music_restart.py, which tests that each happens; these are the figures.

Usage: python3 bench/music_restart.py [GAME_FOLDER [RUNS]]   (default build/bin, 5 runs)
"""
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
GAME = sys.argv[1] if len(sys.argv) > 1 else "build/bin"
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
sys.argv[1:] = [GAME]  # the test modules take the game's folder first

from test_music import SQUARE_5, START, SoundGame  # noqa: E402
from test_music_restart import EXIT, RestartingPulseServer  # noqa: E402
from xsession import XSession  # noqa: E402

# Goals: the server is asked again once a second, and the stream starts a moment later; the game
# waits half a second for a server that does not answer.
GOALS = {"music back after its server": 2.0, "Start answered, server stopped": 1.5,
         "Exit ended the game, server stopped": 1.5}


def until(event, timeout=30):
    """Seconds until the event holds, or None."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        if event():
            return time.monotonic() - start
        time.sleep(0.01)
    return None


def one_run():
    with RestartingPulseServer() as server, XSession() as x:
        figures = {}
        with SoundGame(x, GAME, server.client_env()) as game:
            main = game.main_window()
            game.click(main, START)
            until(server.has_streams)
            server.kill()
            server.restart()
            figures["music back after its server"] = until(server.has_streams)
        with SoundGame(x, GAME, server.client_env()) as game:
            main = game.main_window()
            empty = game.settled_snapshot(main, SQUARE_5)
            server.pause()
            try:
                game.click(main, START)
                start = time.monotonic()
                game.click(main, SQUARE_5)
                if until(lambda: game.snapshot(main, SQUARE_5) != empty) is not None:
                    figures["Start answered, server stopped"] = time.monotonic() - start
                start = time.monotonic()
                game.click(main, EXIT)
                if until(lambda: game.process.poll() is not None) is not None:
                    figures["Exit ended the game, server stopped"] = time.monotonic() - start
            finally:
                server.resume()
        return figures


def main():
    runs = [one_run() for _ in range(RUNS)]
    print(f"| figure | median | shortest | longest | goal |  ({RUNS} runs)")
    print("|---|---|---|---|---|")
    for name, goal in GOALS.items():
        seconds = [run[name] for run in runs if run.get(name) is not None]
        if not seconds:
            print(f"| {name} | never | | | {goal:.1f} s |")
            continue
        print(f"| {name} | {statistics.median(seconds):.2f} s | {min(seconds):.2f} s "
              f"| {max(seconds):.2f} s | {goal:.1f} s |")


if __name__ == "__main__":
    main()
