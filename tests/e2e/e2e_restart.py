"""Killed (kill -9) inside a task's window and started again: what the first run wrote to the
as-run log is all the second one knows. A Sequential task whose pass is over is not rung
again; a Loop task that was playing is resumed, once."""
import datetime
import os
import re
import signal
import subprocess
import sys

from harness import Desktop, report, wait_for

LEAD = 3     # seconds from launch to the task's start second
WINDOW = 90  # seconds from start to end: every restart falls inside it
SETTLE = 6   # seconds the second run is watched; its resume comes at its first second


def log_text(d):
    path = os.path.join(d.app_folder, "tocsin.log")
    return open(path, encoding="utf-8", errors="replace").read() if os.path.exists(path) else ""


def write_task(d, name, mode, tone):
    start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
    end = start + datetime.timedelta(seconds=WINDOW)
    d.write_ini("song.ini", "[FileInfo0]\nName=%s\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                "Recurrence=%s\nNotes=\n" % (name, start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S"), mode))
    d.write_ini(name + ".ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)


def kill_hard(program):
    os.kill(program.pid, signal.SIGKILL)
    program.wait(10)


def restart_and_watch(d):
    """Starts the program again and returns the log lines it wrote while watched."""
    before = len(log_text(d))
    program = d.run_program()
    deadline = datetime.datetime.now() + datetime.timedelta(seconds=SETTLE)
    wait_for(lambda: datetime.datetime.now() > deadline, SETTLE + 5, 0.2)
    kill_hard(program)
    return log_text(d)[before:]


def main(binary):
    d = Desktop(binary).start()
    failures = []
    try:
        tone = os.path.join(d.app_folder, "tone.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "0.5", "sine", "440"],
                       check=True)

        # A Sequential bell: its pass is over a poll after its start second.
        write_task(d, "pass bell", "Sequential play", tone)
        first = d.run_program()
        if not wait_for(lambda: 'pass finished: "pass bell"' in log_text(d), LEAD + 20, 0.2):
            failures.append("the first run never logged the end of the pass")
        kill_hard(first)
        later = restart_and_watch(d)
        if re.search(r'task started: "pass bell".*by resume', later):
            failures.append("a finished pass was rung again after the restart")

        # A Loop task plays until its end second: after the crash it goes on.
        write_task(d, "music", "Loop Playback", tone)
        first = d.run_program()
        if not wait_for(lambda: 'task started: "music"' in log_text(d), LEAD + 20, 0.2):
            failures.append("the Loop task never started")
        # Past its start second, or the second run would rightly start it at that second.
        past = datetime.datetime.now() + datetime.timedelta(seconds=2)
        wait_for(lambda: datetime.datetime.now() > past, 5, 0.1)
        kill_hard(first)
        later = restart_and_watch(d)
        resumes = len(re.findall(r'task started: "music".*by resume', later))
        if resumes != 1:
            failures.append("the Loop task was resumed %d times, not once" % resumes)

        print(log_text(d))
        return report(d, failures, "e2e restart")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
