#!/usr/bin/env python3
"""Writes every generated image and manifest under assets/images/ (runner, world, scenery, front end).

    python3 tools/art/make_all.py && git diff --stat assets/

Each part can also be written alone by its own script (runner/make_runner.py, world/make_world.py,
scenery/build.py, ui/make_ui.py).
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = ["runner/make_runner.py", "world/make_world.py", "scenery/build.py", "ui/make_ui.py"]

if __name__ == "__main__":
    for s in SCRIPTS:
        subprocess.run([sys.executable, os.path.join(HERE, s)], check=True)
