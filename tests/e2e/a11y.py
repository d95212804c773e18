# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears: a private X server with its own session and accessibility buses,
and a reader of the game's accessibility tree over AT-SPI.

The reader runs in this process through pyatspi, which Debian's own python3 provides. Its bus
address is fixed the first time it is used, so a test module opens one A11ySession for all
of its tests and starts a fresh game in it for each test.
"""
import importlib.util
import os
import shutil
import signal
import subprocess
import tempfile
import time

from layout import KIND_ROLES
from xsession import XSession, die_with_parent, read_line, stop

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Roles a kind of control may also be read as: a label that is a live region (the status line)
# is a status bar.
ALSO_READ_AS = {"Label": ("status bar",)}

_ROLES = {}


def role(accessible):
    """What an object is, named after pyatspi's constant for its role: ROLE_PUSH_BUTTON reads
    "push button", ROLE_STATUS_BAR "status bar".

    The role's own name is for display and changes between releases of the accessibility
    stack (a push button is "push button" in at-spi2-core 2.46, "button" in 2.56); the role
    itself does not."""
    import pyatspi
    if not _ROLES:
        for constant in dir(pyatspi):
            value = getattr(pyatspi, constant)
            if constant.startswith("ROLE_") and isinstance(value, pyatspi.Role):
                _ROLES[int(value)] = constant.removeprefix("ROLE_").lower().replace("_", " ")
    value = accessible.getRole()
    return _ROLES.get(int(value), f"role {int(value)}")


def available():
    """Whether this machine can run the accessibility tests at all."""
    # Only looked for, not imported: pyatspi must not meet a bus before the session has one.
    if importlib.util.find_spec("pyatspi") is None:
        return False
    return all(shutil.which(tool) for tool in ("Xvfb", "dbus-daemon", "xdotool", "xwininfo")) \
        and os.access(BUS_LAUNCHER, os.X_OK)


def _children(pid):
    """Direct children of a process, read from /proc."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # The command name may hold spaces and brackets: the parent id follows the last ')'.
        fields = stat[stat.rfind(")") + 2:].split()
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def _carrying(variable):
    """Processes whose environment holds the given NAME=value."""
    wanted = variable.encode() + b"\0"
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != os.getpid():
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if wanted in f.read():
                        found.append(int(entry))
            except OSError:
                continue
    return found


def _descendants(pid):
    result = []
    for child in _children(pid):
        result.extend(_descendants(child))
        result.append(child)
    return result


def end_process(process):
    """Ends a process we started and everything it started, each by its own id, deepest first,
    so that every parent is still there to reap its child."""
    if process is None:
        return
    for pid in _descendants(process.pid):
        _end_pid(pid)
    stop(process, grace=2)


def _end_pid(pid, grace=0.5, timeout=2.0):
    """SIGTERM, then SIGKILL after a grace period; returns once the parent has reaped it."""
    start = time.monotonic()
    signal_to_send = signal.SIGTERM
    try:
        os.kill(pid, signal_to_send)
        while os.path.exists(f"/proc/{pid}") and time.monotonic() - start < timeout:
            if signal_to_send == signal.SIGTERM and time.monotonic() - start > grace:
                signal_to_send = signal.SIGKILL
                os.kill(pid, signal_to_send)
            time.sleep(0.01)
    except ProcessLookupError:
        pass


