# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The figures of the second seat, measured on the real game hosting under a private X server,
with a probe guest (seat_probe) that decodes what the host sends and sends what it is told, and
a relay (seat_relay.py) that delays the line. Run by bench/seat, which builds both; prints a
Markdown table.

    seat_bench.py GAME_FOLDER PROBE [OPTIONS]     (--help lists them: counts, --dump)

The join code and the port are read off the host's own window over AT-SPI, as a player reads
them; everything after that is waited for on what the probe hears from the host."""
import argparse
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from a11y import A11ySession, Reader, available, end_process, shown  # noqa: E402
from xsession import die_with_parent  # noqa: E402

HOST_TITLE = "quarn tac toe - hosting"
MAIN_TITLE_START = "quarn tac toe - https"
SETTINGS = "[Options]\nRandom=On\nSquerpes=On\nPlanned=On\nSound=Off\nPlayer=Human\n"
RELAY_DELAY_MS = 50
TIMEOUT = 15.0
# The host takes this many inputs a second from a guest (HostSeat); clicks go no faster than
# one each this often.
CLICK_SPACING = 0.05

# The shared windows in the order the seats number them (shell/SharedGameWindows.cpp).
WINDOWS = {"Form1": 0, "Form2": 1, "Form3": 2, "Form4": 3, "Form5": 4}
MAIN, SHOP, SNIPER = WINDOWS["Form1"], WINDOWS["Form4"], WINDOWS["Form5"]

# Wire.h's Op and Message::Kind.
OP_MADE, OP_GONE, OP_SHOWN, OP_UNLOADED = 1, 2, 8, 9
OP_ENABLED, OP_LABEL_CAPTION, OP_QUIET_CAPTION = 32, 34, 35
KIND_SNAPSHOT = 1
WINDOW_OPS = range(1, 32)
CONTROL_OPS = range(32, 64)


# Where each probe's events are written as it stops, when asked for (--dump).
DUMP = None


class TimedOut(RuntimeError):
    pass


# --- the layout, from the controls.json the build writes beside the game ---

class Controls:
    def __init__(self, folder):
        with open(os.path.join(folder, "controls.json"), encoding="utf-8") as f:
            data = json.load(f)
        self.index = {}
        self.caption = {}
        self.centre = {}
        for form, window in data.items():
            for i, control in enumerate(window["controls"]):
                number = WINDOWS[form]
                for key in (control["role"], control["name"]):
                    if key:
                        self.index[(number, key)] = i
                self.caption[(number, i)] = control["caption"]
                # in pixels from the corner of the client area
                self.centre[(number, i)] = (control["x"] + control["width"] // 2,
                                            control["y"] + control["height"] // 2)

    def __call__(self, window, role):
        return self.index[(window, role)]


# --- the probe guest ---

class Probe:
    """seat_probe in a process of its own: commands in, events out, and the host's windows as
    the messages so far tell them."""

    def __init__(self, exe, port, code, controls, log):
        self.controls = controls
        self.process = subprocess.Popen(
            [exe, "127.0.0.1", str(port), code], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=log, text=True, bufsize=1, preexec_fn=die_with_parent)
        self.events = []
        self.state = {}
        self.shown = set()
        self.ended = False
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.wait(lambda e: e["ev"] == "ready", 0, "the probe to start")

    def _read(self):
        for line in self.process.stdout:
            event = json.loads(line)
            with self.cond:
                if event["ev"] == "msg":
                    self._apply(event)
                self.events.append(event)
                self.cond.notify_all()
        with self.cond:
            self.ended = True
            self.cond.notify_all()

    def _apply(self, event):
        if event.get("kind") == KIND_SNAPSHOT:
            self.state.clear()
            self.shown.clear()
        for op, window, control, number, text in event.get("ch", []):
            if op in (OP_GONE, OP_MADE):
                self.state = {k: v for k, v in self.state.items() if k[0] != window}
                self.shown.discard(window)
            elif op == OP_SHOWN:
                self.shown.add(window)
            elif op == OP_UNLOADED:
                self.shown.discard(window)
            if op in (OP_LABEL_CAPTION, OP_QUIET_CAPTION):
                self.state[(window, control, "caption")] = text
            elif op in CONTROL_OPS:
                self.state[(window, control, op)] = (number, text)
            elif op in WINDOW_OPS:
                self.state[(window, None, op)] = (number, text)

    # reading the host's windows, with the lock held or not
    def caption(self, window, control):
        return self.state.get((window, control, "caption"),
                              self.controls.caption.get((window, control), ""))

    def enabled(self, window, control):
        return bool(self.state.get((window, control, OP_ENABLED), (1, ""))[0])

    def mark(self):
        with self.cond:
            return len(self.events)

    def wait(self, wanted, since, what, timeout=TIMEOUT):
        """The first event from number `since` on that wanted(event) accepts: (number, event)."""
        deadline = time.monotonic() + timeout
        with self.cond:
            i = since
            while True:
                while i < len(self.events):
                    if wanted(self.events[i]):
                        return i, self.events[i]
                    i += 1
                left = deadline - time.monotonic()
                if self.ended or left <= 0:
                    raise TimedOut(f"waited for {what}")
                self.cond.wait(left)

    def until(self, condition, what, timeout=TIMEOUT):
        """Waits until condition(probe) holds on the host's windows as told so far."""
        deadline = time.monotonic() + timeout
        with self.cond:
            while not condition(self):
                left = deadline - time.monotonic()
                if self.ended or left <= 0:
                    raise TimedOut(f"waited for {what}")
                self.cond.wait(left)

    def tell(self, line):
        """Sends a command; for an input, the event saying when it went: (number, event)."""
        since = self.mark()
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        if line.split()[0] in ("click", "key", "keypress"):
            return self.wait(lambda e: e["ev"] in ("sent", "unsent"), since, f"'{line}' sent")
        return since, None

    def join(self):
        """Joins and waits for the snapshot: (knock event, snapshot event)."""
        since, _ = self.tell("join")
        _, knock = self.wait(lambda e: e["ev"] == "knock", since, "the knock")
        _, snapshot = self.wait(lambda e: e["ev"] == "failed" or
                                (e["ev"] == "msg" and e["kind"] == KIND_SNAPSHOT),
                                since, "the snapshot")
        if snapshot["ev"] == "failed":
            raise RuntimeError(f"the probe could not join: {snapshot}")
        return knock, snapshot

    def leave(self):
        since, _ = self.tell("leave")
        self.wait(lambda e: e["ev"] == "left", since, "the probe to leave")

    def stop(self):
        if DUMP:
            with open(os.path.join(DUMP, f"probe-{self.process.pid}.jsonl"), "w") as f:
                for event in self.events:
                    f.write(json.dumps(event) + "\n")
        try:
            self.tell("quit")
            self.process.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired, TimedOut):
            pass
        end_process(self.process)


