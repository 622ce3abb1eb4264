"""Another program changes the data folder under a running Tocsin, as a sync engine does: a new
song.ini arrives as a temporary file renamed over the old one, beside a conflict copy and a
temporary file of the engine's own. Tocsin reads it again once it has stood still for a second,
logs it, and rings the new task at its second; the conflict copy never rings. A file written in
two halves is read once, whole. Prints the time from the save to the reload."""
import datetime
import os
import sys
import time

from harness import Desktop, MonitorRecorder, wait_for

LEAD = 5    # seconds from the save to the new task's start second
HEARD = 10  # seconds allowed for sound to come out after its second


def task(name, start, seconds=20):
    end = start + datetime.timedelta(seconds=seconds)
    return ("Name=%s\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\nRecurrence=Sequential play\nNotes=\n"
            % (name, start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))


def song(*tasks):
    return "".join("[FileInfo%d]\n%s" % (i, t) for i, t in enumerate(tasks)).replace("\n", "\r\n").encode()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"))
        far = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(hours=3)
        d.write_ini("song.ini", song(task("Old", far)).decode())
        for name in ("bell", "conflict", "Old"):
            d.write_ini(name + ".ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        recorder = MonitorRecorder(d)
        failures = []
        if not recorder.wait_until_running():
            return d.verdict(["the monitor recorder did not start"], "e2e data reload")
        d.run_program()
        if not d.find_window("Tocsin  "):
            return d.verdict(["no window"], "e2e data reload")
        log = lambda: d.read_log()
        time.sleep(1.5)  # the watch starts once the window has loaded the tables
        folder = d.app_folder

        # The engine's own files, and a conflict copy holding a task that would ring first.
        soon = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=3)
        write(os.path.join(folder, "song.sync-conflict-20270102-101500-ABCDEFG.ini"), song(task("conflict", soon)))
        write(os.path.join(folder, ".syncthing.song.ini.tmp"), song(task("conflict", soon)))
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD + 1)
        temporary = os.path.join(folder, ".syncthing.song.ini.tmp2")
        write(temporary, song(task("Old", far), task("bell", start)))
        os.rename(temporary, os.path.join(folder, "song.ini"))
        saved = time.time()
        if not wait_for(lambda: "reloaded song.ini" in log(), 10, 0.02):
            failures.append("song.ini was not reloaded")
        else:
            print("reloaded %.2f s after the save" % (time.time() - saved))
        if not wait_for(lambda: 'task started: "bell"' in log(), LEAD + HEARD, 0.2):
            failures.append("the reloaded task did not start")
        elif not wait_for(lambda: recorder.sound_onsets(start.timestamp() - 1.0), HEARD, 0.2):
            failures.append("the reloaded task was not heard")
        if "conflict" in log():
            failures.append("the conflict copy or the temporary file was read")

        # Written in place in two halves, half a second apart: read once, whole.
        text = song(task("Old", far), task("bell", start), task("third", far))
        with open(os.path.join(folder, "song.ini"), "wb") as f:
            f.write(text[: len(text) // 2])
            f.flush()
            time.sleep(0.5)
            f.write(text[len(text) // 2:])
        wait_for(lambda: log().count("reloaded song.ini") >= 2, 10, 0.05)
        time.sleep(2)
        reloads = [line for line in log().splitlines() if "reloaded song.ini" in line]
        if len(reloads) != 2 or "3 tasks, were 2" not in reloads[-1]:
            failures.append("the file written in two halves was not read once whole: %s" % reloads)
        recorder.stop()
        print(log())
        return d.verdict(failures, "e2e data reload")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
