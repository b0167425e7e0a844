#!/usr/bin/env python3
"""Pictures of the calculator's windows for the documentation.

    scripts/screenshots.py [--binary PATH] [DIR]

Starts the calculator on an Xvfb display of its own under openbox, as the real-binary tests
do, and writes main-window.png, help-window.png and licence-window.png into DIR (docs/ by
default), each cropped to the window's frame. The binary defaults to the one scripts/run.sh
builds. Needs ImageMagick's import (Debian package imagemagick).
"""

import argparse
import os
import shutil
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))

from calculator import MAIN_TITLE, SECONDARY, close_secondary, main_window, show_secondary
from desktop import App, Desktop, Failure


def shoot(app, title, path):
    desktop = app.desktop
    desktop.park_pointer()
    # Redrawn without the pointer's hover, and the frame where the toolkit put it.
    app.settle(title)
    desktop.wm_round_trip()
    left, top, width, height = desktop.outer_rect(app.windows[title])
    desktop.run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                "+repage", path)
    print(path)


def shoot_all(app, directory):
    main_window(app)
    shoot(app, MAIN_TITLE, os.path.join(directory, "main-window.png"))
    for name, (caption, title, _) in SECONDARY.items():
        window = show_secondary(app, caption, title)
        shoot(app, title, os.path.join(directory, name.replace("_", "-") + ".png"))
        close_secondary(app, window, title)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "app",
                                                         "quorvane"))
    parser.add_argument("directory", nargs="?", default=os.path.join(ROOT, "docs"))
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    if shutil.which("import") is None:
        return "screenshots.py: ImageMagick's import is missing (Debian package imagemagick)"
    binary = os.path.abspath(arguments.binary)
    if not os.access(binary, os.X_OK):
        return f"screenshots.py: {binary} is not an executable; build it first (scripts/run.sh)"
    directory = os.path.abspath(arguments.directory)
    os.makedirs(directory, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory(prefix="quorvane-shots-") as workdir:
            with Desktop(workdir) as desktop:
                app = App(desktop, binary, workdir)
                try:
                    shoot_all(app, directory)
                finally:
                    app.stop()
    except Failure as failure:
        return f"screenshots.py: {failure}"
    return 0


if __name__ == "__main__":
    sys.exit(main())
