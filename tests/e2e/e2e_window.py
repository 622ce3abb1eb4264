"""The built program under Xvfb: it shows its window, keeps its files, and quits with 0
through the quit confirmation."""
import os
import sys
import time

from harness import TWO_TASKS_SONG as SONG, Desktop, wait_for

def main(binary, shot_dir):
    d = Desktop(binary).start()
    try:
        # A real notification area, so minimising hides the window behind an icon.
        d._spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                  "--height", "32"])
        d.write_ini("song.ini", SONG)
        d.write_ini("date.ini", "[Holiday]\nDate0=2026-12-25\n[The number of date]\nquantity=1\n")
        d.write_ini("Check control.ini", "[Check control]\nsunday=1\nWhether to perform shutdown time=0\n")
        d.write_ini("Timer time setting.ini", "[Timer time setting]\nShutdown time=17:30:00\n")
        before = d.ini_digests()
        started = time.monotonic()
        program = d.run_program()
        wid = d.find_window("Tocsin  ")
        if not wid:
            print(d.stderr_text())
            print("FAIL: no window appeared")
            return 1
        print("window after %.0f ms" % ((time.monotonic() - started) * 1000))
        time.sleep(1.5)  # let the first clock tick and the status line paint
        shot = os.path.join(shot_dir, "e2e_window.png")
        d.screenshot(shot)
        print("screenshot:", shot)
        # A second start of the same copy must not start a second scheduler.
        second = d._spawn([os.path.join(d.app_folder, "tocsin")])
        if wait_for(lambda: second.poll() is not None, 10) is False or second.returncode != 0:
            print("FAIL: second instance did not exit with 0:", second.poll())
            return 1
        visible = lambda: d.xdotool("search", "--onlyvisible", "--name", "Tocsin  ").stdout.split()
        d.xdotool("windowminimize", "--sync", wid)
        if not wait_for(lambda: not visible(), 10):
            print("FAIL: minimising did not hide the window in the notification area")
            return 1
        # The icon sits at the right end of the tray strip; a double-click brings the window back.
        d.xdotool("mousemove", "1264", "16", "click", "--repeat", "2", "--delay", "80", "1")
        if not wait_for(visible, 10):
            print("FAIL: double-clicking the notification icon did not restore the window")
            return 1
        failure = d.quit_program(wid, program)
        if failure:
            print("FAIL:", failure)
            return 1
        inhibits, releases = d.screen_saver_calls("Inhibit"), d.screen_saver_calls("UnInhibit")
        print("screen saver: %d inhibit, %d release" % (inhibits, releases))
        if (inhibits, releases) != (1, 1):
            print("FAIL: screen saver inhibited %d times and released %d times, not once each"
                  % (inhibits, releases))
            return 1
        after = d.ini_digests()
        if before != after:
            print("FAIL: files changed", before, after)
            return 1
        print("e2e window: ok")
        return 0
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
