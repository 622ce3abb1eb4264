"""The built program under Xvfb with a window manager on screens of three sizes: the whole
window, title bar to status bar, is on the screen; the 1000 x 740 minimum holds where the screen
has room for it and comes down to the screen where it has not."""
import os
import re
import subprocess
import sys

from harness import Desktop

SONG = """[FileInfo0]
Name=Morning bell
Time=07:55:00
Duration=08:00:00
Type=60000
Device=MondayTuesdayWednesdayThursdayFriday
Recurrence=Sequential play
Notes=
[FileInfo1]
Name=\u65e9\u4e0a\u94c3\u58f0 1
Time=2026-12-24 18:00:00
Duration=2026-12-24 19:30:00
Type=12345
Device=Specify a date
Recurrence=Loop Playback
Notes=
"""


def frame_extents(d, wid):
    """left, right, top, bottom of the window manager's frame around the window."""
    out = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], env=d.env, capture_output=True,
                         text=True).stdout
    numbers = [int(n) for n in re.findall(r"\d+", out.split("=", 1)[-1])] if "=" in out else []
    return numbers if len(numbers) == 4 else None


def client_geometry(d, wid):
    out = subprocess.run(["xwininfo", "-id", wid], env=d.env, capture_output=True, text=True).stdout
    value = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
    return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")


def minimum_size(d, wid):
    out = subprocess.run(["xprop", "-id", wid, "WM_NORMAL_HINTS"], env=d.env, capture_output=True,
                         text=True).stdout
    m = re.search(r"minimum size: (\d+) by (\d+)", out)
    return (int(m.group(1)), int(m.group(2))) if m else None


def outer_rect(d, wid):
    extents = frame_extents(d, wid)
    if not extents:
        return None
    left, right, top, bottom = extents
    x, y, w, h = client_geometry(d, wid)
    return x - left, y - top, x + w + right, y + h + bottom


def check(binary, shot_dir, width, height):
    d = Desktop(binary, screen="%dx%dx24" % (width, height)).start()
    try:
        d.write_ini("song.ini", SONG)
        d.write_ini("date.ini", "[Holiday]\n" + "".join("Date%d=2026-%02d-01\n" % (i, i + 1) for i in range(8)) +
                    "[The number of date]\nquantity=8\n")
        d.run_program()
        wid = d.find_window("Tocsin  ")
        if not wid:
            print(d.stderr_text())
            print("FAIL: no window appeared at %dx%d" % (width, height))
            return False
        # The frame arrives a moment after the window; the window is placed once it is known.
        settled = wait_for_stable(d, wid)
        if not settled:
            print("FAIL: no frame extents at %dx%d" % (width, height))
            return False
        left, top, right, bottom = settled
        print("%dx%d: window with its frame at (%d,%d)-(%d,%d)" % (width, height, left, top, right, bottom))
        if shot_dir:
            shot = os.path.join(shot_dir, "e2e_window_%dx%d.png" % (width, height))
            d.screenshot(shot)
            print("screenshot:", shot)
        if left < 0 or top < 0 or right > width or bottom > height:
            print("FAIL: the window does not fit the %dx%d screen" % (width, height))
            return False
        minimum = minimum_size(d, wid)
        frame_w, frame_h = (right - left) - client_geometry(d, wid)[2], (bottom - top) - client_geometry(d, wid)[3]
        expected = (min(1000, width - frame_w), min(740, height - frame_h))
        print("%dx%d: minimum size %s" % (width, height, minimum))
        if minimum != expected:
            print("FAIL: minimum size %s, not %s" % (minimum, expected))
            return False
        return True
    finally:
        d.stop()


def wait_for_stable(d, wid):
    """The outer rectangle once it has stopped changing."""
    from harness import wait_for
    last = [None]

    def same_twice():
        now = outer_rect(d, wid)
        steady = now is not None and now == last[0]
        last[0] = now
        return now if steady else None
    return wait_for(same_twice, 10, 0.2)


def main(binary, shot_dir=None):
    ok = all([check(binary, shot_dir, w, h) for w, h in ((1280, 1024), (1024, 768), (800, 600))])
    print("e2e small screens: ok" if ok else "e2e small screens: FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
