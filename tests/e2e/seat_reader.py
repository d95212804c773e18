# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads one seat's game for a test that runs in another process. pyatspi reads one
accessibility bus a process, for good, and a seat test has two games on two buses, a new pair
for each test: each game gets a reader of its own.

    seat_reader.py PID   (with the session's buses in its environment, AT_SPI_BUS_ADDRESS too)

It says "ready", then answers each request, a JSON line [what, arguments...], with a JSON line:
{"value": ...} or {"error": "..."}. The requests are the methods of Answers below.
"""
import json
import os
import sys

from a11y import Reader, shown
from layout import LAYOUTS


def record(node):
    """What a screen reader knows of one object."""
    try:
        text = shown(node.accessible)
        description = node.accessible.description
    except Exception:
        text = description = None
    return {"role": node.role, "name": node.name, "text": text, "description": description,
            "states": sorted(node.states), "rect": list(node.rect)}


class Answers:
    def __init__(self, pid):
        self.reader = Reader(pid)

    def windows(self):
        """The titles of the game's windows, message boxes included."""
        return sorted(self.reader.windows())

    def text(self, title, name):
        """What a control of a window in the layout tables shows."""
        return self.reader.text(title, name, LAYOUTS[title])

    def states(self, title, name):
        node = self.reader.control(title, name, LAYOUTS[title])
        return sorted(node.states) if node is not None else []

    def texts(self, title):
        """What every control of a window in the layout tables shows, by designer name."""
        found = self.reader.controls(title, LAYOUTS[title])
        return {name: record(node)["text"] for name, node in found.items()}

    def nodes(self, title):
        """Every object of any window (the seats' own included)."""
        return [record(node) for node in self.reader.nodes(title)]


def main():
    # The answers keep the output to themselves: whatever the libraries print goes with the
    # errors.
    out = os.fdopen(os.dup(sys.stdout.fileno()), "w")
    os.dup2(sys.stderr.fileno(), sys.stdout.fileno())
    answers = Answers(int(sys.argv[1]))
    print("ready", file=out, flush=True)
    for line in sys.stdin:
        what, *args = json.loads(line)
        try:
            reply = {"value": getattr(Answers, what)(answers, *args)}
        except Exception as error:  # a window gone under the reader: the test asks again
            reply = {"error": f"{type(error).__name__}: {error}"}
        print(json.dumps(reply), file=out, flush=True)


if __name__ == "__main__":
    main()
