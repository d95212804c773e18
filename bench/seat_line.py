# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The second seat's figures with the real game at both seats, on two computers joined by a
slow line (tests/e2e/delayed_link.py: a VDE wirefilter in a namespace of its own), each seat
painting on its own X server and playing the tune into its own PulseAudio: how the virus's
window moves at the guest against the host, and what the Sniper's cut-scene puts on the wire,
as Ethernet frames captured at the host's end of the cable. Run by bench/seat; prints a Markdown
table. Needs root, for the namespaces.

    seat_line.py GAME_FOLDER [--viruses N] [--lines 0,50,150+20]"""
import argparse
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))

ARGS = None
# What each line measured, in the order they ran.
FIGURES = []


def parse():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--viruses", type=int, default=3)
    parser.add_argument("--lines", default="0,50,150+20",
                        help="each way, ms, with +JITTER: comma-separated")
    return parser.parse_args()


if __name__ == "__main__":
    ARGS = parse()
    # The end-to-end harness reads the game's folder off the command line.
    sys.argv = [sys.argv[0], ARGS.game]

import seats  # noqa: E402
from a11y import end_process  # noqa: E402
import test_seats_delayed as slow  # noqa: E402
from layout import MAIN_TITLE, SHOP_TITLE  # noqa: E402
from sound_server import PulseServer, SoundServerUnavailable  # noqa: E402
from test_seats import HOST_TITLE, JOIN_TITLE  # noqa: E402

CUT_SCENE = "quarn tac toe"  # the cut-scene has no caption: X names it by the program


def percentile(values, share):
    return slow.percentile(values, share)


# --- what the wire carried ---

def pcap_frames(path):
    """(time, bytes) of each Ethernet frame in a capture file, its header included."""
    with open(path, "rb") as f:
        data = f.read()
    nano = struct.unpack("<I", data[:4])[0] == 0xA1B23C4D
    out, at = [], 24
    while at + 16 <= len(data):
        seconds, fraction, kept, length = struct.unpack("<IIII", data[at:at + 16])
        out.append((seconds + fraction / (1e9 if nano else 1e6), length))
        at += 16 + kept
    return out


def busiest_second(frames):
    """(bytes, frames) of the one second that carried the most bytes."""
    best = (0, 0)
    for i, (start, _) in enumerate(frames):
        inside = [size for when, size in frames[i:] if when < start + 1]
        best = max(best, (sum(inside), len(inside)))
    return best


class Capture:
    """tcpdump at the host's end of the cable, every TCP frame both ways."""

    def __init__(self, pair, folder):
        self.path = os.path.join(folder, f"cable-{len(os.listdir(folder))}.pcap")
        self.log = os.path.join(folder, "tcpdump.log")
        with open(self.log, "w") as log:
            self.process = pair.run_in(pair.host, ["tcpdump", "-i", seats.CABLE, "-n", "-U",
                                                   "-w", self.path, "tcp"],
                                       stdout=subprocess.DEVNULL, stderr=log)
        if not seats.wait_for(lambda: "listening on" in open(self.log).read()):
            raise RuntimeError("tcpdump did not start")

    def stop(self):
        end_process(self.process)
        return pcap_frames(self.path)


# --- the measurements, as a test case of the harness so that its seats are at hand ---

