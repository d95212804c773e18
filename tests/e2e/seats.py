# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Two computers on one machine for the tests of the second seat: the host's and the guest's,
each a network namespace of its own, joined by a virtual cable (a veth pair) and by nothing else.
Each gets, on request, its own X server, session bus and accessibility bus (xsession.XSession or
a11y.A11ySession, as they are) and its own system bus with an avahi-daemon, so that mDNS finds
across the cable what it would find across a room.

    with NetworkPair(avahi=True) as pair:
        host_x = pair.session(pair.host)
        guest_x = pair.session(pair.guest)
        host = pair.start_game(pair.host, host_x, bin_dir, ["--host"])
        guest = pair.start_game(pair.guest, guest_x, bin_dir, ["--join", pair.ipv4(pair.host)])
        pair.cut()      # pulls the cable
        pair.restore()  # plugs it back in

Everything the pair started ends when it does, whatever happened: an error, a failed test,
Ctrl-C, or SIGTERM turned into KeyboardInterrupt (as player.main does). Network namespaces need
root; unavailable() says why they cannot be had. pyatspi reads one accessibility bus a process
(see a11y.py), so a test reads one seat's game in this process and the other through a process of
its own, started in the seat's namespace with run_in().
"""
import contextlib
import ctypes
import glob
import itertools
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from a11y import A11ySession, end_process
from player import ALL_ON, ReadableGame
from xsession import die_with_parent, read_line

IP = shutil.which("ip") or "/usr/sbin/ip"
# Each end of the cable has this name inside its namespace.
CABLE = "veth0"
HOST, GUEST = "host", "guest"
ADDRESSES = {HOST: ("10.77.0.1", "fd77::1"), GUEST: ("10.77.0.2", "fd77::2")}
PREFIX_LENGTHS = (24, 64)
SERVICE_TYPE = "_quarntactoe._tcp"
START_TIMEOUT = 30.0
# The X displays of the computers' servers (see reserve_display).
DISPLAYS = range(600, 1000)
# Namespaces are named after the process that made them, so that leftovers of a killed run can
# be told from those of a run still going.
NAME_PATTERN = re.compile(r"^qtt-seat-(\d+)-\d+-(host|guest)$")

CLONE_NEWNET = 0x40000000
_libc = ctypes.CDLL(None, use_errno=True)

# A system bus for one computer: anyone may own and call anything.
SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""

# mDNS over the cable only. The host name is set: both computers share the machine's own.
AVAHI_CONFIG = """[server]
host-name={name}
use-ipv4=yes
use-ipv6=yes
allow-interfaces={cable}
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
"""

# Avahi keeps its pid file and socket in /run/avahi-daemon, which two daemons cannot share, and
# wants that folder to belong to its user: the daemon gets a /run of its own (the mounts stay in
# the private mount namespace ip netns exec makes), in which "avahi" is whoever runs it.
START_AVAHI = r"""set -e
PATH=/usr/sbin:/sbin:$PATH
mount --bind "$1/run" /run
mount --bind "$1/passwd" /etc/passwd
mount --bind "$1/group" /etc/group
exec avahi-daemon --file="$1/avahi-daemon.conf" --no-drop-root --no-chroot --no-rlimits \
    --no-proc-title
"""


def unavailable():
    """Why this machine cannot make the two computers, or None."""
    if os.geteuid() != 0:
        return "network namespaces need root"
    if not os.access(IP, os.X_OK):
        return "ip (iproute2) is not installed"
    probe = subprocess.run([IP, "netns", "list"], capture_output=True, text=True)
    if probe.returncode != 0:
        return f"ip netns does not work here: {probe.stderr.strip()}"
    return None


def avahi_unavailable():
    """Why the computers cannot have avahi-daemons of their own, or None."""
    for tool in ("dbus-daemon", "dbus-send", "avahi-daemon", "avahi-browse",
                 "avahi-publish-service"):
        if not shutil.which(tool, path=os.environ.get("PATH", "") + ":/usr/sbin:/sbin"):
            return f"{tool} is not installed"
    return None


def wait_for(predicate, timeout=START_TIMEOUT, poll=0.05):
    """Polls until predicate() gives something true, and returns it; the last value when the
    time runs out."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(poll)
    return predicate()


class Lines:
    """The lines a program writes on a pipe, read as they come."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.pending = b""

    def next(self, timeout):
        """The next whole line, or None once the time runs out or the pipe closes."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return None
            chunk = os.read(self.fd, 4096)
            if not chunk:
                return None
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode(errors="replace")

    def find(self, wanted, timeout=START_TIMEOUT):
        """The first line from now on that wanted(line) accepts, or None."""
        deadline = time.monotonic() + timeout
        while (line := self.next(deadline - time.monotonic())) is not None:
            if wanted(line):
                return line
        return None


