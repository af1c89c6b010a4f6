#!/usr/bin/env python3
"""Rewrites the SVGs under assets/ that the kits draw. Run it by hand after changing one; the build uses the committed SVGs."""
import argparse
import importlib
import sys
from pathlib import Path

from shapes import ASSETS

KITS = sorted(file.parent.name for file in Path(__file__).parent.glob("*/__init__.py"))


def stale_pictures(kits):
    for kit in kits:
        for name, picture in importlib.import_module(kit).pictures():
            file = (ASSETS / f"{name}.svg").resolve()
            if not file.exists() or file.read_text(encoding="utf-8") != picture:
                yield file, picture


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kits", nargs="*", metavar="KIT", help=f"any of {', '.join(KITS)}; all of them by default")
    parser.add_argument("--check", action="store_true", help="only list the SVGs that differ from their kit, and fail if any do")
    options = parser.parse_args()
    if unknown := set(options.kits) - set(KITS):
        parser.error(f"no such kit: {', '.join(sorted(unknown))}")
    stale = list(stale_pictures(options.kits or KITS))
    for file, picture in stale:
        print(file.relative_to(ASSETS.parent))
        if not options.check:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture, encoding="utf-8")
    return 1 if options.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
