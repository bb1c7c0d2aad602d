#!/usr/bin/env python3
"""Soak test of Strovan's telnet access server.

Many clients connect at once, each binds to a device console from the device
menu and types lines at a steady pace: some pasted whole in one write, some
key by key, some split across writes (with CR and LF apart). Every line is a
token that names its client and its number, an invalid command the console
echoes back. At the end each client's screen must show all of its own tokens
whole and in order, and none of a client at another device (clients at one
device see its output, as people at one console would); then a fresh client
must still get the menu and an echo promptly.

With --hostile, hostile clients run alongside: one pastes a megabyte without
Enter, one floods the device menu, one asks for help again and again and never
reads, one sends random bytes. A prober types a key every fifth of a second and
times its echo; with --max-stall, no echo may take longer. With --pid,
the server's resident memory is sampled and reported.

    scripts/telnet_soak.py --port 2323 [--clients 50] [--lines 200] [--duration 60]
                           [--hostile] [--pid PID] [--max-stall 1.0]

Exit status 0 when everything arrived, 1 otherwise. Standard library only.
"""

import argparse
import random
import re
import socket
import sys
import threading
import time

IAC = 255
TOKEN = re.compile(rb"zq(\d\d)x(\d\d\d)y")
ESCAPE_SEQUENCE = re.compile(rb"\x1b\[[0-9;]*[A-Za-z]")


def without_telnet_commands(data):
    """The text of a telnet stream: IAC commands out, doubled IAC as one byte."""
    out = bytearray()
    i = 0
    while i < len(data):
        c = data[i]
        if c != IAC:
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(data):
            break
        command = data[i + 1]
        if command == IAC:
            out.append(IAC)
            i += 2
        elif 251 <= command <= 254:
            i += 3
        elif command == 250:  # subnegotiation up to IAC SE
            end = data.find(bytes([IAC, 240]), i + 2)
            i = len(data) if end < 0 else end + 2
        else:
            i += 2
    return bytes(out)


def screen_text(data):
    return ESCAPE_SEQUENCE.sub(b"", without_telnet_commands(data))


def token(client, line):
    return b"zq%02dx%03dy" % (client, line)


