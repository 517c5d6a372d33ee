#!/usr/bin/python3
"""The browser build end to end: serves build/web/site on 127.0.0.1 as web/serve.py does, plays
it in headless Chromium through chromedriver (title, camp, a run: a finger's tap, mouse taps, a
held joystick, the pause key), checks the screenshots show the game rather than a blank page, and
that the save is still there after a reload. As a phone's game: the splash and its progress come
before the first frame, a blocked wasm shows the error and its retry starts the game, the
manifest and the service worker register, a second load with the server gone starts the game,
and Back, a hidden tab and a phone turned sideways pause the run (the hidden one silent); a
second tab waits while the first plays, and a browser without IndexedDB plays on the journal.
Lighthouse audits the page (tests/web/node_modules, from `scripts/bootstrap ci`).
Prints the figures (lines starting "bench:"): download sizes, first progress, first frame on a
first visit, at 20 Mbit/s and on a repeat visit, and the frame rate at 390 x 844 @3.

usage: check_page.py [BUILD-FOLDER [SHOTS-FOLDER]]   (defaults: build/web, build/web/shots)
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageStat

from webdriver import ESCAPE, Browser, Server, serve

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
PAUSE_RESUME = (0.5, 0.405)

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
    var j = JSON.parse(localStorage.getItem('qiburst-save') || '{}');
    j['web_probe'] = 7;
    localStorage.setItem('qiburst-save', JSON.stringify(j));
"""
ELSEWHERE = "var e = document.getElementById('elsewhere'); return !!e && !e.hidden"
TAKE_OVER = "document.getElementById('take-over').click()"
NO_INDEXED_DB = "Object.defineProperty(window, 'indexedDB', {value: undefined});"
AUDIO_STATE = "var a = Module.SDL2 && Module.SDL2.audioContext; return a ? a.state : 'none'"
FATAL_WORDS = ("Aborted", "out of bounds", "RuntimeError", "exception thrown")
PAUSES = "return Module.qbPauses || 0"


def shown(element):
    """A script: whether the page shows the element of this id."""
    return (f"var e = document.getElementById('{element}');"
            "return !!e && !e.hidden && getComputedStyle(e).display != 'none'")


# The splash's progress as it was drawn, sampled each frame until the game's first frame.
WATCH_PROGRESS = """
    window.qbProgressSeen = [];
    (function look() {
      var bar = document.getElementById('progress');
      if (bar) qbProgressSeen.push([performance.now(), Number(bar.getAttribute('aria-valuenow'))]);
      if (!window.qbFirstFrame) requestAnimationFrame(look);
    })();
"""
WIRE_BYTES = """
    var all = performance.getEntriesByType('navigation').concat(
      performance.getEntriesByType('resource'));
    return all.reduce(function (sum, e) { return sum + e.transferSize; }, 0);
"""
FIRST_PAINT = """
    var paint = performance.getEntriesByName('first-contentful-paint')[0];
    return paint ? paint.startTime : null;
"""
MANIFEST = "return fetch('manifest.webmanifest').then(function (r) { return r.json(); })"
WORKER = """
    return navigator.serviceWorker.getRegistration().then(function (r) {
      return !!(r && r.active && navigator.serviceWorker.controller);
    });
"""
COUNT_FRAMES = """
    var done = arguments[arguments.length - 1], frames = 0, start = performance.now();
    (function count(now) {
      frames++;
      if (now - start < 3000) requestAnimationFrame(count);
      else done(frames * 1000 / (now - start));
    })(start);
"""
# 20 Mbit/s down, 5 up, 20 ms of latency.
FAST_LINE = {"offline": False, "latency": 20, "downloadThroughput": 20e6 / 8,
             "uploadThroughput": 5e6 / 8}
LIGHTHOUSE = pathlib.Path(__file__).resolve().parent / "node_modules" / ".bin" / "lighthouse"
# The audits of an installable, app-like page that Lighthouse 12 still has.
APP_AUDITS = ("viewport", "document-title", "html-has-lang", "meta-description", "charset",
              "doctype", "errors-in-console", "is-on-https", "image-aspect-ratio")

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


