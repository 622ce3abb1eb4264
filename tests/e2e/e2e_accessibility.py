"""What a screen reader finds in the built program, over AT-SPI on a private accessibility bus:
every focusable control of the main window and of each dialog has a name, in English (LANG=C) and
in German (LANG=de_DE.UTF-8); the menus and standard buttons speak the language of the start,
and with LANG=C the menus carry the exact English texts."""
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

from harness import TWO_TASKS_SONG as SONG, Desktop, wait_for

MENUS = ["Operation(&O)", "View(&V)", "Backup(&B)", "Help(&H)"]


def translations(source_dir, language):
    """(context, source text) -> translation of the program's own .ts file; nothing for English."""
    if language is None:
        return {}
    root = ET.parse(os.path.join(source_dir, "translations", "tocsin_%s.ts" % language)).getroot()
    found = {}
    for context in root.iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.text and translation.get("type") is None:
                found[(context.findtext("name"), message.findtext("source"))] = translation.text
    return found


def spoken(text):
    """A caption as a screen reader gets it: Qt drops the mnemonic marks."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


class Reader:
    def __init__(self, pyatspi, desktop):
        self.at = pyatspi
        self.d = desktop

    def app(self):
        for a in self.at.Registry.getDesktop(0):
            if a is not None and a.name.lower() == "tocsin":
                return a
        return None

    def walk(self, node, inside_items=False):
        yield node, inside_items
        role = node.getRole()
        items = inside_items or role in (self.at.ROLE_TABLE, self.at.ROLE_LIST, self.at.ROLE_TREE_TABLE,
                                         self.at.ROLE_LIST_BOX, self.at.ROLE_MENU, self.at.ROLE_MENU_BAR,
                                         self.at.ROLE_COMBO_BOX, self.at.ROLE_PAGE_TAB_LIST)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child, items)

    def windows(self):
        app = self.app()
        return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []

    def window_named(self, name, timeout=15):
        def look():
            for w in self.windows():
                if w is not None and w.name == name and w.getState().contains(self.at.STATE_SHOWING):
                    return w
            return None
        return wait_for(look, timeout, 0.2)

    def unnamed(self, window):
        """The focusable controls that would be read without a name (items of lists, tables and
        menus are their content, not controls)."""
        missing = []
        for node, is_item in self.walk(window):
            states = node.getState()
            if is_item or not states.contains(self.at.STATE_FOCUSABLE) or not states.contains(self.at.STATE_SHOWING):
                continue
            if not (node.name or "").strip():
                missing.append("%s in %r (%s)" % (node.getRoleName(), window.name, node.description or "-"))
        return missing

    def find(self, window, role, name, timeout=5):
        def look():
            for node, _ in self.walk(window):
                if node.getRole() == role and node.name == name:
                    return node
            return None
        return wait_for(look, timeout, 0.2)

    def click(self, node, double=False):
        x, y, w, h = node.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        self.d.xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2))
        self.d.xdotool("click", *(["--repeat", "2", "--delay", "80"] if double else []), "1")


def run(binary, source_dir, lang, language):
    words = translations(source_dir, language)
    anywhere = {source: text for (_, source), text in words.items()}
    # The text of that context, else of any (a class renamed keeps its texts), else the source.
    say = lambda source, context="MainWindow": spoken(words.get((context, source), anywhere.get(source, source)))
    failures = []
    d = Desktop(binary).start()
    try:
        bus = d._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        address = wait_for(lambda: subprocess.run(
            ["gdbus", "call", "--session", "-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m",
             "org.a11y.Bus.GetAddress"], env=d.env, capture_output=True, text=True).stdout, 10)
        if not address or bus.poll() is not None:
            return ["no accessibility bus (%r, %r)" % (address, bus.poll())]
        a11y = address.strip().strip("(),'")
        # As a screen reader does: accessibility switched on, the registry up before the program.
        for switch in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["gdbus", "call", "--session", "-d", "org.a11y.Bus", "-o", "/org/a11y/bus", "-m",
                            "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", switch, "<true>"],
                           env=d.env, capture_output=True)
        d._spawn(["/usr/libexec/at-spi2-registryd"], env=dict(d.env, AT_SPI_BUS_ADDRESS=a11y))
        d.env.pop("LC_ALL", None)
        d.env.update({"LANG": lang, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        os.environ.update({"DISPLAY": d.env["DISPLAY"], "DBUS_SESSION_BUS_ADDRESS": d.env["DBUS_SESSION_BUS_ADDRESS"],
                           "AT_SPI_BUS_ADDRESS": a11y})
        import pyatspi  # only now: it connects to the bus named in the environment
        r = Reader(pyatspi, d)
        d.write_ini("song.ini", SONG)
        program = d.run_program()
        wid = d.find_window("Tocsin  ", 60)  # a loaded machine is slow to show the first window
        if not wid:
            return ["no main window:\n" + d.stderr_text()]
        frame = wait_for(lambda: next((w for w in r.windows() if w is not None and w.name.startswith("Tocsin  ")), None), 20)
        if frame is None:
            return ["the main window is not on the accessibility bus:\n" + d.stderr_text()]
        failures += r.unnamed(frame)
        # The menus speak the language of the start.
        for i, menu in enumerate(MENUS):
            if not r.find(frame, pyatspi.ROLE_MENU, say(menu), 2) and not r.find(frame, pyatspi.ROLE_MENU_ITEM, say(menu), 1):
                failures.append("no menu %r (%s)" % (say(menu), lang))
        if language and say(MENUS[0]) == spoken(MENUS[0]):
            failures.append("the Operation menu is not translated")
        for button in ("Add", "Modify", "Today's task", "Stop the Currently Playing"):
            if not r.find(frame, pyatspi.ROLE_PUSH_BUTTON, say(button, "FormLayout"), 1):
                failures.append("no button %r on the form (%s)" % (say(button, "FormLayout"), lang))

        def dialog(title, context, open_it):
            open_it()
            w = r.window_named(say(title, context))
            if w is None:
                failures.append("%r did not open (%s)" % (say(title, context), lang))
                return None
            time.sleep(0.3)
            failures.extend(r.unnamed(w))
            return w

        def close(keys=("Escape",)):
            for k in keys:
                d.xdotool("key", "--clearmodifiers", k)
            time.sleep(0.5)

        def from_menu(menu, item):
            def open_it():
                r.click(r.find(frame, pyatspi.ROLE_MENU, say(menu)) or r.find(frame, pyatspi.ROLE_MENU_ITEM, say(menu)))
                entry = None
                for w in [frame] + r.windows():
                    entry = entry or r.find(w, pyatspi.ROLE_MENU_ITEM, say(item), 2)
                if entry is None:
                    failures.append("no menu item %r (%s)" % (say(item), lang))
                    return
                r.click(entry)
            return open_it

        key = lambda k: (lambda: (d.xdotool("windowactivate", "--sync", wid), d.xdotool("key", "--clearmodifiers", k)))
        dialog("Add new task of timed playback", "AddTaskDialog", key("ctrl+n"))
        close()
        cell = r.find(frame, pyatspi.ROLE_TABLE_CELL, "morning bell")
        if cell is None:
            failures.append("the task table does not read its cells (%s)" % lang)
        else:
            dialog("Modify the task of timed palyback", "ModifyTaskDialog", lambda: r.click(cell, double=True))
            close()
        dialog("Today's schedule", "TodayScheduleDialog", key("ctrl+t"))
        close()
        dialog("About", "AboutDialog", from_menu("Help(&H)", "About(&A)..."))
        close()
        dialog("Day schedules", "DaySchedulesDialog", from_menu("Operation(&O)", "Day schedules\u2026"))
        close()
        dialog("Subscribe to a calendar address", "CalendarSubscribeDlg",
               from_menu("Backup(&B)", "Subscribe to a calendar address\u2026"))
        close()
        # The quit question: Qt's own buttons follow the language too.
        d.xdotool("windowactivate", "--sync", wid)
        d.xdotool("key", "--clearmodifiers", "alt+F4")
        tip = r.window_named(say("Tip"))
        if tip is None:
            failures.append("no quit question (%s)" % lang)
        else:
            failures.extend(r.unnamed(tip))
            yes = "Ja" if language == "de" else "Yes"
            if not r.find(tip, pyatspi.ROLE_PUSH_BUTTON, yes, 2):
                failures.append("the quit question has no %r button (%s)" % (yes, lang))
        program.kill()
        program.wait(10)
        return [f + " [%s]" % lang if not f.endswith(")") else f for f in failures]
    finally:
        d.stop()


def main(binary, source_dir):
    # Each language in its own run: pyatspi keeps its first bus for the life of the process.
    if len(sys.argv) > 3:
        lang, language = sys.argv[3], (sys.argv[4] if len(sys.argv) > 4 else None)
        failures = run(binary, source_dir, lang, language)
        for f in failures:
            print("FAIL:", f)
        return 1 if failures else 0
    rc = 0
    for lang, language in (("C", None), ("de_DE.UTF-8", "de")):
        args = [sys.executable, __file__, binary, source_dir, lang] + ([language] if language else [])
        done = subprocess.run(args, timeout=150)
        print("%s: %s" % (lang, "ok" if done.returncode == 0 else "FAILED"))
        rc |= done.returncode
    if rc == 0:
        print("e2e_accessibility: ok")
    return rc


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
