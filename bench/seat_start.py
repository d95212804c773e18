# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""How soon the guest's screen shows Start and Stop, with the sound on and off: two real seats
(tests/e2e/seats.py) with openbox and a sound server each; the guest's player clicks Start, then
Stop, ROUNDS times, and paint_timer on each seat's screen times the repaint of the status line
from the click. Prints a Markdown table of medians and 95th percentiles, in milliseconds.

    seat_start.py GAME_FOLDER PAINT_TIMER [ROUNDS]   (as root; bench/seat-start builds both)"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))
GAME, TIMER = sys.argv[1], sys.argv[2]
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 9
sys.argv[1:] = [GAME]

import test_seats_screen as screen  # noqa: E402
from layout import LAYOUTS, MAIN_TITLE  # noqa: E402
from player import ALL_ON  # noqa: E402


class Timer:
    """paint_timer on one seat's screen, watching its status line."""

    def __init__(self, seat):
        x, y, w, h = LAYOUTS[MAIN_TITLE].rect("status")
        window = seat.session.window_ids()[MAIN_TITLE]
        self.process = subprocess.Popen([TIMER, window, str(x), str(y), str(w), str(h)],
                                        env=seat.session.env(), stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise RuntimeError("paint_timer did not start")

    def arm(self):
        self.process.stdin.write("go\n")
        self.process.stdin.flush()
        if self.process.stdout.readline().strip() != "armed":
            raise RuntimeError("paint_timer did not arm")

    def took(self):
        return float(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


class Seats(screen.ScreenSeatsTestCase):
    def runTest(self):
        pass


def measure(settings):
    case = Seats()
    case.SETTINGS = settings
    try:
        pair = case.computers()
        host = case.host(pair)
        guest = case.joined(pair, host)
        case.assertBothRead((host, guest), "Press Start")
        timers = {"host": Timer(host), "guest": Timer(guest)}
        taken = {(button, seat): [] for button in ("start", "stop") for seat in timers}
        for _ in range(ROUNDS):
            for button, status in (("start", "X's Turn"), ("stop", "Press Start")):
                guest.point_at(MAIN_TITLE, button)
                time.sleep(0.3)
                for timer in timers.values():
                    timer.arm()
                guest.xdotool("click", "1")
                for name, timer in timers.items():
                    taken[button, name].append(timer.took())
                case.assertBothRead((host, guest), status)
                time.sleep(0.3)
        for timer in timers.values():
            timer.close()
        return taken
    finally:
        case.doCleanups()


def row(label, values):
    ordered = sorted(values)
    p95 = ordered[min(len(ordered) - 1, round(0.95 * (len(ordered) - 1)))]
    return f"| {label} | {statistics.median(ordered):.1f} | {p95:.1f} | {len(ordered)} |"


def main():
    print("| click at the guest, status repainted | median ms | p95 ms | n |")
    print("|---|---|---|---|")
    for sound, settings in (("on", screen.SOUND_ON), ("off", ALL_ON)):
        taken = measure(settings)
        for (button, seat), values in taken.items():
            print(row(f"{button.capitalize()}, sound {sound}, at the {seat}", values))


if __name__ == "__main__":
    main()
