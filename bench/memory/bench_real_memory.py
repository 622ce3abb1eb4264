"""Resident memory of the built program over many task starts, as a bell computer runs it: a
portable copy under a private Xvfb desktop with a private PulseAudio null sink as the sound
server, the window shown, a task every few seconds of the wall clock (the three play modes in
turn, two-entry playlists). Prints the resident memory and the malloc heap's share of it after
the warm-up starts and at the end, and the same figures for a peer from the same run: the
same program left idle for as long (what memory does with no task starting). Not a test.

    python3 bench/memory/bench_real_memory.py build/src/tocsin [starts=150] [spacing=3] [warm-up=30]

With TOCSIN_HEAPTRACK=1 the program runs under heaptrack (its output stays in the printed
folder); the figures are then heaptrack's, not the program's alone.
"""
import datetime
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from harness import Desktop, wait_for  # noqa: E402

MODES = ("Sequential play", "Loop Playback", "Random Playback")
LEAD = 6  # seconds from launch to the first start second


def status_kb(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def heap_kb(pid):
    """Resident kB of the main malloc arena ([heap]) and of anonymous maps (other arenas, Qt's)."""
    heap = anon = 0
    name = None
    with open("/proc/%d/smaps" % pid) as f:
        for line in f:
            head = line.split()
            if "-" in head[0] and len(head) >= 5 and not head[0].endswith(":"):
                name = head[5] if len(head) > 5 else "[anon]"
            elif head[0] == "Rss:":
                if name == "[heap]":
                    heap += int(head[1])
                elif name == "[anon]":
                    anon += int(head[1])
    return heap, anon


def loadavg():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def tasks(first, count, spacing):
    rows = []
    for i in range(count):
        start = first + datetime.timedelta(seconds=i * spacing)
        end = start + datetime.timedelta(seconds=spacing - 1)
        rows.append("[FileInfo%d]\nName=bell %d\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=%s\nNotes=\n" % (i, i, start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S"),
                                                 MODES[i % 3]))
    return "".join(rows)


def pid_of_program(d, program):
    """The program's own PID (under heaptrack the launched process is a shell)."""
    if not os.environ.get("TOCSIN_HEAPTRACK"):
        return program.pid
    exe = os.path.join(d.app_folder, "tocsin")

    def find():
        for p in os.listdir("/proc"):
            if p.isdigit():
                try:
                    if os.readlink("/proc/%s/exe" % p) == exe:
                        return int(p)
                except OSError:
                    pass
        return None
    return wait_for(find, 20, 0.05)


def sample(pid):
    """RSS, its anonymous part (what the program made; file pages come and go with the page
    cache), and the [heap] mapping's resident part."""
    heap, _ = heap_kb(pid)
    return status_kb(pid, "VmRSS"), status_kb(pid, "RssAnon"), heap


def run(binary, starts, spacing, warmup, idle):
    d = Desktop(binary, with_pulse=True).start()
    try:
        a = d.make_tone(os.path.join(d.app_folder, "a.wav"), 1)
        b = d.make_tone(os.path.join(d.app_folder, "b.wav"), 1)
        count = 0 if idle else starts
        first = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        d.write_ini("song.ini", tasks(first, count, spacing))
        for i in range(count):
            d.write_ini("bell %d.ini" % i, "[Song]\nSong name0=%s\nSong name1=%s\n"
                        "[Number of multimedia files]\nNumber=2\n" % (a, b))
        exe = d.install_program()
        d.log = open(os.path.join(d.tmp, "tocsin.stderr"), "a")
        argv = [exe]
        if os.environ.get("TOCSIN_HEAPTRACK"):
            out = os.path.join(os.getcwd(), "heaptrack.tocsin" + (".idle" if idle else ""))
            argv = ["heaptrack", "-o", out, exe]
            print("heaptrack output:", out + ".*.zst")
        program = d._spawn(argv, stdout=d.log, stderr=d.log)
        pid = pid_of_program(d, program)
        if not pid or not d.find_window("Tocsin  "):
            print(d.stderr_text())
            print("no window")
            return None
        at = lambda n: first + datetime.timedelta(seconds=n * spacing + spacing - 0.5)  # noqa: E731
        wait_for(lambda: datetime.datetime.now() > at(warmup), warmup * spacing + LEAD + 30, 0.2)
        early = sample(pid)
        wait_for(lambda: datetime.datetime.now() > at(starts), starts * spacing + 30, 0.5)
        late = sample(pid)
        started = d.read_log().lower().count("start") if not idle else 0
        program.terminate()
        program.wait(30)
        return early, late, started
    finally:
        d.stop()


def show(label, figures, starts):
    (r0, a0, h0), (r1, a1, h1), _ = figures
    print("%-28s RSS %6.1f -> %6.1f MB; anonymous %6.1f -> %6.1f MB (%+6.2f MB, %+5.1f KB per start); "
          "[heap] %+6.2f MB" % (label, r0 / 1024, r1 / 1024, a0 / 1024, a1 / 1024, (a1 - a0) / 1024,
                                (a1 - a0) / max(1, starts), (h1 - h0) / 1024))


def main(binary, starts, spacing, warmup):
    print("load average before: %s" % loadavg())
    ours = run(binary, starts, spacing, warmup, idle=False)
    print("load average after the starts: %s" % loadavg())
    peer = run(binary, starts, spacing, warmup, idle=True)
    print("load average at the end: %s" % loadavg())
    if not ours or not peer:
        return 1
    measured = starts - warmup
    print("%d task starts %d s apart, measured from start %d to start %d (log lines with 'start': %d)"
          % (starts, spacing, warmup, starts, ours[2]))
    show("Tocsin, a task every %d s" % spacing, ours, measured)
    show("peer: the same, idle", peer, measured)
    growth = (ours[1][1] - ours[0][1]) - (peer[1][1] - peer[0][1])
    print("anonymous memory's growth above idle: %+.2f MB over %d starts = %+.2f MB per 1,000 starts "
          "(target within 2 MB)"
          % (growth / 1024, measured, growth / 1024 * 1000 / max(1, measured)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 150,
                  int(sys.argv[3]) if len(sys.argv) > 3 else 3, int(sys.argv[4]) if len(sys.argv) > 4 else 30))