def _setns(fd):
    if _libc.setns(fd, CLONE_NEWNET) != 0:
        error = ctypes.get_errno()
        raise OSError(error, os.strerror(error))


@contextlib.contextmanager
def inside(ns):
    """This thread in the network namespace `ns` for a while: the processes it starts meanwhile
    start there, as under ip netns exec, and so do their children. That is how the sessions of
    xsession.py and a11y.py, which take no command prefix, start their servers in a namespace."""
    own = os.open("/proc/thread-self/ns/net", os.O_RDONLY)
    try:
        target = os.open(f"/run/netns/{ns}", os.O_RDONLY)
        try:
            _setns(target)
            try:
                yield
            finally:
                _setns(own)
        finally:
            os.close(target)
    finally:
        os.close(own)


def namespace_of(pid):
    """The network namespace a process is in, as the kernel names it ("net:[4026532...]")."""
    return os.readlink(f"/proc/{pid}/ns/net")


def _ip(*args):
    result = subprocess.run([IP, *args], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        raise RuntimeError(f"ip {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout


def display_lock(number):
    return f"/tmp/.X{number}-lock"


def reserve_display():
    """A display number for an X server in a network namespace, held until its lock file goes.

    An Xvfb that picks its own number (-displayfd) takes the first one whose abstract socket it
    can bind, and without writing a lock file: in another namespace it would take the number of
    a server it cannot see, and replace that server's socket in /tmp/.X11-unix, which all share.
    So a server in a namespace gets a number of its own, far above the ones those pick (they
    start from 0), that no server has a socket or a lock file for, with a lock file of ours,
    which X servers given a number respect."""
    for number in DISPLAYS:
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        try:
            fd = os.open(display_lock(number), os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        with os.fdopen(fd, "w") as lock:
            lock.write(f"{os.getpid():10d}\n")
        return number
    raise RuntimeError(f"no free X display from {DISPLAYS.start} to {DISPLAYS.stop - 1}")


def _alive(pid):
    return os.path.exists(f"/proc/{pid}")


def _remove_leftovers():
    """Deletes the namespaces, display locks and folders of earlier runs that were killed before
    they could."""
    for line in subprocess.run([IP, "netns", "list"], capture_output=True, text=True).stdout \
            .splitlines():
        name = line.split()[0] if line.split() else ""
        match = NAME_PATTERN.match(name)
        if match and not _alive(match.group(1)):
            subprocess.run([IP, "netns", "delete", name], capture_output=True)
    for folder in glob.glob(os.path.join(tempfile.gettempdir(), "qtt-seats-*-*")):
        owner = os.path.basename(folder).split("-")[2]
        if owner.isdigit() and not _alive(owner):
            shutil.rmtree(folder, ignore_errors=True)
    for number in DISPLAYS:
        try:
            with open(display_lock(number)) as lock:
                owner = lock.read().strip()
        except OSError:
            continue
        # As an X server does with a lock whose owner is gone.
        if owner.isdigit() and not _alive(owner):
            with contextlib.suppress(OSError):
                os.unlink(display_lock(number))


class SeatGame(ReadableGame):
    """The real game on one of the computers, with the arguments of its seat (--host, or --join
    ADDRESS[:PORT]) and the computer's system bus."""

    def __init__(self, session, bin_dir, ns, args=(), env=None, settings=None):
        super().__init__(session, bin_dir, settings=settings)
        self.ns = ns
        self.args = list(args)
        self.extra_env = dict(env or {})

    def __enter__(self):
        self.log_path = os.path.join(self.folder, "stderr.txt")
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                [IP, "netns", "exec", self.ns, os.path.join(self.folder, "tictac"), *self.args],
                env=self.session.env(**self.extra_env), stdout=subprocess.DEVNULL, stderr=log,
                preexec_fn=die_with_parent)
        return self


class NetworkPair:
    """The host's and the guest's computers: two network namespaces, each with loopback and one
    end of the cable (CABLE), the host at 10.77.0.1/24 and fd77::1/64, the guest at 10.77.0.2/24
    and fd77::2/64, and no route anywhere else. With avahi=True each also has a system bus and an
    avahi-daemon on it, for the cable only. A context manager: on exit everything it started
    ends, in the reverse order, and the namespaces go."""

    _made = itertools.count()

    def __init__(self, avahi=False):
        tag = f"qtt-seat-{os.getpid()}-{next(self._made)}"
        self.host = f"{tag}-{HOST}"
        self.guest = f"{tag}-{GUEST}"
        self.roles = {self.host: HOST, self.guest: GUEST}
        self.avahi = avahi
        self.folder = None
        self._system_buses = {}
        self._stack = contextlib.ExitStack()

    def __enter__(self):
        _remove_leftovers()
        try:
            self.folder = tempfile.mkdtemp(prefix=f"qtt-seats-{os.getpid()}-")
            self._stack.callback(shutil.rmtree, self.folder, ignore_errors=True)
            self._build()
            if self.avahi:
                for ns in (self.host, self.guest):
                    self._start_system_bus(ns)
                    self._start_avahi(ns)
        except BaseException:
            self._stack.close()
            raise
        return self

    def __exit__(self, *exc):
        self._stack.close()

    # --- the network ---

    def _build(self):
        for ns in (self.host, self.guest):
            _ip("netns", "add", ns)
            self._stack.callback(subprocess.run, [IP, "netns", "delete", ns], capture_output=True)
        _ip("link", "add", CABLE, "netns", self.host, "type", "veth", "peer", "name", CABLE,
            "netns", self.guest)
        for ns in (self.host, self.guest):
            self._plug_in(ns)

    def _plug_in(self, ns):
        """Gives a computer's end of the cable its addresses, and brings it up."""
        # IPv6 addresses would go with the link when the cable is cut, and not come back.
        kept = self.run(ns, ["sh", "-c",
                             "echo 1 > /proc/sys/net/ipv6/conf/all/keep_addr_on_down"])
        if kept.returncode != 0:
            raise RuntimeError(f"cannot keep addresses over a cut: {kept.stderr.strip()}")
        _ip("-n", ns, "link", "set", "lo", "up")
        for address, length in zip(self.addresses(ns), PREFIX_LENGTHS):
            # Addresses no one else on the cable can have: no duplicate detection to wait for.
            _ip("-n", ns, "address", "add", f"{address}/{length}", "dev", CABLE,
                *(["nodad"] if ":" in address else []))
        _ip("-n", ns, "link", "set", CABLE, "up")

    def addresses(self, ns):
        """(IPv4, IPv6) of a computer on the cable."""
        return ADDRESSES[self.roles[ns]]

    def ipv4(self, ns):
        return self.addresses(ns)[0]

    def ipv6(self, ns):
        return self.addresses(ns)[1]

    def cut(self):
        """Pulls the cable out at both ends: each computer loses its route to the other, and what
        it sends fails at once (the network is unreachable) until restore()."""
        for ns in (self.host, self.guest):
            _ip("-n", ns, "link", "set", CABLE, "down")

    def restore(self):
        """Plugs the cable back in, with the addresses and routes it had."""
        for ns in (self.host, self.guest):
            _ip("-n", ns, "link", "set", CABLE, "up")

    def delay(self, milliseconds):
        """Delays every packet on the cable by `milliseconds` each way (0: no more delay), with
        netem. On a kernel without netem the calling test is skipped, saying so."""
        for ns in (self.host, self.guest):
            if milliseconds:
                args = ["qdisc", "replace", "dev", CABLE, "root", "netem", "delay",
                        f"{milliseconds}ms"]
            else:
                args = ["qdisc", "delete", "dev", CABLE, "root"]
            result = subprocess.run(["tc", "-n", ns, *args], capture_output=True, text=True)
            if result.returncode != 0 and milliseconds:
                raise unittest.SkipTest(f"cannot delay packets here (tc netem: "
                                        f"{result.stderr.strip() or 'tc is missing'})")

    # --- programs on the computers ---

    def run_in(self, ns, argv, env=None, **popen_args):
        """Starts a program on a computer (ip netns exec); it ends with the pair."""
        process = subprocess.Popen([IP, "netns", "exec", ns, *argv], env=env,
                                   preexec_fn=die_with_parent, **popen_args)
        self._stack.callback(end_process, process)
        return process

    def run(self, ns, argv, env=None, timeout=30):
        """Runs a program on a computer to its end: its exit status and output."""
        return subprocess.run([IP, "netns", "exec", ns, *argv], env=env, capture_output=True,
                              text=True, timeout=timeout)

    def session(self, ns, kind=A11ySession, **args):
        """A session (an xsession.XSession or an a11y.A11ySession) whose servers run on a
        computer, on a display number reserved for it (reserve_display); it ends with the
        pair."""
        display = reserve_display()
        self._stack.callback(os.unlink, display_lock(display))
        session = kind(display=display, **args)
        with inside(ns):
            session.__enter__()
        self._stack.push(session.__exit__)
        return session

    def start_game(self, ns, session, bin_dir, args=(), settings=ALL_ON):
        """The real game on a computer, in one of its sessions, with the seat's arguments (and
        the computer's system bus, where it has one); it ends with the pair. Read it with a
        player.Player, in this process for the one session it reads (use_in_this_process)."""
        game = SeatGame(session, bin_dir, ns, args, env=self.system_bus(ns), settings=settings)
        game.__enter__()
        self._stack.push(game.__exit__)
        return game

    # --- each computer's system bus and avahi-daemon ---

    def system_bus(self, ns):
        """What a program needs in its environment to use the computer's system bus: nothing
        where it has none."""
        address = self._system_buses.get(ns)
        return {"DBUS_SYSTEM_BUS_ADDRESS": address} if address else {}

    def env(self, ns, base=None, **extra):
        """An environment for a program on a computer: `base` (this process's by default) with
        the computer's system bus."""
        env = dict(os.environ if base is None else base)
        env.update(self.system_bus(ns))
        env.update(extra)
        return env

    def _folder(self, ns):
        folder = os.path.join(self.folder, self.roles[ns])
        os.makedirs(os.path.join(folder, "run"), exist_ok=True)
        return folder

    def _start_system_bus(self, ns):
        folder = self._folder(ns)
        config = os.path.join(folder, "system-bus.conf")
        with open(config, "w") as f:
            f.write(SYSTEM_BUS_CONFIG.format(socket=os.path.join(folder, "system_bus_socket")))
        read_fd, write_fd = os.pipe()
        try:
            with open(os.path.join(folder, "system-bus.log"), "w") as log:
                self.run_in(ns, ["dbus-daemon", f"--config-file={config}", "--nofork",
                                 "--nopidfile", f"--print-address={write_fd}"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=log)
        finally:
            os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            address = read_line(pipe, timeout=START_TIMEOUT).strip()
        if not address:
            raise RuntimeError(f"the {self.roles[ns]}'s system bus did not start")
        self._system_buses[ns] = address

    def _start_avahi(self, ns):
        folder = self._folder(ns)
        role = self.roles[ns]
        with open(os.path.join(folder, "avahi-daemon.conf"), "w") as f:
            f.write(AVAHI_CONFIG.format(name=f"{role}-seat", cable=CABLE))
        with open(os.path.join(folder, "passwd"), "w") as f:
            f.write(f"root:x:0:0:root:/root:/bin/sh\navahi:x:{os.getuid()}:{os.getgid()}::/:"
                    "/bin/false\n")
        with open(os.path.join(folder, "group"), "w") as f:
            f.write(f"root:x:0:\navahi:x:{os.getgid()}:\n")
        log_path = os.path.join(folder, "avahi-daemon.log")
        with open(log_path, "w") as log:
            daemon = self.run_in(ns, ["sh", "-c", START_AVAHI, "sh", folder], env=self.env(ns),
                                 stdout=log, stderr=subprocess.STDOUT)

        def owned():
            if daemon.poll() is not None:
                return "ended"
            reply = subprocess.run(
                ["dbus-send", "--system", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.freedesktop.Avahi"],
                env=self.env(ns), capture_output=True, text=True, timeout=30)
            return "owned" if "true" in reply.stdout else None
        # The daemon takes its name on the bus once it runs.
        if wait_for(owned) != "owned":
            with open(log_path) as f:
                raise RuntimeError(f"the {role}'s avahi-daemon did not start: {f.read()[-2000:]}")


def interfaces(ns):
    """The names of a computer's network interfaces."""
    return [entry["ifname"] for entry in json.loads(_ip("-n", ns, "-j", "link", "show"))]


def routes(ns, family):
    """The destinations a computer has routes to (family 4 or 6)."""
    return sorted(entry["dst"] for entry in
                  json.loads(_ip("-n", ns, "-j", f"-{family}", "route", "show")))


def machine_addresses():
    """The routable addresses of this machine's own interfaces (link-local ones reach only their
    own link, which no computer of the pair is on)."""
    return [info["local"] for link in json.loads(_ip("-j", "address", "show"))
            for info in link.get("addr_info", []) if info.get("scope") == "global"]


def reaches(ns, address):
    """Whether a computer has a route to an address."""
    return subprocess.run([IP, "-n", ns, "route", "get", address], capture_output=True) \
        .returncode == 0


def interrupt_on_sigterm():
    """A runner that gives up on us sends SIGTERM: unwind, so every pair is taken down."""
    def interrupt(*_):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, interrupt)


def main():
    """Runs a test module's cases; exits with 77 (skipped) where the computers cannot be made."""
    why = unavailable()
    if why:
        print(f"skipped: {why}")
        sys.exit(77)
    interrupt_on_sigterm()
    try:
        program = unittest.main(module="__main__", exit=False, verbosity=2, warnings="ignore")
    except KeyboardInterrupt:
        sys.exit("interrupted; every process ended and every namespace deleted")
    sys.exit(0 if program.result.wasSuccessful() else 1)
