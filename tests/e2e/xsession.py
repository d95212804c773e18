# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private X server and the real game binary, for tests that look at the game from outside."""
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time


# Window managers a session can run, each as a player's desktop starts it: no session manager,
# no compositing.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "metacity": ["metacity", "--sm-disable", "--no-composite"],
}


def die_with_parent(signal_number=signal.SIGKILL):
    """Run in a child before it starts: should the test be killed, the child goes too."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal_number)


def stop(process, grace=5.0):
    """Ends a process we started, by its own id: SIGTERM, SIGKILL after a grace period, then
    reaps it."""
    if process is None:
        return
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
    process.wait(timeout=10)


def read_line(stream, timeout):
    """One line a child writes on a pipe, or what came before it closed or the time ran out."""
    deadline = time.monotonic() + timeout
    text = ""
    while not text.endswith("\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            break
        chunk = os.read(stream.fileno(), 64).decode()
        if not chunk:
            break
        text += chunk
    return text


class XSession:
    """Xvfb on a display of its own, 1280 x 1024, torn down on exit; optionally with a window
    manager (a key of WINDOW_MANAGERS), running once it has announced itself on the root."""

    def __init__(self, width=1280, height=1024, window_manager=None, own_cache=True,
                 display=None):
        self.size = (width, height)
        self.xvfb = None
        self.display = None
        # A display number of the caller's choosing; by default the server takes a free one
        # itself, free by the abstract sockets it sees, which a server in another network
        # namespace does not share (seats.py chooses for those).
        self.display_number = display
        self.window_manager = window_manager
        self.wm = None
        # What the game caches (its rendered tune) stays with the session, which starts with none;
        # without its own cache the game keeps it where a player's game does.
        self.own_cache = own_cache
        self.cache = None

    def __enter__(self):
        self._start()
        try:
            if self.window_manager:
                self._start_window_manager()
        except BaseException:
            self._stop()
            raise
        return self

    def _start_window_manager(self):
        self.wm = subprocess.Popen(WINDOW_MANAGERS[self.window_manager], env=self.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=die_with_parent)
        announced = self.wait_for(
            lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout)
        if not announced or self.wm.poll() is not None:
            raise RuntimeError(f"{self.window_manager} did not start")

    def _start(self):
        # The server takes the first free display itself, holding its lock file, and writes the
        # number once it listens: two sessions started together cannot pick the same one, and
        # nothing can answer for a server that did not start. Without -noreset it would start
        # over whenever its last client left (a probe, an xdotool call), dropping what was set on
        # the root window and refusing whoever connects meanwhile.
        self.log = tempfile.TemporaryFile()
        display = [f":{self.display_number}"] if self.display_number is not None else []
        read_fd, write_fd = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", *display, "-displayfd", str(write_fd), "-noreset", "-screen", "0",
                 f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp"],
                pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=self.log,
                preexec_fn=die_with_parent)
        finally:
            os.close(write_fd)
        with os.fdopen(read_fd) as reported:
            number = read_line(reported, timeout=30).strip()
        if not number.isdigit():
            self._stop()
            raise RuntimeError("Xvfb did not start: " + self._log_tail())
        self.display = f":{number}"
        probe = subprocess.run(["xdpyinfo", "-display", self.display], capture_output=True,
                               text=True, timeout=30)
        if probe.returncode != 0:
            self._stop()
            raise RuntimeError(f"Xvfb on {self.display} does not answer: {probe.stderr.strip()}")

    def _log_tail(self):
        self.log.seek(0)
        lines = self.log.read().decode(errors="replace").strip().splitlines()
        return " | ".join(lines[-3:]) or "(nothing on its error output)"

    def _stop(self):
        stop(self.wm)
        self.wm = None
        if self.xvfb is not None:
            stop(self.xvfb)
            self.xvfb = None
            self.log.close()

    def __exit__(self, *exc):
        self._stop()
        if self.cache:
            shutil.rmtree(self.cache, ignore_errors=True)

    def env(self, **extra):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env["DISPLAY"] = self.display
        if self.own_cache:
            if self.cache is None:
                self.cache = tempfile.mkdtemp(prefix="qtt-cache-")
            env["XDG_CACHE_HOME"] = self.cache
        env.update(extra)
        return env

    def run(self, *args, **kwargs):
        return subprocess.run(list(args), env=self.env(), capture_output=True, text=True,
                              timeout=30, **kwargs)

    def _named_windows(self):
        """(id, title, (x, y, width, height) on the screen) of every named window, however deep
        a window manager has put it in its frame."""
        out = self.run("xwininfo", "-root", "-tree").stdout
        for line in out.splitlines():
            m = re.match(r'\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+'
                         r'\s+\+(-?\d+)\+(-?\d+)', line)
            if m:
                yield m.group(1), m.group(2), tuple(int(m.group(i)) for i in (5, 6, 3, 4))

    def _viewable(self, wid):
        return "IsViewable" in self.run("xwininfo", "-id", wid).stdout

    def windows(self):
        """Mapped top-level windows by title: (x, y, width, height) of the client area."""
        return {title: place for wid, title, place in self._named_windows()
                if self._viewable(wid)}

    def window_ids(self):
        """Mapped windows by title: their X window id."""
        return {title: wid for wid, title, _ in self._named_windows() if self._viewable(wid)}

    def client_of(self, wid):
        """(x, y, width, height) on the screen of one window while it is mapped, else None."""
        out = self.run("xwininfo", "-id", wid).stdout
        if "IsViewable" not in out:
            return None
        value = {k: int(v) for k, v in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", out)}
        return tuple(value[k] for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                        "Width", "Height"))

    def frame_extents(self, wid):
        """(left, right, top, bottom) of the frame the window manager says it drew around a
        window (_NET_FRAME_EXTENTS), or None where it says nothing."""
        out = self.run("xprop", "-id", wid, "_NET_FRAME_EXTENTS").stdout
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else None

    def frames(self):
        """Mapped windows by title: (frame, client), each (x, y, width, height) on the screen as
        the window system reports them; the frame is the client's rectangle grown by the frame
        extents, the client's own where there are none."""
        found = {}
        for wid, title, (x, y, w, h) in self._named_windows():
            if not self._viewable(wid):
                continue
            left, right, top, bottom = self.frame_extents(wid) or (0, 0, 0, 0)
            found[title] = ((x - left, y - top, w + left + right, h + top + bottom), (x, y, w, h))
        return found

    def wait_for(self, predicate, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(0.05)
        return predicate()


class Game:
    """The real binary, started from a copy of its folder so each test has its own settings."""

    def __init__(self, session, bin_dir, settings=None, keep_mid=True):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="qtt-e2e-")
        for name in os.listdir(bin_dir):
            source = os.path.join(bin_dir, name)
            if name in ("tictac", "tictac-render") or name.endswith((".bmp", ".png", ".so")) or \
                    (keep_mid and name.endswith(".mid")):
                shutil.copy2(source, self.folder)
        if settings is not None:
            with open(os.path.join(self.folder, "tictac.ini"), "w") as f:
                f.write(settings)
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen([os.path.join(self.folder, "tictac")],
                                        env=self.session.env(), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        shutil.rmtree(self.folder, ignore_errors=True)