def site_sizes(site):
    """Bytes of the game's files as served compressed (brotli) and as they are."""
    sent = plain = 0
    for path in site.glob("qiburst.*"):
        if path.suffix in (".js", ".wasm", ".data"):
            plain += path.stat().st_size
            sent += (site / (path.name + ".br")).stat().st_size
    return sent, plain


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

    def paused_by(self, cause, name):
        """Checks `cause` (a function) pauses the running run: the page asks, the panel shows."""
        before_count = self.browser.run(PAUSES)
        before = self.shot(f"{name}_before.png")
        cause()
        time.sleep(0.8)
        paused = self.shot(f"{name}.png")
        return self.browser.run(PAUSES) > before_count and difference(before, paused) > 10

    def resume(self):
        self.tap(PAUSE_RESUME, 0.4)


def release(build):
    """The project's version as the build configured it."""
    cache = (build / "CMakeCache.txt").read_text()
    return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache, re.M).group(1)


def first_visit(run, version):
    run.browser.before_each_page(WATCH_PROGRESS)
    first = run.load()
    page = run.browser.run("return [innerWidth, innerHeight]")
    if page != [WIDTH, HEIGHT]:
        sys.exit(f"check_page: the page is {page}, not the {WIDTH} x {HEIGHT} the taps are for")
    painted = run.browser.run(FIRST_PAINT)
    print(f"bench: first progress drawn {painted:.0f} ms after navigation, first frame "
          f"{first:.0f} ms, {run.browser.run(WIRE_BYTES) / 1e6:.2f} MB on the wire")
    seen = run.browser.run("return qbProgressSeen")
    check(bool(seen) and seen[0][0] < first and painted < first,
          "the splash and its progress are drawn before the first frame")
    check(not run.browser.run(shown("splash")), "the splash is gone once the game is up")
    title = run.shot("01_title.png")
    footer = run.browser.run("return document.querySelector('footer').textContent")
    check(version in footer, f"the page's footer names the release {version}: {footer}")
    check(busy(title) > 25, "the title is drawn (not a blank page)")
    check(run.browser.run(AUDIO_STATE) == "suspended", "the sound waits for a first tap")
    run.tap(TITLE_START, 2.0, kind="touch")
    check(run.browser.run(AUDIO_STATE) == "running", "a finger's first tap starts the sound")
    check(run.browser.run("return !!document.fullscreenElement"),
          "a finger's first tap fills the screen")
    # Headless, the whole screen is another size than the taps below are for.
    run.browser.run("return document.exitFullscreen()")
    time.sleep(0.5)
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
    playing = run.shot("06_before_escape.png")
    run.browser.key(ESCAPE)
    time.sleep(0.8)
    paused = run.shot("06_paused.png")
    check(difference(playing, paused) > 10, "Escape pauses the run")
    run.resume()
    like_an_app(run)  # early, before the hero can fall: a fight lasts seconds
    fight_frame_rates(run)
    log = run.log()
    check(not any(word in log for word in FATAL_WORDS), "the page's log shows no crash")
    check("HandleRewardBasedVideoLoaded" in log, "the house ads answer on the main loop")
    run.wait_for_save()
    check("first_game" in run.browser.run(READ_SAVE), "the run's first-time flag is saved")
    check("first_game" in run.browser.run(JOURNAL), "the write is in the journal at once")
    return camp


def like_an_app(run):
    """Back opens the pause panel; then, with the run still on under it, a hidden tab asks for the
    pause again and is silent, and a phone turned sideways asks for it and shows the message to
    turn it upright (the same call as Back's, so no second panel to see)."""
    browser = run.browser
    check(run.paused_by(browser.back, "10_back"), "Back opens the pause panel")
    check(browser.run("return location.pathname") == "/", "Back stays on the page")
    first = browser.tab()
    count = browser.run(PAUSES)
    browser.new_tab()
    time.sleep(1.0)
    browser.close_tab()
    browser.switch_to(first)
    check(browser.run(PAUSES) > count and "page: hidden: the run is paused" in run.log(),
          "a hidden tab pauses the run")
    check("the sound is suspended" in run.log(), "a hidden tab suspends the sound")
    check(browser.run(AUDIO_STATE) == "running", "the sound comes back with the tab")
    sideways = {"width": HEIGHT, "height": 390, "deviceScaleFactor": 1, "mobile": True}
    count = browser.run(PAUSES)
    browser.cdp("Emulation.setDeviceMetricsOverride", sideways)
    time.sleep(0.8)
    run.shot("12_sideways.png")
    check(browser.run(shown("rotate")), "sideways, the page asks to turn the phone upright")
    check(browser.run(PAUSES) > count, "sideways, the run is paused")
    browser.cdp("Emulation.clearDeviceMetricsOverride")
    time.sleep(0.8)
    check(not browser.run(shown("rotate")), "upright again, the message is gone")


