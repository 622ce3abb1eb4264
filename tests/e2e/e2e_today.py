"""The built program under Xvfb: holidays imported from a calendar file through the Backup
menu land in date.ini and the holiday list, and a broken file changes nothing; Ctrl+T shows a
busy day's time line with every state a bar can have."""
import datetime
import os
import subprocess
import sys
import time

from harness import Desktop, wait_for

CALENDAR = """BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Test//School//EN
BEGIN:VEVENT
UID:winter@school
SUMMARY:Winter break
DTSTART;VALUE=DATE:{year}1228
DTEND;VALUE=DATE:{next}0102
END:VEVENT
BEGIN:VEVENT
UID:may@school
SUMMARY:Labour Day
DTSTART;VALUE=DATE:{year}0501
RRULE:FREQ=YEARLY
EXDATE;VALUE=DATE:{next}0501
END:VEVENT
BEGIN:VEVENT
UID:concert@school
SUMMARY:Concert
DTSTART:{year}1218T180000Z
END:VEVENT
END:VCALENDAR
"""


def holiday_dates(d):
    with open(os.path.join(d.app_folder, "date.ini"), "rb") as f:
        text = f.read().decode("utf-8-sig")
    return [line.split("=", 1)[1] for line in text.splitlines() if line.startswith("Date")]


def import_calendar(d, wid, path, preview=True):
    """Backup menu (reached from View(&V) with the arrow keys), its command before the last, then the
    file name typed into the file dialog; in the preview every event is made a holiday from the
    keyboard (Ctrl+A in the list, Alt+S to the choice box, which goes to "Skip" and back to
    "Holiday"), and Return presses OK."""
    d.xdotool("windowactivate", "--sync", wid)
    d.xdotool("key", "--clearmodifiers", "alt+v")
    d.xdotool("key", "Right")
    d.xdotool("key", "Up")
    d.xdotool("key", "Up")
    d.xdotool("key", "Return")
    dialog = d.find_window("^Import holidays from a calendar file$", 10)
    if not dialog:
        return "no file dialog"
    d.xdotool("windowactivate", "--sync", dialog)
    d.xdotool("type", "--delay", "5", path)
    d.xdotool("key", "Return")
    if preview:
        window = d.find_window("^Preview of the calendar import$", 10)
        if not window:
            return "no preview"
        d.xdotool("windowactivate", "--sync", window)
        for key in ("ctrl+a", "alt+s", "End", "Home", "Return"):
            d.xdotool("key", "--clearmodifiers", key)
        if not wait_for(lambda: not d.find_window("^Preview of the calendar import$", 0.2), 10):
            return "preview did not close"
    box = d.find_window("^Tocsin$", 10)
    if not box:
        return "no summary box"
    d.xdotool("windowactivate", "--sync", box)
    d.xdotool("key", "Return")
    if not wait_for(lambda: not d.find_window("^Tocsin$", 0.2), 10):
        return "summary box did not close"
    return None


# The colours of the states, as the window draws them.
STATE_COLOURS = {"done": "#96be96", "playing": "#28aa3c", "to come": "#508cd7", "will not ring": "#cdcdcd",
                 "failed": "#d7413c", "missed": "#f0a528"}


