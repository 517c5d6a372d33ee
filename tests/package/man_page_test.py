"""The manual page writer reads CLI11's help as CLI11 lays it out: an option's text one space
after a long head, value forms, needs and excludes, and footer tables with text under a term."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "package"))
import man_page  # noqa: E402


class SplitOption(unittest.TestCase):
    CASES = [
        # (head line, names, value form, needs, excludes, start of the text)
        ("  -h,--help                   Print this help message and exit",
         "-h,--help", [], [], [], "Print this help message and exit"),
        ("  --headless Excludes: --ads --bot", "--headless", [], [], ["--ads", "--bot"], ""),
        ("  --report TEXT Needs: --bot  with --bot: write the runs as JSON to FILE",
         "--report", ["TEXT"], ["--bot"], [], "with --bot: write the runs as JSON to FILE"),
        # One space only between the head and a text that starts with an option's name.
        ("  --samples TEXT Needs: --bot with --bot: nodes, bodies and memory",
         "--samples", ["TEXT"], ["--bot"], [], "with --bot: nodes, bodies and memory"),
        ("  --seed UINT:N Excludes: --replay", "--seed", ["UINT:N"], [], ["--replay"], ""),
        ("  --ads TEXT:{online,offline} Excludes: --headless",
         "--ads", ["TEXT:{online,offline}"], [], ["--headless"], ""),
        ("  --print TEXT ... Needs: --replay", "--print", ["TEXT", "..."], ["--replay"], [], ""),
        ("  --script TEXT Needs: --headless Excludes: --replay --bot",
         "--script", ["TEXT"], ["--headless"], ["--replay", "--bot"], ""),
    ]

    def test_heads(self):
        for line, *expected in self.CASES:
            with self.subTest(line=line):
                self.assertEqual(man_page.split_option(line), tuple(expected))


HELP = """Qi Burst (真氣爆發) 1.2.3: a portrait martial-arts arcade game
Usage: qiburst [OPTIONS]

Options:
  -h,--help                   Print this help message and exit
  --replay TEXT Needs: --headless Excludes: --script
                              play a recording headless and check its state
                              hashes
  --videos Needs: --bot       with --bot: watch the videos


Play:
  Hold the joystick to charge. Let go
  to burst it.

Controls:
  keyboard         arrows or WASD move;
                   F11: full screen
  gamepad          left stick moves

Files:
  save      ~/.local/share/QiBurst/qiburst/prefs.sqlite3
  game data /usr/share/qiburst/assets
"""


class Page(unittest.TestCase):
    def setUp(self):
        self.page = man_page.page(HELP)

    def test_header_and_name_come_from_the_title_line(self):
        self.assertTrue(self.page.startswith('.TH QIBURST 6 "" "qiburst 1.2.3" "Games"\n'))
        self.assertIn(".SH NAME\nqiburst \\- a portrait martial\\-arts arcade game\n", self.page)

    def test_an_option_gathers_its_text_and_says_what_it_needs(self):
        self.assertIn(".TP\n\\fB\\-\\-replay\\fR \\fITEXT\\fR\nplay a recording headless and "
                      "check its state hashes (needs \\-\\-headless; not with \\-\\-script)\n",
                      self.page)

    def test_footer_tables_keep_terms_with_spaces_and_text_under_them(self):
        self.assertIn(".TP\n\\fBkeyboard\\fR\narrows or WASD move; F11: full screen\n", self.page)
        self.assertIn(".TP\n\\fBgame data\\fR\n/usr/share/qiburst/assets\n", self.page)

    def test_a_section_without_a_table_is_one_paragraph(self):
        self.assertIn(".SH PLAY\nHold the joystick to charge. Let go to burst it.\n", self.page)

    def test_roff_controls_in_the_text_are_escaped(self):
        self.assertEqual(man_page.roff(".hidden \\n"), "\\&.hidden \\en")


if __name__ == "__main__":
    unittest.main()
