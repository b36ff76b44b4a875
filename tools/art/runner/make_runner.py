#!/usr/bin/env python3
"""Writes the runner's SVG strips into assets/images/runner/ (run from the repository root or anywhere).

    python3 tools/art/runner/make_runner.py

Each strip is drawn from the shared monkey figure of monkey.py, one file per character.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artkit import Runner  # noqa: E402
from monkey import char_tones, monkey  # noqa: E402
strip = Runner.strip
import rides  # noqa: E402
import effects  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DEST = os.path.join(ROOT, "assets", "images", "runner")


def write(name, text):
    os.makedirs(DEST, exist_ok=True)
    with open(os.path.join(DEST, name), "w") as fh:
        fh.write(text)


# ---------------------------------------------------------------- on foot

def run_pose(i, frames=8):
    t = 2 * math.pi * i / frames
    def legspec(ph):
        thigh = 42 * math.sin(ph)
        knee = 12 + 88 * max(0.0, math.cos(ph)) ** 1.3
        return (thigh, knee)
    return dict(
        fleg=legspec(t), bleg=legspec(t + math.pi),
        farm=(-55 * math.sin(t) + 5, 70 + 15 * math.sin(t)), barm=(55 * math.sin(t) + 5, 70 - 15 * math.sin(t)),
        tail=3 * math.sin(t * 2), cape=3 * math.sin(t * 2 + 1), cape_lift=4 + 2 * math.cos(2 * t),
        head_tilt=2 * math.sin(2 * t), mouth="smile", lean=14,
    )


def lowest_foot(pose):
    """The y of the lowest foot of a pose with the hip at y 48, found from the limb geometry."""
    from monkey import limb_points, DEFAULT_POSE
    p = dict(DEFAULT_POSE)
    p.update(pose)
    low = 0
    for limb in (p["fleg"], p["bleg"]):
        _, ankle, a2 = limb_points((30, 48.5), limb[0], limb[1], 8.6, 8.4)
        low = max(low, ankle[1] + 4.0)
    return low


def grounded(pose, ground=65.5):
    """Moves the pose up or down so that its lowest foot rests on the frame's bottom edge."""
    dy = ground - lowest_foot(pose)
    pose = dict(pose)
    pose["hip"] = (30.0, 48.0 + dy)
    return pose


def make_run(c):
    pre = "r%d" % c
    return strip(66, 66, 8, pre, char_tones(c), lambda i: monkey(c, grounded(run_pose(i)), pre))


def air_pose(i):
    return dict(
        fleg=(70, 100), bleg=(-28 - 4 * i, 30),
        farm=(78 + 6 * i, -15), barm=(-80 - 10 * i, -30),
        tail=-4 + 3 * i, tail_rot=-10, cape=-3 + 4 * i, cape_lift=9 + 2 * i,
        head_tilt=-6, mouth="grin", lean=4, eyes="open",
    )


def make_air(c):
    pre = "a%d" % c
    return strip(66, 66, 2, pre, char_tones(c), lambda i: monkey(c, grounded(air_pose(i), 64.5), pre))


# name, file, frame_w, frame_h, frames, origin_x, origin_y, box (x1 y1 x2 y2)
RUNNER_BOX = (12, 4, 54, 66)
FOOT = []
for c, (runner, respawn, run_img, air_img, roll, death) in {
        1: ("monkey", "monkey_respawn", "monkey_image", "monkeyair1", "revolve", "destroy"),
        2: ("heromonkey", "heromonkey_respawn", "hero1", "monkeyair2", "hrevolve1", "destroy1"),
        3: ("heromonkey1", "heromonkey1_respawn", "hero2", "monkeyair3", "hrevolve2", "destroy2")}.items():
    FOOT += [
        (runner, "air_%d.svg" % c, 66, 66, 2, 0, 0, RUNNER_BOX),
        (respawn, "air_%d.svg" % c, 66, 66, 2, 0, 0, RUNNER_BOX),
        (run_img, "run_%d.svg" % c, 66, 66, 8, 0, 0, RUNNER_BOX),
        (air_img, "air_%d.svg" % c, 66, 66, 2, 0, 0, RUNNER_BOX),
        (roll, "roll_%d.svg" % c, 56, 66, 8, 0, 0, (6, 16, 50, 52)),
        (death, "death_%d.svg" % c, 66, 66, 7, 0, 0, RUNNER_BOX),
    ]
FOOT += [
    ("roleeffect", "roleeffect.svg", 70, 66, 6, 0, 0, (0, 20, 40, 66)),
    ("swipe_button", "swipe_button.svg", 100, 100, 1, 0, 0, (0, 0, 100, 100)),
    ("power", "power.svg", 100, 100, 8, 17, 17, (0, 0, 100, 100)),
    ("booster1_effect", "booster1_effect.svg", 110, 60, 3, 0, 0, (0, 14, 104, 60)),
    ("zx1_effect", "zx1_effect.svg", 50, 50, 8, 0, 0, (4, 4, 46, 46)),
    ("magnet1_effect", "magnet1_effect.svg", 80, 80, 6, 7, 7, (0, 0, 80, 80)),
    ("effect1_companion", "effect1_companion.svg", 45, 45, 6, 0, 0, (4, 6, 42, 42)),
]


def write_manifest(entries):
    lines = ["# Runner images: the three characters on foot, rolling, dying, riding, and the power-up effects.",
             "# Written by tools/art/runner/make_runner.py together with the SVGs of runner/.",
             "# A runner frame is 66 x 66 with its feet on the bottom edge: at y 450 it stands on ground at y 515.",
             "# name                file                     frame_w frame_h frames origin_x origin_y box_x1 box_y1 box_x2 box_y2"]
    for name, fname, fw, fh, n, ox, oy, box in entries:
        lines.append("%-21s %-26s %4d %4d %3d %4d %4d %5d %4d %4d %4d" % ((name, "runner/" + fname, fw, fh, n, ox, oy) + tuple(box)))
    with open(os.path.join(ROOT, "assets", "images", "runner.manifest"), "w") as fh:
        fh.write("\n".join(lines) + "\n")


def main():
    for c in (1, 2, 3):
        write("run_%d.svg" % c, make_run(c))
        write("air_%d.svg" % c, make_air(c))
    if "--only-foot" in sys.argv:
        return
    for c in (1, 2, 3):
        write("roll_%d.svg" % c, effects.make_roll(c))
        write("death_%d.svg" % c, effects.make_death(c))
        for name, fn in rides.RIDES.items():
            write("%s_%d.svg" % (name, c), fn(c))
    for name, fn in effects.SINGLE.items():
        write(name + ".svg", fn())
    write_manifest(FOOT + rides.MANIFEST)


if __name__ == "__main__":
    main()
