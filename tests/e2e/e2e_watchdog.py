"""Started as a systemd service would start it: the program says READY=1 once on its own
NOTIFY_SOCKET, then WATCHDOG=1 at least every 2 s; a stopped (hung) program stops pinging."""
import os
import signal
import socket
import sys
import time

from harness import Desktop

WATCH = 20        # seconds of pings to judge
MAX_GAP = 2.0     # the unit's watchdog allows 30 s; the ticker pings about every second
SILENCE = 3.0     # after SIGSTOP: no ping at all for this long


def main(binary):
    d = Desktop(binary).start()
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
    path = os.path.join(d.tmp, "notify")
    sock.bind(path)
    sock.settimeout(0.2)
    d.env["NOTIFY_SOCKET"] = path
    program = None
    try:
        program = d.run_program()
        messages = []  # (monotonic time, text)

        def drain(until):
            while time.monotonic() < until:
                try:
                    data = sock.recv(4096)
                except socket.timeout:
                    continue
                messages.append((time.monotonic(), data.decode(errors="replace")))

        started = time.monotonic()
        deadline = started + 30
        while time.monotonic() < deadline and not any("READY=1" in m for _, m in messages):
            drain(time.monotonic() + 0.2)
        ready = [t for t, m in messages if "READY=1" in m]
        if not ready:
            print(d.stderr_text())
            print("FAIL: no READY=1 within 30 s")
            return 1
        print("READY=1 after %.1f s" % (ready[0] - started))
        drain(ready[0] + WATCH)
        failures = []
        if len(ready) != 1 or sum("READY=1" in m for _, m in messages) != 1:
            failures.append("READY=1 sent %d times" % sum("READY=1" in m for _, m in messages))
        pings = [ready[0]] + [t for t, m in messages if "WATCHDOG=1" in m and t >= ready[0]] + [ready[0] + WATCH]
        gap = max(b - a for a, b in zip(pings, pings[1:]))
        print("%d pings in %d s, longest gap %.2f s" % (len(pings) - 2, WATCH, gap))
        if gap > MAX_GAP:
            failures.append("a gap of %.2f s between pings" % gap)
        program.send_signal(signal.SIGSTOP)
        # A ping sent before the stop may still be in the socket: read it away, do not count it.
        drain(time.monotonic() + 0.2)
        messages.clear()
        drain(time.monotonic() + SILENCE)
        if any("WATCHDOG=1" in m for _, m in messages):
            failures.append("pings went on after SIGSTOP")
        program.send_signal(signal.SIGCONT)
        return d.verdict(failures, "e2e watchdog")
    finally:
        if program is not None and program.poll() is None:
            program.send_signal(signal.SIGCONT)
        sock.close()
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
