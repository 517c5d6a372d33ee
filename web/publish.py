#!/usr/bin/python3
"""Makes the site a static host serves out of the web build: the game's script, wasm and packed
files under names of their contents, the page naming them with the loader inlined and the icon
drawn in, the web app manifest, the icons, the service worker listing the build, and a .br and a
.gz beside every file worth compressing.

usage: publish.py BUILD-FOLDER ICONS-FOLDER WEB-SOURCE-FOLDER SITE-FOLDER
"""
import gzip
import hashlib
import json
import pathlib
import re
import shutil
import sys

import brotli

# The icon's own colours (tools/art/icon.py): its ink for the bars and the splash.
INK = "#18141c"
ICONS = ("icon-192.png", "icon-512.png", "icon-maskable-512.png", "apple-touch-icon.png",
         "favicon.ico", "icon.svg")
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".svg")


def hashed(site, source):
    """Copies `source` into the site as NAME.HASH.EXT; returns the new name."""
    body = source.read_bytes()
    digest = hashlib.sha256(body).hexdigest()[:12]
    name = f"{source.stem}.{digest}{source.suffix}"
    (site / name).write_bytes(body)
    return name


def manifest():
    return {
        "name": "真氣爆發", "short_name": "真氣爆發", "lang": "zh-Hant",
        "description": "蓄氣、放開、以真氣震退一波波敵人的直式武俠遊戲。",
        "id": "./", "start_url": "./", "scope": "./", "display": "standalone",
        "orientation": "portrait", "theme_color": INK, "background_color": INK,
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icon-maskable-512.png", "sizes": "512x512", "type": "image/png",
             "purpose": "maskable"},
        ],
    }


def page(build, web, icons, names):
    html = (build / "qiburst.html").read_text(encoding="utf-8")
    svg = (icons / "icon.svg").read_text(encoding="utf-8")
    svg = re.sub(r"<\?xml[^>]*\?>\s*", "", svg).replace("<svg ", '<svg aria-hidden="true" ', 1)
    files = {"js": names["js"]}
    for kind in ("wasm", "data"):
        files[kind] = {"url": names[kind], "size": (build / f"qiburst.{kind}").stat().st_size}
    loader = (web / "loader.js").read_text(encoding="utf-8")
    script = re.compile(r'<script[^>]*src="qiburst\.js"[^>]*></script>')
    if not script.search(html) or "<!--icon-->" not in html:
        sys.exit("publish: the page has no place for the loader or the icon")
    html = script.sub(lambda _: f"<script>var qbBuild = {json.dumps(files)};</script>\n"
                      f"<script>\n{loader}</script>", html)
    html = html.replace("<!--icon-->", svg.strip())
    return html.replace("</head>", f'<link rel="preload" href="{names["js"]}" as="script">\n'
                        "</head>", 1)


def worker(web, names, site_files):
    build = hashlib.sha256(" ".join(sorted(names.values())).encode()).hexdigest()[:12]
    body = (web / "sw.js").read_text(encoding="utf-8")
    return body.replace("@BUILD@", build).replace("@FILES@", json.dumps(["./"] + site_files))


def compress(site):
    for path in sorted(site.iterdir()):
        if path.suffix not in COMPRESSED:
            continue
        body = path.read_bytes()
        (site / (path.name + ".br")).write_bytes(brotli.compress(body, quality=11))
        (site / (path.name + ".gz")).write_bytes(gzip.compress(body, 9, mtime=0))


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    build, icons, web, site = (pathlib.Path(a) for a in argv[1:])
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    names = {kind: hashed(site, build / f"qiburst.{kind}") for kind in ("js", "wasm", "data")}
    for name in ICONS:
        shutil.copyfile(icons / name, site / name)
    (site / "manifest.webmanifest").write_text(json.dumps(manifest(), ensure_ascii=False, indent=1),
                                               encoding="utf-8")
    (site / "index.html").write_text(page(build, web, icons, names), encoding="utf-8")
    listed = ["index.html", "manifest.webmanifest", *names.values(), *ICONS]
    (site / "sw.js").write_text(worker(web, names, listed), encoding="utf-8")
    compress(site)


if __name__ == "__main__":
    main(sys.argv)
