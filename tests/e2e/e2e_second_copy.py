"""Two more starts on one data folder while Tocsin runs, as an administrator would start them:
one with the same display but another runtime folder, one from a login without a display.
Neither may run a second scheduler: the first brings the running window to the front and ends
cleanly, the second names the process that holds the folder and fails; every bell starts once."""
import datetime
import os
import re
import sys

from harness import Desktop, wait_for

LEAD = 8   # seconds from launch to the first bell: both later starts come before it
GAP = 4    # seconds between the two bells


def start_copy(d, exe, env, name):
    out = open(os.path.join(d.tmp, name), "w+")
    return d._spawn([exe], env=env, stdout=out, stderr=out), out


def main(binary):
    d = Desktop(binary).start()
    try:
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"), seconds=0.5)
        first_bell = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        rows = []
        for i in range(2):
            at = first_bell + datetime.timedelta(seconds=i * GAP)
            rows.append("[FileInfo%d]\nName=bell %d\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                        "Recurrence=Sequential play\nNotes=\n"
                        % (i, i, at.strftime("%H:%M:%S"), (at + datetime.timedelta(seconds=2)).strftime("%H:%M:%S")))
            d.write_ini("bell %d.ini" % i, "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        d.write_ini("song.ini", "".join(rows))
        failures = []
        first = d.run_program()
        if not d.find_window("Tocsin  "):
            return d.verdict(["no window"], "e2e second copy")
        exe = os.path.join(d.app_folder, "tocsin")
        other_runtime = os.path.join(d.tmp, "run-admin")
        os.makedirs(other_runtime, mode=0o700)
        same_display = dict(d.env, XDG_RUNTIME_DIR=other_runtime)
        no_display = {k: v for k, v in same_display.items() if k not in ("DISPLAY", "XDG_RUNTIME_DIR")}
        no_display["QT_QPA_PLATFORM"] = "offscreen"
        holder = re.compile(r"in use by another Tocsin \(process %d\)" % first.pid)
        for env, name, want_success in ((same_display, "copy-display.txt", True),
                                        (no_display, "copy-no-display.txt", False)):
            copy, out = start_copy(d, exe, env, name)
            if not wait_for(lambda: copy.poll() is not None, 15, 0.1):
                failures.append("%s: a second copy keeps running" % name)
                copy.kill()
                copy.wait(5)
                continue
            out.seek(0)
            text = out.read()
            print("%s (exit %d): %s" % (name, copy.returncode, text.strip()))
            if (copy.returncode == 0) != want_success:
                failures.append("%s: exit code %d" % (name, copy.returncode))
            if not holder.search(text):
                failures.append("%s: the holding process is not named" % name)
        done = first_bell + datetime.timedelta(seconds=GAP + 4)
        wait_for(lambda: datetime.datetime.now() > done, LEAD + GAP + 10, 0.2)
        log = d.read_log()
        print(log)
        for i in range(2):
            n = log.count('task started: "bell %d"' % i)
            if n != 1:
                failures.append("bell %d started %d times" % (i, n))
        if first.poll() is not None:
            failures.append("the first copy ended")
        return d.verdict(failures, "e2e second copy")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
