"""The running program seen and rung from outside its window, as from an SSH shell with no
display and no session bus: status (as JSON, checked by field), ring heard on the null sink,
stop, a refusal, the same calls on the session bus, the metrics file each minute and at a
confirmed Exit, and exit status 3 once nothing runs."""
import datetime
import json
import os
import subprocess
import sys
import time

from harness import Desktop, MonitorRecorder, wait_for

# From the command's start to sound on the sink's monitor, less what starting any process of
# this build costs (measured in the same run: a sanitizer build starts slowly). A bound that
# catches a ring waiting for the 3 s poll or a second boundary; the figure itself is printed.
RING_LIMIT = 0.75


def metrics(path):
    samples = {}
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, value = line.rsplit(" ", 1)
            samples[name] = float(value)
    return samples


def main(binary):
    d = Desktop(binary, with_pulse=True).start()
    failures = []
    try:
        if not d.start_timedated():
            print("FAIL: no timedated mock")
            return 1
        tone = d.make_tone(os.path.join(d.app_folder, "tone.wav"), seconds=4)
        # Later today, so that it is the next bell, and near, so that the engine is ready for it
        # (it is loaded a few minutes before a bell; a ring from cold pays for loading it).
        at = min(datetime.datetime.now() + datetime.timedelta(minutes=4),
                 datetime.datetime.now().replace(hour=23, minute=59, second=0))
        task = ("[FileInfo0]\nName=Bell\nTime=%s\nDuration=23:59:59\nType=30000\nDevice=Every day\n"
                "Recurrence=Sequential play\nNotes=\n") % at.strftime("%H:%M:%S")
        d.write_ini("song.ini", task)
        d.write_ini("Bell.ini", "[Song]\nSong name0=%s\n[Number of multimedia files]\nNumber=1\n" % tone)
        metrics_dir = os.path.join(d.tmp, "metrics")
        os.makedirs(metrics_dir)
        recorder = MonitorRecorder(d)
        if not recorder.wait_until_running():
            print("FAIL: the sink's monitor gives nothing")
            return 1
        program = d.run_program(args=["--metrics-dir", metrics_dir])
        wid = d.find_window("Tocsin  ")
        if not wid:
            print(d.stderr_text())
            print("FAIL: no window")
            return 1
        prom = os.path.join(metrics_dir, "tocsin.prom")
        if not wait_for(lambda: os.path.exists(prom) and metrics(prom).get("tocsin_clock_synchronized") == 1, 10):
            failures.append("no metrics file with the clock's state")

        status = d.command("status", "--json")
        fields = json.loads(status.stdout) if status.returncode == 0 else {}
        print(status.stdout)
        if fields.get("dataFolder") != os.path.realpath(d.app_folder):
            failures.append("status names data folder %r" % fields.get("dataFolder"))
        if fields.get("clockSynchronized") is not True:
            failures.append("status: clock synchronised is %r" % fields.get("clockSynchronized"))
        if fields.get("outputs") != [{"output": "", "task": "", "entry": ""}]:
            failures.append("status before the ring: outputs %r" % fields.get("outputs"))
        if fields.get("nextBell", {}).get("task") != "Bell" or not fields.get("runningSince"):
            failures.append("status: next bell %r, running since %r" % (fields.get("nextBell"),
                                                                        fields.get("runningSince")))

        # The engine loads on a worker once the bell is near: ring once its playbin is made.
        def engine_loaded():
            with open("/proc/%d/maps" % program.pid) as f:
                return "libgstplayback" in f.read()
        if not wait_for(engine_loaded, 30, 0.1):
            failures.append("the media engine was not loaded ahead of the bell")
        time.sleep(0.5)
        began = time.time()
        d.command("--version")
        start_cost = time.time() - began
        called = time.time()
        ring = d.command("ring", "Bell")
        if ring.returncode != 0:
            failures.append("ring: exit %d %s" % (ring.returncode, ring.stderr))
        time.sleep(1.5)
        onsets = recorder.sound_onsets(called - 0.5)
        if not onsets:
            failures.append("ring: nothing heard")
        else:
            late = onsets[0] - called
            print("ring: sound %.3f s after the call; starting a process costs %.3f s" % (late, start_cost))
            if not 0 <= late - start_cost <= RING_LIMIT:
                failures.append("ring: sound %.3f s after the call, %.3f s to start a process" % (late, start_cost))
        playing = json.loads(d.command("status", "--json").stdout)
        if playing.get("outputs", [{}])[0].get("task") != "Bell" or \
                not playing["outputs"][0].get("entry", "").endswith("tone.wav"):
            failures.append("status while ringing: outputs %r" % playing.get("outputs"))
        print(d.command("status").stdout)

        if d.command("stop").returncode != 0:
            failures.append("stop failed")
        stopped = time.time()
        time.sleep(1.5)
        # What the sink had taken in before the stop may still come out of its monitor.
        if recorder.loud_seconds(stopped + 0.5, stopped + 1.5) > 0:
            failures.append("sound goes on after stop")
        refused = d.command("ring", "Nothing")
        if refused.returncode != 1 or "Nothing" not in refused.stderr:
            failures.append("ring of no task: exit %d %r" % (refused.returncode, refused.stderr))

        bus = ["gdbus", "call", "--session", "-d", "org.example.Tocsin", "-o", "/org/example/Tocsin", "-m"]
        introspect = subprocess.run(["gdbus", "introspect", "--session", "-d", "org.example.Tocsin", "-o",
                                     "/org/example/Tocsin"], env=d.env, capture_output=True, text=True).stdout
        for member in ("interface org.example.Tocsin", "Status(", "Ring(", "Stop("):
            if member not in introspect:
                failures.append("the bus interface lacks %s" % member)
        bus_status = subprocess.run(bus + ["org.example.Tocsin.Status"], env=d.env, capture_output=True, text=True)
        if "dataFolder" not in bus_status.stdout:
            failures.append("bus Status: %r %r" % (bus_status.stdout, bus_status.stderr))
        bus_refused = subprocess.run(bus + ["org.example.Tocsin.Ring", "Nothing", "", "false"], env=d.env,
                                     capture_output=True, text=True)
        if bus_refused.returncode == 0 or "org.example.Tocsin.Error.Refused" not in bus_refused.stderr:
            failures.append("bus Ring of no task: %r" % bus_refused.stderr)

        log = d.read_log()
        if 'task started: "Bell" (slot 0) at ' not in log or ", by request\n" not in log:
            failures.append("the ring is not logged by request:\n" + log)
        error = d.quit_program(wid, program)
        if error:
            failures.append(error)
        samples = metrics(prom)
        print(open(prom).read())
        if samples.get("tocsin_up") != 0 or samples.get('tocsin_bells_started_total{output="default"}') != 1:
            failures.append("metrics after Exit: %r" % samples)
        gone = d.command("status")
        if gone.returncode != 3 or "no Tocsin runs" not in gone.stderr:
            failures.append("status with nothing running: exit %d %r" % (gone.returncode, gone.stderr))
        recorder.stop()
        return d.verdict(failures, "e2e_remote")
    finally:
        d.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
