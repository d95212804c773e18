# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The two computers of seats.py with a slow line between them: the cable runs through a third
namespace, the line's, where a VDE switch and a wirefilter hold every Ethernet frame for a
while, each way, as a long line does (with jitter if asked). Frames and their bytes are counted
where the host's computer meets the line.

    with DelayedPair(50) as pair:              # 50 ms each way
    with DelayedPair(150, jitter=20) as pair:  # 130 to 170 ms each way
        ...as with seats.NetworkPair...
        before = pair.frames()                 # (frames, bytes) both ways so far

In the line's namespace the host's cable ends on a bridge with the tap the switch reads; the
wirefilter carries what the switch gets to a second tap, bridged with the guest's cable, and
back. Nothing but that pipe joins the two bridges."""
import json
import os
import re
import shutil
import subprocess
import sys

import seats
from a11y import end_process
from seats import CABLE, IP, START_TIMEOUT, NetworkPair, wait_for

LINE = "line"
# The line's ends, in its namespace.
HOST_END, GUEST_END = "tohost", "toguest"
HOST_TAP, GUEST_TAP = "taphost", "tapguest"
HOST_BRIDGE, GUEST_BRIDGE = "brhost", "brguest"
# A listener on the guest's computer, and a connection to it from the host's, tried until it
# gets through.
LISTEN = """import socket, sys
server = socket.create_server((sys.argv[1], 0))
print(server.getsockname()[1], flush=True)
while True:
    server.accept()[0].close()
"""
CONNECT = f"""import socket, sys, time
deadline = time.monotonic() + {START_TIMEOUT}
while True:
    try:
        socket.create_connection((sys.argv[1], int(sys.argv[2])), timeout=1).close()
        break
    except OSError:
        if time.monotonic() > deadline:
            raise
        time.sleep(0.1)
"""
LEFTOVER = re.compile(r"^qtt-seat-(\d+)-\d+-line$")


def unavailable():
    """Why this machine cannot make a slow line, or None."""
    why = seats.unavailable()
    if why:
        return why
    for tool in ("vde_switch", "wirefilter"):
        if not shutil.which(tool):
            return f"{tool} is not installed (Debian's vde2)"
    if not os.path.exists("/dev/net/tun"):
        return "there is no /dev/net/tun for the line's taps"
    return None


def _ip(*args):
    return seats._ip(*args)


def _remove_leftover_lines():
    """Deletes the lines of earlier runs that were killed before they could."""
    for line in subprocess.run([IP, "netns", "list"], capture_output=True, text=True).stdout \
            .splitlines():
        name = line.split()[0] if line.split() else ""
        match = LEFTOVER.match(name)
        if match and not os.path.exists(f"/proc/{match.group(1)}"):
            subprocess.run([IP, "netns", "delete", name], capture_output=True)


class DelayedPair(NetworkPair):
    """A NetworkPair whose cable holds each frame `delay_ms` (plus or minus `jitter_ms`, evenly
    spread) each way."""

    def __init__(self, delay_ms, jitter_ms=0, avahi=False):
        super().__init__(avahi=avahi)
        self.delay_ms = delay_ms
        self.jitter_ms = jitter_ms
        self.line = self.host.rsplit("-", 1)[0] + "-" + LINE

    def __enter__(self):
        _remove_leftover_lines()
        return super().__enter__()

    def _build(self):
        for ns in (self.host, self.guest, self.line):
            _ip("netns", "add", ns)
            self._stack.callback(subprocess.run, [IP, "netns", "delete", ns], capture_output=True)
        _ip("link", "add", CABLE, "netns", self.host, "type", "veth", "peer", "name", HOST_END,
            "netns", self.line)
        _ip("link", "add", CABLE, "netns", self.guest, "type", "veth", "peer", "name", GUEST_END,
            "netns", self.line)
        self._start_line()
        for ns in (self.host, self.guest):
            self._plug_in(ns)
        self._wait_for_the_line()

    def _start_line(self):
        folder = os.path.join(self.folder, LINE)
        switch = os.path.join(folder, "switch")
        os.makedirs(folder)
        delay = f"{self.delay_ms}+{self.jitter_ms}U" if self.jitter_ms else str(self.delay_ms)
        # Both read commands on their standard input and end with it: one that never ends
        # keeps them.
        with open(os.path.join(folder, "switch.log"), "w") as log:
            self.run_in(self.line, ["sh", "-c", 'sleep infinity | exec vde_switch --hub '
                                    '--tap "$1" --sock "$2"', "sh", HOST_TAP, switch],
                        stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                        start_new_session=True)
        if not wait_for(lambda: os.path.exists(os.path.join(switch, "ctl"))):
            raise RuntimeError("the line's switch did not start")
        with open(os.path.join(folder, "wirefilter.log"), "w") as log:
            self.run_in(self.line, ["sh", "-c", 'sleep infinity | exec wirefilter -v "$1" -d "$2"',
                                    "sh", f"{switch}:tap://{GUEST_TAP}", delay],
                        stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                        start_new_session=True)
        links = lambda: {entry for entry in seats.interfaces(self.line)}  # noqa: E731
        if not wait_for(lambda: {HOST_TAP, GUEST_TAP} <= links()):
            raise RuntimeError(f"the line's taps did not come up: {sorted(links())}")
        for bridge, ends in ((HOST_BRIDGE, (HOST_END, HOST_TAP)),
                             (GUEST_BRIDGE, (GUEST_END, GUEST_TAP))):
            _ip("-n", self.line, "link", "add", bridge, "type", "bridge")
            for end in ends:
                _ip("-n", self.line, "link", "set", end, "master", bridge)
                _ip("-n", self.line, "link", "set", end, "up")
            _ip("-n", self.line, "link", "set", bridge, "up")

    def _wait_for_the_line(self):
        """Until a connection crosses: bridges forward only once their ports are up."""
        listener = self.run_in(self.guest, [sys.executable, "-c", LISTEN, self.ipv4(self.guest)],
                               stdout=subprocess.PIPE, text=True)
        port = listener.stdout.readline().strip()
        crossed = self.run(self.host, [sys.executable, "-c", CONNECT, self.ipv4(self.guest), port],
                           timeout=START_TIMEOUT + 5)
        end_process(listener)
        if crossed.returncode != 0:
            raise RuntimeError(f"no connection crosses the slow line: {crossed.stderr.strip()}")

    def frames(self):
        """(frames, bytes) that have passed the host's end of the cable so far, both ways,
        Ethernet headers included, as the kernel counts them."""
        out = subprocess.run([IP, "-n", self.host, "-s", "-j", "link", "show", CABLE],
                             capture_output=True, text=True, check=True).stdout
        stats = json.loads(out)[0]["stats64"]
        return (stats["rx"]["packets"] + stats["tx"]["packets"],
                stats["rx"]["bytes"] + stats["tx"]["bytes"])
