"""Writes the manual page qiburst.6 from the game's own --help, so the two cannot drift.

    python3 tools/package/man_page.py BINARY DATA_FOLDER OUT.6.gz

The help is read from BINARY run with a scratch home. Its files section names that home and the
build's data folder; the page names ~ and DATA_FOLDER (where the package puts the data) instead.
"""
import gzip
import os
import re
import subprocess
import sys
import tempfile

# A value's form in an option's head: TEXT, UINT:N, TEXT:{online,offline}, or ... for a list.
VALUE = re.compile(r"^([A-Z][A-Z0-9_]*(:\S*)?|\.\.\.)$")
# "  keyboard         arrows or WASD...": a term, two spaces or more, and its text.
TABLE_ROW = re.compile(r"^  (\S.*?)\s{2,}(\S.*)$")
HEADING = re.compile(r"^(\w[\w ]*):$")


def roff(text):
    """Text as roff reads it literally: backslashes and minus signs escaped, no leading dot."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def read_help(binary, home):
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    return subprocess.run([binary, "--help"], env=env, check=True, capture_output=True,
                          text=True).stdout


def split_option(line):
    """An option's head line as its names, value form, needs, excludes and the start of its text.

    CLI11 puts the text one space after a long head, so the head ends where its words do: the
    value form is in capitals, and only option names follow Needs: and Excludes:.
    """
    words = line.split()
    names, value, needs, excludes = words[0], [], [], []
    i = 1
    while i < len(words) and VALUE.match(words[i]):
        value.append(words[i])
        i += 1
    while i < len(words) and words[i] in ("Needs:", "Excludes:"):
        into = needs if words[i] == "Needs:" else excludes
        i += 1
        while i < len(words) and words[i].startswith("-"):
            into.append(words[i])
            i += 1
    return names, value, needs, excludes, " ".join(words[i:])


def option_items(lines):
    """(term, text) for each option: the names in bold, the value's form in italics, and what it
    needs and excludes said in words after its text."""
    items = []
    for line in lines:
        if not line.startswith("  -"):
            items[-1][1].append(line.strip())
            continue
        names, value, needs, excludes, text = split_option(line)
        term = ", ".join("\\fB%s\\fR" % roff(n) for n in names.split(","))
        if value:
            term += " \\fI%s\\fR" % roff(" ".join(value))
        notes = (["needs " + ", ".join(needs)] if needs else []) + (
            ["not with " + ", ".join(excludes)] if excludes else [])
        items.append([term, [text] if text else [], notes])
    return [(term, " ".join(text + (["(%s)" % "; ".join(notes)] if notes else [])))
            for term, text, notes in items]


def footer_items(lines):
    """(term, text) for a footer section laid out as a table (a term, two spaces and its text,
    later lines of the text under it), or None for a paragraph."""
    rows = [m for m in map(TABLE_ROW.match, lines) if m]
    if not rows:
        return None
    column = rows[0].start(2)
    items = []
    for line in lines:
        term, text = line[:column].strip(), line[column:].strip()
        if term:
            items.append([term, [text]])
        else:
            items[-1][1].append(text)
    return [("\\fB%s\\fR" % roff(term), " ".join(text)) for term, text in items]


def parse(text):
    """The help's parts: its title line, usage, options and the footer's sections in order."""
    lines = text.splitlines()
    title = lines[0]
    usage = next(l for l in lines if l.startswith("Usage: "))[len("Usage: "):]
    sections, current = [], None
    for line in lines[1:]:
        if not line.strip() or line.startswith("Usage: "):
            continue
        heading = HEADING.match(line)
        if heading:
            current = (heading.group(1), [])
            sections.append(current)
            continue
        current[1].append(line)
    return title, usage, sections


def section(name, lines):
    items = option_items(lines) if name == "Options" else footer_items(lines)
    out = [".SH " + name.upper()]
    if items is None:
        return out + [roff(" ".join(l.strip() for l in lines))]
    for term, text in items:
        out += [".TP", term, roff(text)]
    return out


def page(text):
    title, usage, sections = parse(text)
    name, version, summary = re.match(r"^(.*?) (\d[\w.]*): (.*)$", title).groups()
    program = usage.split()[0]
    out = ['.TH %s 6 "" "%s %s" "Games"' % (program.upper(), program, version),
           ".SH NAME", "%s \\- %s" % (program, roff(summary)),
           ".SH SYNOPSIS", "\\fB%s\\fR %s" % (program, roff(" ".join(usage.split()[1:]))),
           ".SH DESCRIPTION", roff("%s %s: %s." % (name, version, summary))]
    for heading, lines in sections:
        out += section(heading, lines)
    return "\n".join(out) + "\n"


def main():
    binary, data_folder, out = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as home:
        text = read_help(binary, home).replace(home + "/", "~/")
    built_data = re.search(r"^  game data (.*)$", text, re.M).group(1)
    text = text.replace(built_data, data_folder)
    with open(out, "wb") as f:
        f.write(gzip.compress(page(text).encode("utf-8"), 9, mtime=0))


if __name__ == "__main__":
    main()
