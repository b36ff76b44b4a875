"""Ground pieces, platforms and side pieces of the six themes and the bonus road."""
import math
from artkit import Doc, f, OL, star_pts, SW, World
(circle, ellipse, path, rect, poly, line) = (
    World.circle, World.ellipse, World.path, World.rect, World.poly, World.line)

W, H = 240, 60
P = 28  # small repeat: divides the 224 px and 140 px piece spacings, so joins are seamless

THEMES = {
    # name: top (hi, mid, lo), earth (top, bottom, deep), accents
    1: dict(top=("#b6f05c", "#6fcf3a", "#3f9a2a"), earth=("#a4642f", "#7a4322", "#54301a"),
            strata="#8b5327", peb=("#d39a5e", "#a8703e"), kind="grass"),
    2: dict(top=("#ffffff", "#e4f3ff", "#a9cde8"), earth=("#8899b4", "#5e6f8a", "#435069"),
            strata="#6d7f9c", peb=("#c9dcf0", "#8fa6c4"), kind="snow"),
    3: dict(top=("#fff0a6", "#f6c766", "#d99a3e"), earth=("#e08a45", "#b85f2c", "#8a4220"),
            strata="#c96f34", peb=("#f2b070", "#c47a3e"), kind="sand"),
    4: dict(top=("#c8e27a", "#8bbd3c", "#587f25"), earth=("#7a6a3e", "#574a2b", "#3e3420"),
            strata="#675836", peb=("#a9a694", "#7d7a69"), kind="bank"),
    5: dict(top=("#ffd35c", "#f08a2a", "#c0461c"), earth=("#93532b", "#6d3a1f", "#4c2815"),
            strata="#7f4524", peb=("#c58a55", "#9a6438"), kind="leaves"),
    6: dict(top=("#5fe0b0", "#2d9f7c", "#1b6656"), earth=("#4a3d6e", "#2f2750", "#1f1a38"),
            strata="#3b3160", peb=("#7ff0ff", "#39b5d6"), kind="night"),
    7: dict(top=("#fff6b0", "#ffd84a", "#e0a21c"), earth=("#eaa52a", "#c07a16", "#8f5410"),
            strata="#d28c1e", peb=("#fff3a0", "#f3c23a"), kind="gold"),
}


def wave(x, amp, period, phase=0.0):
    return amp * math.sin(2 * math.pi * x / period + phase)


def band_path(y0, amp, period, thick, phase=0.0):
    """A wavy horizontal band from x -8 to 240 (periodic in x, so edges join)."""
    xs = [x for x in range(-8, 241, 4)]
    top = [(x, y0 + wave(x, amp, period, phase)) for x in xs]
    bot = [(x, y0 + thick + wave(x, amp * 0.7, period, phase + 1.3)) for x in reversed(xs)]
    pts = top + bot
    return "M" + " L".join(f"{f(float(x))},{f(float(y))}" for x, y in pts) + " Z"


def scallop_edge(depth, base, period=P, x0=-P, x1=W + P):
    """Points of a scalloped lower edge: bulges of `depth` below `base`."""
    d = ""
    x = x1
    while x > x0:
        d += f" Q{f(x - period / 2)},{f(base + depth * 2)} {f(x - period)},{f(base)}"
        x -= period
    return d


# The right end of every piece is a rounded cliff edge, drawn within its last CAP px: where the
# next piece joins, that piece (laid later, so drawn over this one) covers the edge with its full
# body from its own x CAP on, while its left end, square and without an outline, hides under
# nothing. So a join shows no notch, and the near side of a pit shows a rounded drop.
CAP = 8


