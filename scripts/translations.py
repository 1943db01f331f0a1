#!/usr/bin/env python3
"""Keeps translations/app_hi.ts in step with the source texts.

  scripts/translations.py update   runs lupdate (through the build's
                                   update_translations target), then fills every
                                   new entry whose English text (and comment) was
                                   already translated elsewhere, e.g. a text that
                                   moved to another file
  scripts/translations.py todo     lists the entries still untranslated
  scripts/translations.py fill F   fills untranslated entries from the JSON file
                                   F: {"English text": "Hindi text", ...}

The build dir is build/ unless QV_BUILD_DIR says otherwise.
"""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS = os.path.join(ROOT, "translations", "app_hi.ts")


def load():
    return ET.parse(TS)


def save(tree):
    # lupdate's own layout: a declaration and the DOCTYPE, then the tree.
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(TS, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(body)
        out.write("\n")


def key(message):
    comment = message.find("comment")
    return (message.findtext("source"), comment.text if comment is not None else None)


def unfinished(message):
    translation = message.find("translation")
    return translation is None or translation.get("type") == "unfinished" or not (translation.text or "")


def known(tree):
    found = {}
    for message in tree.iter("message"):
        if not unfinished(message):
            found.setdefault(key(message), message.find("translation").text)
    return found


def fill(tree, lookup):
    filled = 0
    for message in tree.iter("message"):
        if not unfinished(message):
            continue
        text = lookup(message)
        if text:
            translation = message.find("translation")
            translation.text = text
            translation.attrib.pop("type", None)
            filled += 1
    return filled


def todo(tree):
    for context in tree.iter("context"):
        for message in context.iter("message"):
            if unfinished(message):
                source, comment = key(message)
                print(f"{context.findtext('name')}: {source!r}" + (f" ({comment})" if comment else ""))


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "todo"
    if command == "update":
        before = known(load())
        build = os.environ.get("QV_BUILD_DIR", os.path.join(ROOT, "build"))
        subprocess.run(["cmake", "--build", build, "--target", "update_translations"], check=True)
        tree = load()
        print(f"carried {fill(tree, lambda m: before.get(key(m)))} moved texts")
        save(tree)
        todo(tree)
    elif command == "fill":
        with open(sys.argv[2], encoding="utf-8") as source:
            texts = json.load(source)
        tree = load()
        print(f"filled {fill(tree, lambda m: texts.get(m.findtext('source')))}")
        save(tree)
        todo(tree)
    else:
        todo(load())


if __name__ == "__main__":
    main()
