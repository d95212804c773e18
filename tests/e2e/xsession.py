# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private X server and the real game binary, for tests that look at the game from outside."""
import os
import random
import re
import shutil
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


class XSession:
    """Xvfb on a display of its own, 1280 x 1024, torn down on exit; optionally with a window
    manager (a key of WINDOW_MANAGERS), running once it has announced itself on the root."""

    def __init__(self, width=1280, height=1024, window_manager=None, own_cache=True):
        self.size = (width, height)
        self.xvfb = None
        self.display = None
        self.window_manager = window_manager
        self.wm = None
        # What the game caches (its rendered tune) stays with the session, which starts with none;
        # without its own cache the game keeps it where a player's game does.
        self.own_cache = own_cache
        self.cache = None

    def __enter__(self):
        # Test servers started at the same moment can trip over each other: start again until
        # one answers.
        for _ in range(5):
            self._start()
            if self._answers():
                if self.window_manager:
                    self._start_window_manager()
                return self
            self._stop()
        raise RuntimeError("no private X server could be started")

    def _start_window_manager(self):
        self.wm = subprocess.Popen(WINDOW_MANAGERS[self.window_manager], env=self.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        announced = self.wait_for(
            lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout)
        if not announced or self.wm.poll() is not None:
            self._stop()
            raise RuntimeError(f"{self.window_manager} did not start")

    def _start(self):
        # A display number of our own, well away from :0 and the low numbers a desktop or another
        # session's server may hold (even through an abstract socket not visible in /tmp).
        while True:
            number = random.randrange(200, 900)
            if not os.path.exists(f"/tmp/.X{number}-lock"):
                break
        self.display = f":{number}"
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0",
             f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _answers(self):
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and self.xvfb.poll() is None:
            probe = subprocess.run(["xdpyinfo", "-display", self.display],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if probe.returncode == 0:
                return True
            time.sleep(0.05)
        return False

    def _stop(self):
        if self.wm is not None:
            if self.wm.poll() is None:
                self.wm.terminate()
            self.wm.wait(timeout=10)
            self.wm = None
        if self.xvfb.poll() is None:
            self.xvfb.terminate()
        self.xvfb.wait(timeout=10)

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
