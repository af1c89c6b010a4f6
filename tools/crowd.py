#!/usr/bin/env python3
"""Crowds a local HTTP server with other clients' connections and times one real request among them.

    tools/crowd.py PORT --idle 1000
    tools/crowd.py PORT --trickle 3000 --path /protocol.html

Idle connections send nothing; trickling ones send the start of a request whose header never ends, a byte every half
second. Any that the server closes is opened again, so that the crowd stays as large as asked while the requests are
timed. Each timed request is made on a fresh connection and counts until its whole reply has come.
"""

import argparse
import resource
import selectors
import socket
import statistics
import threading
import time

TRICKLE_START = b"POST /user HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Trickle: "
TRICKLE_EVERY = 0.5


class Crowd:
    def __init__(self, port, size, trickle):
        self.port, self.size, self.trickle = port, size, trickle
        self.selector = selectors.DefaultSelector()
        self.open = {}  # socket -> when it last said something
        self.reopened = 0
        self.refused = 0
        self.stopping = threading.Event()

    def connect(self):
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setblocking(False)
        try:
            sock.connect(("127.0.0.1", self.port))
        except BlockingIOError:
            pass
        except OSError:
            sock.close()
            self.refused += 1
            return
        self.selector.register(sock, selectors.EVENT_READ)
        self.open[sock] = 0.0

    def drop(self, sock):
        self.selector.unregister(sock)
        del self.open[sock]
        sock.close()

    def run(self):
        while not self.stopping.is_set():
            while len(self.open) < self.size:
                self.connect()
                if len(self.open) % 1000 == 0:
                    break  # let the reads and trickles keep up
            for key, _ in self.selector.select(timeout=0.05):
                try:
                    said = key.fileobj.recv(4096)
                except (BlockingIOError, InterruptedError):
                    continue
                except OSError:
                    said = b""
                if not said:
                    self.drop(key.fileobj)
                    self.reopened += 1
            if self.trickle:
                now = time.monotonic()
                for sock, last in list(self.open.items()):
                    if now - last < TRICKLE_EVERY:
                        continue
                    try:
                        sock.send(TRICKLE_START if last == 0.0 else b"x")
                        self.open[sock] = now
                    except (BlockingIOError, InterruptedError):
                        pass  # not connected yet
                    except OSError:
                        self.drop(sock)
                        self.reopened += 1
        for sock in list(self.open):
            self.drop(sock)


def timed_request(port, method, path, body, timeout):
    request = (f"{method} {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: close\r\n"
               f"Content-Type: application/json\r\nContent-Length: {len(body)}\r\n\r\n").encode() + body
    start = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=timeout) as sock:
            sock.settimeout(max(0.001, timeout - (time.monotonic() - start)))
            sock.sendall(request)
            reply = b""
            while chunk := sock.recv(65536):
                reply += chunk
    except OSError as error:
        return None, f"{type(error).__name__}: {error}"
    status = reply.split(b"\r\n", 1)[0].decode(errors="replace")
    return time.monotonic() - start, status or "closed without a reply"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("port", type=int)
    crowd = parser.add_mutually_exclusive_group()
    crowd.add_argument("--idle", type=int, default=0, metavar="N")
    crowd.add_argument("--trickle", type=int, default=0, metavar="N")
    parser.add_argument("--path", default="/user")
    parser.add_argument("--body", default="{}")
    parser.add_argument("--times", type=int, default=3, help="requests to time, a second apart")
    parser.add_argument("--settle", type=float, default=1.0, help="seconds between the crowd's gathering and the first")
    parser.add_argument("--timeout", type=float, default=30.0)
    options = parser.parse_args()

    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    crowd = Crowd(options.port, options.idle or options.trickle, options.trickle > 0)
    gathering = threading.Thread(target=crowd.run)
    gathering.start()
    begun = time.monotonic()
    while len(crowd.open) < crowd.size and time.monotonic() - begun < 30:
        time.sleep(0.05)
    time.sleep(options.settle)
    print(f"{len(crowd.open)} {'trickling' if crowd.trickle else 'idle'} connections held")

    method = "POST" if options.path == "/user" else "GET"
    body = options.body.encode() if method == "POST" else b""
    times = []
    for _ in range(options.times):
        took, status = timed_request(options.port, method, options.path, body, options.timeout)
        print(f"  {status}: " + (f"{took:.3f} s" if took is not None else "no answer"))
        times.append(took if took is not None else float("inf"))
        time.sleep(1)
    crowd.stopping.set()
    gathering.join()
    print(f"median {statistics.median(times):.3f} s, worst {max(times):.3f} s; the server closed {crowd.reopened} of the crowd, "
          f"{crowd.refused} could not connect")


if __name__ == "__main__":
    main()