class A11ySession(XSession):
    """Xvfb, a private D-Bus session bus and the accessibility bus; all torn down on exit."""

    # The accessibility bus's launcher, started at once rather than on the first question.
    launcher = (BUS_LAUNCHER, "--launch-immediately")

    def __init__(self, width=1280, height=1024, own_cache=True, display=None):
        super().__init__(width, height, own_cache=own_cache, display=display)
        self.runtime_dir = None
        self.session_bus = None
        self.bus_launcher = None
        self.bus_address = None
        self.a11y_address = None

    def __enter__(self):
        super().__enter__()
        try:
            self._start_buses()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_buses(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="qtt-a11y-")
        os.chmod(self.runtime_dir, 0o700)
        read_fd, write_fd = os.pipe()
        self.session_bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write_fd}"],
            pass_fds=(write_fd,), env=self._base_env(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            self.bus_address = read_line(pipe, timeout=30).strip()
        if not self.bus_address or not self._session_bus_answers():
            raise RuntimeError("the session bus did not start")
        self.bus_launcher = subprocess.Popen(
            list(self.launcher), env=self._base_env(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        # Asked before its launcher owns the name, the session bus would start a second launcher
        # from its service file, and whichever came second would quit. Asking who owns a name
        # starts nothing.
        if not self.wait_for(self._launcher_owns_the_bus, timeout=30):
            raise RuntimeError("the accessibility bus launcher did not take its name")
        self.a11y_address = self.wait_for(self._ask_a11y_address, timeout=10)
        if not self.a11y_address:
            raise RuntimeError("the accessibility bus did not start")
        # The registry starts on the first call to it. Left to the first game, that start falls
        # inside the game's own start-up, whose calls to the registry then wait for it.
        if not self.wait_for(self._registry_answers, timeout=30):
            raise RuntimeError("the accessibility registry did not start")

    def _session_bus_answers(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"],
            env=self._base_env(), capture_output=True, text=True, timeout=30)
        return reply.returncode == 0

    def _launcher_owns_the_bus(self):
        if self.bus_launcher.poll() is not None:
            raise RuntimeError("the accessibility bus launcher quit")
        return self.owner_pid("org.a11y.Bus") == self.bus_launcher.pid

    def owner_pid(self, name):
        """The process that owns a name on the session bus, or None; starts nothing."""
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
             f"string:{name}"],
            env=self._base_env(), capture_output=True, text=True, timeout=30)
        words = reply.stdout.split()
        return int(words[-1]) if reply.returncode == 0 and words else None

    def _ask_a11y_address(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self._base_env(), capture_output=True, text=True, timeout=10)
        address = reply.stdout.strip()
        return address if reply.returncode == 0 and address.startswith("unix:") else None

    def _registry_answers(self):
        reply = subprocess.run(
            ["dbus-send", f"--bus={self.a11y_address}", "--print-reply",
             "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
             "org.freedesktop.DBus.Peer.Ping"],
            env=self._base_env(), capture_output=True, text=True, timeout=30)
        return reply.returncode == 0

    def _base_env(self):
        env = super().env()
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return env

    def env(self, **extra):
        env = self._base_env()
        # The game finds the accessibility bus through the session bus. Qt 6.4 given the address
        # in AT_SPI_BUS_ADDRESS connects but never tells its bridge, which then stays silent.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(extra)
        return env

    def use_in_this_process(self):
        """Points this process's pyatspi at the session's buses; call before importing it."""
        env = self.env()
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = env[key]
        os.environ["AT_SPI_BUS_ADDRESS"] = self.a11y_address

    def __exit__(self, *exc):
        end_process(self.bus_launcher)
        end_process(self.session_bus)
        # Services the buses started on demand (the registry daemon) are no children of ours
        # once started; they carry the session's private runtime folder in their environment.
        if self.runtime_dir:
            for pid in _carrying(f"XDG_RUNTIME_DIR={self.runtime_dir}"):
                _end_pid(pid)
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
        super().__exit__(*exc)


class Node:
    """One accessible object as a screen reader meets it: role, name, states, place."""

    def __init__(self, accessible, origin=(0, 0)):
        self.accessible = accessible
        self.role = role(accessible)
        self.name = accessible.name
        self.states = _states(accessible)
        x, y, w, h = _extents(accessible)
        self.rect = (x - origin[0], y - origin[1], w, h)

    def __repr__(self):
        return f"<{self.role} {self.name!r} {sorted(self.states)} {self.rect}>"


def _states(accessible):
    import pyatspi
    return frozenset(pyatspi.stateToString(s) for s in accessible.getState().getStates())


def _extents(accessible):
    import pyatspi
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def _walk(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from _walk(child)


class Reader:
    """The accessibility tree of one running game, found by its process id.

    Reads go to the game each time (nothing is kept but the objects themselves), and any read of
    an object that has gone away gives None, so callers can simply poll.
    """

    WINDOW_ROLES = ("frame", "dialog", "alert", "window", "filler")

    def __init__(self, pid):
        self.pid = pid
        self._found = {}

    def application(self):
        import pyatspi
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        """The game's top-level windows (message boxes included) by title."""
        app = self.application()
        found = {}
        if app is None:
            return found
        try:
            for window in app:
                if window is not None and role(window) in self.WINDOW_ROLES:
                    found[window.name] = window
        except Exception:
            pass
        return found

    def window(self, title):
        return self.windows().get(title)

    def nodes(self, title):
        """Every object of a window, placed relative to its client area."""
        window = self.window(title)
        if window is None:
            return []

        def read():
            origin = _extents(window)[:2]
            return [Node(child, origin) for child in _walk(window)]
        return _safe(read) or []

    def controls(self, title, layout):
        """The window's objects by the names of the layout's controls: for each control, the
        largest object of its kind's role that lies within the control's place. (A check box
        or an option button is placed by its clickable part, not the whole control.)"""
        nodes = self.nodes(title)
        found = {}
        for name, (kind, *rect) in layout.controls.items():
            roles = (KIND_ROLES.get(kind),) + ALSO_READ_AS.get(kind, ())
            inside = [node for node in nodes if node.role in roles and _within(node.rect, rect)]
            if inside:
                found[name] = max(inside, key=lambda node: node.rect[2] * node.rect[3])
                self._found[(title, name)] = found[name].accessible
        return found

    def control(self, title, name, layout):
        """The object that sits where the layout puts a control (by role or designer name), or
        None."""
        name = layout.name(name)
        cached = self._found.get((title, name))
        if cached is not None:
            window = self.window(title)
            node = _safe(lambda: Node(cached, _extents(window)[:2])) if window else None
            if node is not None and _within(node.rect, layout.rect(name)):
                return node
        return self.controls(title, layout).get(name)

    def text(self, title, name, layout):
        """What a control shows: its text where it has one (a label read by a name of its own,
        "Square 5", shows its mark), else its name."""
        node = self.control(title, name, layout)
        return _safe(lambda: shown(node.accessible)) if node is not None else None


def shown(accessible):
    """The text an object shows: its text interface's, or its name when it has none."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return accessible.name
    return text.getText(0, text.characterCount)


def _within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def _safe(read):
    try:
        return read()
    except Exception:
        return None