def fight_frame_rates(run):
    """Frames a second of the fight (under its pause panel, which the game draws over it each
    frame) with the page turned into a 390 x 844 phone at pixel ratio 3: the canvas' pixels
    capped at 2 per CSS pixel (the default), then not."""
    browser = run.browser
    phone = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
    for cap in (2, 3):
        browser.run(f"Module.qbMaxPixelRatio = {cap}")
        browser.cdp("Emulation.setDeviceMetricsOverride", phone)
        time.sleep(1.0)
        size = browser.run("var c = Module.canvas; return [c.width, c.height]")
        rate = browser.run_async(COUNT_FRAMES)
        print(f"bench: fight at 390 x 844 @3, at most {cap} pixels per CSS pixel: "
              f"canvas {size[0]} x {size[1]}, {rate:.1f} frames a second")
        check(size[0] == 390 * cap, f"the canvas has {cap} pixels per CSS pixel")
        browser.cdp("Emulation.clearDeviceMetricsOverride")
    browser.run("delete Module.qbMaxPixelRatio")
    time.sleep(0.5)


def installable(run):
    manifest = run.browser.run(MANIFEST)
    check(manifest.get("name") == "真氣爆發" and manifest.get("display") == "standalone" and
          manifest.get("orientation") == "portrait", "the manifest names the game, standalone, "
          "portrait")
    purposes = {i.get("purpose"): i["sizes"] for i in manifest.get("icons", [])}
    check({"any", "maskable"} <= set(purposes), f"the manifest's icons: {purposes}")
    run.browser.wait_for(WORKER, 30, "the service worker to control the page")
    check(True, "the service worker registers and controls the page")


def second_visit(run, first_camp):
    run.browser.reload()
    first = run.browser.wait_for(FIRST_FRAME, 90, "the first frame after the reload")
    print(f"bench: repeat visit: first frame {first:.0f} ms, "
          f"{run.browser.run(WIRE_BYTES)} bytes from the network")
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


def offline(run, server):
    server.stop()
    run.browser.reload()
    first = run.browser.wait_for(FIRST_FRAME, 90, "the first frame with the server gone")
    print(f"bench: offline start: first frame {first:.0f} ms")
    time.sleep(1.0)  # the title fades in
    check(busy(run.shot("13_offline_title.png")) > 25, "with the server gone the game starts")


def blocked_wasm(site, shots):
    """A wasm that cannot be downloaded shows the error; its retry then starts the game."""
    with serve(str(site)) as server:
        browser = Browser(WIDTH, WINDOW_HEIGHT)
        try:
            browser.cdp("Network.enable")
            browser.cdp("Network.setBlockedURLs", {"urls": ["*.wasm"]})
            browser.open(server.base + "/")
            browser.wait_for(shown("failure"), 30, "the download's error")
            text = browser.run("return document.getElementById('failure').textContent")
            check("重試" in text and "網路" in text, "a blocked wasm shows the error and a retry")
            browser.screenshot(str(shots / "14_download_failed.png"))
            browser.cdp("Network.setBlockedURLs", {"urls": []})
            browser.run("document.getElementById('retry').click()")
            browser.wait_for(FIRST_FRAME, 90, "the first frame after the retry")
            check(not browser.run(shown("failure")), "the retry starts the game")
        finally:
            browser.close()


def next_build(site):
    """Turns the served copy of the site into another build: a page with a mark in it and a
    worker of another name (uncompressed, so the server sends these)."""
    worker = (site / "sw.js").read_text()
    (site / "sw.js").write_text(re.sub(r"qiburst-[0-9a-f]+", "qiburst-next", worker, count=1))
    page = (site / "index.html").read_text()
    (site / "index.html").write_text(page.replace("<head>", '<head><meta name="qb-next">', 1))
    for name in ("sw.js", "index.html"):
        for suffix in (".br", ".gz"):
            (site / (name + suffix)).unlink()


