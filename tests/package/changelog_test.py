"""The changelog written from the metainfo's releases reads back, entry by entry, as Debian's own
changelog parser reads it: versions newest first, their dates, and only the untranslated notes."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "package"))
import changelog  # noqa: E402

METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <releases>
    <release version="1.1.0" date="2027-03-15">
      <description>
        <p>A second sect and
           its master.</p>
        <p xml:lang="zh-Hant">第二個門派。</p>
        <p>Gamepads rumble.</p>
      </description>
    </release>
    <release version="1.0.0" date="2027-01-04">
      <description><p>The first release.</p></description>
    </release>
  </releases>
</component>
"""


class Changelog(unittest.TestCase):
    def setUp(self):
        with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as f:
            f.write(METAINFO)
        self.addCleanup(os.remove, f.name)
        self.text = changelog.changelog(f.name, "qiburst", "Q B <qb@example.org>")

    def parsed(self, field):
        return subprocess.run(["dpkg-parsechangelog", "-l", "-", "--all", "-S", field],
                              input=self.text, capture_output=True, text=True,
                              check=True).stdout.split("\n")

    def test_every_release_is_an_entry_newest_first(self):
        self.assertEqual(self.parsed("Version")[0], "1.1.0")
        self.assertIn("qiburst (1.0.0) unstable; urgency=medium", self.text)

    def test_the_date_and_maintainer_close_each_entry(self):
        self.assertIn(" -- Q B <qb@example.org>  Mon, 15 Mar 2027 00:00:00 +0000\n", self.text)
        self.assertIn(" -- Q B <qb@example.org>  Mon, 04 Jan 2027 00:00:00 +0000\n", self.text)

    def test_the_notes_are_the_untranslated_paragraphs_one_line_each(self):
        changes = "\n".join(self.parsed("Changes"))
        self.assertIn("* A second sect and its master.", changes)
        self.assertIn("* Gamepads rumble.", changes)
        self.assertNotIn("第二個門派", changes)


if __name__ == "__main__":
    unittest.main()
