"""Day schedules on the days they govern, with the program's clock moved by libfaketime: on an
exam date only the exam task rings, and a restart inside its window resumes it; the next day,
a Wednesday of week B, rings week B's late-start task; the Wednesday after, of week A, the
normal one. The offset is a
whole number of local days, so the program's time of day is the recorder's."""
import datetime
import os
import re
import signal
import sys
import time

from harness import Desktop, MonitorRecorder, wait_for

FAKETIME_LIB = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
LEAD = 6      # seconds from launch to the tasks' start second
WINDOW = 60   # the tasks' window; the restart falls well inside it
HEARD = 10    # seconds allowed for sound to come out after a start
TASKS = (("exam", "Exam"), ("normal", ""), ("late", "Late"))


def days_ahead(today):
    """Days to the exam date: the next Tuesday after today."""
    return (1 - today.weekday()) % 7 or 7


def write_tasks(d, tone):
    start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
    end = start + datetime.timedelta(seconds=WINDOW)
    text = ""
    for i, (name, schedule) in enumerate(TASKS):
        text += ("[FileInfo%d]\nName=%s\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                 "Recurrence=Loop Playback\nNotes=\n" % (i, name, start.strftime("%H:%M:%S"),
                                                        end.strftime("%H:%M:%S")))
        if schedule:
            text += "Output=\nSchedule=%s\n" % schedule
        d.write_ini("%s.ini" % name, "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
    d.write_ini("song.ini", text)
    return start


def fake_offset(days):
    """Seconds from now to the same local time of day `days` later (a DST change in between
    makes that day longer or shorter than 86,400 s)."""
    now = datetime.datetime.now().replace(microsecond=0)
    later = now + datetime.timedelta(days=days)
    return int(time.mktime(later.timetuple()) - time.mktime(now.timetuple()))


def started(log, name, how="start second"):
    return re.search(r'task started: "%s" .*by %s' % (name, how), log) is not None


def run_day(d, recorder, tone, days, label, expect, failures, crash=False):
    """Starts the program `days` ahead, waits past the start second and checks that only
    `expect` of the three tasks started. Returns the log written meanwhile."""
    d.env["LD_PRELOAD"] = FAKETIME_LIB
    d.env["FAKETIME"] = "%+ds" % fake_offset(days)
    d.env["FAKETIME_DONT_FAKE_MONOTONIC"] = "1"
    d.env["ASAN_OPTIONS"] = "detect_leaks=0:verify_asan_link_order=0"
    before = len(d.read_log())
    start = write_tasks(d, tone)
    program = d.run_program()
    new_log = lambda: d.read_log()[before:]
    if not wait_for(lambda: started(new_log(), expect), LEAD + HEARD, 0.2):
        failures.append("%s: %s did not start on its second" % (label, expect))
    heard = wait_for(lambda: recorder.sound_onsets(start.timestamp() - 1.0), HEARD, 0.2)
    if not heard:
        failures.append("%s: nothing was heard" % label)
    time.sleep(2)  # a second task of the same second would have been logged by now
    for name, _ in TASKS:
        if name != expect and started(new_log(), name):
            failures.append("%s: %s started though its schedule does not run that day" % (label, name))
    if crash:
        program.send_signal(signal.SIGKILL)
        program.wait(10)
        time.sleep(3)  # longer than the null sink holds sound
        restarted = time.time()
        mark = len(d.read_log())
        program = d.run_program()
        if not wait_for(lambda: started(d.read_log()[mark:], expect, "resume"), HEARD, 0.2):
            failures.append("%s: the restart did not resume %s" % (label, expect))
        if not wait_for(lambda: recorder.sound_onsets(restarted), HEARD, 0.2):
            failures.append("%s: the resumed task was not heard" % label)
        for name, _ in TASKS:
            if name != expect and started(d.read_log()[mark:], name, "resume"):
                failures.append("%s: the restart resumed %s" % (label, name))
    program.terminate()
    program.wait(10)
    for key in ("LD_PRELOAD", "FAKETIME", "FAKETIME_DONT_FAKE_MONOTONIC"):
        d.env.pop(key)
    return new_log()


def main(binary):
    if not os.path.exists(FAKETIME_LIB):
        print("FAIL: libfaketime is not installed (package faketime)")
        return 1
    d = Desktop(binary, with_pulse=True).start()
    try:
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"))
        today = datetime.date.today()
        exam = today + datetime.timedelta(days=days_ahead(today))
        monday = exam - datetime.timedelta(days=1)
        d.write_ini("schedules.ini", "[Names]\nName0=Exam\nName1=Late\n[Week B]\nAnchor=%s\nWednesday=Late\n"
                    "[Dates]\n%s=Exam\n" % ((monday - datetime.timedelta(days=7)).isoformat(), exam.isoformat()))
        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            return d.verdict(["the monitor recorder did not start"], "e2e day schedules")
        failures = []
        offset = (exam - today).days
        log = run_day(d, recorder, tone, offset, "exam date", "exam", failures, crash=True)
        if "day schedule: Exam, from %s" % exam.isoformat() not in log:
            failures.append("the exam date's schedule was not logged with where it came from")
        # The anchor's week is week A, so the week after it (the exam's week) is week B, and
        # the Wednesday after the exam is of week B; the Wednesday a week later is week A again.
        run_day(d, recorder, tone, offset + 1, "Wednesday of week B", "late", failures)
        run_day(d, recorder, tone, offset + 8, "Wednesday of week A", "normal", failures)
        recorder.stop()
        print(d.read_log())
        return d.verdict(failures, "e2e day schedules")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
