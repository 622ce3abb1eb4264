"""Killed (kill -9) while a one-entry Sequential bell still sounds, and started again inside the
task's window: the pass was not over, so the bell is heard again, once, and its pass is logged
as finished only after that entry has ended."""
import datetime
import os
import re
import signal
import sys
import time

from harness import Desktop, MonitorRecorder, wait_for

LEAD = 6      # seconds from launch to the task's start second
SOUND = 12    # the bell's one entry
KILL_AT = 6   # seconds into the sound
WINDOW = 60   # the task's window; the restart falls well inside it
HEARD = 10    # seconds allowed for sound to come out after a start


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"), seconds=SOUND)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=WINDOW)
        d.write_ini("song.ini", "[FileInfo0]\nName=bell\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=Sequential play\nNotes=\n" % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            return d.verdict(["the monitor recorder did not start"], "e2e crash mid bell")
        failures = []
        first = d.run_program()
        heard = wait_for(lambda: recorder.sound_onsets(start.timestamp() - 1.0), LEAD + HEARD, 0.2)
        if not heard:
            return d.verdict(["the first run was not heard"], "e2e crash mid bell")
        wait_for(lambda: time.time() > heard[0] + KILL_AT, KILL_AT + 2, 0.1)
        first.send_signal(signal.SIGKILL)
        first.wait(10)
        before = d.read_log()
        if "pass finished" in before:
            failures.append("the pass was logged as finished while its entry still sounded")
        time.sleep(3)  # longer than the null sink holds sound
        restarted = time.time()
        second = d.run_program()
        again = wait_for(lambda: recorder.sound_onsets(restarted), HEARD + 5, 0.2)
        if not again:
            failures.append("the bell was not heard again after the restart")
        else:
            print("heard again %.1f s after the restart" % (again[0] - restarted))
            # Past the second sound's end and a poll: it must have been the only one.
            wait_for(lambda: time.time() > again[0] + SOUND + 6, SOUND + 10, 0.2)
            onsets = recorder.sound_onsets(restarted)
            if len(onsets) != 1:
                failures.append("%d sounds after the restart, not 1" % len(onsets))
        log = d.read_log()
        print(log)
        resumed = log[len(before):]
        if not re.search(r'task started: "bell".*by resume', resumed):
            failures.append("the restart did not resume the bell")
        if resumed.count('pass finished: "bell"') != 1:
            failures.append("the resumed pass was not logged as finished once")
        second.send_signal(signal.SIGKILL)
        second.wait(10)
        recorder.stop()
        return d.verdict(failures, "e2e crash mid bell")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
