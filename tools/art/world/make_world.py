#!/usr/bin/env python3
"""Writes every SVG of assets/images/world/ and assets/images/world.manifest.
Run: python3 tools/art/world/make_world.py   (from the repository root or anywhere)."""
import os, sys
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
OUT = os.path.join(ROOT, "assets", "images", "world")
from artkit import write  # noqa: E402
import ground  # noqa: E402
import items  # noqa: E402
import creatures  # noqa: E402
import pickups  # noqa: E402

ENTRIES = []  # (name, file, fw, fh, frames, ox, oy, box, comment)


def emit(name, doc, box, origin=(0, 0), file=None, comment=None):
    file = file or f"{name}.svg"
    write(os.path.join(OUT, file), doc)
    ENTRIES.append((name, "world/" + file, doc.w, doc.h, doc.frames, origin, box, comment))


def build():
    os.makedirs(OUT, exist_ok=True)
    up = {1: "road1", 2: "road2a", 3: "road3a", 4: "road4a", 5: "road5a", 6: "road6a", 7: "road7a"}
    low = {1: "road", 2: "road2", 3: "road3", 4: "road4", 5: "road5", 6: "road6", 7: "road7"}
    for th in range(1, 7):
        emit(up[th], ground.ground_piece(th, True), (0, 0, 240, 60))
        emit(low[th], ground.ground_piece(th, False), (0, 0, 240, 60))
    # The bonus road reaches 196 px left of where it is laid, so the first piece of a stage lies
    # under the runner at once (the upper piece's box reaches as far), and it is drawn 20 px below
    # where it is laid, level with the level's ground, so a runner goes on at the same height. It
    # also reaches past the view's right edge, its box as far as its picture: what is drawn as
    # road after a stage is road to stand on.
    reach, ahead = ground.BONUS_REACH, ground.BONUS_AHEAD
    emit(up[7], ground.wide_piece(7, True, reach, ahead), (0, 0, 240 + reach + ahead, 60),
         origin=(reach, -ground.BONUS_DROP))
    emit(low[7], ground.wide_piece(7, False, reach, ahead), (reach, 0, 240 + reach + ahead, 60),
         origin=(reach, -ground.BONUS_DROP))
    for th in range(1, 7):
        # The ledge's surface is 15 px above the row's y, where enemies laid 80 px above the row stand.
        emit(f"path{th}", ground.platform(th), (0, 0, 104, 24), origin=(0, 15))
    emit("low_path", ground.low_path(), (0, 0, 110, 22))
    emit("rod1", ground.rod1(), (0, 0, 44, 30))
    emit("rod2", ground.rod2(), (0, 0, 56, 40))
    emit("bar", ground.bar_vines(), (0, 0, 64, 72))
    emit("bar4", ground.bar4(), (0, 0, 70, 36))
    items.build(emit)
    creatures.build(emit)
    pickups.build(emit)


def manifest():
    lines = ["# World: ground, platforms, bananas, pickups, bonus stage, enemies and hazards.",
             "# Written by tools/art/world/make_world.py.",
             "# name              file                          frame_w frame_h frames origin_x origin_y box_x1 box_y1 box_x2 box_y2"]
    for name, file, w, h, n, (ox, oy), box, comment in ENTRIES:
        if comment:
            lines.append(f"# {comment}")
        lines.append(f"{name:<19} {file:<31} {w:>5} {h:>5} {n:>4} {ox:>5} {oy:>5} {box[0]:>5} {box[1]:>5} {box[2]:>5} {box[3]:>5}")
    with open(os.path.join(ROOT, "assets", "images", "world.manifest"), "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    build()
    manifest()
    print(f"{len(ENTRIES)} images")
