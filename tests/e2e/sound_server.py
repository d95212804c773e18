# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private sound server whose only sink is a null sink, and a recorder of what reaches it:
PulseAudio itself, or PipeWire with its PulseAudio server and its session manager, as Debian's
own desktop runs them.

The game plays through the PulseAudio server named in its environment, or ALSA's default device;
the client environment leads both to the private server, so nothing of the machine's own sound
set-up is touched or heard.
"""
import array
import functools
import math
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

from xsession import die_with_parent, stop

SINK = "qtt"
ALSA_MAIN_CONFIG = "/usr/share/alsa/alsa.conf"


# A sound server started for a test that is killed on a timeout must not outlive it; SIGTERM lets
# it remove its socket.
_end_with_parent = functools.partial(die_with_parent, signal.SIGTERM)


class SoundServerUnavailable(Exception):
    """The sound server cannot run here; the reason says why."""


class SoundServerNotInstalled(SoundServerUnavailable):
    """Its programs are missing: a machine set up without them, not a fault."""


def _write(path, text):
    with open(path, "w") as f:
        f.write(text)


def alsa_route(folder, device, server=None):
    """Environment that makes ALSA's default device the given one, with its files in `folder`.

    A PulseAudio client given no reachable server fails instead of spawning one in the home.
    """
    if not os.path.exists(ALSA_MAIN_CONFIG):
        raise SoundServerNotInstalled(ALSA_MAIN_CONFIG + " is missing")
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


def _log_tail(path):
    try:
        with open(path) as f:
            return " | ".join(f.read().strip().splitlines()[-3:])
    except OSError:
        return "(no log)"


class PulseServer:
    """pulseaudio with one null sink on a socket in a temporary folder, stopped on exit."""

    def __init__(self):
        self.folder = None
        self.process = None

    def __enter__(self):
        missing = [tool for tool in ("pulseaudio", "pactl", "parec") if not shutil.which(tool)]
        if missing:
            raise SoundServerNotInstalled("not installed: " + ", ".join(missing))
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
        stop(self.process)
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
        return _log_tail(self.log_path)

# The session manager's set-up: its own policy and default access as a desktop has them, but no
# device monitors (the machine's sound cards, cameras and Bluetooth stay untouched), no device
# reservation or portal over D-Bus (there is no desktop bus), no realtime scheduling, and only
# warnings in its log. WirePlumber 0.4 reads it as Lua beside its own main and policy scripts.
WIREPLUMBER_04_CONF = """\
context.properties = { log.level = 2 wireplumber.script-engine = lua-scripting }
context.spa-libs = {
  audio.convert.* = audioconvert/libspa-audioconvert
  support.* = support/libspa-support
}
context.modules = [
  { name = libpipewire-module-protocol-native }
  { name = libpipewire-module-client-node }
  { name = libpipewire-module-client-device }
  { name = libpipewire-module-adapter }
  { name = libpipewire-module-metadata }
  { name = libpipewire-module-session-manager }
]
wireplumber.components = [
  { name = libwireplumber-module-lua-scripting, type = module }
  { name = main.lua, type = config/lua }
  { name = policy.lua, type = config/lua }
]
"""
WIREPLUMBER_04_QUIET = """\
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
default_access.properties["enable-flatpak-portal"] = false
"""
# WirePlumber 0.5 reads the same as a fragment of its shared wireplumber.conf: its main profile
# without the hardware features and the D-Bus services; the module lists are replaced whole,
# which leaves out the realtime module.
WIREPLUMBER_05_FRAGMENT = """\
context.properties = { log.level = 2 }
override.context.spa-libs = {
  audio.convert.* = audioconvert/libspa-audioconvert
  support.* = support/libspa-support
}
override.context.modules = [
  { name = libpipewire-module-protocol-native }
  { name = libpipewire-module-metadata }
]
wireplumber.profiles = {
  main = {
    hardware.audio = disabled
    hardware.bluetooth = disabled
    hardware.video-capture = disabled
    support.dbus = disabled
    support.reserve-device = disabled
    monitor.alsa.reserve-device = disabled
    support.portal-permissionstore = disabled
    script.client.access-portal = disabled
    support.logind = disabled
    monitor.bluez.seat-monitoring = disabled
  }
}
"""
WIREPLUMBER_SHARED = "/usr/share/wireplumber"


def wireplumber_version():
    """(major, minor) of the installed WirePlumber, as it reports it."""
    reply = subprocess.run(["wireplumber", "--version"], capture_output=True, text=True,
                           timeout=10)
    found = re.search(r"libwireplumber (\d+)\.(\d+)", reply.stdout)
    if reply.returncode != 0 or not found:
        raise SoundServerUnavailable("wireplumber --version said: "
                                     + (reply.stdout + reply.stderr).strip())
    return int(found.group(1)), int(found.group(2))


class PipeWireServer:
    """PipeWire, its session manager (WirePlumber) and its PulseAudio server, in a temporary
    folder, with one null sink made as a player would make it (pactl load-module
    module-null-sink); stopped on exit. The same shape as PulseServer."""

    TOOLS = ("pipewire", "wireplumber", "pipewire-pulse", "pw-cli", "pw-metadata", "pactl",
             "parec")

    def __init__(self):
        self.folder = None
        self.processes = []
        self.config_dirs = []

    def __enter__(self):
        missing = [tool for tool in self.TOOLS if not shutil.which(tool)]
        if missing:
            raise SoundServerNotInstalled("not installed: " + ", ".join(missing))
        if not os.path.isdir(WIREPLUMBER_SHARED):
            raise SoundServerNotInstalled(WIREPLUMBER_SHARED + " is missing")
        self.folder = tempfile.mkdtemp(prefix="qtt-pipewire-")
        self.runtime = os.path.join(self.folder, "run")
        os.mkdir(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "pulse", "native")
        self.clients = alsa_route(self.folder, "type pulse", f"unix:{self.socket}")
        self._write_session_manager_config()
        try:
            # Each waits for the one before it to answer on its socket.
            self._run("pipewire")
            self._wait_until("pipewire answers", self._pipewire_answers)
            self._run("wireplumber")
            self._run("pipewire-pulse")
            self._wait_until("pipewire-pulse answers", lambda: self._pactl("info"))
            if not self._pactl("load-module", "module-null-sink", f"sink_name={SINK}",
                               "rate=44100"):
                raise SoundServerUnavailable("pipewire-pulse made no null sink: "
                                             + self._log_tail())
            # The session manager links new streams to the default sink: ready once it has
            # taken the null sink as the default.
            self._wait_until("wireplumber takes the null sink as the default",
                             self._null_sink_is_default)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop(process)
        self.processes = []
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def client_env(self):
        """What a client needs to play into the null sink: the PulseAudio server named, and
        ALSA's default device led to it."""
        return dict(self.clients)

    def _write_session_manager_config(self):
        config = os.path.join(self.folder, "wireplumber")
        if wireplumber_version() >= (0, 5):
            # Only the shared configuration, with the fragment read after its own: the
            # machine's own settings stay out of it, as with 0.4.
            os.makedirs(os.path.join(config, "wireplumber.conf.d"))
            _write(os.path.join(config, "wireplumber.conf.d", "90-quiet.conf"),
                   WIREPLUMBER_05_FRAGMENT)
            self.config_dirs = [config, WIREPLUMBER_SHARED]
            return
        for part in ("main.lua.d", "policy.lua.d"):
            os.makedirs(os.path.join(config, part))
            for name in os.listdir(os.path.join(WIREPLUMBER_SHARED, part)):
                os.symlink(os.path.join(WIREPLUMBER_SHARED, part, name),
                           os.path.join(config, part, name))
        _write(os.path.join(config, "wireplumber.conf"), WIREPLUMBER_04_CONF)
        # Read after the shared settings (50-...) and before they are acted on (90-...).
        _write(os.path.join(config, "main.lua.d", "60-quiet.lua"), WIREPLUMBER_04_QUIET)
        self.config_dirs = [config]

    def _server_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("PULSE_", "XDG_", "DBUS_", "PIPEWIRE_", "WIREPLUMBER_"))
               and k != "DISPLAY"}
        env.update(HOME=self.folder,
                   XDG_RUNTIME_DIR=self.runtime,
                   PULSE_RUNTIME_PATH=os.path.dirname(self.socket),
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_STATE_HOME=os.path.join(self.folder, "state"),
                   WIREPLUMBER_CONFIG_DIR=os.pathsep.join(self.config_dirs),
                   DBUS_SESSION_BUS_ADDRESS="disabled:")
        return env

    def _run(self, program):
        log_path = os.path.join(self.folder, program + ".log")
        with open(log_path, "w") as log:
            self.processes.append(subprocess.Popen(
                [program], env=self._server_env(), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=log, preexec_fn=_end_with_parent))
        self.processes[-1].log_path = log_path

    def _ask(self, *command):
        """Runs a client of the private session; its output when it succeeded, else None."""
        env = dict(self._server_env(), **self.clients)
        reply = subprocess.run(list(command), env=env, capture_output=True, text=True,
                               timeout=10)
        return reply.stdout if reply.returncode == 0 else None

    def _pactl(self, *args):
        return self._ask("pactl", *args) is not None

    def _pipewire_answers(self):
        return "id: 0" in (self._ask("pw-cli", "info", "0") or "")

    def _null_sink_is_default(self):
        reply = self._ask("pw-metadata", "-n", "default", "0", "default.audio.sink") or ""
        return f'"name":"{SINK}"' in reply

    def _wait_until(self, what, ready, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ended = [p for p in self.processes if p.poll() is not None]
            if ended:
                raise SoundServerUnavailable(f"{ended[0].args[0]} ended at start-up: "
                                             + _log_tail(ended[0].log_path))
            if ready():
                return
            time.sleep(0.05)
        raise SoundServerUnavailable(f"waited {timeout:.0f} s until {what}: " + self._log_tail())

    def _log_tail(self):
        return " / ".join(f"{p.args[0]}: {_log_tail(p.log_path)}" for p in self.processes)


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
