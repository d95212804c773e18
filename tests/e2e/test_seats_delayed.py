# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The second seat over a slow line (delayed_link.py): after a quiet moment, an animation at
the host reaches the guest's screen whole, in order and at the host's own pace, only later."""
import re
import statistics
import subprocess
import sys
import threading
import time

import delayed_link
import seats
from layout import MAIN_TITLE
from test_seats import SeatsTestCase

# The line: this long each way, and this much either side of it.
DELAY_MS = 50
JITTER_MS = 20
# Long enough for TCP to count the connection idle (over its retransmission time-out).
QUIET_SECONDS = 1.5
# Each after a quiet moment: the first may find the connection as the join left it, the later
# ones as an animation did.
VIRUSES = 3
# Each frame of the virus's window shows this much after the one before at the host's screen:
# at the guest's too, give or take this (a frame's time at either X server is read off a pipe),
# for 95 in 100 frames; on a jittery line give or take half its jitter.
SPACING_BOUND_MS = 3
CONFIGURE = re.compile(r"ConfigureNotify event.*")
SIZE = re.compile(r"width (\d+), height (\d+)")


class Sizes:
    """Each size one X window takes, as its X server tells, and when this process heard it."""

    def __init__(self, session, window):
        self.process = subprocess.Popen(["stdbuf", "-oL", "xev", "-id", window, "-event",
                                         "structure"], env=session.env(), text=True,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.seen = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        configure = False
        for line in self.process.stdout:
            if CONFIGURE.search(line):
                configure = True
            elif configure and (size := SIZE.search(line)):
                configure = False
                with self.lock:
                    self.seen.append((time.monotonic(), (int(size[1]), int(size[2]))))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        with self.lock:
            return self.frames(self.seen)

    @staticmethod
    def frames(seen):
        """Each new size once: (time, size) where it changed."""
        out = []
        for when, size in seen:
            if not out or out[-1][1] != size:
                out.append((when, size))
        return out


def intervals(frames):
    return [(b[0] - a[0]) * 1000 for a, b in zip(frames, frames[1:])]


def percentile(values, share):
    ordered = sorted(values)
    return ordered[max(0, int(share * len(ordered) + 0.999999) - 1)]


class SlowLineTestCase(SeatsTestCase):
    DELAY = DELAY_MS
    JITTER = 0

    def setUp(self):
        super().setUp()
        why = delayed_link.unavailable()
        if why:
            self.skipTest(why)

    def computers(self):
        pair = delayed_link.DelayedPair(self.DELAY, self.JITTER)
        pair.__enter__()
        self.addCleanup(pair.__exit__, None, None, None)
        return pair

    def virus_at_both(self, host, guest):
        """The host lets the virus loose after a quiet moment: the main window's sizes at each
        seat while it spreads, (time, size) each."""
        watchers = [Sizes(seat.session, seat.session.window_ids()[MAIN_TITLE])
                    for seat in (host, guest)]
        normal = host.width_height()
        turn = host.text(MAIN_TITLE, "status")
        time.sleep(QUIET_SECONDS)
        host.click(MAIN_TITLE, "squerpesSimplex")
        # The turn is wasted: the other player's comes.
        after = {"X's Turn": "O's Turn", "O's Turn": "X's Turn"}[turn]
        for seat in (host, guest):
            seat.wait("the virus over", lambda: seat.text(MAIN_TITLE, "status") == after,
                      timeout=30)
            seat.wait("the window as it was", lambda: seat.width_height() == normal)
        return [watcher.stop() for watcher in watchers]

    def assertAtTheHostsPace(self, runs_at_host, runs_at_guest, bound_ms):
        """Every size the host's window took, the guest's took too, in order; and each a frame's
        time after the last, within the bound, for 95 in 100 of them."""
        off = []
        for at_host, at_guest in zip(runs_at_host, runs_at_guest):
            self.assertGreater(len(at_host), 20, "the virus's window barely moved at the host")
            self.assertEqual([size for _, size in at_guest], [size for _, size in at_host],
                             "the guest's window took other sizes than the host's")
            off += [abs(g - h) for g, h in zip(intervals(at_guest), intervals(at_host))]
        off.sort()
        later = [(guest[0][0] - host[0][0]) * 1000
                 for host, guest in zip(runs_at_host, runs_at_guest)]
        sys.stderr.write(f"{len(off) + len(runs_at_host)} frames; the guest's spacing off the "
                         f"host's by a median {statistics.median(off):.1f} ms, p95 "
                         f"{percentile(off, 0.95):.1f} ms, at most {off[-1]:.1f} ms; the guest "
                         f"later by {', '.join(f'{ms:.0f}' for ms in later)} ms\n")
        self.assertLessEqual(percentile(off, 0.95), bound_ms,
                             f"the guest's frames out of the host's pace: {off[-10:]}")

    def viruses_after_quiet_moments(self):
        """The virus VIRUSES times, each after a quiet moment: the sizes at each seat, all runs
        one after the other."""
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        host.click(MAIN_TITLE, "start")
        for seat in (host, guest):
            seat.wait_text(MAIN_TITLE, "status", "X's Turn")
        at_host, at_guest = [], []
        for _ in range(VIRUSES):
            host_run, guest_run = self.virus_at_both(host, guest)
            at_host.append(host_run)
            at_guest.append(guest_run)
        return at_host, at_guest


class VirusOverASlowLine(SlowLineTestCase):
    """50 ms each way: the virus's window grows and shrinks at the guest frame by frame, as at
    the host."""

    def test_every_frame_of_the_virus_at_the_hosts_pace_after_a_quiet_moment(self):
        at_host, at_guest = self.viruses_after_quiet_moments()
        self.assertAtTheHostsPace(at_host, at_guest, SPACING_BOUND_MS)


class VirusOverAJitteryLine(SlowLineTestCase):
    """150 ms each way, give or take 20: the jitter never reaches the guest's screen."""

    DELAY = 150
    JITTER = JITTER_MS

    def test_every_frame_of_the_virus_within_the_lines_jitter(self):
        at_host, at_guest = self.viruses_after_quiet_moments()
        self.assertAtTheHostsPace(at_host, at_guest, JITTER_MS / 2)


if __name__ == "__main__":
    seats.main()
