# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finding a game end to end: the guest's list of the games announced on the network, with a
stranger's hostile announcements among them, and the host's list of the addresses to join at on a
computer with containers' bridges, many addresses and a way out (seats.py's two computers)."""
import os
import re
import subprocess

import test_seats  # first: it takes the game's folder from the command line
import seats
from seats import SERVICE_TYPE, NetworkPair
from test_seats import HOST_TITLE, JOIN_TITLE, SeatsTestCase, joined_from

BIN_DIR = test_seats.BIN_DIR
# Where the pictures of the windows go, to be looked at; none when unset.
PICTURES = os.environ.get("QTT_FINDING_PICTURES")


def announced_version():
    """The version a game of this build announces: the mirror's format, as the seats' wire
    declares it (a test that assumed a number went stale when the format moved on)."""
    wire = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "seat",
                        "Wire.h")
    with open(wire) as header:
        match = re.search(r"kMirrorFormatVersion = (\d+);", header.read())
    if not match:
        raise RuntimeError(f"{wire} declares no kMirrorFormatVersion")
    return int(match.group(1))


PROTOCOL_VERSION = announced_version()
# Marks no name may show: control characters and those that turn the direction of text.
HIDDEN = {chr(c) for c in [*range(0x20), *range(0x7F, 0xA0), 0x061C, 0x200E, 0x200F, 0x2028,
                           0x2029, *range(0x202A, 0x202F), *range(0x2066, 0x206A), 0xFEFF]}
ISOLATES = {"\u2068", "\u2069"}
# The games the join window shows at a time.
GAMES_A_PAGE = 4


def game_name():
    """The name the host announces its game by (the computers share this machine's name)."""
    return f"quarn tac toe on {os.uname().nodename}"


def picture(seat, name):
    """The seat's screen as a PNG to look at, when pictures are asked for."""
    if PICTURES:
        os.makedirs(PICTURES, exist_ok=True)
        seat.session.run("import", "-window", "root", os.path.join(PICTURES, f"{name}.png"))


class FindingTestCase(SeatsTestCase):
    def computers(self, avahi=False):
        if avahi:
            why = seats.avahi_unavailable()
            if why:
                self.skipTest(why)
        pair = NetworkPair(avahi=avahi)
        pair.__enter__()
        self.addCleanup(pair.__exit__, None, None, None)
        return pair

    def seat(self, pair, ns, args, env=None, translations=False):
        test_seats.BIN_DIR = BIN_DIR
        return super().seat(pair, ns, args, env, translations)

    @staticmethod
    def buttons(seat, title, prefix):
        """The push buttons of a window a screen reader reads by names that begin so."""
        return [node for node in seat.nodes(title)
                if node["role"] == "push button" and (node["name"] or "").startswith(prefix)]

    @staticmethod
    def shown(node):
        return bool({"showing", "visible"} & set(node["states"]))


class HostileAnnouncements(FindingTestCase):
    """A stranger on the guest's side of the cable announces games before the host does: under
    the host's own name, under names whose second line or turned text would show an address of
    its choosing, enough names that sort first to fill the list, and a game of another
    version."""

    def announce(self, pair, name, port, version=PROTOCOL_VERSION):
        pair.run_in(pair.guest, ["avahi-publish-service", name, SERVICE_TYPE, str(port),
                                 f"v={version}"],
                    env=pair.env(pair.guest), stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)

    def page(self, guest):
        """The games the join window shows now: (caption, the name a screen reader reads,
        whether it can be chosen)."""
        return [(node["text"], node["name"], "sensitive" in node["states"])
                for node in self.buttons(guest, JOIN_TITLE, "")
                if self.shown(node) and node["name"] not in ("Join", "Cancel", "More games")]

    def found(self, guest, pictures=None):
        """Every game the join window lists, page by page with More games (a picture of each
        page, when named)."""
        seen = []
        page = self.page(guest)
        while page and page[0] not in seen:
            if pictures:
                picture(guest, f"{pictures}-{len(seen) // GAMES_A_PAGE + 1}")
            seen.extend(page)
            if not any(self.shown(node) for node in self.buttons(guest, JOIN_TITLE, "More games")):
                break
            guest.click_named(JOIN_TITLE, "More games")
            before = page
            page = guest.wait("the next page", lambda: (now := self.page(guest)) != before and now)
        return seen

    def test_the_real_game_is_listed_reachable_among_the_strangers(self):
        pair = self.computers(avahi=True)
        stranger = pair.ipv4(pair.guest)
        strangers = [(game_name(), 5001), ("kitchen\n(10.77.0.99:47811)", 5002),
                     ("\u202e1187:99.0.77.01", 5003)]
        strangers += [(f"!{letter} first", 5010 + i) for i, letter in enumerate("abcde")]
        for name, port in strangers:
            self.announce(pair, name, port)
        self.announce(pair, "newer", 5020, version=PROTOCOL_VERSION + 1)
        # The stranger's games are known to the host's computer before the host starts.
        def known():
            browse = pair.run(pair.host, ["avahi-browse", "--terminate", "--parsable",
                                          "--no-db-lookup", SERVICE_TYPE],
                              env=pair.env(pair.host))
            return sum(line.startswith("+;") and ";IPv4;" in line
                       for line in browse.stdout.splitlines()) == len(strangers) + 1
        self.assertTrue(seats.wait_for(known), "the stranger's games never reached the host")
        host = self.host(pair)
        guest = self.seat(pair, pair.guest, ["--join"])
        guest.wait_window(JOIN_TITLE, timeout=15)
        real = f"{game_name()} #2"
        total = len(strangers) + 2
        guest.wait(f"{total} games found", lambda: len(self.found(guest)) == total, timeout=30)
        found = self.found(guest, pictures="join-window-hostile")

        names = [name for _, name, _ in found]
        for caption, name, _ in found:
            self.assertFalse(HIDDEN & set(name), name)
            self.assertFalse(HIDDEN & (set(caption) - ISOLATES), caption)
        # Each from the address the directory resolved: the stranger's at the stranger's.
        self.assertIn(f"Join {real} at {pair.ipv4(pair.host)}", names)
        self.assertIn(f"Join {game_name()} at {stranger}:5001", names)
        self.assertIn(f"Join kitchen (10.77.0.99:47811) at {stranger}:5002", names)
        self.assertIn(f"Join 1187:99.0.77.01 at {stranger}:5003", names)
        # The other version last, marked, and not to be chosen.
        self.assertEqual(found[-1][1], f"newer at {stranger}:5020, another version of the game")
        self.assertFalse(found[-1][2])
        self.assertTrue(all(can for _, _, can in found[:-1]))

        # Chosen from its page, the real game takes the guest in.
        while not [node for node in self.buttons(guest, JOIN_TITLE, f"Join {real} at")
                   if self.shown(node)]:
            guest.click_named(JOIN_TITLE, "More games")
        guest.click_named(JOIN_TITLE, f"Join {real} at {pair.ipv4(pair.host)}")
        guest.wait("the address filled in", lambda: guest.named(JOIN_TITLE, "Address")["text"]
                   == pair.ipv4(pair.host))
        self.knock(guest, self.code(host))
        guest.wait_main_window()
        host.wait_live_line(HOST_TITLE, joined_from(pair.ipv4(pair.guest)))


class AddressesToJoinAt(FindingTestCase):
    """The host's computer has its cable to the guest as its way out, eleven more addresses on
    it and a deprecated one, a libvirt-like bridge and a docker-like one with a virtual cable in each, and link-local
    IPv6 addresses on all of them."""

    EXTRA = [f"10.77.0.{n}" for n in range(11, 22)]

    def furnish(self, pair):
        def ip(*args):
            subprocess.run([seats.IP, "-n", pair.host, *args], check=True, capture_output=True)
        ip("route", "add", "default", "via", pair.ipv4(pair.guest), "dev", seats.CABLE)
        for address in self.EXTRA:
            ip("address", "add", f"{address}/24", "dev", seats.CABLE)
        # An address on its way out, which the host no longer offers.
        ip("address", "add", "fd77::99/64", "dev", seats.CABLE, "nodad", "preferred_lft", "0")
        for bridge, address, port in (("virbr0", "192.168.122.1/24", "vnet0"),
                                      ("docker0", "172.17.0.1/16", "veth5a1")):
            ip("link", "add", bridge, "type", "bridge")
            ip("link", "add", port, "type", "veth", "peer", "name", f"{port}p")
            ip("link", "set", port, "master", bridge)
            ip("address", "add", address, "dev", bridge)
            for link in (bridge, port, f"{port}p"):
                ip("link", "set", link, "up")

    def listed(self, host):
        """The address lines the host's window shows, and the line below them."""
        nodes = [node for node in host.nodes(HOST_TITLE) if node["role"] == "label"]
        port = next((node["text"] for node in nodes if (node["text"] or "").startswith("port ")),
                    None)
        lines = next((node["text"] for node in nodes if pair_address(node["text"])), "")
        return lines.split("\n"), port

    def test_only_addresses_a_guest_can_type_the_way_out_first_every_one_readable(self):
        pair = self.computers()
        self.furnish(pair)
        host = self.host(pair)
        expected = [pair.ipv4(pair.host), *self.EXTRA, pair.ipv6(pair.host)]
        host.wait("the addresses listed", lambda: self.listed(host)[0][0] == expected[0])
        picture(host, "host-window-addresses")
        seen = []
        lines, port = self.listed(host)
        for page in range(5):
            self.assertLessEqual(len(lines), 5, lines)
            seen.extend(lines)
            self.assertEqual(port, f"port {test_seats.GAME_PORT}, {len(seen) - len(lines) + 1}-"
                             f"{len(seen)} of {len(expected)}")
            if len(seen) >= len(expected):
                break
            host.click_named(HOST_TITLE, "More addresses")
            host.wait("the next addresses", lambda: self.listed(host)[0] != lines)
            lines, port = self.listed(host)
        self.assertEqual(seen, expected)
        # And round to the first again.
        host.click_named(HOST_TITLE, "More addresses")
        host.wait("the first addresses again", lambda: self.listed(host)[0][0] == expected[0])


def pair_address(text):
    """Whether a label's text begins with one of the host's addresses on the cable."""
    return bool(text) and text.startswith(("10.77.0.", "fd77::", "172.17.", "192.168.122.",
                                           "fe80::"))


if __name__ == "__main__":
    seats.main()
