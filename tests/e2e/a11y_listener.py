# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens on the accessibility bus as a screen reader does: registers for the events that
screen readers act on and prints each one as a line of JSON, until it is ended.

Run with Debian's python3 and the session's buses in its environment (A11ySession.env plus
AT_SPI_BUS_ADDRESS). It prints "ready" once its listener is registered with the registry.
"""
import json
import signal
import sys

import pyatspi

from a11y import role

EVENTS = (
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:state-changed:showing",
    "object:state-changed:focused",
)


def describe(event):
    """What a screen reader would know of the event: its type, where it comes from, and what it
    carries (the text inserted or removed; the source's name and description as they are)."""
    source = event.source
    record = {"type": event.type, "detail1": event.detail1}
    try:
        record["pid"] = source.get_process_id()
        record["role"] = role(source)
        record["name"] = source.name
        record["description"] = source.description
    except Exception as error:  # a source that is gone already
        record["error"] = str(error)
    if isinstance(event.any_data, str):
        record["text"] = event.any_data
    return record


def on_event(event):
    print(json.dumps(describe(event)), flush=True)


def main():
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    print("ready", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    sys.exit(main())
