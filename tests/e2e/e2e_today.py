"""The built program under Xvfb: holidays imported from a calendar file through the Backup
menu land in date.ini and the holiday list, and a broken file changes nothing."""
import datetime
import os
import sys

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


def import_calendar(d, wid, path):
    """Backup menu (reached from View(&V) with the arrow keys), its last command, then the
    file name typed into the file dialog."""
    d.xdotool("windowactivate", "--sync", wid)
    d.xdotool("key", "--clearmodifiers", "alt+v")
    d.xdotool("key", "Right")
    d.xdotool("key", "Up")
    d.xdotool("key", "Return")
    dialog = d.find_window("^Import holidays from a calendar file$", 10)
    if not dialog:
        return "no file dialog"
    d.xdotool("windowactivate", "--sync", dialog)
    d.xdotool("type", "--delay", "5", path)
    d.xdotool("key", "Return")
    box = d.find_window("^Tocsin$", 10)
    if not box:
        return "no summary box"
    d.xdotool("windowactivate", "--sync", box)
    d.xdotool("key", "Return")
    if not wait_for(lambda: not d.find_window("^Tocsin$", 0.2), 10):
        return "summary box did not close"
    return None


def main(binary):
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
        program = d.run_program()
        wid = d.find_window("Tocsin  ")
        if not wid:
            print(d.stderr_text())
            print("FAIL: no window appeared")
            return 1

        before = d.ini_digests()
        failure = import_calendar(d, wid, broken)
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
        if "holidays imported from %s: added 5, already listed 1, timed events left out 1" % good not in log:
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
    sys.exit(main(sys.argv[1]))
