#!/usr/bin/env python3
"""Checks a built site folder and its ZIP: the service worker lists every file
and no other, each with the SHA-256 of its contents, under the version the
files' contents give; the ZIP holds the same files, and besides them the
one-file page (which loads nothing from beside it) and the README; the page carries the content security policy; the manifest
names the six icons; the font subset covers the
characters the page writes (Slovak, Arabic, the ellipsis) and stays small.

Usage: check_site.py SITE_DIR
Prints each check, then "N passed, N failed"; exits non-zero on any failure.
"""
import hashlib
import json
import re
import sys
import zipfile
from pathlib import Path

from fontTools.ttLib import TTFont

FONT_LIMIT = 40 * 1024
SOURCE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
POLICY = Path(__file__).resolve().parents[2] / "app" / "web" / "content-security-policy.txt"
ICON_SIZES = [256, 128, 64, 48, 32, 16]
# Every character of these the source font has, the subset must have.
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F), (0x2000, 0x206F), (0x600, 0x6FF),
          (0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]
# Besides, by name: what the page shows.
REQUIRED = "ZÁHON RUŽÍ Výpočet dĺžku ľščťžýáíéúäôň … ٠١٢٣٤٥٦٧٨٩ ٫٬ لا"

passed = failed = 0


def check(condition, name, detail=None):
    global passed, failed
    if condition:
        passed += 1
        print(f"ok {passed + failed} - {name}")
    else:
        failed += 1
        print(f"not ok {passed + failed} - {name}")
        if detail is not None:
            print(f"  {detail}")


def main(site):
    files = sorted(str(p.relative_to(site)) for p in site.rglob("*") if p.is_file() and p.name != "sw.js")

    worker = (site / "sw.js").read_text(encoding="utf-8")
    listed = json.loads(re.search(r"const files = (\[\[.*?\]\]);", worker, re.S).group(1))
    check(listed == [[f, hashlib.sha256((site / f).read_bytes()).hexdigest()] for f in files],
          "the service worker lists every file of the site with its SHA-256", listed)
    digest = "".join(f"{hashlib.sha256((site / f).read_bytes()).hexdigest()}  {f}\n" for f in files)
    version = hashlib.sha256(digest.encode()).hexdigest()[:16]
    stamped = re.search(r'const version = "([0-9a-f]+)";', worker)
    check(stamped and stamped.group(1) == version, "its cache version is the hash of the files",
          f"{stamped and stamped.group(1)} against {version}")

    with zipfile.ZipFile(site.parent / f"{site.name}.zip") as archive:
        members = sorted(archive.namelist())
        same = all(archive.read(f"{site.name}/{f}") == (site / f).read_bytes() for f in files + ["sw.js"]
                   if f"{site.name}/{f}" in members)
        extras = ["zahon.html", "README.txt"]
        one_file = archive.read(f"{site.name}/zahon.html").decode() if f"{site.name}/zahon.html" in members else ""
        readme = archive.read(f"{site.name}/README.txt").decode() if f"{site.name}/README.txt" in members else ""
    check(members == sorted(f"{site.name}/{f}" for f in files + ["sw.js"] + extras) and same,
          "the ZIP holds the folder's files, the same bytes, the one-file page and the README", members)
    # What the one-file page loads is inside it: every address is data, but
    # the link to itself.
    addresses = re.findall(r'(?:src|href)="([^"]*)"', one_file)
    outside = [a[:60] for a in addresses if not a.startswith("data:") and a != "zahon.html"]
    check(one_file.startswith("<!DOCTYPE html>") and len(addresses) >= 2 and not outside
          and all(f'data-{name}="data:{kind};base64,' in one_file
                  for name, kind in [("program", "text/javascript"), ("wasm", "application/wasm"),
                                     ("photograph", "image/jpeg")])
          and 'href="page.css"' not in one_file and "<style>" in one_file,
          "the one-file page holds what it loads", outside)
    check("zahon.html" in readme and "http.server" in readme and "Otvorte" in readme and "Open" in readme,
          "the README says in Slovak and English how to open and host the site")

    # The page's policy is the site's (the server sends the same), but for
    # framing, which only a header can forbid.
    directives = POLICY.read_text(encoding="utf-8").split("\n")
    wanted_policy = "; ".join(d for d in directives if d and not d.startswith("frame-ancestors "))
    page = (site / "index.html").read_text(encoding="utf-8")
    meta = re.findall(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page)
    check(meta == [wanted_policy] and "frame-ancestors 'none'" in directives,
          "the page carries the site's content security policy", meta)

    manifest = json.loads((site / "manifest.webmanifest").read_text(encoding="utf-8"))
    check(manifest["icons"] == [{"src": f"icons/icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png"}
                                for s in ICON_SIZES]
          and all((site / f"icons/icon-{s}.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n" for s in ICON_SIZES),
          "the manifest names the six icons the site has")
    check((manifest["start_url"], manifest["display"], manifest["background_color"], manifest["theme_color"])
          == (".", "standalone", "#FF00FF", "#FF00FF"), "the manifest starts the page alone, in magenta")
    check((manifest["name"], manifest["short_name"], manifest["lang"]) == ("Záhon ruží", "Záhon ruží", "sk"),
          "the manifest names the exercise as a pupil knows it", manifest["name"])

    font_path = site / "fonts" / "dejavu-sans.woff2"
    size = font_path.stat().st_size
    check(size <= FONT_LIMIT, f"the font has {size} bytes, at most {FONT_LIMIT}")
    font = TTFont(font_path)
    check(font.flavor == "woff2", "the font is WOFF2")
    have = set(font.getBestCmap())
    source = set(TTFont(SOURCE_FONT).getBestCmap())
    wanted = {c for low, high in RANGES for c in range(low, high + 1)} & source
    wanted |= {ord(c) for c in REQUIRED}
    missing = sorted(wanted - have)
    check(not missing, "the font has every character of its ranges", [f"U+{c:04X}" for c in missing[:20]])
    features = {record.FeatureTag for record in font["GSUB"].table.FeatureList.FeatureRecord}
    check({"init", "medi", "fina", "rlig"} <= features, "the font joins Arabic letters",
          sorted(features))

    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed == 13 else 1


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1])))
