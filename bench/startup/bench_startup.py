"""Start-up time, idle CPU (shown and hidden in the notification area) and resident memory
of the built program under a private Xvfb desktop. Not a test: run it by hand.

    python3 bench/startup/bench_startup.py build/src/tocsin [seconds]
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from harness import Desktop, wait_for  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def cpu_share(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (cpu_seconds(pid) - c0) / (time.monotonic() - t0)


def main(binary, seconds):
    d = Desktop(binary).start()
    try:
        tray = d._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                         "--height", "32"])
        time.sleep(1.0)
        rows = "".join("[FileInfo%d]\nName=task %d\nTime=%02d:%02d:00\nDuration=%02d:%02d:30\nType=30000\n"
                       "Device=Every day\nRecurrence=Loop Playback\nNotes=\n" % (i, i, i % 24, i % 60, i % 24, i % 60)
                       for i in range(50))
        d.write_ini("song.ini", rows)
        t0 = time.monotonic()
        program = d.run_program()
        wid = d.find_window("Tocsin  ", 30)
        shown_ms = (time.monotonic() - t0) * 1000
        if not wid:
            print("no window")
            return 1
        time.sleep(2)
        print("start-up to window shown: %.0f ms" % shown_ms)
        print("resident memory after start-up: %.1f MB" % rss_mb(program.pid))
        print("CPU while shown, status line scrolling, over %d s: %.2f%% of one core"
              % (seconds, cpu_share(program.pid, seconds)))
        d.xdotool("windowminimize", "--sync", wid)
        hidden = wait_for(lambda: not d.xdotool("search", "--onlyvisible", "--name", "Tocsin  ").stdout.strip(), 5)
        print("window hidden in the notification area:", bool(hidden))
        print("CPU while hidden, over %d s: %.2f%% of one core" % (seconds, cpu_share(program.pid, seconds)))
        print("resident memory at the end: %.1f MB" % rss_mb(program.pid))
        program.terminate()
        program.wait(10)
        tray.terminate()
        return 0
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 60))
