# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The host's door end to end, with real seats on two computers (seats.py): one guest in the
seat at a time, the seated guest coming back by itself after its cable is cut, and a guest whose
program sends what the game's own guest never would."""
import json
import os
import subprocess
import time

from test_seats import (BIN_DIR, GAME_PORT, HOST_TITLE, JOIN_TITLE, LEFT, LOST,  # noqa: E402
                        SILENCE_TIMEOUT, SeatsTestCase, joined_from)
import seats  # noqa: E402
from layout import MAIN_TITLE, SQUARES  # noqa: E402

# A cut, the silence that ends the link (15 s), the return and a few moves.
E2E_TIMEOUT = 180

TAKEN = "Another guest is already playing this game."
# A locally administered hardware address that no card on the cable has.
NOBODYS_MAC = "02:00:00:00:00:01"


def turned_away(address):
    return f"Joined from {address}. Another guest was turned away"


class OneGuestInTheSeat(SeatsTestCase):
    """A second guest with the code is refused while the first plays, and the first, its cable
    cut and plugged back in, comes back to its seat by itself."""

    def test_a_second_guest_is_refused_and_the_first_comes_back_after_a_cut(self):
        pair = self.computers()
        host = self.host(pair)
        code = self.code(host)
        first = self.joined(pair, host)
        here = pair.ipv4(pair.guest)
        host.click(MAIN_TITLE, "start")
        host.play(5)
        first.wait_text(MAIN_TITLE, SQUARES[4], "X")

        second = self.guest(pair)
        self.knock(second, code)
        second.wait_live_line(JOIN_TITLE, TAKEN)
        host.wait_live_line(HOST_TITLE, turned_away(here))
        # The first guest plays on in its seat, and the second is where it was.
        first.play(1)
        host.wait_text(MAIN_TITLE, SQUARES[0], "O")
        self.assertIn("focused", second.named(JOIN_TITLE, "Join code")["states"])
        self.assertNotIn(MAIN_TITLE, second.session.windows())

        pair.cut()
        first.wait_window(JOIN_TITLE, timeout=SILENCE_TIMEOUT)
        first.wait_live_line(JOIN_TITLE, LOST)
        host.wait_live_line(HOST_TITLE, LEFT, timeout=SILENCE_TIMEOUT)
        host.play(9)
        pair.restore()
        host.wait_live_line(HOST_TITLE, joined_from(here), timeout=15)
        first.wait("the join window gone", lambda: JOIN_TITLE not in first.session.windows())
        self.assertEqual(self.code(host), code)
        self.assertBothRead((host, first), "O's Turn", ["O", "", "", "", "X", "", "", "", "X"])
        first.play(3)
        host.wait_text(MAIN_TITLE, SQUARES[2], "O")


class SilentOutage(SeatsTestCase):
    """Every packet lost for 5 s while the cable stays in: TCP retransmits, each time after twice
    the last wait, so the host's next heartbeat comes through about 6.2 s after it was sent, 8.2 s
    after the one before; the seats ride that out without a drop."""

    OUTAGE = 5

    def lose_everything(self, pair, lost):
        """Sends each computer's frames for the other to a hardware address nobody has, or back
        to the right one: the other end's card drops them as not its own, without a word to
        either side, while the cable and its addresses stay up."""
        for ns, other in ((pair.host, pair.guest), (pair.guest, pair.host)):
            if lost:
                seats._ip("-n", ns, "neigh", "replace", pair.ipv4(other), "lladdr",
                          NOBODYS_MAC, "dev", seats.CABLE, "nud", "permanent")
            else:
                seats._ip("-n", ns, "neigh", "del", pair.ipv4(other), "dev", seats.CABLE)

    def test_five_seconds_of_lost_packets_are_no_drop(self):
        pair = self.computers()
        host = self.host(pair)
        guest = self.joined(pair, host)
        host.click(MAIN_TITLE, "start")
        host.play(5)
        guest.wait_text(MAIN_TITLE, SQUARES[4], "X")
        self.lose_everything(pair, True)
        started = time.monotonic()
        time.sleep(self.OUTAGE)
        self.lose_everything(pair, False)
        # Past the retransmissions and the silence that once broke the link at about 8 s (and
        # joined again 2 s later): the join window never shows meanwhile.
        while time.monotonic() < started + 2 * self.OUTAGE + 2:
            self.assertNotIn(JOIN_TITLE, guest.session.windows(), "the link dropped")
            time.sleep(0.1)
        self.assertEqual(host.live_line(HOST_TITLE), joined_from(pair.ipv4(pair.guest)))
        guest.play(1)
        host.wait_text(MAIN_TITLE, SQUARES[0], "O")
        self.assertNotIn(JOIN_TITLE, guest.session.windows())


class Probe:
    """The bench's probe guest on the guest's computer: it joins with the code and sends the
    host the inputs it is told, whatever they are."""

    def __init__(self, pair, code):
        self.process = pair.run_in(
            pair.guest, [os.path.join(BIN_DIR, "seat_probe"), pair.ipv4(pair.host),
                         str(GAME_PORT), code],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = seats.Lines(self.process.stdout)

    def tell(self, command):
        self.process.stdin.write(f"{command}\n".encode())
        self.process.stdin.flush()

    def heard(self, event, timeout=15):
        """The probe's next report of this kind, as a dict, or None."""
        line = self.lines.find(lambda line: json.loads(line).get("ev") == event, timeout)
        return json.loads(line) if line else None


def place_of(window, control):
    """A control's number in its window, as the seats count them: its place in the layout."""
    with open(os.path.join(BIN_DIR, "controls.json"), encoding="utf-8") as file:
        controls = json.load(file)[window]["controls"]
    return [c["name"] for c in controls].index(control)


class GuestThatClicksExit(SeatsTestCase):
    """The game's own guest turns its Exit into leaving; a guest that sends the host the click
    on Exit instead leaves just the same, and the host's game goes on."""

    def test_the_click_is_the_guest_leaving_and_the_host_plays_on(self):
        pair = self.computers()
        host = self.host(pair)
        probe = Probe(pair, self.code(host))
        probe.tell("join")
        self.assertIsNotNone(probe.heard("joined"), "the probe never joined")
        host.wait_live_line(HOST_TITLE, joined_from(pair.ipv4(pair.guest)))
        # Form1 is the seats' window 0.
        probe.tell(f"click 0 {place_of('Form1', 'Command3')}")
        host.wait_live_line(HOST_TITLE, LEFT)
        self.assertIsNotNone(probe.heard("closed"), "the host kept the link")
        self.assertIsNone(host.game.process.poll(), "the host's game ended")
        host.click(MAIN_TITLE, "start")
        host.play(5)
        host.wait_text(MAIN_TITLE, "status", "O's Turn")


if __name__ == "__main__":
    seats.main()
