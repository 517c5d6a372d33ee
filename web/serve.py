#!/usr/bin/python3
"""Serves the web build's site as a static host should: a file's precompressed .br or .gz when
the browser takes it (with Content-Encoding and Vary), files named by their contents cached for a
year, everything else (the page, the manifest, the service worker, the icons) revalidated on each
use.

usage: serve.py SITE-FOLDER [PORT]   (port 8080 by default; 0 picks a free one)
"""
import functools
import http.server
import os
import re
import sys

# NAME.HASH.EXT, as web/publish.py names the build's files.
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".svg": "image/svg+xml", ".ico": "image/x-icon"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        body, encoding = path, None
        for suffix, name in ((".br", "br"), (".gz", "gzip")):
            if re.search(rf"\b{name}\b", accepted) and os.path.isfile(path + suffix):
                body, encoding = path + suffix, name
                break
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        immutable = HASHED.search(os.path.basename(path))
        self.send_header("Cache-Control",
                         "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.end_headers()
        return f

    def log_message(self, *args):
        pass


def server(folder, port):
    handler = functools.partial(SiteHandler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main(argv):
    folder = argv[1] if len(argv) > 1 else "build/web/site"
    site = server(folder, int(argv[2]) if len(argv) > 2 else 8080)
    print(f"web: serving on http://127.0.0.1:{site.server_port}/ (Ctrl+C stops)", flush=True)
    try:
        site.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main(sys.argv)