STORES = "return caches.keys()"
UPDATE = "return navigator.serviceWorker.getRegistration().then(function (r) { return r.update(); })"
NEXT_PAGE = "return !!document.querySelector('meta[name=qb-next]')"


def update(site):
    """A new build's worker takes over: the page that runs keeps running on the old build, the
    reload starts the new one, and the save is untouched."""
    with tempfile.TemporaryDirectory(prefix="qiburst-site-") as work:
        copy = pathlib.Path(work) / "site"
        shutil.copytree(site, copy)
        with serve(str(copy)) as server:
            browser = Browser(WIDTH, WINDOW_HEIGHT)
            try:
                browser.open(server.base + "/")
                first = browser.wait_for(FIRST_FRAME, 90, "the first frame")
                browser.wait_for(WORKER, 30, "the service worker to control the page")
                browser.run(UNCOPIED_WRITE)
                old = browser.run(STORES)
                next_build(copy)
                browser.run(UPDATE)
                browser.wait_for("return caches.keys().then(function (k) {"
                                 " return k.length == 1 && k[0] == 'qiburst-next'; })", 60,
                                 "the new build's worker to take over")
                check(browser.run(FIRST_FRAME) == first and not browser.run(NEXT_PAGE) and
                      browser.run_async(COUNT_FRAMES) > 5,
                      f"the page that ran goes on on the old build once {old} is replaced")
                browser.reload()
                browser.wait_for(FIRST_FRAME, 90, "the first frame of the new build")
                check(browser.run(NEXT_PAGE), "a reload starts the new build")
                check("web_probe" in browser.run(READ_SAVE), "the new build reads the save")
            finally:
                browser.close()


PROGRESS = "return Number(document.getElementById('progress').getAttribute('aria-valuenow'))"


def fast_line(site, shots):
    """A first visit at 20 Mbit/s: the progress is seen moving before the first frame."""
    with serve(str(site)) as server:
        browser = Browser(WIDTH, WINDOW_HEIGHT)
        try:
            browser.cdp("Network.enable")
            browser.cdp("Network.emulateNetworkConditions", FAST_LINE)
            browser.before_each_page(WATCH_PROGRESS)
            browser.open(server.base + "/")
            browser.wait_for(PROGRESS, 30, "the progress to start")
            splash = browser.screenshot(str(shots / "00_splash.png"))
            check(busy(splash) > 10, "the splash is drawn while the files arrive")
            first = browser.wait_for(FIRST_FRAME, 90, "the first frame at 20 Mbit/s")
            seen = browser.run("return qbProgressSeen")
            between = [p for _, p in seen if 0 < p < 100]
            print(f"bench: 20 Mbit/s: first frame {first:.0f} ms, progress drawn at "
                  f"{len(set(between))} steps between 0 and 100 %")
            check(len(set(between)) >= 3, "at 20 Mbit/s the progress bar moves")
        finally:
            browser.close()


# The phones and the tablet of the page's users: CSS width, height and pixel ratio.
VIEWPORTS = ((360, 800, 3), (390, 844, 3), (412, 915, 2.625), (768, 1024, 2), (844, 390, 3))


def viewports(site, shots):
    """At each viewport the title is drawn with at most 2 canvas pixels per CSS pixel, and a phone
    held sideways shows only the message to turn it."""
    with serve(str(site)) as server:
        browser = Browser(WIDTH, WINDOW_HEIGHT)
        try:
            for width, height, ratio in VIEWPORTS:
                browser.cdp("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": ratio,
                    "mobile": True})
                browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True})
                browser.open(server.base + "/")
                browser.wait_for(FIRST_FRAME, 90, f"the first frame at {width} x {height}")
                time.sleep(1.2)  # the title fades in
                name = f"15_viewport_{width}x{height}.png"
                picture = browser.screenshot(str(shots / name))
                canvas = browser.run("var c = Module.canvas;"
                                     "return [c.width, c.getBoundingClientRect().width]")
                sideways = width > height
                what = f"{width} x {height} @{ratio}"
                check(browser.run(shown("rotate")) == sideways,
                      f"{what}: the message to turn the phone shows only sideways")
                check(busy(picture) > (2 if sideways else 25), f"{what}: the page is drawn")
                check(canvas[0] <= 2 * canvas[1] + 1,
                      f"{what}: {canvas[0]} canvas pixels across {canvas[1]:.0f} CSS pixels")
        finally:
            browser.close()


