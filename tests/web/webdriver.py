"""A small W3C WebDriver client for chromedriver and headless Chromium, and a static file server:
just what the browser build's test needs."""
import base64
import contextlib
import json
import pathlib
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web"))
import serve as site  # noqa: E402  (the project's own server of the site, web/serve.py)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """Serves a folder on 127.0.0.1 as web/serve.py does, until stopped (a network cut)."""

    def __init__(self, folder):
        self.server = site.server(folder, 0)
        self.base = f"http://127.0.0.1:{self.server.server_port}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


@contextlib.contextmanager
def serve(folder):
    """Serves `folder`; yields the Server."""
    server = Server(folder)
    try:
        yield server
    finally:
        server.stop()


class WebDriverError(RuntimeError):
    pass


ESCAPE = "\ue00c"


class Browser:
    """One headless Chromium under chromedriver, with a profile of its own (its IndexedDB lasts
    across reloads of the page, as a phone's does)."""

    def __init__(self, width, height):
        self.port = free_port()
        self.profile = tempfile.TemporaryDirectory(prefix="qiburst-web-")
        self.driver = subprocess.Popen(["chromedriver", f"--port={self.port}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_driver()
        args = ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                f"--window-size={width},{height}", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader",
                f"--user-data-dir={self.profile.name}"]
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": "/usr/bin/chromium", "args": args}}}}
        self.session = self._call("POST", "/session", caps)["sessionId"]

    def _wait_for_driver(self):
        for _ in range(100):
            try:
                self._call("GET", "/status")
                return
            except OSError:
                time.sleep(0.1)
        raise WebDriverError("chromedriver did not start")

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data,
                                         method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as reply:
                return json.loads(reply.read())["value"]
        except urllib.error.HTTPError as e:
            raise WebDriverError(f"{method} {path}: {e.read().decode(errors='replace')}")

    def _session(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def open(self, url):
        self._session("POST", "/url", {"url": url})

    def reload(self):
        self._session("POST", "/refresh", {})

    def run(self, script, *args):
        return self._session("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        """Runs `script`, which calls its last argument with the result."""
        return self._session("POST", "/execute/async", {"script": script, "args": list(args)})

    def back(self):
        self._session("POST", "/back", {})

    def wait_for(self, script, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.run(script)
            if value:
                return value
            time.sleep(0.1)
        raise WebDriverError(f"waited {seconds} s for {what}")

    def tab(self):
        """The handle of the tab the commands go to."""
        return self._session("GET", "/window")

    def new_tab(self):
        """Opens a blank tab (it shares the profile, so the same site's storage) and goes to it."""
        handle = self._session("POST", "/window/new", {"type": "tab"})["handle"]
        self.switch_to(handle)
        return handle

    def switch_to(self, handle):
        self._session("POST", "/window", {"handle": handle})

    def close_tab(self):
        """Closes the current tab; the commands go nowhere until switch_to another."""
        self._session("DELETE", "/window")

    def before_each_page(self, script):
        """Runs `script` in the current tab before the scripts of every page it loads from now."""
        self._session("POST", "/goog/cdp/execute", {
            "cmd": "Page.addScriptToEvaluateOnNewDocument", "params": {"source": script}})

    def screenshot(self, path):
        png = base64.b64decode(self._session("GET", "/screenshot"))
        with open(path, "wb") as f:
            f.write(png)
        return path

    def cdp(self, command, params=None):
        """A command of the DevTools protocol to the current tab."""
        return self._session("POST", "/goog/cdp/execute", {"cmd": command,
                                                           "params": params or {}})

    def _pointer(self, kind, actions):
        self._session("POST", "/actions", {"actions": [{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": actions}]})

    def press(self, kind, x, y):
        """Puts a pointer ("mouse" or "touch") down at (x, y) in the page and keeps it there."""
        self._pointer(kind, [{"type": "pointerMove", "x": int(x), "y": int(y), "duration": 0,
                              "origin": "viewport"}, {"type": "pointerDown", "button": 0}])

    def drag(self, kind, x, y, ms):
        self._pointer(kind, [{"type": "pointerMove", "x": int(x), "y": int(y), "duration": ms,
                              "origin": "viewport"}])

    def release(self, kind):
        self._pointer(kind, [{"type": "pointerUp", "button": 0}])
        self._session("DELETE", "/actions")

    def tap(self, kind, x, y):
        self._pointer(kind, [{"type": "pointerMove", "x": int(x), "y": int(y), "duration": 0,
                              "origin": "viewport"}, {"type": "pointerDown", "button": 0},
                             {"type": "pause", "duration": 80},
                             {"type": "pointerUp", "button": 0}])
        self._session("DELETE", "/actions")

    def key(self, value):
        """Presses and lets go one key (a character, or a WebDriver code such as ESCAPE)."""
        self._session("POST", "/actions", {"actions": [{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}]})
        self._session("DELETE", "/actions")

    def close(self):
        with contextlib.suppress(Exception):
            self._session("DELETE", "")
        self.driver.terminate()
        self.driver.wait(timeout=10)
        self.profile.cleanup()
