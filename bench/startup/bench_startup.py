"""Start-up time with a fresh and a warm HOME, wake-ups and CPU while shown and while hidden in
the notification area, and resident memory of the built program under a private Xvfb desktop,
each beside the same figure of the peer from the same run: the smallest Qt window
(bench_smallest_window, built beside the benchmarks). Not a test: run it by hand.

    python3 bench/startup/bench_startup.py build/src/tocsin [seconds] [starts] [peer]

The task table holds 50 tasks, none within the hour to come (what only a near bell needs is
loaded when it comes near).

A fresh HOME has empty caches (GStreamer's plugin registry, fontconfig's and Qt's caches), as on
the first start of a new account; a warm HOME is the same HOME on the next start. Wake-ups are
the process's context switches (all threads) counted by perf stat, or read from /proc when perf
is not allowed; CPU is its task clock over the same time.
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from harness import Desktop, wait_for  # noqa: E402

TITLE = "Tocsin  "


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def proc_switches(pid):
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, task)) as f:
            for line in f:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def proc_cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cost(pid, seconds):
    """(wake-ups per second, CPU in % of one core, how it was measured)."""
    out = subprocess.run(["perf", "stat", "-x", ",", "-e", "context-switches,task-clock", "-p", str(pid),
                          "--", "sleep", str(seconds)], capture_output=True, text=True)
    counts = {}
    for line in out.stderr.splitlines():
        parts = line.split(",")
        if len(parts) > 3 and re.match(r"^[0-9.]+$", parts[0]):
            counts[parts[2]] = float(parts[0])
    if "context-switches" in counts and "task-clock" in counts:
        return counts["context-switches"] / seconds, counts["task-clock"] / 10.0 / seconds, "perf stat"
    s0, c0, t0 = proc_switches(pid), proc_cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - t0
    return ((proc_switches(pid) - s0) / elapsed, 100.0 * (proc_cpu_seconds(pid) - c0) / elapsed,
            "/proc context switches")


PEER_TITLE = "Smallest window"


def visible_window(d, title=TITLE):
    r = d.xdotool("search", "--onlyvisible", "--name", title)
    ids = r.stdout.split()
    return ids[-1] if ids else None


def timed_start(d, home, peer=None):
    """Milliseconds from launch to the window mapped on the screen, and the running program."""
    d.env["HOME"] = home
    t0 = time.monotonic()
    program = d._spawn([peer]) if peer else d.run_program()
    title = PEER_TITLE if peer else TITLE
    wid = wait_for(lambda: visible_window(d, title), 30, 0.002)
    shown_ms = (time.monotonic() - t0) * 1000
    return (shown_ms if wid else None), program, wid


def loadavg():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def stop(program):
    program.terminate()
    program.wait(10)


def summary(values):
    return "min %4.0f  median %4.0f  max %4.0f ms" % (min(values), statistics.median(values), max(values))


def task_rows(count):
    """Tasks spread over the day, none within the hour to come."""
    now = time.localtime()
    first = now.tm_hour * 3600 + now.tm_min * 60 + 3600
    rows = []
    for i in range(count):
        t = (first + i * 1500) % 86400
        text = "%02d:%02d:%02d" % (t // 3600, t % 3600 // 60, t % 60)
        end = (t + 30) % 86400
        rows.append("[FileInfo%d]\nName=task %d\nTime=%s\nDuration=%02d:%02d:%02d\nType=30000\n"
                    "Device=Every day\nRecurrence=Loop Playback\nNotes=\n"
                    % (i, i, text, end // 3600, end % 3600 // 60, end % 60))
    return "".join(rows)


def start_times(d, starts, peer=None):
    fresh, warm = [], []
    for i in range(starts):
        home = os.path.join(d.tmp, "home-%s-%d" % ("peer" if peer else "tocsin", i))
        os.makedirs(home)
        for times in (fresh, warm):
            ms, program, _ = timed_start(d, home, peer)
            if ms is None:
                return None, None
            times.append(ms)
            time.sleep(1.0)
            stop(program)
        shutil.rmtree(home, ignore_errors=True)
    return fresh, warm


def shown_figures(d, seconds, peer=None):
    """RSS 3 s after start, and the cost of the shown window (and the program itself)."""
    home = os.path.join(d.tmp, "home-idle-%s" % ("peer" if peer else "tocsin"))
    os.makedirs(home)
    _, program, wid = timed_start(d, home, peer)
    time.sleep(3)
    rss = rss_mb(program.pid)
    wake, cpu, how = idle_cost(program.pid, seconds)
    return program, wid, rss, wake, cpu, how


def main(binary, seconds, starts, peer):
    d = Desktop(binary).start()
    try:
        tray = d._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                         "--height", "32"])
        time.sleep(1.0)
        d.write_ini("song.ini", task_rows(50))
        print("load average at the start: %s (%d cores)" % (loadavg(), os.cpu_count()))

        fresh, warm = start_times(d, starts)
        peer_fresh, peer_warm = start_times(d, starts, peer)
        if fresh is None or peer_fresh is None:
            print("no window")
            print(d.stderr_text())
            return 1
        print("start-up to window shown, fresh HOME (empty caches), %d starts: %s" % (starts, summary(fresh)))
        print("    peer, the smallest Qt window:                         %s" % summary(peer_fresh))
        print("start-up to window shown, warm HOME,                  %d starts: %s" % (starts, summary(warm)))
        print("    peer, the smallest Qt window:                         %s" % summary(peer_warm))
        print("start-up, median against the peer: fresh %.2fx, warm %.2fx (goal: at most 1.5x)"
              % (statistics.median(fresh) / statistics.median(peer_fresh),
                 statistics.median(warm) / statistics.median(peer_warm)))

        peer_program, _, peer_rss, peer_wake, peer_cpu, _ = shown_figures(d, seconds, peer)
        stop(peer_program)
        program, wid, rss, wake, cpu, how = shown_figures(d, seconds)
        print("resident memory 3 s after start-up: %.1f MB; peer %.1f MB (goal: at most 45 MB)" % (rss, peer_rss))
        print("shown, status line scrolling, over %d s: %.1f wake-ups/s, CPU %.3f%% of one core (%s)"
              % (seconds, wake, cpu, how))
        print("    peer, the smallest Qt window shown:   %.1f wake-ups/s, CPU %.3f%% of one core"
              % (peer_wake, peer_cpu))
        d.xdotool("windowminimize", "--sync", wid)
        hidden = wait_for(lambda: not visible_window(d), 5)
        print("window hidden in the notification area:", bool(hidden))
        time.sleep(1)
        wake, cpu, how = idle_cost(program.pid, seconds)
        print("hidden, nothing playing, over %d s: %.1f wake-ups/s, CPU %.3f%% of one core (%s)"
              % (seconds, wake, cpu, how))
        print("resident memory at the end: %.1f MB" % rss_mb(program.pid))
        print("load average at the end: %s" % loadavg())
        stop(program)
        tray.terminate()
        return 0
    finally:
        d.stop()


if __name__ == "__main__":
    tocsin = sys.argv[1]
    default_peer = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(tocsin))), "bench",
                                "bench_smallest_window")
    sys.exit(main(tocsin, int(sys.argv[2]) if len(sys.argv) > 2 else 60,
                  int(sys.argv[3]) if len(sys.argv) > 3 else 5, sys.argv[4] if len(sys.argv) > 4 else default_peer))
