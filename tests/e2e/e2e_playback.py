"""A scheduled task is heard: the built program under Xvfb with a private PulseAudio null
sink starts a task a few seconds after launch, sets the master volume to the task's
volume, plays the generated tone from its start second, and logs start, entry and end.
A second task, one second long, is heard too."""
import datetime
import os
import re
import subprocess
import sys

from harness import Desktop, MonitorRecorder, wait_for

LEAD = 8       # seconds from launch to the task's start second
LENGTH = 14    # seconds from start to end second
GAP = 2        # seconds from the first task's end to the short task's start
# Sound must begin this soon after the start second; the poll's 3 s would be far outside it.
ONSET_LIMIT = 1.0


def sink_volume(d):
    out = subprocess.run(["pactl", "get-sink-volume", "tocsin_test"], env=d.env,
                         capture_output=True, text=True).stdout
    raw = [int(v) for v in re.findall(r":\s*(\d+)\s*/", out)]
    return max(raw) if raw else None


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = d.make_tone(os.path.join(d.app_folder, "tone.wav"))
        # Leave the sink at a volume the task must change.
        subprocess.run(["pactl", "set-sink-volume", "tocsin_test", "65536"], env=d.env, check=True)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=LENGTH)
        short = end + datetime.timedelta(seconds=GAP)
        task = ("[FileInfo%d]\nName=%s\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                "Recurrence=Sequential play\nNotes=\n")
        d.write_ini("song.ini", task % (0, "tone test", start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S"))
                    + task % (1, "short bell", short.strftime("%H:%M:%S"),
                              (short + datetime.timedelta(seconds=1)).strftime("%H:%M:%S")))
        playlist = "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone
        d.write_ini("tone test.ini", playlist)
        d.write_ini("short bell.ini", playlist)
        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            print("FAIL: the sink's monitor gives nothing")
            return 1
        program = d.run_program()
        if not d.find_window("Tocsin  "):
            print(d.stderr_text())
            print("FAIL: no window")
            return 1
        volume_after = short - datetime.timedelta(seconds=1)
        wait_for(lambda: datetime.datetime.now() > volume_after, LEAD + LENGTH + GAP + 10, 0.2)
        volume = sink_volume(d)
        wait_for(lambda: datetime.datetime.now() > short + datetime.timedelta(seconds=3), GAP + 10, 0.2)
        recorder.stop()
        program.terminate()
        program.wait(10)
        failures = []
        # PulseAudio counts 65536 as 100%; read back onto 0..65535 the sink must say 30000.
        if volume is None or (volume * 65535 + 32768) // 65536 != 30000:
            failures.append("sink volume %r is not 30000 on the 0..65535 scale" % volume)
        for name, second, heard_for in (("tone test", start, 1.5), ("short bell", short, 0.5)):
            onsets = recorder.sound_onsets(second.timestamp() - 1.0)
            if not onsets:
                failures.append("%s: no sound on the sink's monitor" % name)
                continue
            after_start = onsets[0] - second.timestamp()
            print("%s: sound began %.3f s after the start second" % (name, after_start))
            if not -0.05 <= after_start <= ONSET_LIMIT:
                failures.append("%s: sound began %.3f s after the start second" % (name, after_start))
            loud = recorder.loud_seconds(second.timestamp(), second.timestamp() + 2.5)
            print("%s: %.2f s of sound" % (name, loud))
            if loud < heard_for:
                failures.append("%s: only %.2f s of sound" % (name, loud))
        log = d.read_log()
        print(log)
        for word in ("start", "open", "end"):
            if not re.search(word, log, re.IGNORECASE):
                failures.append("as-run log lacks a line with %r" % word)
        return d.verdict(failures, "e2e playback")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
