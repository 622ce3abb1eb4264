"""Silence between the entries of a music programme, on the sound server: the built program under
a private Xvfb desktop with a private PulseAudio null sink plays a Loop task of two 1 s tones, and
the sink's monitor is recorded; every stretch of silence between two entries is measured (median
and max over the changes). The peer, from the same run: a shell that plays the same two files one
after the other with paplay, as a plain player started when the one before ended. Not a test.

    python3 bench/gapless/bench_gapless.py build/src/tocsin [changes=20]
"""
import datetime
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from harness import Desktop, MonitorRecorder, wait_for  # noqa: E402

LEAD = 6          # seconds from launch to the task's start second
TONE = 1.0        # seconds of each entry
STEP = 0.005      # the recording is judged in steps of 5 ms
THRESHOLD = 1000  # a step is silent when no sample in it is above this


def loadavg():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def silences(recorder, begin, end):
    """Lengths in ms of the silent stretches between sound in [begin, end) (time.time() values)."""
    rate = recorder.RATE
    step = int(rate * STEP)
    a = max(0, int((begin - recorder.t0) * rate))
    b = min(len(recorder.samples), int((end - recorder.t0) * rate))
    loud = [max(abs(v) for v in recorder.samples[k:k + step]) > THRESHOLD for k in range(a, b - step + 1, step)]
    gaps, run, heard = [], 0, False
    for is_loud in loud:
        if is_loud:
            if heard and run:
                gaps.append(run * STEP * 1000)
            heard, run = True, 0
        elif heard:
            run += 1
    return gaps


def summary(gaps):
    if not gaps:
        return "no change heard"
    return "%d changes: median %.0f ms, max %.0f ms" % (len(gaps), statistics.median(gaps), max(gaps))


def main(binary, changes):
    d = Desktop(binary, with_pulse=True).start()
    try:
        a = os.path.join(d.app_folder, "a.wav")
        b = os.path.join(d.app_folder, "b.wav")
        for path, freq in ((a, "440"), (b, "660")):
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", str(TONE), "sine",
                            freq, "vol", "0.5"], check=True)
        length = int(changes * TONE) + 4
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=length)
        d.write_ini("song.ini", "[FileInfo0]\nName=music\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=Loop Playback\nNotes=\n" % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("music.ini", "[Song]\nSong name0=%s\nSong name1=%s\n[Number of multimedia files]\nNumber=2\n"
                    % (a, b))
        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            print("the sink's monitor gives nothing")
            return 1
        print("load average at the start: %s (%d cores)" % (loadavg(), os.cpu_count()))
        program = d.run_program()
        if not d.find_window("Tocsin  "):
            print(d.stderr_text())
            return 1
        wait_for(lambda: datetime.datetime.now() > end + datetime.timedelta(seconds=1), LEAD + length + 10, 0.2)
        program.terminate()
        program.wait(10)
        ours = silences(recorder, start.timestamp(), end.timestamp())

        time.sleep(1)
        peer_begin = time.time()
        script = "; ".join(["paplay -d tocsin_test %s; paplay -d tocsin_test %s" % (a, b)] * ((changes + 2) // 2))
        subprocess.run(["sh", "-c", script], env=d.env, check=True)
        time.sleep(0.5)
        peer = silences(recorder, peer_begin, time.time())
        recorder.stop()
        print("load average at the end: %s" % loadavg())
        print("Tocsin, Loop task of two %.0f s tones: %s" % (TONE, summary(ours)))
        print("peer, paplay one file after the other:  %s" % summary(peer))
        if ours and peer:
            print("median against the peer: %.2fx (goal: at most 50 ms)"
                  % (statistics.median(ours) / max(1.0, statistics.median(peer))))
        return 0
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 20))