def frame_rates(site):
    """Frames a second at 390 x 844 @3 with the pixels capped (the default) and not."""
    with serve(str(site)) as server:
        browser = Browser(WIDTH, WINDOW_HEIGHT)
        try:
            browser.cdp("Emulation.setDeviceMetricsOverride",
                        {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
            rates = {}
            for ratio in ("", "?ratio=3"):
                browser.open(server.base + "/" + ratio)
                browser.wait_for(FIRST_FRAME, 90, "the first frame at 390 x 844 @3")
                time.sleep(1.0)
                size = browser.run("var c = Module.canvas; return [c.width, c.height]")
                rates[ratio or "capped"] = browser.run_async(COUNT_FRAMES)
                print(f"bench: 390 x 844 @3 {ratio or '(capped at 2)'}: canvas {size[0]} x "
                      f"{size[1]}, {rates[ratio or 'capped']:.1f} frames a second on the title")
            check(browser.run("return Module.canvas.width") == 390 * 3,
                  "?ratio=3 lifts the cap on the canvas' pixels")
        finally:
            browser.close()


def lighthouse(url):
    """Lighthouse on the served page: its app-like audits and best practices pass,
    accessibility at least 0.9, no console errors."""
    if not LIGHTHOUSE.is_file():
        check(False, f"Lighthouse is installed ({LIGHTHOUSE}; scripts/bootstrap ci)")
        return
    with tempfile.TemporaryDirectory(prefix="qiburst-lighthouse-") as work:
        report = pathlib.Path(work) / "report.json"
        flags = ("--headless=new --no-sandbox --disable-dev-shm-usage --use-angle=swiftshader "
                 f"--enable-unsafe-swiftshader --user-data-dir={work}/profile")
        env = {**os.environ, "CHROME_PATH": "/usr/bin/chromium"}
        subprocess.run([str(LIGHTHOUSE), url, "--quiet", "--output=json",
                        f"--output-path={report}", f"--chrome-flags={flags}",
                        "--only-categories=accessibility,best-practices,seo",
                        "--form-factor=mobile", "--screenEmulation.mobile"],
                       env=env, check=True, timeout=300)
        result = json.loads(report.read_text())
    scores = {k: c["score"] for k, c in result["categories"].items()}
    print(f"bench: Lighthouse {result['lighthouseVersion']}: {scores}")
    check(scores["accessibility"] >= 0.9, f"Lighthouse accessibility {scores['accessibility']}")
    audits = result["audits"]
    practices = [ref["id"] for ref in result["categories"]["best-practices"]["auditRefs"]]
    failed = [a for a in practices + list(APP_AUDITS)
              if a in audits and audits[a]["score"] is not None and audits[a]["score"] < 1]
    check(not failed, f"Lighthouse's best practices and app audits pass (failed: {failed})")


def main(argv):
    build = pathlib.Path(argv[1] if len(argv) > 1 else "build/web").resolve()
    shots = pathlib.Path(argv[2] if len(argv) > 2 else build / "shots")
    site = build / "site"
    shots.mkdir(parents=True, exist_ok=True)
    if not (site / "index.html").is_file():
        sys.exit(f"check_page: no {site}/index.html; build it with scripts/web --build-only")
    sent, plain = site_sizes(site)
    print(f"bench: the game's files {sent / 1e6:.2f} MB as sent (brotli), "
          f"{plain / 1e6:.2f} MB as they are")
    server = Server(str(site))
    browser = Browser(WIDTH, WINDOW_HEIGHT)
    run = Run(browser, server.base + "/", shots)
    try:
        camp = first_visit(run, release(build))
        installable(run)
        second_visit(run, camp)
        closed_before_the_copy(run)
        two_tabs(run)
        offline(run, server)
        without_indexed_db(run)
    finally:
        if failures:
            print(run.log())
        browser.close()
        server.stop()
    blocked_wasm(site, shots)
    update(site)
    viewports(site, shots)
    fast_line(site, shots)
    frame_rates(site)
    with serve(str(site)) as lit:
        lighthouse(lit.base + "/")
    print(f"screenshots in {shots}")
    if failures:
        sys.exit(f"check_page: {len(failures)} check(s) failed")


if __name__ == "__main__":
    main(sys.argv)