def busy_day(d, now):
    """Tasks around the present second: done, failed and missed ones before it (with today's
    log), one in its window (resumed at start-up), bells to come, one sharing a start second and
    one without a playlist. Returns the song.ini text."""
    day = now.replace(hour=0, minute=0, second=0)
    last = day + datetime.timedelta(hours=23, minutes=59)

    def at(minutes):
        t = now + datetime.timedelta(minutes=minutes)
        return min(max(t, day + datetime.timedelta(seconds=30)), last).strftime("%H:%M:%S")

    tone = os.path.join(d.app_folder, "tone.wav")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", tone, "synth", "60", "sine", "440",
                    "vol", "0.05"], check=True)
    tasks = [("assembly", -100, -95), ("announcement", -80, -75), ("old bell", -60, -58), ("music", -10, 25)]
    tasks += [("bell %d" % i, 15 + 20 * i, 17 + 20 * i) for i in range(8)]
    tasks += [("twin", 15, 20), ("no playlist", 50, 52), ("lesson", 60, 105), ("choir", 70, 100)]
    song = ""
    for i, (name, start, end) in enumerate(tasks):
        song += ("[FileInfo%d]\nName=%s\nTime=%s\nDuration=%s\nType=20000\nDevice=Every day\n"
                 "Recurrence=Loop Playback\nNotes=\n" % (i, name, at(start), at(end)))
        if name != "no playlist":
            d.write_ini(name + ".ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
    stamp = lambda minutes: now.strftime("%Y-%m-%d ") + at(minutes)
    log = ("%s task started: \"assembly\" (slot 0) at %s, by start second\n" % (stamp(-100), stamp(-100)) +
           "%s entry opened: %s\n" % (stamp(-100), tone) +
           "%s task ended: end second %s of \"assembly\" (slot 0), playback stopped\n" % (stamp(-95), stamp(-95)) +
           "%s task started: \"announcement\" (slot 1) at %s, by start second\n" % (stamp(-80), stamp(-80)) +
           "%s entry failed: /bells/announcement.mp3 (Resource not found.)\n" % stamp(-80))
    with open(os.path.join(d.app_folder, "tocsin.log"), "w") as f:
        f.write(log)
    d.write_ini("Timer time setting.ini", "[Timer time setting]\nShutdown time=%s\n" % at(115))
    d.write_ini("Check control.ini", "[Check control]\nWhether to perform shutdown time=1\n")
    return song


def colours_in(path):
    out = subprocess.run(["/usr/bin/convert", path, "-format", "%c", "histogram:info:-"], capture_output=True,
                         text=True, check=True).stdout.lower()
    return {state for state, colour in STATE_COLOURS.items() if colour in out}


def show_today(d, wid, shot_path):
    d.xdotool("windowactivate", "--sync", wid)
    d.xdotool("key", "--clearmodifiers", "ctrl+t")
    today = d.find_window("^Today's schedule$", 10)
    if not today:
        return "Ctrl+T showed no window"
    # The bars come with the next second of the ticker.
    time_ok = wait_for(lambda: (d.screenshot(shot_path), len(colours_in(shot_path)) == len(STATE_COLOURS))[1], 10, 0.5)
    if not time_ok:
        return "the time line lacks bars in " + ", ".join(sorted(set(STATE_COLOURS) - colours_in(shot_path)))
    return None


def keep_the_day_busy():
    """Close to midnight the day has no room for bells on both sides of the present second: then
    the test and the program keep the time of a zone where it is about noon now."""
    hour = time.localtime().tm_hour
    if 2 <= hour < 22:
        return
    offset = 12 - time.gmtime().tm_hour  # whole hours east of UTC
    os.environ["TZ"] = "<%+03d>%d" % (offset, -offset)
    time.tzset()


def main(binary, shot_dir):
    keep_the_day_busy()
    d = Desktop(binary).start()
    try:
        year = datetime.date.today().year
        d.write_ini("date.ini", "[Holiday]\nDate0=%d-12-31\n[The number of date]\nquantity=1\n" % year)
        good = os.path.join(d.tmp, "school.ics")
        with open(good, "wb") as f:
            f.write(CALENDAR.format(year=year, next=year + 1).replace("\n", "\r\n").encode())
        broken = os.path.join(d.tmp, "broken.ics")
        with open(broken, "w") as f:
            f.write("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:%d1225\n" % year)
        now = datetime.datetime.now().replace(microsecond=0)
        d.write_ini("song.ini", busy_day(d, now))
        program = d.run_program()
        wid = d.find_window("Tocsin  ")
        if not wid:
            print(d.stderr_text())
            print("FAIL: no window appeared")
            return 1

        # Before the import, which could make today a holiday on some dates.
        shot = os.path.join(shot_dir, "e2e_today_timeline.png")
        failure = show_today(d, wid, shot)
        if failure:
            print("FAIL:", failure, "(screenshot %s)" % shot)
            return 1
        print("time line screenshot:", shot)
        d.xdotool("key", "Escape")
        if not wait_for(lambda: not d.find_window("^Today's schedule$", 0.2), 10):
            print("FAIL: Escape did not close the time line")
            return 1

        before = d.ini_digests()
        failure = import_calendar(d, wid, broken, preview=False)
        if failure:
            print("FAIL: broken file:", failure)
            return 1
        if d.ini_digests() != before:
            print("FAIL: a broken calendar changed the data files")
            return 1

        failure = import_calendar(d, wid, good)
        if failure:
            print("FAIL: calendar file:", failure)
            return 1
        expected = ["%d-05-01" % year, "%d-12-28" % year, "%d-12-29" % year, "%d-12-30" % year,
                    "%d-12-31" % year, "%d-01-01" % (year + 1)]
        dates = holiday_dates(d)
        if dates != expected:
            print("FAIL: date.ini holds", dates, "not", expected)
            return 1
        with open(os.path.join(d.app_folder, "tocsin.log"), encoding="utf-8") as f:
            log = f.read()
        if "holidays imported from %s: added 5, already listed 1, to day schedules 0, timed events left out 1" % good not in log:
            print("FAIL: no import line in the log:\n" + log)
            return 1
        print("holidays imported:", ", ".join(dates))

        failure = d.quit_program(wid, program)
        if failure:
            print("FAIL:", failure)
            return 1
        print("e2e today: ok")
        return 0
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
