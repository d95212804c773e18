# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guest's random fuzzing (mirror_fuzz_random FUZZER RUNS) on Qt's Wayland platform, under a
private weston: a window size a host sent once crashed Qt's Wayland backend as the window
painted, where the offscreen platform and X survived it. Skipped where weston is missing."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from wayland import CompositorUnavailable, Weston  # noqa: E402

SKIPPED = 77


def main():
    fuzzer, runs = sys.argv[1], sys.argv[2]
    try:
        with Weston() as weston:
            env = dict(os.environ, QT_QPA_PLATFORM="wayland", **weston.env())
            # Qt's Wayland plugin leaves what it holds at the end, some of it in modules gone
            # by then, where no suppression can name it: leaks are the offscreen run's to
            # judge; every other sanitizer report still fails this one.
            if "ASAN_OPTIONS" in env:
                env["ASAN_OPTIONS"] += ":detect_leaks=0"
            return subprocess.run([fuzzer, runs, "1"], env=env, check=False).returncode
    except CompositorUnavailable as why:
        print(f"skipped: {why}")
        return SKIPPED


if __name__ == "__main__":
    sys.exit(main())
