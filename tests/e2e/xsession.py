"""A private X server and the real game binary, for tests that look at the game from outside."""
import os
import random
import re
import shutil
import subprocess
import tempfile
import time


class XSession:
    """Xvfb on a display of its own, 1280 x 1024, torn down on exit."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.xvfb = None
        self.display = None

    def __enter__(self):
        # Test servers started at the same moment can trip over each other: start again until
        # one answers.
        for _ in range(5):
            self._start()
            if self._answers():
                return self
            self._stop()
        raise RuntimeError("no private X server could be started")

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
        if self.xvfb.poll() is None:
            self.xvfb.terminate()
        self.xvfb.wait(timeout=10)

    def __exit__(self, *exc):
        self._stop()

    def env(self, **extra):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env["DISPLAY"] = self.display
        env.update(extra)
        return env

    def run(self, *args, **kwargs):
        return subprocess.run(list(args), env=self.env(), capture_output=True, text=True,
                              timeout=30, **kwargs)

    def windows(self):
        """Mapped top-level windows by title: (x, y, width, height) of the client area."""
        out = self.run("xwininfo", "-root", "-children").stdout
        found = {}
        for line in out.splitlines():
            m = re.match(r'\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
            if not m:
                continue
            wid, title = m.group(1), m.group(2)
            info = self.run("xwininfo", "-id", wid).stdout
            if "IsViewable" not in info:
                continue
            found[title] = tuple(int(m.group(i)) for i in (5, 6, 3, 4))
        return found

    def wait_for(self, predicate, timeout=15.0):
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
            if name == "tictac" or name.endswith((".bmp", ".png", ".so")) or (keep_mid and name.endswith(".mid")):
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
