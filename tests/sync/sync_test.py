"""Two bell computers' folders kept alike by Syncthing, as a district runs them: a "central"
folder where the schedule is edited, and a school's Tocsin data folder with Tocsin running on
it. Both Syncthing instances listen on 127.0.0.1 only, with discovery, relays, NAT traversal,
usage reports and upgrades off, so nothing leaves the machine.

Checks: a task saved at the central folder reaches the school, is reloaded by its Tocsin and
rings there on its second (null sink); a large song.ini arrives whole (never half-read); a
sync-conflict copy and Syncthing's temporary files change nothing. Prints the seconds from the
central save to the school's reload.
"""
import datetime
import os
import re
import secrets
import shutil
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Desktop, MonitorRecorder, wait_for  # noqa: E402

FOLDER_ID = "tocsin-schedule"
LEAD = 40         # seconds from the central save to the new task's start second
BIG_TASKS = 2000  # tasks in the large song.ini


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Syncthing:
    def __init__(self, desktop, name, folder):
        self.d = desktop
        self.home = os.path.join(desktop.tmp, "syncthing-" + name)
        self.folder = folder
        self.name = name
        self.listen = free_port()
        self.gui = free_port()
        self.apikey = secrets.token_hex(16)
        subprocess.run(["syncthing", "generate", "--home=" + self.home, "--no-default-folder"],
                       check=True, capture_output=True)
        self.device_id = subprocess.check_output(
            ["syncthing", "serve", "--home=" + self.home, "--device-id"], text=True).strip()

    def configure(self, peer):
        os.makedirs(os.path.join(self.folder, ".stfolder"), exist_ok=True)
        options = {
            "listenAddress": "tcp://127.0.0.1:%d" % self.listen,
            "globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
            "relaysEnabled": "false", "natEnabled": "false", "urAccepted": "-1",
            "autoUpgradeIntervalH": "0", "crashReportingEnabled": "false",
            "startBrowser": "false", "reconnectionIntervalS": "1",
        }
        xml = ['<configuration version="36">',
               '<folder id="%s" label="schedule" path="%s" type="sendreceive" rescanIntervalS="60" '
               'fsWatcherEnabled="true" fsWatcherDelayS="1">' % (FOLDER_ID, self.folder),
               '<device id="%s"></device><device id="%s"></device></folder>' % (self.device_id, peer.device_id),
               '<device id="%s" name="%s"><address>dynamic</address></device>' % (self.device_id, self.name),
               '<device id="%s" name="%s"><address>tcp://127.0.0.1:%d</address></device>'
               % (peer.device_id, peer.name, peer.listen),
               '<gui enabled="true" tls="false"><address>127.0.0.1:%d</address><apikey>%s</apikey></gui>'
               % (self.gui, self.apikey),
               "<options>"] + ["<%s>%s</%s>" % (k, v, k) for k, v in options.items()] + \
              ["</options>", "</configuration>"]
        with open(os.path.join(self.home, "config.xml"), "w") as f:
            f.write("\n".join(xml))

    def start(self):
        env = {k: v for k, v in self.d.env.items() if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        env.update(STNOUPGRADE="1", STNODEFAULTFOLDER="1")
        self.log = open(os.path.join(self.d.tmp, "syncthing-%s.log" % self.name), "w")
        self.d._spawn(["syncthing", "serve", "--home=" + self.home, "--no-browser", "--no-restart",
                       "--no-upgrade"], env=env, stdout=self.log, stderr=self.log)

    def connected(self):
        out = subprocess.run(["curl", "-s", "-H", "X-API-Key: " + self.apikey,
                              "http://127.0.0.1:%d/rest/system/connections" % self.gui],
                             capture_output=True, text=True).stdout
        return re.search(r'"connected":\s*true', out) is not None


def save_atomically(path, text):
    """As an editor or a configuration tool saves: a new file renamed over the old one."""
    tmp = path + ".new~"
    with open(tmp, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("utf-8"))
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def task_ini(index, name, start, seconds=20):
    end = start + datetime.timedelta(seconds=seconds)
    return ("[FileInfo%d]\nName=%s\nTime=%s\nDuration=%s\nType=30000\nDevice=Every day\n"
            "Recurrence=Sequential play\nNotes=\n" % (index, name, start.strftime("%H:%M:%S"),
                                                      end.strftime("%H:%M:%S")))


def reload_lines(log):
    return [line for line in log.splitlines() if "reload" in line]


def main(binary):
    if shutil.which("syncthing") is None:
        print("FAIL: syncthing is not installed")
        return 1
    d = Desktop(binary, with_pulse=True).start()
    try:
        failures = []
        school = d.data_folder
        central = os.path.join(d.tmp, "central")
        os.makedirs(school)
        os.makedirs(central)
        tone = d.make_tone(os.path.join(d.tmp, "tone.wav"))
        playlist = "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone
        far = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(hours=3)
        for folder in (central, school):
            save_atomically(os.path.join(folder, "song.ini"), task_ini(0, "first", far))
            save_atomically(os.path.join(folder, "first.ini"), playlist)
        a, b = Syncthing(d, "central", central), Syncthing(d, "school", school)
        a.configure(b)
        b.configure(a)
        a.start()
        b.start()
        if not wait_for(lambda: a.connected() and b.connected(), 60, 0.5):
            return d.verdict(["the two Syncthing instances did not connect"], "sync test")
        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            return d.verdict(["the monitor recorder did not start"], "sync test")
        d.run_program(portable=False)
        if not d.main_window():
            return d.verdict(["no window"], "sync test")
        time.sleep(3)  # let Syncthing carry what Tocsin wrote at its first start

        # A new task, saved centrally, rings at the school on its second.
        start = datetime.datetime.now().replace(microsecond=0) + datetime.timedelta(seconds=LEAD)
        before = len(reload_lines(d.read_log(school)))
        save_atomically(os.path.join(central, "bell.ini"), playlist)
        saved = time.time()
        save_atomically(os.path.join(central, "song.ini"), task_ini(0, "first", far) + task_ini(1, "bell", start))
        school_song = os.path.join(school, "song.ini")
        if wait_for(lambda: "Name=bell" in open(school_song, errors="replace").read(), LEAD - 5, 0.1):
            print("central save to its arrival in the school's folder: %.1f s" % (time.time() - saved))
        reloaded = wait_for(lambda: len(reload_lines(d.read_log(school))) > before, 10, 0.1)
        if not reloaded:
            failures.append("the school's Tocsin did not reload the task saved centrally")
        else:
            print("central save to the school's reload: %.1f s" % (time.time() - saved))
        heard = wait_for(lambda: recorder.sound_onsets(start.timestamp() - 1.0),
                         max(1, start.timestamp() - time.time()) + 10, 0.2)
        if not heard:
            failures.append("the synced task did not ring at the school")
        else:
            print("synced task heard %.3f s after its second" % (heard[0] - start.timestamp()))
            if abs(heard[0] - start.timestamp()) > 1.0:
                failures.append("the synced task rang %.1f s off its second" % (heard[0] - start.timestamp()))

        # A conflict copy and a temporary file of Syncthing's beside the data change nothing.
        log_before = d.read_log(school)
        with open(os.path.join(school, "song.sync-conflict-20270102-120000-ABCDEFG.ini"), "w") as f:
            f.write("[FileInfo0]\nName=conflict\n")
        with open(os.path.join(school, ".syncthing.song.ini.tmp"), "w") as f:
            f.write("[FileInfo0]\nName=half")
        time.sleep(4)
        if len(reload_lines(d.read_log(school))) != len(reload_lines(log_before)):
            failures.append("a conflict copy or a temporary file was taken for a change of the data")
        os.remove(os.path.join(school, ".syncthing.song.ini.tmp"))

        # A large schedule arrives whole: the reload that follows reads every task.
        far2 = far + datetime.timedelta(minutes=1)
        big = "".join(task_ini(i, "task%d" % i, far2) for i in range(BIG_TASKS))
        count = len(reload_lines(d.read_log(school)))
        save_atomically(os.path.join(central, "song.ini"), big)
        if not wait_for(lambda: len(reload_lines(d.read_log(school))) > count, 60, 0.2):
            failures.append("the large song.ini was not reloaded")
        else:
            time.sleep(2)  # the reload line may come in parts
            new = reload_lines(d.read_log(school))[count:]
            print("\n".join(line[:200] for line in new))
            if not any(str(BIG_TASKS) in line for line in new):
                failures.append("no reload of the large song.ini names all %d tasks" % BIG_TASKS)
        recorder.stop()
        print("\n".join(line[:200] for line in d.read_log(school).splitlines()))
        return d.verdict(failures, "sync test")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
