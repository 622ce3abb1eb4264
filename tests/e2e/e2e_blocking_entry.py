"""A playlist entry that blocks whoever opens it (a FIFO nobody writes to) holds nothing up:
the built program under Xvfb starts a task whose only entry is such a FIFO, and a bell task due
5 s later still starts on its second and opens its entry."""
import datetime
import os
import re
import subprocess
import sys

from harness import Desktop, wait_for

LEAD = 8  # seconds from launch to the blocking task's start second
GAP = 5   # seconds from there to the bell's


def release(fifo):
    """Frees anything still blocked opening the FIFO, and removes it."""
    try:
        fd = os.open(fifo, os.O_RDWR | os.O_NONBLOCK)
        os.unlink(fifo)
        os.close(fd)
    except FileNotFoundError:
        pass


def main(binary):
    d = Desktop(binary).start()
    fifo = os.path.join(d.app_folder, "stuck.wav")
    try:
        os.mkfifo(fifo)
        tone = os.path.join(d.app_folder, "tone.wav")
        subprocess.run(["sox", "-n", "-r", "8000", "-c", "1", "-b", "16", tone, "synth", "1", "sine", "440"],
                       check=True)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        bell = start + datetime.timedelta(seconds=GAP)
        hms = lambda t: t.strftime("%H:%M:%S")
        d.write_ini("song.ini",
                    "[FileInfo0]\nName=stuck\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=Loop Playback\nNotes=\n"
                    "[FileInfo1]\nName=bell\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=Sequential play\nNotes=\n"
                    % (hms(start), hms(start + datetime.timedelta(seconds=60)), hms(bell),
                       hms(bell + datetime.timedelta(seconds=30))))
        d.write_ini("stuck.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % fifo)
        d.write_ini("bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        program = d.run_program()
        if not d.find_window("Tocsin  "):
            print(d.stderr_text())
            print("FAIL: no window")
            return 1
        read_log = d.read_log
        # The bell's entry opens on the first poll after its start second at the latest.
        wait_for(lambda: "entry opened: %s" % tone in read_log(), LEAD + GAP + 10, 0.2)
        log = read_log()
        print(log)
        failures = []
        if "entry opened: %s" % fifo not in log:
            failures.append("the blocking entry was never opened (the test proves nothing)")
        started = re.search(r"^(\S+ \S+) task started: \"bell\" .* at (\S+ \S+),", log, re.MULTILINE)
        due = bell.strftime("%Y-%m-%d %H:%M:%S")
        if not started:
            failures.append("the bell did not start")
        elif started.group(2) != due or started.group(1) != due:
            failures.append("the bell started at %s for %s, not on its second %s"
                            % (started.group(1), started.group(2), due))
        if "entry opened: %s" % tone not in log:
            failures.append("the bell's entry was not opened")
        release(fifo)
        program.terminate()
        program.wait(10)
        if failures:
            print(d.stderr_text())
            for f in failures:
                print("FAIL:", f)
            return 1
        print("e2e blocking entry: ok")
        return 0
    finally:
        release(fifo)
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