class Client:
    def __init__(self, number, host, port, device):
        self.number = number
        self.device = device
        self.sock = socket.create_connection((host, port), timeout=60)
        # Connected: reads and writes wait as long as they must, for a busy
        # machine may hold up the server for seconds; the waits for an answer
        # are bounded by --settle instead.
        self.sock.settimeout(None)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.received = bytearray()
        self.lock = threading.Lock()
        self.closed = False
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        try:
            while True:
                chunk = self.sock.recv(65536)
                if not chunk:
                    break
                with self.lock:
                    self.received.extend(chunk)
        except OSError:
            pass
        self.closed = True

    def screen(self):
        with self.lock:
            return screen_text(bytes(self.received))

    def wait_for(self, text, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.screen():
                return True
            if self.closed:
                return text in self.screen()
            time.sleep(0.02)
        return False

    def send(self, data):
        self.sock.sendall(data)

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()


def type_line(client, data, style, rng):
    """One line and its Enter, written in one of three ways."""
    line = data + b"\r\n"
    if style == 0:
        client.send(line)  # pasted
    elif style == 1:
        for i in range(len(line)):
            client.send(line[i:i + 1])  # typed key by key
    else:
        cut = rng.randrange(1, len(data) + 1)
        client.send(line[:cut])
        client.send(line[cut:-1])  # the CR
        client.send(line[-1:])  # the LF alone


def run_client(client, args, start, errors):
    rng = random.Random(client.number)
    try:
        if not client.wait_for(b"\r\n", args.settle):
            errors.append("client %d: no greeting" % client.number)
            return
        client.send(b"%d\r\n" % client.device)
        # Bound once a line typed at the console comes back.
        probe = b"zq%02dsync" % client.number
        client.send(probe + b"\r\n")
        if not client.wait_for(probe, args.settle):
            errors.append("client %d: no echo from device %d" % (client.number, client.device))
            return
        interval = args.duration / max(args.lines, 1)
        for line in range(args.lines):
            due = start + line * interval
            delay = due - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            type_line(client, token(client.number, line), line % 3, rng)
        if not client.wait_for(token(client.number, args.lines - 1), args.settle):
            errors.append("client %d: last line never came back" % client.number)
    except OSError as error:
        errors.append("client %d: %s" % (client.number, error))


def check_screen(client, lines, devices):
    """Problems on one client's screen: lost, out of order, or tokens of
    another device's clients. devices: each client's device by number."""
    problems = []
    screen = client.screen()
    seen = []
    for match in TOKEN.finditer(screen):
        owner, line = int(match.group(1)), int(match.group(2))
        if owner != client.number:
            if devices.get(owner) != client.device:
                problems.append("client %d got client %d's line %d" % (client.number, owner, line))
        elif not seen or seen[-1] != line:
            seen.append(line)
    firsts = []
    for line in seen:
        if line not in firsts:
            firsts.append(line)
    missing = sorted(set(range(lines)) - set(firsts))
    if missing:
        problems.append("client %d: %d lines never came back whole (first: %d)"
                        % (client.number, len(missing), missing[0]))
    if firsts != sorted(firsts):
        problems.append("client %d: lines came back out of order" % client.number)
    return problems


def probe_responsive(host, port, device, timeout):
    started = time.monotonic()
    client = Client(99, host, port, device)
    try:
        if not client.wait_for(b"\r\n", timeout):
            return None
        client.send(b"%d\r\n" % device)
        probe = b"zq99probe"
        client.send(probe + b"\r\n")
        if not client.wait_for(probe, timeout):
            return None
        return time.monotonic() - started
    finally:
        client.close()


def resident_mb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def hostile_paste(host, port, device, stop):
    client = Client(90, host, port, device)
    try:
        client.wait_for(b"\r\n", 10)
        client.send(b"%d\r\n" % device)
        chunk = bytes(b"abcdefghijklmnopqrstuvwxyz"[i % 26] for i in range(65536))
        for _ in range(16):
            if stop.is_set():
                break
            client.send(chunk)
    except OSError:
        pass
    stop.wait()
    client.close()


def hostile_menu_flood(host, port, stop):
    client = Client(91, host, port, 1)
    try:
        client.wait_for(b"\r\n", 10)
        while not stop.is_set():
            client.send(b"7" * 4096)
            time.sleep(0.05)
    except OSError:
        pass
    client.close()


def hostile_non_reader(host, port, device, stop):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    try:
        sock.connect((host, port))
        sock.settimeout(0.2)
        sock.sendall(b"%d\r\n" % device)
        while not stop.is_set():
            try:
                sock.send(b"?" * 1024)
            except socket.timeout:
                pass
            time.sleep(0.02)
    except OSError:
        pass  # dropped by the server, as it should be
    sock.close()


def hostile_random(host, port, device, stop):
    """Random bytes at a console; never a line end or Ctrl-Q, so it stays
    there and runs no command on the console the others share."""
    rng = random.Random(4242)
    allowed = [b for b in range(256) if b not in (10, 13, 17)]
    client = Client(92, host, port, device)
    try:
        client.wait_for(b"\r\n", 10)
        client.send(b"%d\r\n" % device)
        while not stop.is_set():
            client.send(bytes(rng.choice(allowed) for _ in range(512)))
            time.sleep(0.05)
    except OSError:
        pass
    client.close()


def prober(host, port, device, settle, stop, latencies, errors):
    """Types a key and its erasing at a steady pace and times each echo."""
    client = Client(98, host, port, device)
    try:
        if not client.wait_for(b"\r\n", settle):
            errors.append("prober: no greeting")
            return
        client.send(b"%d\r\n" % device)
        if not client.wait_for(b">", settle):
            errors.append("prober: no prompt")
            return
        time.sleep(0.2)
        while not stop.is_set():
            # The echo is the key, its erasing, or the line redrawn when
            # another client typed at the console meanwhile: any answer counts.
            for key in (b"p", b"\x7f"):
                with client.lock:
                    before = len(client.received)
                started = time.monotonic()
                client.send(key)
                while True:
                    with client.lock:
                        got = len(client.received) > before
                    if got or time.monotonic() - started > settle:
                        break
                    time.sleep(0.0005)
                latencies.append(time.monotonic() - started)
            time.sleep(0.2)
    except OSError as error:
        errors.append("prober: %s" % error)
    finally:
        client.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--clients", type=int, default=50)
    parser.add_argument("--lines", type=int, default=200)
    parser.add_argument("--duration", type=float, default=60.0, help="seconds over which each client types")
    parser.add_argument("--devices", type=int, default=1, help="clients spread over devices 1..N")
    parser.add_argument("--settle", type=float, default=30.0, help="seconds to wait for an answer")
    parser.add_argument("--hostile", action="store_true", help="run the hostile clients alongside")
    parser.add_argument("--pid", type=int, default=0, help="the server's process, for its memory")
    parser.add_argument("--max-stall", type=float, default=0.0,
                        help="longest echo allowed the prober, seconds (0: only reported)")
    args = parser.parse_args()
    if not 1 <= args.clients <= 99 or not 1 <= args.lines <= 999:
        parser.error("--clients must be 1..99 and --lines 1..999")

    clients = []
    try:
        for number in range(args.clients):
            clients.append(Client(number, args.host, args.port, number % args.devices + 1))
    except OSError as error:
        print("connect failed after %d clients: %s" % (len(clients), error))
        return 1

    errors = []
    stop = threading.Event()
    latencies = []
    memory = []
    helpers = []
    if args.hostile:
        helpers = [
            threading.Thread(target=hostile_paste, args=(args.host, args.port, 1, stop)),
            threading.Thread(target=hostile_menu_flood, args=(args.host, args.port, stop)),
            threading.Thread(target=hostile_non_reader, args=(args.host, args.port, 1, stop)),
            threading.Thread(target=hostile_random, args=(args.host, args.port, args.devices, stop)),
        ]
    # The prober keeps away from device 1, whose console the hostile clients
    # may leave paused at "--More--".
    helpers.append(threading.Thread(target=prober, args=(args.host, args.port, min(2, args.devices), args.settle,
                                                         stop, latencies, errors)))

    def sample_memory():
        while not stop.is_set():
            value = resident_mb(args.pid)
            if value is not None:
                memory.append(value)
            stop.wait(1.0)

    if args.pid:
        helpers.append(threading.Thread(target=sample_memory))
    for helper in helpers:
        helper.daemon = True
        helper.start()

    start = time.monotonic() + 1.0
    threads = [threading.Thread(target=run_client, args=(c, args, start, errors)) for c in clients]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    elapsed = time.monotonic() - start
    stop.set()
    for helper in helpers:
        helper.join(15)

    for client in clients:
        errors.extend(check_screen(client, args.lines, {c.number: c.device for c in clients}))
        client.close()

    answer = probe_responsive(args.host, args.port, 1, args.settle)
    if answer is None:
        errors.append("a new client got no answer after the soak")

    total = args.clients * args.lines
    print("%d clients, %d lines in %.1f s%s; a new client answered in %s"
          % (args.clients, total, elapsed, " with hostile clients" if args.hostile else "",
             "-" if answer is None else "%.3f s" % answer))
    if latencies:
        ordered = sorted(latencies)
        p50 = ordered[len(ordered) // 2]
        p99 = ordered[min(len(ordered) - 1, int(len(ordered) * 0.99))]
        print("prober echo: %d keys, p50 %.2f ms, p99 %.2f ms, longest %.2f ms"
              % (len(ordered), p50 * 1000, p99 * 1000, ordered[-1] * 1000))
        if args.max_stall > 0 and ordered[-1] > args.max_stall:
            errors.append("an echo took %.2f s (allowed %.2f s)" % (ordered[-1], args.max_stall))
    else:
        errors.append("the prober timed no echo")
    if memory:
        print("server memory: first %.1f MB, last %.1f MB, highest %.1f MB"
              % (memory[0], memory[-1], max(memory)))
    for error in errors[:20]:
        print("FAIL:", error)
    if len(errors) > 20:
        print("... and %d more" % (len(errors) - 20))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
