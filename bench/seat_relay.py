# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A TCP relay on loopback that holds every byte back a fixed time in each direction, for a
slow line on a kernel that cannot delay packets itself.

    seat_relay.py TARGET_PORT DELAY_MS

It listens on 127.0.0.1 at a free port, prints that port on a line, and passes each connection
it takes on to 127.0.0.1:TARGET_PORT. What it reads is written on DELAY_MS later, in order; each
direction has a thread that reads and one that writes, so reading never waits for the delay.
It ends when its standard input closes.
"""
import collections
import socket
import sys
import threading
import time


class Direction:
    """One way of one connection: read as it comes, written DELAY later."""

    def __init__(self, source, sink, delay):
        self.source, self.sink, self.delay = source, sink, delay
        self.queue = collections.deque()
        self.ready = threading.Condition()
        self.done = False
        threading.Thread(target=self.read, daemon=True).start()
        threading.Thread(target=self.write, daemon=True).start()

    def read(self):
        while True:
            try:
                data = self.source.recv(65536)
            except OSError:
                data = b""
            with self.ready:
                if data:
                    self.queue.append((time.monotonic() + self.delay, data))
                else:
                    self.done = True
                self.ready.notify()
            if not data:
                return

    def write(self):
        while True:
            with self.ready:
                while not self.queue and not self.done:
                    self.ready.wait()
                if not self.queue:
                    break
                due, data = self.queue.popleft()
            left = due - time.monotonic()
            if left > 0:
                time.sleep(left)
            try:
                self.sink.sendall(data)
            except OSError:
                break
        # The other side hears the end once everything before it has gone.
        try:
            self.sink.shutdown(socket.SHUT_WR)
        except OSError:
            pass


def serve(listener, target_port, delay):
    while True:
        guest, _ = listener.accept()
        host = socket.create_connection(("127.0.0.1", target_port))
        for end in (guest, host):
            # Small records go out as they come: the delay is ours, not Nagle's.
            end.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        Direction(guest, host, delay)
        Direction(host, guest, delay)


def main():
    target_port, delay_ms = int(sys.argv[1]), float(sys.argv[2])
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    threading.Thread(target=serve, args=(listener, target_port, delay_ms / 1000),
                     daemon=True).start()
    print(listener.getsockname()[1], flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
