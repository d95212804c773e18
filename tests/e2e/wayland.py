# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private Wayland compositor (weston, headless), ready once it has answered a round trip on
its own socket."""
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import time

from xsession import die_with_parent, stop

# wl_display is object 1; its request 0 is sync(new callback), whose event 0 is done(serial).
WL_DISPLAY = 1
SYNC = 0
DONE = 0


class CompositorUnavailable(Exception):
    """weston is missing or did not start; the reason says which."""


def round_trip(path, timeout=5.0):
    """Whether the compositor on a socket answers a wl_display.sync with its callback's done."""
    callback = 2
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
            connection.settimeout(timeout)
            connection.connect(path)
            connection.sendall(struct.pack("<III", WL_DISPLAY, (12 << 16) | SYNC, callback))
            received = b""
            while True:
                chunk = connection.recv(4096)
                if not chunk:
                    return False
                received += chunk
                # Whole events: object id, then size (high half) and opcode (low half).
                while len(received) >= 8:
                    sender, size_opcode = struct.unpack_from("<II", received)
                    size = size_opcode >> 16
                    if size < 8 or len(received) < size:
                        break
                    if sender == callback and size_opcode & 0xFFFF == DONE:
                        return True
                    received = received[size:]
    except OSError:
        return False


class Weston:
    """weston with the headless back end on a socket in a runtime folder of its own; stopped and
    removed on exit. `env()` gives what a Wayland client needs to reach it."""

    SOCKET = "wayland-qtt"

    def __init__(self):
        self.runtime = None
        self.process = None

    def __enter__(self):
        if not shutil.which("weston"):
            raise CompositorUnavailable("weston is not installed")
        self.runtime = tempfile.mkdtemp(prefix="qtt-wayland-")
        os.chmod(self.runtime, 0o700)
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.SOCKET}",
             "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=self.log, preexec_fn=die_with_parent)
        path = os.path.join(self.runtime, self.SOCKET)
        deadline = time.monotonic() + 10
        while not (os.path.exists(path) and round_trip(path)):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.log.seek(0)
                reason = self.log.read().decode(errors="replace").strip().splitlines()[-3:]
                self.__exit__()
                raise CompositorUnavailable("weston did not start: " + " | ".join(reason))
            time.sleep(0.05)
        return self

    def __exit__(self, *exc):
        stop(self.process)
        self.log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def env(self):
        return {"XDG_RUNTIME_DIR": self.runtime, "WAYLAND_DISPLAY": self.SOCKET}