class Line(slow.SlowLineTestCase):
    sound = None

    def host(self, pair):
        host = self.seat(pair, pair.host, ["--host"], self.sound_env("host"))
        host.wait_main_window()
        host.wait_window(HOST_TITLE)
        return host

    def guest(self, pair, env=None, translations=False, join_title=JOIN_TITLE):
        return super().guest(pair, {**self.sound_env("guest"), **(env or {})}, translations,
                             join_title)

    def sound_env(self, who):
        if who not in self.servers:
            server = PulseServer()
            server.__enter__()
            self.addCleanup(server.__exit__, None, None, None)
            self.servers[who] = server
        return self.servers[who].client_env()

    def test_measure(self):
        self.servers = {}
        pair = self.computers()
        folder = tempfile.mkdtemp(prefix="qtt-seat-line-")
        host = self.host(pair)
        guest = self.joined(pair, host)
        host.click(MAIN_TITLE, "start")
        for seat in (host, guest):
            seat.wait_text(MAIN_TITLE, "status", "X's Turn")
        figures = {"line": self.name(), "viruses": []}
        for _ in range(ARGS.viruses):
            figures["viruses"].append(self.virus_at_both(host, guest))
        figures["sniper"] = self.sniper(pair, host, guest, folder)
        figures["tune"] = {who: self.playing(who) for who in ("host", "guest")}
        FIGURES.append(figures)

    def playing(self, who):
        """Whether that seat's game plays into its sound server."""
        listed = subprocess.run(["pactl", "list", "short", "sink-inputs"],
                                env={**os.environ, **self.servers[who].client_env()},
                                capture_output=True, text=True, timeout=30)
        return bool(listed.stdout.strip())

    def name(self):
        if not self.DELAY:
            return "no delay"
        return f"{self.DELAY} ms each way" + (f", ± {self.JITTER} ms" if self.JITTER else "")

    def sniper(self, pair, host, guest, folder):
        """The frames on the cable from Buy to the cut-scene's end at the guest."""
        host.click(SHOP_TITLE, "sniper")
        host.key("1")  # the bonus key: $1000
        time.sleep(slow.QUIET_SECONDS)
        capture = Capture(pair, folder)
        host.click(SHOP_TITLE, "buy")
        for seat in (host, guest):
            seat.wait("the cut-scene", lambda: CUT_SCENE in seat.session.window_ids())
        for seat in (host, guest):
            seat.wait("the cut-scene over", lambda: CUT_SCENE not in seat.session.window_ids(),
                      timeout=60)
        time.sleep(0.5)  # the last acknowledgements
        return capture.stop()


def virus_rows(figures):
    at_host = at_guest = 0
    spacing, off, later = [], [], []
    for host, guest in figures["viruses"]:
        at_host += len(host)
        at_guest += len(guest)
        spacing += slow.intervals(guest)
        off += [abs(g - h) for g, h in zip(slow.intervals(guest), slow.intervals(host))]
        later.append((guest[0][0] - host[0][0]) * 1000)
    return at_host, at_guest, spacing, off, later


def table():
    lines = ["| line | virus frames, host / guest | virus spacing at the guest (median; "
             "p5–p95) | off the host's spacing (p95; most) | guest later by (median) | "
             "Sniper, busiest second on the wire (frames; Ethernet bytes) | tune at host, "
             "guest |",
             "| --- | --- | --- | --- | --- | --- | --- |"]
    for figures in FIGURES:
        at_host, at_guest, spacing, off, later = virus_rows(figures)
        wire, count = busiest_second(figures["sniper"])
        lines.append(f"| {figures['line']} | {at_host} / {at_guest} | "
                     f"{statistics.median(spacing):.2f} ms; {percentile(spacing, 0.05):.2f}–"
                     f"{percentile(spacing, 0.95):.2f} ms | {percentile(off, 0.95):.2f} ms; "
                     f"{max(off):.2f} ms | {statistics.median(later):.0f} ms | "
                     f"{count} frames; {wire} bytes ({wire / 1024:.2f} KB/s) | "
                     f"{', '.join('yes' if on else 'no' for on in figures['tune'].values())} |")
    return "\n".join(lines)


def main():
    why = slow.delayed_link.unavailable()
    if why:
        print(f"The slow line's figures need what this machine lacks: {why}.")
        return
    seats.interrupt_on_sigterm()
    # Both seats play the tune.
    seats.ALL_ON = seats.ALL_ON.replace("Sound=Off", "Sound=On")
    for line in ARGS.lines.split(","):
        delay, _, jitter = line.partition("+")
        case = type("Line", (Line,), {"DELAY": int(delay), "JITTER": int(jitter or 0)})
        result = unittest.TextTestRunner(stream=sys.stderr, verbosity=0).run(
            case("test_measure"))
        if not result.wasSuccessful():
            sys.exit(f"the line {line} could not be measured")
    print(table())


if __name__ == "__main__":
    try:
        main()
    except SoundServerUnavailable as why:
        sys.exit(f"no sound server for the seats: {why}")
