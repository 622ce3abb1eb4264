"""A zone's sink unloaded while its 12 s announcement plays: the sound server would move the rest
of it to the default loudspeakers; it must stop instead, with a line in the as-run log, and the
default sink's monitor must stay silent."""
import datetime
import os
import re
import subprocess
import sys
import time

from harness import Desktop, MonitorRecorder, wait_for

LEAD = 6      # seconds from launch to the task's start second
SOUND = 12    # the announcement's one entry
UNLOAD_AT = 4  # seconds into the sound
HEARD = 10    # seconds allowed for sound to come out after the start second


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    try:
        pactl = lambda *a: subprocess.run(["pactl", *a], env=d.env, capture_output=True, text=True)
        module = pactl("load-module", "module-null-sink", "sink_name=zone", "rate=44100").stdout.strip()
        pactl("set-default-sink", "tocsin_test")
        if not module:
            return d.verdict(["the zone's sink could not be loaded"], "e2e zone sink removed")
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"), seconds=SOUND)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=60)
        d.write_ini("song.ini", "[FileInfo0]\nName=zone call\nTime=%s\nDuration=%s\nType=65535\nDevice=Every day\n"
                    "Recurrence=Sequential play\nNotes=\nOutput=zone\n"
                    % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("zone call.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        zone = MonitorRecorder(d, source="zone.monitor")
        loudspeakers = MonitorRecorder(d)
        if not zone.wait_until_running() or not loudspeakers.wait_until_running():
            return d.verdict(["the monitor recorders did not start"], "e2e zone sink removed")
        failures = []
        program = d.run_program()
        heard = wait_for(lambda: zone.sound_onsets(start.timestamp() - 1.0), LEAD + HEARD, 0.2)
        if not heard:
            return d.verdict(["the announcement was not heard on its zone"], "e2e zone sink removed")
        wait_for(lambda: time.time() > heard[0] + UNLOAD_AT, UNLOAD_AT + 2, 0.1)
        unloaded = time.time()
        if pactl("unload-module", module).returncode != 0:
            return d.verdict(["the zone's sink could not be unloaded"], "e2e zone sink removed")
        # Past the rest of the announcement and the null sink's latency.
        time.sleep(SOUND - UNLOAD_AT + 3)
        moved = loudspeakers.loud_seconds(start.timestamp() - 1.0, time.time())
        print("after the unload %.2f s of sound on the default sink" % moved)
        if moved > 0.15:  # a click at most: the server moves the stream before anyone can be told
            failures.append("%.2f s of the announcement came out of the default sink" % moved)
        log = d.read_log()
        print(log)
        if not re.search(r'entry failed: .*tone\.wav \(output lost: .*\) on output "zone"', log):
            failures.append("the log does not say that the entry failed because the zone's output was lost")
        if 'playback stopped: "zone call" on output "zone"' not in log:
            failures.append("the log does not say that the zone's playback stopped")
        if program.poll() is not None:
            failures.append("the program ended")
        program.terminate()
        program.wait(10)
        zone.stop()
        loudspeakers.stop()
        print("unloaded %.1f s into the sound" % (unloaded - heard[0]))
        return d.verdict(failures, "e2e zone sink removed")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
