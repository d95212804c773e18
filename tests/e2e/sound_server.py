# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private PulseAudio server whose only sink is a null sink, and a recorder of what reaches it.

The game plays through ALSA's default device; the client environment routes that device to this
server, so nothing of the machine's own sound set-up is touched or heard.
"""
import array
import ctypes
import math
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time

SINK = "qtt"
ALSA_MAIN_CONFIG = "/usr/share/alsa/alsa.conf"


def _end_with_parent():
    """In the child: a test killed on a timeout must not leave its server running."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class SoundServerUnavailable(Exception):
    """The sound server cannot run here; the reason says why."""


def _write(path, text):
    with open(path, "w") as f:
        f.write(text)


def alsa_route(folder, device, server=None):
    """Environment that makes ALSA's default device the given one, with its files in `folder`.

    A PulseAudio client given no reachable server fails instead of spawning one in the home.
    """
    if not os.path.exists(ALSA_MAIN_CONFIG):
        raise SoundServerUnavailable(ALSA_MAIN_CONFIG + " is missing")
    config = os.path.join(folder, "asound.conf")
    _write(config, f"pcm.!default {{ {device} }}\nctl.!default {{ {device} }}\n")
    _write(os.path.join(folder, "client.conf"), "autospawn = no\n")
    return {
        "PULSE_SERVER": server or "unix:" + os.path.join(folder, "absent"),
        "PULSE_CLIENTCONFIG": os.path.join(folder, "client.conf"),
        "PULSE_COOKIE": os.path.join(folder, "cookie"),
        "PULSE_RUNTIME_PATH": os.path.join(folder, "client-run"),
        "ALSA_CONFIG_PATH": f"{ALSA_MAIN_CONFIG}:{config}",
    }


class PulseServer:
    """pulseaudio with one null sink on a socket in a temporary folder, stopped on exit."""

    def __init__(self):
        self.folder = None
        self.process = None

    def __enter__(self):
        missing = [tool for tool in ("pulseaudio", "pactl", "parec") if not shutil.which(tool)]
        if missing:
            raise SoundServerUnavailable("not installed: " + ", ".join(missing))
        self.folder = tempfile.mkdtemp(prefix="qtt-pulse-")
        self.socket = os.path.join(self.folder, "native")
        self.clients = alsa_route(self.folder, "type pulse", f"unix:{self.socket}")
        self.log_path = os.path.join(self.folder, "server.log")
        with open(self.log_path, "w") as log:
            # -n: no default script, so the null sink is the only sink. Running as root is
            # refused only with a warning; it needs no system mode.
            self.process = subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                 "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                 "--log-target=stderr",
                 "-L", f"module-null-sink sink_name={SINK} rate=44100",
                 "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1"],
                env=self._server_env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=log, preexec_fn=_end_with_parent)
        try:
            self._wait_until_ready()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def client_env(self):
        """What a client needs to play into the null sink: ALSA's default device goes there."""
        return dict(self.clients)

    def _server_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("PULSE_", "XDG_", "DBUS_")) and k != "DISPLAY"}
        env.update(HOME=self.folder,
                   XDG_RUNTIME_DIR=os.path.join(self.folder, "run"),
                   PULSE_RUNTIME_PATH=os.path.join(self.folder, "run"),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   PULSE_STATE_PATH=os.path.join(self.folder, "state"),
                   DBUS_SESSION_BUS_ADDRESS="disabled:")
        return env

    def _wait_until_ready(self, timeout=10.0):
        deadline = time.monotonic() + timeout
        env = dict(os.environ, **self.client_env())
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise SoundServerUnavailable("pulseaudio ended at start-up: " + self._log_tail())
            if os.path.exists(self.socket):
                probe = subprocess.run(["pactl", "list", "short", "sinks"], env=env,
                                       capture_output=True, text=True, timeout=5)
                if probe.returncode == 0 and SINK in probe.stdout:
                    return
            time.sleep(0.05)
        raise SoundServerUnavailable("pulseaudio did not answer within "
                                     f"{timeout:.0f} s: " + self._log_tail())

    def _log_tail(self):
        try:
            with open(self.log_path) as f:
                return " | ".join(f.read().strip().splitlines()[-3:])
        except OSError:
            return "(no log)"


class Recorder:
    """Mono 16-bit samples of the null sink's monitor, each chunk stamped with its arrival time."""

    def __init__(self, server, rate=22050):
        self.server = server
        self.rate = rate
        self.samples = bytearray()
        self.marks = []  # (monotonic time, bytes received so far)
        self.lock = threading.Lock()
        self.process = None
        self.thread = None

    def __enter__(self):
        self.process = subprocess.Popen(
            ["parec", "-d", f"{SINK}.monitor", "--raw", "--format=s16le", f"--rate={self.rate}",
             "--channels=1", "--latency-msec=20"],
            env=dict(os.environ, **self.server.client_env()), stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        deadline = time.monotonic() + 5
        while not self.marks and time.monotonic() < deadline:
            time.sleep(0.02)
        if not self.marks:
            self.__exit__()
            raise SoundServerUnavailable("parec delivered nothing from the monitor")
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=5)
        self.thread.join(timeout=5)
        self.process.stdout.close()

    def _read(self):
        fd = self.process.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            if not chunk:
                return
            with self.lock:
                self.samples += chunk
                self.marks.append((time.monotonic(), len(self.samples)))

    def _offset_at(self, moment):
        """Bytes received by the given moment, rounded down to a whole sample."""
        with self.lock:
            received = 0
            for stamp, size in self.marks:
                if stamp > moment:
                    break
                received = size
        return received - received % 2

    def level(self, start, end):
        """RMS, as a fraction of full scale, of what arrived between two monotonic moments."""
        first, last = self._offset_at(start), self._offset_at(end)
        with self.lock:
            values = array.array("h", bytes(self.samples[first:last]))
        if not values:
            return 0.0
        return math.sqrt(sum(v * v for v in values) / len(values)) / 32768.0

    def wait_until(self, moment):
        """Sleeps until the given monotonic moment has passed and its samples have arrived."""
        time.sleep(max(0.0, moment - time.monotonic()) + 0.1)