def top_surface(doc, t, kind):
    hi, mid, lo = t["top"]
    out = []
    if kind in ("grass", "bank", "night"):
        base, depth = 13, 5
    elif kind == "snow":
        base, depth = 14, 5
    elif kind == "sand":
        base, depth = 10, 3
    elif kind == "leaves":
        base, depth = 13, 5
    else:
        base, depth = 12, 1
    fill = doc.lin(hi, lo, 0, 0, 0, 1, stops=[(0, hi, 1), (0.35, mid, 1), (1, lo, 1)])
    edge = scallop_edge(depth, base, x1=W)
    end = W - CAP
    d = f"M{-P},-2 L{end},-2 Q{W},-2 {W},{CAP} L{W},{base}" + edge + " Z"
    out.append(path(f"M{W},{base}" + edge + f" L{-P},{base + depth + 6} L{W},{base + depth + 6} Z", fill=t["earth"][2], stroke=None, op=0.45))
    out.append(path(d, fill=fill, stroke=None))
    out.append(path(f"M{W},{base}" + edge, fill="none", stroke=OL, sw=2.5))
    # top highlight strip and the surface line, which rounds down over the edge
    out.append(rect(-4, 2.5, end + 2, 3, hi, stroke=None, op=0.8))
    out.append(path(f"M-4,1.2 L{end},1.2 Q{W - 1.3},1.2 {W - 1.3},{CAP + 1}", stroke=OL, sw=2.6))
    return out, base


def cliff_face(doc, t, upper):
    """The shadowed face of the right end, going down into the dark of the drop."""
    e3 = t["earth"][2]
    top = CAP if upper else 0
    shade = doc.lin(e3, "#0c0a08", 0, 0, 1, 0, stops=[(0, e3, 0), (0.5, e3, 0.55), (1, "#0c0a08", 0.85)])
    out = [rect(W - CAP, top, CAP, H - top, shade, stroke=None)]
    out.append(line(W - 1.3, top + 1, W - 1.3, H + 2, OL, 2.6))
    if not upper:
        out.append(rect(W - CAP, 0, CAP, H, doc.lin("#0c0a08", "#0c0a08", 0, 0, 0, 1,
                                                   stops=[(0, "#0c0a08", 0), (1, "#0c0a08", 0.7)]), stroke=None))
    return out


