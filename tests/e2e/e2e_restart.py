"""A killed program started again inside a task's window plays that task again. The copy is
installed as a bell computer would have it after an update: no portable mark, and the earlier
version's data beside the executable, so the first start also copies it into the XDG data
folder and says so in a box that nobody answers, while the bell rings on."""
import datetime
import os
import signal
import sys
import time

from harness import Desktop, MonitorRecorder, wait_for

LEAD = 6        # seconds from launch to the task's start second
LENGTH = 60     # the task's window; the restart falls well inside it
HEARD = 10      # seconds allowed for sound to come out after a start
PAUSE = 3       # seconds between the kill and the restart, longer than the sink holds sound


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"))
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=LENGTH)
        # A Loop task: it has no finished pass that would keep a restart from playing it again.
        d.write_ini("song.ini", "[FileInfo0]\nName=bell\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=Loop Playback\nNotes=\n" % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        recorder = MonitorRecorder(d)
        failures = []
        if not recorder.wait_until_running():
            return d.verdict(["the monitor recorder did not start"], "e2e restart")
        first = d.run_program(portable=False)
        if not d.find_window("Tocsin  "):
            return d.verdict(["no window"], "e2e restart")
        read_log = lambda: d.read_log(d.data_folder)
        if not wait_for(lambda: "by start second" in read_log(), LEAD + HEARD, 0.2):
            failures.append("the task did not start on its second")
        heard_first = wait_for(lambda: recorder.sound_onsets(start.timestamp() - 1.0), HEARD, 0.2)
        if not heard_first:
            failures.append("the first run was not heard")
        first.send_signal(signal.SIGKILL)
        first.wait(10)
        killed = time.time()
        time.sleep(PAUSE)
        restarted = time.time()
        second = d.run_program(portable=False)
        heard_again = wait_for(lambda: recorder.sound_onsets(restarted), HEARD + 5, 0.2)
        if not heard_again:
            failures.append("the restarted program was not heard")
        else:
            print("sound again %.1f s after the restart (%.1f s after the kill)"
                  % (heard_again[0] - restarted, heard_again[0] - killed))
        second.terminate()
        second.wait(10)
        recorder.stop()
        log = read_log()
        print(log)
        if "resume" not in log:
            failures.append("the as-run log does not say the task was resumed")
        if log.count("data folder: Tocsin now keeps its tasks and settings in %s" % d.data_folder) != 1:
            failures.append("the copy of the earlier data was not said exactly once")
        for name in ("song.ini", "bell.ini"):
            if not os.path.exists(os.path.join(d.data_folder, name)):
                failures.append("%s was not copied into the data folder" % name)
        if os.path.exists(os.path.join(d.app_folder, "tocsin.log")):
            failures.append("a log was written beside the executable")
        return d.verdict(failures, "e2e restart")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
