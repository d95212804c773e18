# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The buses a screen reader's session stands on (a11y.py): the accessibility bus is the one its
own launcher runs, however slowly that launcher starts."""
import sys
import unittest

from a11y import BUS_LAUNCHER, A11ySession, _carrying, available

# Every end-to-end script takes the game's folder first; these tests start no game.
if len(sys.argv) > 1:
    sys.argv.pop(1)

# A launcher that takes its name on the session bus a second late, as a busy machine makes it.
SLOW_LAUNCHER = ("sh", "-c", 'sleep 1; exec "$0" "$@"', BUS_LAUNCHER, "--launch-immediately")


class SlowLauncherSession(A11ySession):
    launcher = SLOW_LAUNCHER


def launchers_of(session):
    """The accessibility bus launchers running for this session."""
    found = []
    for pid in _carrying(f"XDG_RUNTIME_DIR={session.runtime_dir}"):
        try:
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() == "at-spi-bus-laun":
                    found.append(pid)
        except OSError:
            continue
    return found


@unittest.skipUnless(available(), "the accessibility tools are missing: scripts/setup installs them")
class AccessibilityBus(unittest.TestCase):
    def test_a_slow_launcher_is_the_only_one_and_keeps_the_bus(self):
        with SlowLauncherSession() as session:
            launcher = session.bus_launcher
            self.assertIsNone(launcher.poll(), "the session's own launcher quit")
            self.assertEqual(session.owner_pid("org.a11y.Bus"), launcher.pid)
            self.assertEqual(launchers_of(session), [launcher.pid],
                             "the session bus started a launcher of its own")


if __name__ == "__main__":
    unittest.main(verbosity=2)
