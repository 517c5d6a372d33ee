"""Writes the package's changelog from the release list of the AppStream metainfo, so the two
name the same releases with the same dates and notes.

    python3 tools/package/changelog.py METAINFO PACKAGE "MAINTAINER <ADDRESS>" OUT.gz
"""
import datetime
import email.utils
import gzip
import sys
import textwrap
import xml.etree.ElementTree as ET


def entries(metainfo):
    """(version, date, notes) of each release, newest first as the metainfo lists them."""
    for release in ET.parse(metainfo).getroot().iter("release"):
        notes = [" ".join(p.text.split()) for p in release.iter("p")
                 if "{http://www.w3.org/XML/1998/namespace}lang" not in p.attrib]
        yield release.get("version"), datetime.date.fromisoformat(release.get("date")), notes


def changelog(metainfo, package, maintainer):
    out = []
    for version, date, notes in entries(metainfo):
        when = datetime.datetime.combine(date, datetime.time(), datetime.timezone.utc)
        out.append("%s (%s) unstable; urgency=medium\n" % (package, version))
        for note in notes:
            out.append(textwrap.fill(note, 78, initial_indent="  * ", subsequent_indent="    "))
        out.append("\n -- %s  %s\n" % (maintainer, email.utils.format_datetime(when)))
    return "\n".join(out)


def main():
    metainfo, package, maintainer, out = sys.argv[1:5]
    with open(out, "wb") as f:
        f.write(gzip.compress(changelog(metainfo, package, maintainer).encode("utf-8"), 9, mtime=0))


if __name__ == "__main__":
    main()
