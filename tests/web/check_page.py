#!/usr/bin/python3
"""The browser build end to end: serves build/web on 127.0.0.1, plays it in headless Chromium
through chromedriver (title, camp, a run: a finger's tap, mouse taps, a held joystick, the pause
key), checks the screenshots show the game rather than a blank page, and that the save is still
there after a reload; a second tab waits while the first plays, and a browser without
IndexedDB plays on the journal.
Prints the download size and the time to the first frame.

usage: check_page.py [BUILD-FOLDER [SHOTS-FOLDER]]   (defaults: build/web, build/web/shots)
"""
import gzip
import pathlib
import re
import sys
import time

from PIL import Image, ImageChops, ImageStat

from webdriver import ESCAPE, Browser, serve

# A phone-shaped page (500 is the narrowest window headless Chromium opens); the taps below are
# where this layout puts the buttons, as fractions of the page.
WIDTH, HEIGHT = 500, 915
WINDOW_HEIGHT = HEIGHT + 143  # the window's own frame
TITLE_START = (0.5, 0.773)
INFO_CLOSE = (0.5, 0.574)
CAMP_START = (0.5, 0.601)
TEACH_CLOSE = (0.5, 0.596)
TALK_CLOSE = (0.772, 0.765)
JOYSTICK = (0.5, 0.85)

SAVE = "/libsdl/QiBurst/qiburst/prefs.sqlite3"
# The save's bytes with its WAL, as the page's file system holds them.
READ_SAVE = f"""
    var bytes = [];
    for (var name of ['{SAVE}', '{SAVE}-wal']) {{
      try {{ bytes.push(new TextDecoder('latin1').decode(FS.readFile(name))); }} catch (e) {{}}
    }}
    return bytes.join('');
"""
FIRST_FRAME = "return window.qbFirstFrame"
JOURNAL = "return localStorage.getItem('qiburst-save') || ''"
# A write acknowledged whose copy to IndexedDB the tab did not live to finish: it is only in the
# journal.
UNCOPIED_WRITE = """
    var j = JSON.parse(localStorage.getItem('qiburst-save'));
    j['web_probe'] = 7;
    localStorage.setItem('qiburst-save', JSON.stringify(j));
"""
ELSEWHERE = "var e = document.getElementById('elsewhere'); return !!e && !e.hidden"
TAKE_OVER = "document.getElementById('take-over').click()"
NO_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', {value: undefined});"
AUDIO_STATE = "var a = Module.SDL2 && Module.SDL2.audioContext; return a ? a.state : 'none'"
FATAL_WORDS = ("Aborted", "out of bounds", "RuntimeError", "exception thrown")

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def at(spot):
    return spot[0] * WIDTH, spot[1] * HEIGHT


def busy(path):
    """How much a screenshot shows: the spread of its grey levels (a blank page has none)."""
    return ImageStat.Stat(Image.open(path).convert("L")).stddev[0]


def difference(a, b, box=None):
    """Mean difference of two screenshots' grey levels (in `box`, left top right bottom, when
    given), 0 to 255."""
    grey = [Image.open(p).convert("L").crop(box) for p in (a, b)]
    return ImageStat.Stat(ImageChops.difference(*grey)).mean[0]


def download_size(build):
    total = 0
    for name in ("qiburst.html", "qiburst.js", "qiburst.wasm", "qiburst.data"):
        total += len(gzip.compress((build / name).read_bytes(), 9))
    return total


class Run:
    def __init__(self, browser, url, shots):
        self.browser, self.url, self.shots = browser, url, shots

    def shot(self, name):
        return self.browser.screenshot(str(self.shots / name))

    def tap(self, spot, settle=1.2, kind="mouse"):
        self.browser.tap(kind, *at(spot))
        time.sleep(settle)

    def load(self):
        self.browser.open(self.url)
        first = self.browser.wait_for(FIRST_FRAME, 90, "the first frame")
        time.sleep(0.5)
        return first

    def log(self):
        return self.browser.run("return qbLines.join('\\n')")

    def wait_for_save(self):
        self.browser.wait_for("return Module.qbPersisted > 0 && Module.qbPersistIdle()", 30,
                              "the save to reach IndexedDB")


def release(build):
    """The project's version as the build configured it."""
    cache = (build / "CMakeCache.txt").read_text()
    return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache, re.M).group(1)


