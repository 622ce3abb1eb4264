"""A private desktop for end-to-end runs of the built program.

Everything is started here and ended here by PID: an Xvfb display with openbox, a
private session bus, a private "system" bus carrying a mock logind (so no test can
reach the real power calls), optionally a private PulseAudio server with a null sink.
"""
import array
import bisect
import hashlib
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time


def wait_for(predicate, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


# A weekday loop bell and a dated concert: a table with both kinds of date rule.
TWO_TASKS_SONG = """[FileInfo0]
Name=morning bell
Time=07:55:00
Duration=08:00:00
Type=60000
Device=MondayTuesdayWednesdayThursdayFriday
Recurrence=Loop Playback
Notes=
[FileInfo1]
Name=Christmas concert
Time=2026-12-24 18:00:00
Duration=2026-12-24 19:30:00
Type=40000
Device=Specify a date
Recurrence=Sequential play
Notes=
"""

# The program and this script must agree on local time.
os.environ.setdefault("TZ", "Europe/Berlin")
time.tzset()


class Desktop:
    def __init__(self, binary, with_pulse=False, screen="1280x1024x24"):
        self.binary = binary
        self.with_pulse = with_pulse
        self.screen = screen
        self.tmp = tempfile.mkdtemp(prefix="tocsin-e2e-")
        self.procs = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(self.tmp, "home"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "run"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": os.environ["TZ"],
            "ASAN_OPTIONS": "detect_leaks=0",
            "QT_QPA_PLATFORM": "xcb",
        }
        for d in ("home", "run", "app"):
            os.makedirs(os.path.join(self.tmp, d), mode=0o700, exist_ok=True)
        self.app_folder = os.path.join(self.tmp, "app")

    # -- services -------------------------------------------------------
    def _spawn(self, argv, **kw):
        p = subprocess.Popen(argv, env=kw.pop("env", self.env), stdin=subprocess.DEVNULL,
                             stdout=kw.pop("stdout", subprocess.DEVNULL),
                             stderr=kw.pop("stderr", subprocess.DEVNULL), **kw)
        self.procs.append(p)
        return p

    def _bus(self):
        out = subprocess.check_output(
            ["dbus-daemon", "--session", "--fork", "--nosyslog", "--print-address=1", "--print-pid=1"],
            env=self.env, text=True).split()
        self.bus_pids = getattr(self, "bus_pids", []) + [int(out[1])]
        return out[0]

    def start(self):
        r, w = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", self.screen, "-nolisten", "tcp"],
                    pass_fds=(w,))
        os.close(w)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            display += chunk
        os.close(r)
        self.env["DISPLAY"] = ":" + display.decode().strip()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._bus()
        system_bus = self._bus()
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = system_bus
        self._spawn(["/usr/bin/python3", "-m", "dbusmock", "--system", "-t", "logind"])
        wait_for(lambda: subprocess.run(
            ["gdbus", "introspect", "--system", "-d", "org.freedesktop.login1", "-o", "/org/freedesktop/login1"],
            env=self.env, capture_output=True).returncode == 0, 10)
        self._start_screen_saver_mock()
        self._spawn(["openbox"])
        if self.with_pulse:
            self._start_pulse()
        return self

    def start_timedated(self):
        """timedated on the private system bus, saying the clock is synchronised."""
        self._spawn(["/usr/bin/python3", "-m", "dbusmock", "--system", "-t", "timedated"])
        return wait_for(lambda: subprocess.run(
            ["gdbus", "introspect", "--system", "-d", "org.freedesktop.timedate1", "-o", "/org/freedesktop/timedate1"],
            env=self.env, capture_output=True).returncode == 0, 10)

    def command(self, *args):
        """The installed program run as a command (status, ring, stop), as from an SSH shell."""
        env = {k: v for k, v in self.env.items() if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        return subprocess.run([self.exe, *args], env=env, capture_output=True, text=True, timeout=30)

    def _gdbus(self, *args, bus="--session"):
        return subprocess.run(["gdbus", "call", bus, *args], env=self.env, capture_output=True, text=True)

    def _start_screen_saver_mock(self):
        """The desktop's screen saver service, answering Inhibit with cookie 1234."""
        obj = ["-d", "org.freedesktop.ScreenSaver", "-o", "/org/freedesktop/ScreenSaver"]
        self._spawn(["/usr/bin/python3", "-m", "dbusmock", "--session", "org.freedesktop.ScreenSaver",
                     "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"])
        wait_for(lambda: self._gdbus(*obj, "-m", "org.freedesktop.DBus.Introspectable.Introspect").returncode == 0, 10)
        self._gdbus(*obj, "-m", "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.ScreenSaver", "Inhibit",
                    "ss", "u", "ret = 1234")
        self._gdbus(*obj, "-m", "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.ScreenSaver", "UnInhibit",
                    "u", "", "")

    def screen_saver_calls(self, method):
        out = self._gdbus("-d", "org.freedesktop.ScreenSaver", "-o", "/org/freedesktop/ScreenSaver",
                          "-m", "org.freedesktop.DBus.Mock.GetMethodCalls", method).stdout
        return out.count("uint64")

    def _start_pulse(self):
        pulse = os.path.join(self.tmp, "pulse")
        os.makedirs(pulse, exist_ok=True)
        self.env["PULSE_RUNTIME_PATH"] = pulse
        self.env["PULSE_SERVER"] = "unix:" + os.path.join(pulse, "native")
        penv = {k: v for k, v in self.env.items() if k not in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY")}
        self._spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                     "--use-pid-file=no", "--log-target=stderr",
                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + os.path.join(pulse, "native"),
                     "--load=module-null-sink sink_name=tocsin_test rate=44100 "
                     "sink_properties=device.description=TocsinTestSink"], env=penv)
        ok = wait_for(lambda: subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0, 10)
        if not ok:
            raise RuntimeError("PulseAudio did not start")

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
        for p in reversed(self.procs):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        for pid in getattr(self, "bus_pids", []):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.tmp, ignore_errors=True)

    # -- the program ------------------------------------------------------
    def install_program(self, portable=True):
        """A portable copy (marked by the file "portable"): the data folder is the executable's own folder.
        Without the mark the data folder is $HOME/.local/share/Tocsin (self.data_folder)."""
        shutil.copy2(self.binary, os.path.join(self.app_folder, "tocsin"))
        if portable:
            open(os.path.join(self.app_folder, "portable"), "w").close()
        for beside in ("help", "translations"):
            source = os.path.join(os.path.dirname(self.binary), beside)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.app_folder, beside), dirs_exist_ok=True)
        return os.path.join(self.app_folder, "tocsin")

    def make_tone(self, path, seconds=2):
        """A 440 Hz sine at half scale, 44.1 kHz stereo WAV."""
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", str(seconds), "sine",
                        "440", "vol", "0.5"], check=True)
        return path

    def write_ini(self, name, text):
        with open(os.path.join(self.app_folder, name), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("utf-8"))

    def ini_digests(self):
        out = {}
        for n in sorted(os.listdir(self.app_folder)):
            if n.lower().endswith(".ini"):
                with open(os.path.join(self.app_folder, n), "rb") as f:
                    out[n] = hashlib.sha256(f.read()).hexdigest()
        return out

    @property
    def data_folder(self):
        return os.path.join(self.env["HOME"], ".local", "share", "Tocsin")

    def read_log(self, folder=None):
        """The as-run log in folder (the program's own by default), or "" before the first line."""
        path = os.path.join(folder or self.app_folder, "tocsin.log")
        if not os.path.exists(path):
            return ""
        with open(path, errors="replace") as f:
            return f.read()

    def run_program(self, portable=True, args=()):
        exe = self.install_program(portable)
        self.exe = exe
        self.log = open(os.path.join(self.tmp, "tocsin.stderr"), "a")
        self.program = self._spawn([exe, *args], stdout=self.log, stderr=self.log)
        return self.program

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)

    def find_window(self, name, timeout=20):
        def search():
            r = self.xdotool("search", "--onlyvisible", "--name", name)
            ids = r.stdout.split()
            return ids[-1] if ids else None
        return wait_for(search, timeout, 0.1)

    def main_window(self):
        """The main window's id once it shows; None, with the program's output and a failure
        printed, when it does not."""
        wid = self.find_window("Tocsin  ")
        if not wid:
            print(self.stderr_text())
            print("FAIL: no window appeared")
        return wid

    def screenshot(self, path):
        # import can fail on windows with other visuals (a tray's); xwd of the root never does.
        xwd = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True, check=True).stdout
        subprocess.run(["/usr/bin/convert", "xwd:-", path], input=xwd, env=self.env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def verdict(self, failures, name):
        """0 and "<name>: ok" when nothing failed; else the program's output, each failure, 1."""
        if failures:
            print(self.stderr_text())
            for f in failures:
                print("FAIL:", f)
            return 1
        print("%s: ok" % name)
        return 0

    def stderr_text(self):
        self.log.flush()
        with open(os.path.join(self.tmp, "tocsin.stderr")) as f:
            return f.read()

    def quit_program(self, wid, program):
        """Close as a user would: the window's close, then Yes in the confirmation. Under load
        the box may not take keys at once, so answer until the program has gone. Returns an
        error text, or None when the program ended with 0."""
        asked = False
        for _ in range(5):
            tip = self.find_window("^Tip$", 2)
            if not tip:
                self.xdotool("windowactivate", "--sync", wid)
                self.xdotool("key", "--clearmodifiers", "alt+F4")
                continue
            asked = True
            self.xdotool("windowactivate", "--sync", tip)
            self.xdotool("key", "--clearmodifiers", "alt+y")
            if wait_for(lambda: program.poll() is not None, 4):
                break
        if not asked:
            return "no quit confirmation"
        if not wait_for(lambda: program.poll() is not None, 10):
            return "program still running after Yes"
        if program.returncode != 0:
            return "exit code %d\n%s" % (program.returncode, self.stderr_text())
        return None


class MonitorRecorder:
    """What comes out of the null sink, each sample placed on the wall clock.

    The monitor delivers samples without a gap (silence too) and in small blocks (a small
    latency), so a sample is placed by the first read that held it: at that read's time, less
    the samples that came after it in the same read.
    """
    RATE = 44100

    def __init__(self, desktop, latency_ms=5, source="tocsin_test.monitor"):
        self.proc = desktop._spawn(["parec", "-d", source, "--raw", "--format=s16le",
                                    "--channels=1", "--rate=%d" % self.RATE, "--latency-msec=%d" % latency_ms],
                                   stdout=subprocess.PIPE)
        self.samples = array.array("h")
        self.t0 = None
        self.reads = []  # (wall time of a read, samples received up to and including it)
        self._odd = b""
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        fd = self.proc.stdout.fileno()
        while True:
            data = os.read(fd, 4096)
            now = time.time()
            if not data:
                return
            data = self._odd + data
            whole = len(data) - len(data) % 2
            self._odd = data[whole:]
            self.samples.frombytes(data[:whole])
            self.reads.append((now, len(self.samples)))
            start = now - len(self.samples) / self.RATE
            if self.t0 is None or start < self.t0:
                self.t0 = start

    def wait_until_running(self, timeout=10):
        return wait_for(lambda: len(self.samples) > self.RATE // 10, timeout)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
        self.proc.wait(5)
        self._thread.join(5)

    def sample_time(self, k):
        j = bisect.bisect_right([n for _, n in self.reads], k)
        if j >= len(self.reads):
            return self.t0 + k / self.RATE
        t, n = self.reads[j]
        return t - (n - k) / self.RATE

    def sound_onsets(self, after, threshold=1000, quiet=0.5):
        """Wall-clock times at which sound began after `after` (a time.time() value): the first
        sample above threshold following at least `quiet` seconds below it."""
        onsets, last_loud = [], None
        first = max(0, int((after - self.t0) * self.RATE))
        for k in range(first, len(self.samples)):
            if abs(self.samples[k]) > threshold:
                if last_loud is None or k - last_loud > quiet * self.RATE:
                    onsets.append(self.sample_time(k))
                last_loud = k
        return onsets

    def loud_seconds(self, begin, end, threshold=1000):
        """Seconds of [begin, end) (time.time() values) holding sound, in 10 ms steps."""
        step = self.RATE // 100
        a = max(0, int((begin - self.t0) * self.RATE))
        b = min(len(self.samples), int((end - self.t0) * self.RATE))
        loud = 0
        for k in range(a, b - step + 1, step):
            if max(abs(v) for v in self.samples[k:k + step]) > threshold:
                loud += 1
        return loud / 100.0