def details_top(t, kind, base):
    hi, mid, lo = t["top"]
    out = []
    for k in range(-1, W // P + 2):
        cx = k * P + P / 2
        if kind in ("grass", "bank"):
            # little blades inside each scallop
            out.append(path(f"M{f(cx - 5)},{base + 3} L{f(cx - 3)},{base - 3} M{f(cx)},{base + 5} L{f(cx + 1)},{base - 2}",
                            stroke=lo, sw=1.8))
        elif kind == "night":
            out.append(path(f"M{f(cx - 4)},{base + 3} L{f(cx - 2)},{base - 3}", stroke=lo, sw=1.8))
            if k % 2 == 0:
                out.append(circle(cx + 6, base - 3, 1.6, "#c6fff0", stroke=None))
        elif kind == "snow":
            out.append(ellipse(cx + 4, 5.5, 6, 1.4, "#ffffff", stroke=None))
        elif kind == "leaves":
            cols = ["#e2452a", "#ffcf3a", "#c0461c", "#f7a23a"]
            c = cols[k % 4]
            out.append(ellipse(cx - 3, base - 1, 5, 2.6, c, stroke=OL, sw=1.2, rot=-20 + 15 * (k % 3)))
        elif kind == "sand":
            out.append(path(f"M{f(cx - 8)},{5.5} Q{f(cx - 2)},{3.8} {f(cx + 4)},{5.5}", stroke="#fffbe0", sw=1.4))
        elif kind == "gold":
            out.append(rect(cx - 9, 3.8, 10, 1.8, "#ffffff", stroke=None, op=0.8))
    return out


def earth_features(doc, t, kind, seed, upper):
    """Pebbles, roots, crystals etc. Kept between x 28 and 196 (away from the overlapped edges)."""
    out = []
    p1, p2 = t["peb"]
    pebfill = doc.lin(p1, p2, 0, 0, 1, 1)
    # Many small stones of uneven size and spacing rather than a few big ones: every piece repeats
    # 224 px on, and a scatter of small ones reads as soil where big ones would beat time.
    spots = ([(34, 0.55, 4), (58, 0.2, 2.5), (86, 0.8, 5), (109, 0.35, 3), (128, 0.62, 3.5), (151, 0.15, 2.5),
              (168, 0.72, 4.5), (190, 0.4, 3)] if upper else
             [(40, 0.35, 3.5), (71, 0.7, 2.5), (100, 0.5, 4), (131, 0.2, 3), (150, 0.8, 2.5), (184, 0.55, 3.5)])
    yoff = 14 if upper else 0
    span = 42 if upper else 22
    for i, (x, yy, r) in enumerate(spots):
        x = x + (seed * 7 + i * 5) % 9
        y = yoff + 4 + yy * span
        if kind == "night" and i % 2 == 0:
            # glowing crystal
            glow = doc.rad([(0, "#7ff0ff", 0.55), (1, "#7ff0ff", 0)])
            out.append(circle(x, y, r * 2.2, glow, stroke=None))
            out.append(poly([(x - r * 0.6, y + r * 0.6), (x - r * 0.2, y - r * 1.1), (x + r * 0.3, y - r * 0.2),
                             (x + r * 0.6, y - r * 0.9), (x + r * 0.7, y + r * 0.6)], doc.lin("#e8ffff", "#39b5d6"), sw=1.8))
        elif kind == "gold":
            out.append(poly(star_pts(x, y, r * 0.9, r * 0.3, 4), "#fffbe0", stroke=None, op=0.9))
        elif kind == "sand" and i == 1 and upper:
            # a little fossil shell
            out.append(circle(x, y, 6, pebfill, sw=1.8))
            out.append(path(f"M{x},{y} m-3,0 a3,3 0 1,1 3,3 a1.5,1.5 0 1,1 -1.5,-1.5", stroke=OL, sw=1.3))
        else:
            out.append(ellipse(x, y, r * 1.3, r * 0.85, pebfill, sw=1.8, rot=(i * 23) % 40 - 20))
            out.append(ellipse(x - r * 0.4, y - r * 0.3, r * 0.45, r * 0.22, "#ffffff", stroke=None, op=0.45))
    if kind in ("grass", "leaves") and upper:
        # a root curling through the soil
        out.append(path("M60,12 C66,26 58,34 70,44 S84,50 88,58", stroke="#5a3118", sw=3))
        out.append(path("M150,11 C146,22 156,28 150,38", stroke="#5a3118", sw=2.5))
    if kind == "bank" and upper:
        for x in (64, 146):
            out.append(path(f"M{x},10 L{x - 2},-6 M{x + 4},10 L{x + 7},-4", stroke="#3f6a1e", sw=2))
    if kind == "snow" and upper:
        for x in (58, 112, 176):
            out.append(poly([(x - 4, 11), (x + 4, 11), (x, 22)], "#e4f3ff", sw=1.5))
    if kind == "gold":
        # brick joints
        rows = [(16, 34), (34, 52)] if upper else [(0, 18), (18, 36), (36, 54)]
        for ri, (y1, y2) in enumerate(rows):
            out.append(line(-4, y2, W + 4, y2, "#9a5e10", 2))
            off = 0 if ri % 2 == 0 else P
            for x in range(-56 + off, W + 57, 56):
                out.append(line(x, y1, x, y2, "#9a5e10", 2))
                out.append(line(x + 2, y1 + 2, x + 26, y1 + 2, "#ffe9a0", 1.5, op=0.8))
    return out


def ground_piece(theme, upper):
    t = THEMES[theme]
    kind = t["kind"]
    doc = Doc(W, H)
    e1, e2, e3 = t["earth"]
    if upper:
        doc.add(path(f"M0,0 L{W - CAP},0 Q{W},0 {W},{CAP} L{W},{H} L0,{H} Z", fill=doc.lin(e1, e2, 0, 0, 0, 1), stroke=None))
        doc.add(path(band_path(30, 3, 112, 6), fill=t["strata"], stroke=None, op=0.7))
        doc.add(path(band_path(46, 2.5, 56, 4, 2.0), fill=t["strata"], stroke=None, op=0.55))
    else:
        doc.add(rect(0, 0, W, H, doc.lin(e2, e3, 0, 0, 0, 1), stroke=None))
        doc.add(path(band_path(14, 2.5, 112, 5, 0.7), fill=e3, stroke=None, op=0.45))
        doc.add(path(band_path(38, 3, 56, 6, 1.7), fill=e3, stroke=None, op=0.5))
    # speckles, repeated every 224 px so the overlapped edge strips match
    y0 = 20 if upper else 2
    for i in range(26):
        x = (i * 61 + theme * 13) % 224
        y = y0 + (i * 23 + theme * 7) % (58 - y0)
        for xx in ((x, x + 224) if x < 16 else (x,)):
            doc.add(ellipse(xx, y, 2.2 if i % 3 else 3, 1.3 if i % 3 else 1.8, e3 if i % 2 else e1, stroke=None, op=0.6))
    for s in earth_features(doc, t, kind, theme, upper):
        doc.add(s)
    if upper:
        surf, base = top_surface(doc, t, kind)
        for s in surf:
            doc.add(s)
        for s in details_top(t, kind, base):
            doc.add(s)
    for s in cliff_face(doc, t, upper):
        doc.add(s)
    return doc


BONUS_REACH = 7 * P  # how far left of its position a bonus road piece reaches
BONUS_DROP = 20      # the bonus road is laid 20 px above the level's ground and drawn level with it
# How far right of the usual 240 px a bonus road piece reaches. The spawner lays a piece at x 250
# every 10 frames (140 px of scrolling), so the newest piece's end lies between x 350 and 490 with
# the usual width; 308 px more carry it past the view's right edge (x 640) in every frame, and the
# road runs out of the screen instead of ending in mid-air and jumping ahead every 10 frames.
BONUS_AHEAD = 11 * P


def wide_piece(theme, upper, reach, ahead=0):
    """A ground piece drawn `reach` px further to the left and `ahead` px further to the right: the
    piece repeated, the copies a whole number of repeats apart so the joins do not show."""
    piece = ground_piece(theme, upper)
    doc = Doc(W + reach + ahead, H)
    doc.defs = piece.defs
    body = "".join(piece.body)
    offsets = [0, reach]
    while offsets[-1] + W < W + reach + ahead:
        offsets.append(min(offsets[-1] + 224, reach + ahead))
    doc.add(*[f'<g transform="translate({o} 0)">{body}</g>' for o in offsets])
    return doc


# ---- platforms -------------------------------------------------------------------------------

def platform(theme):
    t = THEMES[theme]
    kind = t["kind"]
    hi, mid, lo = t["top"]
    e1, e2, e3 = t["earth"]
    doc = Doc(104, 34)
    out = []
    # underside: hangs below the slab
    under = doc.lin(e2, e3, 0, 0, 0, 1)
    # Pieces of a row are laid 100 px apart and the later one is drawn over the earlier: the left
    # end is square and has no outline (it lies over its neighbour's right end), the right end is
    # rounded within the last 4 px (hidden under the next piece), so a row shows no joints.
    out.append(path("M0,18 L0,27 Q10,30 22,28 Q34,34 50,29 Q66,34 80,28 Q94,31 103,18 Z", fill=under, stroke=None))
    out.append(path("M0,27 Q10,30 22,28 Q34,34 50,29 Q66,34 80,28 Q94,31 103,18", stroke=OL, sw=SW))
    if kind == "snow":
        for x in (18, 44, 70, 88):
            out.append(poly([(x - 4, 26), (x + 4, 26), (x, 33)], "#e4f3ff", sw=1.6))
    elif kind in ("grass", "bank", "night"):
        col = "#3f9a2a" if kind != "night" else "#1b6656"
        out.append(path("M26,27 q-2,4 1,6 M62,29 q3,3 0,5", stroke=col, sw=2.2))
    # slab body
    out.append(path("M0,5 L98,5 Q102.5,5 102.5,9.5 L102.5,18.5 Q102.5,23 98,23 L0,23 Z", fill=doc.lin(e1, e2, 0, 0, 0.3, 1),
                    stroke=None))
    out.append(path("M0,23 L98,23 Q102.5,23 102.5,18.5 L102.5,9.5", stroke=OL, sw=SW))
    if kind == "gold":
        pass
    elif kind == "sand":
        out.append(line(6, 15, 98, 15, t["strata"], 2.5))
    else:
        out.append(ellipse(30, 16, 5, 3, doc.lin(*t["peb"]), sw=1.5))
        out.append(ellipse(72, 17, 4, 2.5, doc.lin(*t["peb"]), sw=1.5))
    # top surface cap
    cap = doc.lin(hi, lo, 0, 0, 0, 1, stops=[(0, hi, 1), (0.4, mid, 1), (1, lo, 1)])
    scal = "".join(f" Q{x - 6.5},{14} {x - 13},{9}" for x in range(104, 0, -13))
    out.append(path(f"M0,1.5 L99,1.5 Q102.5,1.5 102.5,5 L102.5,9 L104,9{scal} L0,9 Z", fill=cap, stroke=None))
    out.append(path(f"M102.5,9{scal}", stroke=OL, sw=2.2))
    out.append(path("M0,1.5 L99,1.5 Q102.5,1.5 102.5,5 L102.5,9", stroke=OL, sw=SW))
    out.append(path("M2,4.5 L60,4.5", stroke=hi, sw=2.2))
    if kind == "night":
        out.append(circle(84, 4.5, 1.6, "#c6fff0", stroke=None))
        out.append(circle(22, 5, 1.4, "#c6fff0", stroke=None))
    if kind == "leaves":
        out.append(ellipse(30, 9, 5, 2.5, "#e2452a", stroke=OL, sw=1.2, rot=-15))
        out.append(ellipse(76, 8, 5, 2.5, "#ffcf3a", stroke=OL, sw=1.2, rot=20))
    doc.frame(0, "".join(out))
    return doc


def low_path():
    """A floating log raft with a lily pad, over water."""
    doc = Doc(110, 30)
    out = []
    # water ripple under it
    out.append(ellipse(55, 25, 52, 4, "#ffffff", stroke=None, op=0.35))
    bark = doc.lin("#b77a3e", "#6e4220", 0, 0, 0, 1)
    for i, y in enumerate((3, 12)):
        out.append(rect(3 + i * 2, y, 100 - i * 2, 11, bark, stroke=OL, sw=2.6, rx=5.5))
        out.append(ellipse(100 - i * 2 + 1, y + 5.5, 4, 5, "#e8c48a", stroke=OL, sw=2))
        out.append(circle(101 - i * 2, y + 5.5, 1.6, "#b77a3e", stroke=None))
        out.append(path(f"M{14 + i * 6},{y + 4} L{40 + i * 6},{y + 4} M{56},{y + 7} L{84},{y + 7}", stroke="#8a5428", sw=1.5))
    # rope bindings
    for x in (22, 78):
        out.append(rect(x, 1.5, 6, 23, "#e9cf8c", stroke=OL, sw=2, rx=2))
    # lily pad with a flower on top
    out.append(path("M30,6 A14,6 0 1,0 56,4 L44,5 Z", fill=doc.lin("#9be35a", "#3f9a2a", 0, 0, 0, 1), stroke=OL, sw=2.2))
    out.append(poly(star_pts(38, 3, 5, 2.2, 5), "#ff9ad0", stroke=OL, sw=1.4))
    out.append(circle(38, 3, 1.6, "#ffe066", stroke=None))
    doc.frame(0, "".join(out))
    return doc


# ---- side pieces -----------------------------------------------------------------------------

def rod1():
    """Two butterflies fluttering beside the platforms (and over the water by the low raft): they
    are laid in the air, so they are something that belongs there. Four frames of wing beats."""
    doc = Doc(44, 30, 4)
    wings = doc.lin("#ffe27a", "#ff9a1a")
    wings2 = doc.lin("#c8f4ff", "#4fb8ff")
    for i, open_ in enumerate((1.0, 0.8, 0.5, 0.8)):
        out = []
        for cx, cy, fill, s, tilt in ((14, 14, wings, 1.25, -12), (33, 19, wings2, 1.0, 10)):
            w = 10 * s * open_ + 1.5
            body = []
            body.append(path(f"M0,0 C{f(-w)},{f(-10 * s)} {f(-w * 1.3)},{f(-2 * s)} 0,{f(1 * s)} Z", fill=fill, stroke=OL, sw=1.1))
            body.append(path(f"M0,0 C{f(w)},{f(-10 * s)} {f(w * 1.3)},{f(-2 * s)} 0,{f(1 * s)} Z", fill=fill, stroke=OL, sw=1.1))
            body.append(path(f"M0,1 C{f(-w * 0.8)},{f(3 * s)} {f(-w * 0.6)},{f(8 * s)} 0,{f(3 * s)} Z", fill=fill, stroke=OL, sw=1.0))
            body.append(path(f"M0,1 C{f(w * 0.8)},{f(3 * s)} {f(w * 0.6)},{f(8 * s)} 0,{f(3 * s)} Z", fill=fill, stroke=OL, sw=1.0))
            body.append(ellipse(0, 0.5, 1.4 * s, 5 * s, "#3b2412", stroke=None))
            body.append(path(f"M-0.5,{f(-4.5 * s)} q-2,-4 -4,-5 M0.5,{f(-4.5 * s)} q2,-4 4,-5", stroke=OL, sw=1))
            bob = (0, -1, -1.5, -1)[i] * s
            out.append(f'<g transform="translate({f(cx)} {f(cy + bob)}) rotate({tilt})">{"".join(body)}</g>')
        doc.frame(i, "".join(out))
    return doc


def rod2():
    """Drawn empty. A `road` lays it 200 px behind itself, where the ground it belongs to often has
    not begun yet: at the start of every run and before every stretch after a pit it would hang in
    the drop, so it shows nothing anywhere (the ground pieces carry their own stones and roots)."""
    doc = Doc(56, 40)
    doc.frame(0, rect(0, 0, 56, 40, "#ffffff", stroke=None, op=0))
    return doc


def bar_vines():
    """Vines and roots hanging under a jungle ledge."""
    doc = Doc(64, 72)
    out = []
    leaf = doc.lin("#9be35a", "#3f9a2a")
    for (x, l, sway) in ((10, 60, 6), (30, 44, -5), (50, 66, 4)):
        out.append(path(f"M{x},0 Q{x + sway},{l * 0.5} {x},{l}", stroke="#3f7a22", sw=3.2))
        for k in range(1, 4):
            yy = l * k / 4
            side = 1 if k % 2 else -1
            out.append(path(f"M{x + sway * 0.4},{yy} q{side * 9},-3 {side * 11},4 q{-side * 7},3 {-side * 11},-4 Z",
                            fill=leaf, stroke=OL, sw=1.6))
    out.append(circle(50, 66, 3, "#ff5a8a", stroke=OL, sw=1.4))
    doc.frame(0, "".join(out))
    return doc


def bar4():
    """Drawn empty, like rod2: a `road` lays it 400 px behind itself, as often over the drop."""
    doc = Doc(70, 36)
    doc.frame(0, rect(0, 0, 70, 36, "#ffffff", stroke=None, op=0))
    return doc
