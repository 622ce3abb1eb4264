"""Onset of the bell: how long after its start second a task's sound reaches the sound server,
for the built program and, in the same run, for a shell loop that sleeps until the second and
runs paplay. Not a test: run it by hand.

    python3 bench/onset/bench_onset.py build/src/tocsin [tasks] [spacing seconds] [task seconds]

Defaults: 10 tasks one minute apart, each 3 s long, playing a 2 s tone. The program and the
shell loop play into the same private PulseAudio null sink, the loop half-way between two of the
program's start seconds; its monitor is recorded with every sample placed on the wall clock (see
MonitorRecorder), so both sets of figures share one time base and include the sound server's own
latency alike. The spacing must leave room for the tone between the two.
"""
import datetime
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from harness import Desktop, MonitorRecorder, wait_for  # noqa: E402

LEAD = 6  # seconds from launch to the first start second

SHELL_LOOP = r'''
for t in "$@"; do
  sleep "$(awk -v t="$t" -v n="$(date +%s.%N)" 'BEGIN { d = t - n; if (d < 0) d = 0; printf "%.6f", d }')"
  paplay -d tocsin_test "$TONE" &
done
wait
'''


def figures(name, delays):
    ms = [1000 * d for d in delays]
    return "%-22s heard %2d of %2d   min %6.1f  median %6.1f  max %6.1f ms   spread %5.1f ms" % (
        name, len(ms), COUNT, min(ms), statistics.median(ms), max(ms), max(ms) - min(ms)) if ms else \
        "%-22s heard 0 of %d" % (name, COUNT)


def onsets_at(recorder, seconds):
    delays = []
    for s in seconds:
        found = [t for t in recorder.sound_onsets(s - 0.5) if t < s + 1.5]
        if found:
            delays.append(found[0] - s)
    return delays


def main(binary, count, spacing, length):
    global COUNT
    if spacing < 2 * (length + 2):
        print("spacing must be at least %d s" % (2 * (length + 2)))
        return 2
    COUNT = count
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = os.path.join(d.app_folder, "tone.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "2", "sine", "440",
                        "vol", "0.5"], check=True)
        first = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        starts = [first + datetime.timedelta(seconds=k * spacing) for k in range(count)]
        song = ""
        for k, start in enumerate(starts):
            end = start + datetime.timedelta(seconds=length)
            song += ("[FileInfo%d]\nName=bell\nTime=%s\nDuration=%s\nType=40000\nDevice=Every day\n"
                     "Recurrence=%s\nNotes=\n" % (k, start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S"),
                                                  ("Sequential play", "Loop Playback", "Random Playback")[k % 3]))
        d.write_ini("song.ini", song)
        d.write_ini("bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)

        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            print("the monitor gives nothing")
            return 1
        program = d.run_program()
        if not d.find_window("Tocsin  "):
            print("no window")
            print(d.stderr_text())
            return 1
        shell_env = dict(d.env, TONE=tone)
        loop_seconds = [s.timestamp() + spacing // 2 for s in starts]
        loop = d._spawn(["bash", "-c", SHELL_LOOP, "loop"] + ["%.0f" % s for s in loop_seconds], env=shell_env)
        last = starts[-1] + datetime.timedelta(seconds=spacing // 2 + 4)
        print("%d tasks %d s apart, %d s long, 2 s tone; the run ends at %s"
              % (count, spacing, length, last.strftime("%H:%M:%S")))
        wait_for(lambda: datetime.datetime.now() > last, (last - datetime.datetime.now()).total_seconds() + 30, 0.5)
        loop.wait(10)
        recorder.stop()
        program.terminate()
        program.wait(10)

        mine = onsets_at(recorder, [s.timestamp() for s in starts])
        theirs = onsets_at(recorder, loop_seconds)
        print("onset after the start second (sound reaching the null sink):")
        print(figures("Tocsin", mine))
        print(figures("sleep + paplay", theirs))
        if mine and theirs:
            # The time base can sit a few milliseconds early (the sink renders a block ahead), which
            # the shell loop shows: it cannot sound before its second. The difference is exact.
            print("Tocsin later than the shell loop, median: %.1f ms"
                  % (1000 * (statistics.median(mine) - statistics.median(theirs))))
            if statistics.median(theirs) > 0:
                print("median ratio Tocsin / shell loop: %.1f" % (statistics.median(mine) / statistics.median(theirs)))
        return 0
    finally:
        d.stop()


if __name__ == "__main__":
    args = [int(a) for a in sys.argv[2:]]
    sys.exit(main(sys.argv[1], *(args + [10, 60, 3][len(args):])))
