"""A bus that takes the connection and never says a word, as the system bus and as the session
bus: the window still comes up at once, the bell still starts on its second, the log says which
bus did not answer, and once the system bus answers again the program connects to it."""
import datetime
import os
import socket
import sys
import threading
import time

from harness import Desktop, wait_for

LEAD = 18     # seconds from launch to the bell's start second
WINDOW = 15   # seconds the window may take to show (a bus wait alone is 25 s)
BACK = 25     # seconds allowed for connecting once the bus answers again


class SilentBus:
    """Listens at path, accepts every connection and never answers."""

    def __init__(self, path):
        self.path = path
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.bind(path)
        self.server.listen(64)
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        try:
            while True:
                self.held.append(self.server.accept()[0])
        except OSError:
            pass

    def replace_with(self, real_path):
        """The bus comes back: the same address now leads to a daemon that answers."""
        self.server.close()
        os.unlink(self.path)
        os.symlink(real_path, self.path)


def run(binary, which):
    d = Desktop(binary).start()
    try:
        failures = []
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"), seconds=0.5)
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        end = start + datetime.timedelta(seconds=3)
        d.write_ini("song.ini", "[FileInfo0]\nName=bell\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
                    "Recurrence=Sequential play\nNotes=\n" % (start.strftime("%H:%M:%S"), end.strftime("%H:%M:%S")))
        d.write_ini("bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        variable = "DBUS_%s_BUS_ADDRESS" % which.upper()
        real_path = d.env[variable].split("unix:path=")[1].split(",")[0]
        bus = SilentBus(os.path.join(d.tmp, "silent-%s-bus" % which))
        d.env[variable] = "unix:path=" + bus.path
        launched = time.monotonic()
        d.run_program()
        if not d.find_window("Tocsin  ", WINDOW):
            failures.append("%s: no window within %d s" % (which, WINDOW))
        else:
            print("%s: window after %.1f s" % (which, time.monotonic() - launched))
        started = 'task started: "bell" (slot 0) at %s, by start second' % start.strftime("%Y-%m-%d %H:%M:%S")
        if not wait_for(lambda: started in d.read_log(), LEAD + 3, 0.2):
            failures.append("%s: the bell did not start on its second" % which)
        elif time.time() > start.timestamp() + 3:
            failures.append("%s: the bell was logged late" % which)
        if "%s bus did not answer" % which not in d.read_log():
            failures.append("%s: the log does not say the bus did not answer" % which)
        if which == "system":
            bus.replace_with(real_path)
            if not wait_for(lambda: "system bus answered" in d.read_log(), BACK, 0.5):
                failures.append("system: not connected once the bus answered again")
        print(d.read_log())
        return d.verdict(failures, "e2e silent %s bus" % which)
    finally:
        d.stop()


def main(binary):
    return max(run(binary, which) for which in ("system", "session"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
