"""Killed (kill -9) inside a Sequential task's window after its pass was over, and started again:
what the first run wrote to the as-run log is all the second one knows, and the bell is not
rung a second time."""
import datetime
import os
import re
import signal
import sys

from harness import Desktop, wait_for

LEAD = 3     # seconds from launch to the task's start second
WINDOW = 90  # seconds from start to end: the restart falls inside it
SETTLE = 6   # seconds the second run is watched; a resume would come at its first second


def main(binary):
    d = Desktop(binary).start()
    try:
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"), seconds=0.5)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=WINDOW)
        d.write_ini("song.ini", "[FileInfo0]\nName=pass bell\nTime=%s\nDuration=%s\nType=30000\n"
                    "Device=Every day\nRecurrence=Sequential play\nNotes=\n"
                    % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("pass bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        read_log = d.read_log
        failures = []

        first = d.run_program()
        if not wait_for(lambda: 'pass finished: "pass bell"' in read_log(), LEAD + 20, 0.2):
            failures.append("the first run never logged the end of the pass")
        first.send_signal(signal.SIGKILL)
        first.wait(10)
        before = len(read_log())
        second = d.run_program()
        if not d.find_window("Tocsin  "):
            failures.append("the second run shows no window")
        settled = datetime.datetime.now() + datetime.timedelta(seconds=SETTLE)
        wait_for(lambda: datetime.datetime.now() > settled, SETTLE + 5, 0.2)
        second.send_signal(signal.SIGKILL)
        second.wait(10)
        log = read_log()
        print(log)
        if re.search(r'task started: "pass bell".*by resume', log[before:]):
            failures.append("a finished pass was rung again after the restart")
        return d.verdict(failures, "e2e restart after a finished pass")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
