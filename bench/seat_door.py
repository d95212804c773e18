# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The host's door under nuisance, on real seats in real time: the host's game on one computer
(tests/e2e/seats.py), and on the other a guest that joins with the code read off the host's
window every 4 s over IPv4 and leaves again, while the same computer's IPv6 address (another
place to the door) keeps one of three nuisances up for 40 s. Prints how many joins got in.

    python3 bench/seat_door.py BIN_DIR     (BIN_DIR holds the game and seat_probe)
"""
import json
import os
import random
import socket
import subprocess
import sys
import time
import unittest

BIN = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin")
sys.argv = [sys.argv[0], BIN]
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import seats  # noqa: E402
from test_seats import SeatsTestCase  # noqa: E402

SECONDS = 40
HOST_V6 = "fd77::1"


class Probe:
    """seat_probe on the guest's computer, knocking at `address` with `code`."""

    def __init__(self, pair, address, code):
        self.process = pair.run_in(pair.guest, [os.path.join(BIN, "seat_probe"), address,
                                                "47811", code],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = seats.Lines(self.process.stdout)

    def tell(self, command):
        self.process.stdin.write(f"{command}\n".encode())
        self.process.stdin.flush()

    def outcome(self, timeout=12):
        line = self.lines.find(lambda line: json.loads(line).get("ev") in ("joined", "failed"),
                               timeout)
        return json.loads(line)["ev"] if line else "nothing"


def bare(pair):
    """A TCP connection from the guest's IPv6 address that never says a word."""
    with seats.inside(pair.guest):
        connection = socket.socket(socket.AF_INET6, socket.SOCK_STREAM)
        connection.settimeout(2)
        try:
            connection.connect((HOST_V6, 47811))
        except OSError:
            return None
        connection.setblocking(False)
        return connection


def open_still(connection):
    try:
        return connection.recv(1, socket.MSG_PEEK) != b""
    except BlockingIOError:
        return True
    except OSError:
        return False


def keep_up(nuisance, pair, held, second):
    """One step of a nuisance, at `second` of its run."""
    if nuisance == "one stalled connection every 10 s" and len(held) <= second // 10:
        held.append(bare(pair))
    elif nuisance == "eight bare TCP connections":
        held[:] = [c for c in held if c is not None and open_still(c)]
        while len(held) < 8 and (connection := bare(pair)) is not None:
            held.append(connection)
    elif nuisance == "one wrong code every 2 s" and len(held) <= second // 2:
        guesser = Probe(pair, HOST_V6, f"{random.randrange(1000000):06d}")
        guesser.tell("join")
        held.append(guesser)


def let_go(held):
    for thing in held:
        if isinstance(thing, Probe):
            thing.tell("quit")
        elif thing is not None:
            thing.close()


class Door(SeatsTestCase):
    def test_joins_under_nuisance(self):
        pair = self.computers()
        host = self.host(pair)
        for nuisance in ("one stalled connection every 10 s", "eight bare TCP connections",
                         "one wrong code every 2 s"):
            held, through, tries = [], 0, 0
            start = time.monotonic()
            next_try = start + 2
            while time.monotonic() < start + SECONDS:
                keep_up(nuisance, pair, held, int(time.monotonic() - start))
                if time.monotonic() >= next_try:
                    next_try += 4
                    guest = Probe(pair, pair.ipv4(pair.host), self.code(host))
                    guest.tell("join")
                    tries += 1
                    if guest.outcome() == "joined":
                        through += 1
                        guest.tell("leave")
                    guest.tell("quit")
                time.sleep(0.2)
            let_go(held)
            print(f"| {nuisance} | {through} of {tries} |", flush=True)
            time.sleep(3)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=1)
