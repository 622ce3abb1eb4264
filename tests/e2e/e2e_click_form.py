"""The built program under Xvfb and openbox: one quick click on an empty part of the form never
leaves the window following the pointer; a real drag moves it and ends with the button."""
import re
import sys
import time

from harness import Desktop, wait_for


def position(d, wid):
    out = d.xdotool("getwindowgeometry", wid).stdout
    m = re.search(r"Position: (-?\d+),(-?\d+)", out)
    return (int(m.group(1)), int(m.group(2))) if m else None


def main(binary):
    d = Desktop(binary).start()
    failures = []
    try:
        program = d.run_program()
        wid = d.main_window()
        if not wid:
            return 1
        time.sleep(1.0)
        d.xdotool("windowmove", "--sync", wid, "100", "60")
        time.sleep(0.5)
        before = position(d, wid)
        # Under the date and time strip, left of the status line: nothing but the form.
        d.xdotool("mousemove", "--window", wid, "144", "590")
        d.xdotool("click", "1")
        time.sleep(0.5)
        d.xdotool("mousemove", "--window", wid, "360", "455")
        time.sleep(0.3)
        d.xdotool("mousemove_relative", "--", "-80", "-60")
        time.sleep(0.8)
        after_click = position(d, wid)
        if after_click != before:
            failures.append("a click moved the window from %s to %s" % (before, after_click))
        # A real drag: press, move with the button held, release.
        d.xdotool("windowmove", "--sync", wid, "100", "60")
        time.sleep(0.5)
        before = position(d, wid)
        d.xdotool("mousemove", "--window", wid, "144", "590")
        d.xdotool("mousedown", "1")
        for step in range(1, 11):
            d.xdotool("mousemove_relative", "5", "3")
            time.sleep(0.03)
        d.xdotool("mouseup", "1")
        time.sleep(0.5)
        dragged = position(d, wid)
        if not dragged or dragged == before:
            failures.append("a drag did not move the window (%s)" % (dragged,))
        d.xdotool("mousemove_relative", "--", "100", "80")
        time.sleep(0.8)
        if position(d, wid) != dragged:
            failures.append("the window kept following the pointer after the button was up")
        error = d.quit_program(wid, program)
        if error:
            failures.append(error)
        return d.verdict(failures, "e2e_click_form")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
