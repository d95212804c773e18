# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The two computers the seat tests stand on (seats.py): they reach each other over IPv4 and IPv6
and nothing else, each has an X server of its own, and mDNS on one finds what the other
announces."""
import os
import subprocess
import sys
import unittest

import seats
from a11y import available as accessibility_available
from player import Player, TimedOut
from seats import SERVICE_TYPE, NetworkPair

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin"
# Nothing else listens inside a fresh namespace: any port is free.
PORT = 8077


def url(address):
    return f"http://[{address}]:{PORT}/" if ":" in address else f"http://{address}:{PORT}/"


def restore_environment(saved):
    os.environ.clear()
    os.environ.update(saved)


def namespace(ns):
    """A namespace as the kernel names it for the processes in it."""
    return f"net:[{os.stat(f'/run/netns/{ns}').st_ino}]"


def fetches(pair, ns, address):
    """Whether a computer gets the page the host serves at an address."""
    return pair.run(ns, ["curl", "--silent", "--output", "/dev/null", "--max-time", "10",
                         url(address)]).returncode == 0


class TwoComputers(unittest.TestCase):
    def test_each_reaches_the_other_over_ipv4_and_ipv6_until_the_cable_is_cut(self):
        with NetworkPair() as pair:
            server = pair.run_in(pair.host, [sys.executable, "-u", "-m", "http.server", "--bind",
                                             "::", str(PORT)],
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            # It says so once it listens, on both families.
            self.assertIsNotNone(seats.Lines(server.stdout).find(
                lambda line: line.startswith("Serving HTTP")))
            for address in pair.addresses(pair.host):
                self.assertTrue(fetches(pair, pair.guest, address), address)

            pair.cut()
            for address in pair.addresses(pair.host):
                self.assertFalse(fetches(pair, pair.guest, address), f"{address} over a cut")

            pair.restore()
            for address in pair.addresses(pair.host):
                self.assertTrue(seats.wait_for(lambda: fetches(pair, pair.guest, address)),
                                f"{address} once restored")

    def test_nothing_else_is_reachable(self):
        with NetworkPair() as pair:
            for ns in (pair.host, pair.guest):
                self.assertEqual(sorted(seats.interfaces(ns)), sorted(["lo", seats.CABLE]))
                self.assertEqual(seats.routes(ns, 4), ["10.77.0.0/24"])
                self.assertEqual(seats.routes(ns, 6), ["fd77::/64", "fe80::/64"])
                for address in seats.machine_addresses():
                    self.assertFalse(seats.reaches(ns, address), f"{ns} reaches {address}")

    def test_a_game_runs_on_one_and_is_read_from_here(self):
        if not accessibility_available():
            self.skipTest("Xvfb, dbus-daemon, at-spi2-core, xdotool or python3-pyatspi is missing")
        with NetworkPair() as pair:
            session = pair.session(pair.guest)
            # The only session this process reads; the sessions of the other tests start from
            # the environment as it was.
            self.addCleanup(restore_environment, dict(os.environ))
            session.use_in_this_process()
            game = pair.start_game(pair.guest, session, BIN_DIR)
            try:
                Player(session, game).wait_main_window()
            except TimedOut as error:
                self.fail(f"{error}; the game said: {game.log()[-2000:]}")
            # Asked once it runs: ip netns exec enters the namespace after it has started.
            self.assertEqual(seats.namespace_of(game.process.pid), namespace(pair.guest))

    def test_each_has_an_x_server_and_buses_of_its_own(self):
        if not accessibility_available():
            self.skipTest("Xvfb, dbus-daemon, at-spi2-core, xdotool or python3-pyatspi is missing")
        with NetworkPair() as pair:
            sessions = {pair.host: pair.session(pair.host), pair.guest: pair.session(pair.guest)}
            self.assertNotEqual(sessions[pair.host].display, sessions[pair.guest].display)
            for ns, session in sessions.items():
                for server in (session.xvfb, session.session_bus, session.bus_launcher):
                    self.assertEqual(seats.namespace_of(server.pid), namespace(ns), server.args)
                pair.run_in(ns, ["xmessage", "-title", ns, ns], env=session.env(),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for ns, session in sessions.items():
                self.assertTrue(session.wait_for(lambda: ns in session.windows()), ns)
            for ns, session in sessions.items():
                self.assertEqual([title for title in session.windows() if title in sessions],
                                 [ns])

    def test_avahi_on_one_finds_a_service_announced_on_the_other(self):
        why = seats.avahi_unavailable()
        if why:
            self.skipTest(why)
        with NetworkPair(avahi=True) as pair:
            pair.run_in(pair.guest, ["avahi-publish-service", "guest seat", SERVICE_TYPE, "4567",
                                     "v=1"],
                        env=pair.env(pair.guest), stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            browser = pair.run_in(pair.host, ["avahi-browse", "--resolve", "--parsable",
                                              "--no-db-lookup", SERVICE_TYPE],
                                  env=pair.env(pair.host), stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL)
            # =;veth0;IPv4;guest\032seat;_quarntactoe._tcp;local;guest-seat.local;10.77.0.2;...
            resolved = seats.Lines(browser.stdout).find(lambda line: line.startswith("=;") and
                                                        line.split(";")[2] == "IPv4")
            self.assertIsNotNone(resolved, "nothing resolved over IPv4")
            self.assertEqual(resolved.split(";"), [
                "=", seats.CABLE, "IPv4", "guest\\032seat", SERVICE_TYPE, "local",
                "guest-seat.local", pair.ipv4(pair.guest), "4567", '"v=1"'])


if __name__ == "__main__":
    seats.main()
