"""A scheduled task is heard: the built program under Xvfb with a private PulseAudio null
sink starts a task a few seconds after launch, sets the master volume to the task's
volume, plays the generated tone, and logs start, entry and end."""
import array
import datetime
import os
import re
import subprocess
import sys
import time
import wave

from harness import Desktop, wait_for

LEAD = 8       # seconds from launch to the task's start second
LENGTH = 14    # seconds from start to end second


def sink_volume(d):
    out = subprocess.run(["pactl", "get-sink-volume", "tocsin_test"], env=d.env,
                         capture_output=True, text=True).stdout
    raw = [int(v) for v in re.findall(r":\s*(\d+)\s*/", out)]
    return max(raw) if raw else None


def onset_seconds(path, threshold=500.0, window=0.05):
    with wave.open(path, "rb") as w:
        rate, channels = w.getframerate(), w.getnchannels()
        samples = array.array("h", w.readframes(w.getnframes()))
    step = int(rate * window) * channels
    for i in range(0, len(samples) - step, step):
        chunk = samples[i:i + step]
        rms = (sum(s * s for s in chunk) / len(chunk)) ** 0.5
        if rms > threshold:
            return i / channels / rate
    return None


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = os.path.join(d.app_folder, "tone.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "2", "sine", "440",
                        "vol", "0.5"], check=True)
        # Leave the sink at a volume the task must change.
        subprocess.run(["pactl", "set-sink-volume", "tocsin_test", "65536"], env=d.env, check=True)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=LENGTH)
        d.write_ini("song.ini", "[FileInfo0]\nName=tone test\nTime=%s\nDuration=%s\nType=30000\n"
                    "Device=Every day\nRecurrence=Sequential play\nNotes=\n"
                    % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("tone test.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        rec_path = os.path.join(d.tmp, "rec.wav")
        recorder = d._spawn(["parecord", "-d", "tocsin_test.monitor", "--file-format=wav", rec_path])
        rec_started = time.time()
        program = d.run_program()
        if not d.find_window("Tocsin  "):
            print(d.stderr_text())
            print("FAIL: no window")
            return 1
        wait_for(lambda: datetime.datetime.now() > end + datetime.timedelta(seconds=2),
                 LEAD + LENGTH + 10, 0.2)
        volume = sink_volume(d)
        recorder.terminate()
        recorder.wait(5)
        program.terminate()
        program.wait(10)
        failures = []
        # PulseAudio counts 65536 as 100%; read back onto 0..65535 the sink must say 30000.
        if volume is None or (volume * 65535 + 32768) // 65536 != 30000:
            failures.append("sink volume %r is not 30000 on the 0..65535 scale" % volume)
        onset = onset_seconds(rec_path)
        if onset is None:
            failures.append("no sound on the sink's monitor")
        else:
            after_start = rec_started + onset - start.timestamp()
            print("sound began %.1f s after the start second (null sink latency included)" % after_start)
            if not 1.0 <= after_start <= 9.0:
                failures.append("sound began %.1f s after the start second" % after_start)
        log_path = os.path.join(d.app_folder, "tocsin.log")
        log = open(log_path).read() if os.path.exists(log_path) else ""
        print(log)
        for word in ("start", "open", "end"):
            if not re.search(word, log, re.IGNORECASE):
                failures.append("as-run log lacks a line with %r" % word)
        return d.verdict(failures, "e2e playback")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