def first_visit(run, version):
    first = run.load()
    page = run.browser.run("return [innerWidth, innerHeight]")
    if page != [WIDTH, HEIGHT]:
        sys.exit(f"check_page: the page is {page}, not the {WIDTH} x {HEIGHT} the taps are for")
    print(f"bench: first frame {first:.0f} ms after navigation")
    title = run.shot("01_title.png")
    footer = run.browser.run("return document.querySelector('footer').textContent")
    check(version in footer, f"the page's footer names the release {version}: {footer}")
    check(busy(title) > 25, "the title is drawn (not a blank page)")
    check(run.browser.run(AUDIO_STATE) == "suspended", "the sound waits for a first tap")
    run.tap(TITLE_START, 2.0, kind="touch")
    check(run.browser.run(AUDIO_STATE) == "running", "a finger's first tap starts the sound")
    camp = run.shot("02_camp_info.png")
    check(busy(camp) > 25 and difference(title, camp) > 15,
          "a finger's tap on the start button opens the camp")
    run.tap(INFO_CLOSE)
    run.tap(CAMP_START, 1.8)
    run.tap(TEACH_CLOSE)
    run.tap(TALK_CLOSE, 0.8)
    fight = run.shot("03_fight.png")
    check(difference(camp, fight) > 15, "the camp's start button starts a run")
    # The joystick held charges; dragged, the hero walks; let go, the wave bursts.
    run.browser.press("mouse", *at(JOYSTICK))
    run.browser.drag("mouse", JOYSTICK[0] * WIDTH, JOYSTICK[1] * HEIGHT - 4, 1500)
    charging = run.shot("04_fight_charging.png")
    run.browser.drag("mouse", JOYSTICK[0] * WIDTH - 80, JOYSTICK[1] * HEIGHT, 800)
    run.browser.release("mouse")
    time.sleep(1.0)
    after = run.shot("05_fight_after_burst.png")
    x, y = at(JOYSTICK)
    check(difference(fight, charging, (x - 60, y - 60, x + 60, y + 60)) > 10,
          "the held joystick shows under the pointer")
    check(busy(charging) > 25 and difference(fight, charging) > 2,
          "the fight runs while the joystick is held")
    check(difference(charging, after) > 2, "the fight goes on after the joystick is let go")
    run.browser.key(ESCAPE)
    time.sleep(0.8)
    paused = run.shot("06_paused.png")
    check(difference(after, paused) > 10, "Escape pauses the run")
    log = run.log()
    check(not any(word in log for word in FATAL_WORDS), "the page's log shows no crash")
    check("HandleRewardBasedVideoLoaded" in log, "the house ads answer on the main loop")
    run.wait_for_save()
    check("first_game" in run.browser.run(READ_SAVE), "the run's first-time flag is saved")
    check("first_game" in run.browser.run(JOURNAL), "the write is in the journal at once")
    return camp


def second_visit(run, first_camp):
    run.browser.reload()
    run.browser.wait_for(FIRST_FRAME, 90, "the first frame after the reload")
    time.sleep(0.5)
    check("first_game" in run.browser.run(READ_SAVE), "the save is read back after a reload")
    run.tap(TITLE_START, 2.0)
    camp = run.shot("07_camp_after_reload.png")
    check(difference(first_camp, camp) > 8, "a known player's camp opens without the greeting")


def closed_before_the_copy(run):
    run.browser.run(UNCOPIED_WRITE)
    run.browser.reload()
    run.browser.wait_for(FIRST_FRAME, 90, "the first frame after the reload")
    time.sleep(0.5)
    check("web_probe" in run.browser.run(READ_SAVE),
          "a write the tab closed on before its copy is taken back from the journal")


def two_tabs(run):
    """A second tab of the page waits with a plain notice; its button takes the game over, and the
    tab it was taken from stops and shows the notice in its turn."""
    browser = run.browser
    first = browser.tab()
    second = browser.new_tab()
    browser.open(run.url)
    browser.wait_for(ELSEWHERE, 30, "the second tab's notice that the game is open elsewhere")
    time.sleep(1.0)
    check(not browser.run(FIRST_FRAME), "the second tab does not start the game")
    notice = run.shot("08_open_in_another_tab.png")
    check(busy(notice) > 2, "the notice is drawn")
    browser.run(TAKE_OVER)
    browser.wait_for(FIRST_FRAME, 90, "the first frame of the tab that took the game over")
    check(not browser.run(ELSEWHERE), "the tab that took over hides the notice")
    check("first_game" in browser.run(READ_SAVE), "the tab that took over reads the save")
    browser.switch_to(first)
    browser.wait_for(ELSEWHERE, 30, "the notice in the tab the game was taken from")
    check(not browser.run(FIRST_FRAME), "the tab the game was taken from stopped")
    browser.switch_to(second)
    browser.close_tab()
    browser.switch_to(first)
    browser.run(TAKE_OVER)
    browser.wait_for(FIRST_FRAME, 90, "the first frame once the game is taken back")


def without_indexed_db(run):
    """A browser with no IndexedDB plays on the journal in local storage, and says so once."""
    run.browser.before_each_page(NO_INDEXED_DB)
    run.browser.reload()
    run.browser.wait_for(FIRST_FRAME, 90, "the first frame without IndexedDB")
    time.sleep(0.5)
    log = run.log()
    check(log.count("no IndexedDB") == 1, "the page says once that it has no IndexedDB")
    check(not any(word in log for word in FATAL_WORDS), "the page without IndexedDB does not crash")
    check("first_game" in run.browser.run(READ_SAVE), "the save comes back from the journal")
    check(busy(run.shot("09_title_without_indexed_db.png")) > 25, "the title is drawn")


def main(argv):
    build = pathlib.Path(argv[1] if len(argv) > 1 else "build/web").resolve()
    shots = pathlib.Path(argv[2] if len(argv) > 2 else build / "shots")
    shots.mkdir(parents=True, exist_ok=True)
    if not (build / "qiburst.html").is_file():
        sys.exit(f"check_page: no {build}/qiburst.html; build it with scripts/web --build-only")
    print(f"bench: download {download_size(build) / 1e6:.2f} MB gzipped "
          f"(html, js, wasm, packed files)")
    with serve(str(build)) as base:
        browser = Browser(WIDTH, WINDOW_HEIGHT)
        run = Run(browser, base + "/qiburst.html", shots)
        try:
            camp = first_visit(run, release(build))
            second_visit(run, camp)
            closed_before_the_copy(run)
            two_tabs(run)
            without_indexed_db(run)
        finally:
            if failures:
                print(run.log())
            browser.close()
    print(f"screenshots in {shots}")
    if failures:
        sys.exit(f"check_page: {len(failures)} check(s) failed")


if __name__ == "__main__":
    main(sys.argv)
