"""Previews of the front-end and online images, for checking the art (needs /tmp/svg2png and ImageMagick).

python3 tools/art/ui/preview.py [outdir] [name...]
For each image: <name>.png as rasterised, <name>_cap.png with the captions approximated by ImageMagick,
<name>_areas.png with the tap areas as thin red rectangles and sample numbers at the print points
(cyan crosses mark where other sprites are laid). Overlays are shown over a stand-in level.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import make_ui as M

FONTS = {"font0": "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
         "font1": "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"}
OVERLAYS = {"nevergiveup", "oops", "powerups", "chars", "boostertime", "settings", "settings2", "credits", "leaderboard", "exit"}


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def text_args(x, y, size, font, col, text, align):
    # ImageMagick places the baseline; the game places the top of the text.
    args = ["-font", FONTS[font], "-pointsize", str(size), "-fill", "#" + col]
    if align == "c":
        # centre by measuring the text width
        w = int(subprocess.run(["convert", "-font", FONTS[font], "-pointsize", str(size), f"label:{text}", "-format", "%w", "info:"],
                               capture_output=True, text=True).stdout or 0)
        x -= w / 2
    return args + ["-annotate", f"+{x:.0f}+{y + size * 0.78:.0f}", text]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art-ui"
    only = set(sys.argv[2:])
    os.makedirs(out, exist_ok=True)
    M.main()
    level = os.path.join(out, "_level.png")
    run(["convert", "-size", "840x600", "gradient:#8fd0ff-#4caf3a", "-fill", "#6a4a2a", "-draw", "rectangle 0,515 840,600",
         "-fill", "#e0a400", "-draw", "circle 300,440 312,452", "-draw", "circle 350,440 362,452", level])
    for name, (group, file, d) in M.DOCS.items():
        if only and name not in only:
            continue
        png = os.path.join(out, name + ".png")
        run(["/tmp/svg2png", os.path.join(M.IMG, file), png])
        labels = [l for l in M.LABELS[group] if l[0] == name]
        cmd = ["convert", png]
        W = d.w * d.frames
        for frame in range(d.frames):
            for _, x, y, font, size, col, align, text in labels:
                cmd += text_args(x + frame * d.w, y, size, font, col, text, align)
        capd = os.path.join(out, name + "_cap.png")
        run(cmd + [capd])
        if name in OVERLAYS:
            reps = max(1, d.h // 600)
            bg = os.path.join(out, "_bg.png")
            run(["convert", level, "-duplicate", str(max(0, (W // 840) * reps - 1)), "-append" if reps > 1 else "+append", bg]
                if reps > 1 or W > 840 else ["cp", level, bg])
            run(["convert", bg, capd, "-composite", capd])
        cmd = ["convert", capd, "-fill", "none", "-stroke", "#ff2020", "-strokewidth", "1"]
        for a in M.AREAS.get(name, []):
            cmd += ["-draw", f"rectangle {a[0]},{a[1]} {a[2] - 1},{a[3] - 1}"]
        for p in M.PRINTS.get(name, []):
            if isinstance(p[0], str):
                if p[0] == "list":
                    _, nx, sx, y0, y1 = p
                    for y in range(y0, y1 + 1, 60):
                        cmd += ["-stroke", "none"] + text_args(nx, y, 28, "font0", "ffffff", "Player", "l") \
                            + text_args(sx, y, 28, "font0", "ffffff", "12345", "l")
                else:
                    _, x, y = p
                    cmd += ["-stroke", "#00e0ff", "-draw", f"line {x - 6},{y} {x + 6},{y}", "-draw", f"line {x},{y - 6} {x},{y + 6}"]
            else:
                x, y, sample, font, size = p
                cmd += ["-stroke", "none"] + text_args(x, y, size, font, "ffffff", sample, "l")
            cmd += ["-stroke", "#ff2020", "-fill", "none"]
        run(cmd + [os.path.join(out, name + "_areas.png")])


if __name__ == "__main__":
    main()