def touches(event, window, control=None, ops=None):
    """Whether a message changes that control (or that window, with control None)."""
    for op, w, c, _, _ in event.get("ch", []):
        if w != window or (ops and op not in ops):
            continue
        if control is None and op in WINDOW_OPS:
            return True
        if control is not None and op in CONTROL_OPS and c == control:
            return True
    return False


def input_latency(probe, command, window, control):
    """ms from an input sent to the first message that changes the control."""
    number, sent = probe.tell(command)
    if sent["ev"] != "sent":
        raise RuntimeError("the probe is not seated")
    _, heard = probe.wait(lambda e: e["ev"] == "msg" and touches(e, window, control), number,
                          f"the answer to '{command}'")
    return (heard["t"] - sent["t"]) / 1000


# --- the host ---

def read_host_window(reader):
    """(code, port) from the host's window, once it shows both."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        code = port = None
        for node in reader.nodes(HOST_TITLE):
            text = shown(node.accessible) or ""
            if node.name == "Join code":
                digits = re.sub(r"\D", "", text)
                code = digits if len(digits) == 6 else None
            match = re.fullmatch(r"port (\d+)", text.strip())
            if match:
                port = int(match.group(1))
        if code and port:
            return code, port
        time.sleep(0.1)
    raise TimedOut("waited for the host's window to show its code and port")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


# --- statistics ---

def percentile(values, share):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def summary(values):
    return statistics.median(values), percentile(values, 0.95)


# --- the measurements ---

class Bench:
    def __init__(self, args):
        self.args = args
        self.controls = Controls(args.game)
        self.rows = []
        self.notes = []
        self.snapshots = []
        self.work = tempfile.mkdtemp(prefix="qtt-seat-bench-")
        self.log = open(os.path.join(self.work, "probe.log"), "w")

    def c(self, window, role):
        return self.controls(window, role)

    def probe(self, port):
        return Probe(self.args.probe, port, self.code, self.controls, self.log)

    def run(self):
        with A11ySession() as session:
            session.use_in_this_process()
            self.session = session
            folder = os.path.join(self.work, "game")
            shutil.copytree(self.args.game, folder)
            with open(os.path.join(folder, "tictac.ini"), "w") as f:
                f.write(SETTINGS)
            with open(os.path.join(self.work, "host.log"), "w") as log:
                self.host = subprocess.Popen([os.path.join(folder, "tictac"), "--host"],
                                             env=session.env(),
                                             stdout=subprocess.DEVNULL, stderr=log,
                                             preexec_fn=die_with_parent)
            try:
                self.code, self.port = read_host_window(Reader(self.host.pid))
                self.measure()
            finally:
                end_process(self.host)
        self.log.close()

    def measure(self):
        direct = self.probe(self.port)
        try:
            self.joins(direct, "direct", self.args.joins)
            self.clicks(direct, "direct link (loopback)", 5, self.args.clicks)
            self.start_game(direct)
            self.squares(direct)
            self.sniper(direct)
            direct.leave()
        finally:
            direct.stop()
        relay = subprocess.Popen([sys.executable, os.path.join(HERE, "seat_relay.py"),
                                  str(self.port), str(RELAY_DELAY_MS)],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                 preexec_fn=die_with_parent)
        try:
            relay_port = int(relay.stdout.readline())
            slow = self.probe(relay_port)
            where = f"through the relay ({RELAY_DELAY_MS} ms each way)"
            try:
                self.joins(slow, where, self.args.relay_joins)
                self.clicks(slow, where, 110, self.args.relay_clicks)
                slow.leave()
            finally:
                slow.stop()
        finally:
            end_process(relay)
        self.cpu()
        largest = max(self.snapshots)
        self.rows.insert(0, (f"Snapshot, first message after joining (bytes), "
                             f"n={len(self.snapshots)}", f"{statistics.median(self.snapshots):.0f}",
                             f"{largest} (largest)", "<= 4096", largest <= 4096))

    def join(self, probe):
        """Joins; (knock, snapshot) as the probe heard them."""
        knock, snapshot = probe.join()
        self.snapshots.append(snapshot["size"])
        return knock, snapshot

    # 4. the snapshot and the time to join
    def joins(self, probe, where, count):
        times = []
        probe.join()
        # The main window up and at rest: what a guest joining a game finds.
        probe.until(lambda p: MAIN in p.shown and SHOP in p.shown, "the main window")
        probe.leave()
        for _ in range(count):
            knock, snapshot = self.join(probe)
            times.append((snapshot["t"] - knock["t"]) / 1000)
            probe.leave()
        self.join(probe)
        median, p95 = summary(times)
        self.rows.append((f"Join, connect to snapshot received, {where} (ms)", f"{median:.1f}",
                          f"{p95:.1f}", "<= 1000", p95 <= 1000))

    # 1 and 2: a click to its change at the guest
    def clicks(self, probe, where, goal, count):
        start, stop = self.c(MAIN, "start"), self.c(MAIN, "stop")
        latencies = []
        last = 0.0
        for _ in range(count):
            control = start if probe.enabled(MAIN, start) else stop
            time.sleep(max(0.0, last + CLICK_SPACING - time.monotonic()))
            last = time.monotonic()
            latencies.append(input_latency(probe, f"click {MAIN} {control}", MAIN, control))
        median, p95 = summary(latencies)
        self.rows.append((f"Click (Start/Stop) to its change at the guest, {where} (ms), "
                          f"n={count}", f"{median:.2f}", f"{p95:.2f}", f"p95 <= {goal}",
                          p95 <= goal))

    def start_game(self, probe):
        """A game afresh: X to play on an empty board."""
        start, stop, status = (self.c(MAIN, r) for r in ("start", "stop", "status"))
        if not probe.enabled(MAIN, start):
            time.sleep(CLICK_SPACING)
            input_latency(probe, f"click {MAIN} {stop}", MAIN, stop)
        time.sleep(CLICK_SPACING)
        input_latency(probe, f"click {MAIN} {start}", MAIN, start)
        squares = [self.c(MAIN, f"square{n}") for n in range(1, 10)]
        probe.until(lambda p: p.caption(MAIN, status) == "X's Turn" and
                    not any(p.caption(MAIN, s) for s in squares), "a fresh game")

    def play_round(self, probe, latencies=None):
        """X takes the top row (keys 1, 4, 2, 5, 3) and the round resets: the win's banner and
        score slide on the way."""
        status = self.c(MAIN, "status")
        for n in (1, 4, 2, 5, 3):
            square = self.c(MAIN, f"square{n}")
            time.sleep(CLICK_SPACING)
            latency = input_latency(probe, f"key {MAIN} {ord(str(n))}", MAIN, square)
            if latencies is not None:
                latencies.append(latency)
        probe.until(lambda p: p.caption(MAIN, status) == "X wins", "X to win")
        probe.until(lambda p: p.caption(MAIN, status) == "X's Turn" and
                    not p.caption(MAIN, self.c(MAIN, "square5")), "the board to reset")

    def rounds(self, probe, count, latencies=None):
        for _ in range(count):
            self.play_round(probe, latencies)

    def squares(self, probe):
        latencies = []
        self.rounds(probe, self.args.rounds, latencies)
        median, p95 = summary(latencies)
        self.rows.append((f"Key 1-9 to its mark at the guest, direct (ms), n={len(latencies)}",
                          f"{median:.2f}", f"{p95:.2f}", "p95 <= 5", p95 <= 5))

    # 3. the Sniper cut-scene
    def sniper(self, probe):
        money, sniper, buy = (self.c(SHOP, r) for r in ("moneyX", "sniper", "buy"))
        status = self.c(MAIN, "status")
        best_wire = best_payload = 0
        for _ in range(self.args.snipers):
            probe.until(lambda p: p.caption(MAIN, status) == "X's Turn", "X's turn")
            before = float(probe.caption(SHOP, money) or 0)
            if before < 300:
                # The shop's bonus key: a key "1" on one of its options.
                probe.tell(f"keypress {SHOP} {sniper} {ord('1')}")
                probe.until(lambda p: float(p.caption(SHOP, money) or 0) >= before + 1000,
                            "the bonus money")
            since = probe.mark()
            probe.tell(f"click {SHOP} {buy}")
            first, _ = probe.wait(lambda e: e["ev"] == "msg" and touches(e, SNIPER, None,
                                                                         (OP_SHOWN,)),
                                  since, "the cut-scene")
            last, _ = probe.wait(lambda e: e["ev"] == "msg" and
                                 touches(e, SNIPER, None, (OP_UNLOADED, OP_GONE)),
                                 first, "the cut-scene to end", timeout=30)
            with probe.cond:
                messages = [e for e in probe.events[since:last + 1] if e["ev"] == "msg"]
            wire, payload = busiest_second(messages)
            best_wire, best_payload = max(best_wire, wire), max(best_payload, payload)
        self.rows.append(("Ethernet frames, busiest second of the Sniper cut-scene, loopback, as "
                          "the kernel counts segments (KB/s)", f"{best_wire / 1024:.2f}", "-",
                          "<= 16", best_wire <= 16 * 1024))
        self.notes.append(f"Sniper: busiest second carried {best_payload} bytes of messages, "
                          f"{best_wire} bytes of frames (headers, TLS and acknowledgements "
                          "included), both ways.")

    # 5. the host's CPU with a guest seated and without
    def cpu(self):
        probe = self.probe(self.port)
        try:
            self.join(probe)
            figures = {"seated": [], "alone": []}
            for _ in range(self.args.cpu_runs):
                for seated in (False, True):
                    self.start_game(probe)
                    if not seated:
                        probe.leave()
                    score = probe.caption(MAIN, self.c(MAIN, "scoreX"))
                    figures["seated" if seated else "alone"].append(self.cpu_run())
                    if not seated:
                        self.join(probe)
                    probe.until(lambda p: p.caption(MAIN, self.c(MAIN, "status")) ==
                                "X's Turn", "X's turn")
                    played = int(probe.caption(MAIN, self.c(MAIN, "scoreX"))) - int(score)
                    if played != self.args.cpu_seconds // 4:
                        self.notes.append(f"CPU run {'seated' if seated else 'alone'}: X won "
                                          f"{played} rounds, not {self.args.cpu_seconds // 4}")
            probe.leave()
        finally:
            probe.stop()
        alone = statistics.median(figures["alone"])
        seated = statistics.median(figures["seated"])
        self.rows.append((f"Host CPU over {self.args.cpu_seconds} s of a game, no guest (% of a "
                          "core)", f"{alone:.2f}", "-", "-", None))
        self.rows.append((f"Host CPU over {self.args.cpu_seconds} s of a game, guest seated (% "
                          "of a core)", f"{seated:.2f}", "-", "-", None))
        self.rows.append(("Host CPU, seated minus no guest (% of a core)",
                          f"{seated - alone:+.2f}", "-", "<= +1", seated - alone <= 1))
        self.notes.append("CPU runs (%): no guest " +
                          ", ".join(f"{v:.2f}" for v in figures["alone"]) + "; seated " +
                          ", ".join(f"{v:.2f}" for v in figures["seated"]))

    def cpu_run(self):
        """% of one core the host used over a game played at its own mouse: X wins a round
        every 4 s, at the same times whether or not a guest watches."""
        env = self.session.env()
        window = subprocess.run(["xdotool", "search", "--name", f"^{MAIN_TITLE_START}"],
                                env=env, capture_output=True, text=True).stdout.split()[0]
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env,
                                  capture_output=True, text=True).stdout
        place = dict(line.split("=") for line in geometry.split())
        x0, y0 = int(place["X"]), int(place["Y"])
        centres = {n: self.controls.centre[(MAIN, self.c(MAIN, f"square{n}"))]
                   for n in range(1, 10)}
        hz = os.sysconf("SC_CLK_TCK")
        start_ticks, start = cpu_ticks(self.host.pid), time.monotonic()
        for round_start in range(0, self.args.cpu_seconds, 4):
            for i, n in enumerate((1, 4, 2, 5, 3)):
                time.sleep(max(0.0, start + round_start + 0.3 * i - time.monotonic()))
                x, y = centres[n]
                subprocess.run(["xdotool", "mousemove", str(x0 + x), str(y0 + y), "click", "1"],
                               env=env, check=True)
        time.sleep(max(0.0, start + self.args.cpu_seconds - time.monotonic()))
        ticks, elapsed = cpu_ticks(self.host.pid) - start_ticks, time.monotonic() - start
        return ticks / hz / elapsed * 100

    def table(self):
        lines = ["| measure | median | p95 | goal | met |", "| --- | ---: | ---: | --- | --- |"]
        for what, median, p95, goal, met in self.rows:
            verdict = "-" if met is None else ("yes" if met else "**no**")
            lines.append(f"| {what} | {median} | {p95} | {goal} | {verdict} |")
        return "\n".join(lines + [""] + [f"- {note}" for note in self.notes])


def busiest_second(messages):
    """The most bytes on the wire, and of messages, in any one second of these messages."""
    best_wire = best_payload = 0
    for i, first in enumerate(messages[1:], 1):
        end = first["t"] + 1_000_000
        inside = [m for m in messages[i:] if m["t"] <= end]
        wire = inside[-1]["wire"] - messages[i - 1]["wire"]
        best_wire = max(best_wire, wire)
        best_payload = max(best_payload, sum(m["size"] for m in inside))
    return best_wire, best_payload


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("probe")
    parser.add_argument("--clicks", type=int, default=240)
    parser.add_argument("--relay-clicks", type=int, default=200)
    parser.add_argument("--joins", type=int, default=10)
    parser.add_argument("--relay-joins", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--snipers", type=int, default=2)
    parser.add_argument("--cpu-runs", type=int, default=2)
    parser.add_argument("--cpu-seconds", type=int, default=20)
    parser.add_argument("--dump", help="a folder for every event each probe heard")
    args = parser.parse_args()
    global DUMP
    DUMP = args.dump
    if not available():
        sys.exit("Xvfb, dbus-daemon, at-spi2-core, xdotool or python3-pyatspi is missing")
    bench = Bench(args)
    try:
        bench.run()
    finally:
        shutil.rmtree(bench.work, ignore_errors=True)
    print(bench.table())


if __name__ == "__main__":
    main()
