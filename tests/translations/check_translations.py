#!/usr/bin/env python3
"""The translation files hold every text of the program, and only those, each translated.

lupdate runs over the sources into copies of the .ts files (the tree is left as it is); a text it
adds (new in the code) or keeps only as vanished (gone from the code) fails, as does a translation
left unfinished or one that loses a placeholder or a mnemonic of its source.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_DIR LANGUAGE... [--extra FILE]
--extra scans one more source file as if it were part of the program (a check of this check).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+")


def mnemonics(text):
    # "&&" is a literal ampersand, any other "&" marks the next character
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(ts_path, language):
    found = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            where = "%s [%s] %r" % (language, name, source)
            if kind in ("vanished", "obsolete"):
                found.append("%s: no longer in the program (remove it)" % where)
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            if kind == "unfinished" or not all(forms):
                found.append("%s: not translated" % where)
                continue
            for text in forms:
                if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(text))):
                    found.append("%s: placeholders differ in %r" % (where, text))
                if mnemonics(source) != mnemonics(text):
                    found.append("%s: mnemonic lost or doubled in %r" % (where, text))
    return found


def main(argv):
    extra = None
    if "--extra" in argv:
        i = argv.index("--extra")
        extra = argv[i + 1]
        del argv[i:i + 2]
    lupdate, sources, ts_dir, languages = argv[1], argv[2], argv[3], argv[4:]
    work = tempfile.mkdtemp(prefix="tocsin-ts-")
    try:
        copies = []
        for language in languages:
            name = "tocsin_%s.ts" % language
            original = os.path.join(ts_dir, name)
            if not os.path.exists(original):
                print("FAIL: %s is missing" % original)
                return 1
            shutil.copy(original, os.path.join(work, name))
            copies.append(os.path.join(work, name))
        scan = [sources] + ([extra] if extra else [])
        run = subprocess.run([lupdate, "-locations", "none", *scan, "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            print("FAIL: lupdate failed")
            return 1
        problems = []
        for language, copy in zip(languages, copies):
            problems += problems_of(copy, language)
        for p in problems:
            print("FAIL:", p)
        if problems:
            print("To bring the files up to date: cmake --build <build dir> --target update_translations,")
            print("then translate every unfinished text in translations/tocsin_<language>.ts.")
            return 1
        print("translations complete: %s" % ", ".join(languages))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
