"""Bananas, collect sparkles and fire lines."""
import math
from artkit import Doc, f, OL, star_pts, World
(circle, ellipse, path, rect, poly, g) = (
    World.circle, World.ellipse, World.path, World.rect, World.poly, World.g)


def banana_shape(doc, gold=False, sw=2.6):
    """A single banana in a 36 x 36 frame (curving from the stem at the upper right to the tip)."""
    if gold:
        body = doc.lin("#fffbd0", "#e8920e", 0, 0, 1, 1, stops=[(0, "#fffbd0", 1), (0.45, "#ffd23a", 1), (1, "#d97c08", 1)])
    else:
        body = doc.lin("#fff7a0", "#eea800", 0, 0, 1, 1, stops=[(0, "#fff7a0", 1), (0.5, "#ffd72e", 1), (1, "#e39a00", 1)])
    o = []
    o.append(rect(21, 2, 7, 8, "#7a4a1e", stroke=OL, sw=2.2, rx=2))
    o.append(path("M20,8 C34,11 34,31 8,33.5 C4.5,34 2.5,31 5.5,29.5 C17,26 21,18 18.5,8.5 Z", fill=body, stroke=OL, sw=sw))
    o.append(path("M21.5,12 C23.5,20 18,26 10,29", stroke="#ffffff", sw=2.6, op=0.8))
    o.append(path("M28,16 C28,24 22,29 14,31", stroke="#c98400" if not gold else "#b86a00", sw=2, op=0.7))
    o.append(circle(5.6, 31.4, 1.8, "#5a3a14", stroke=None))
    return "".join(o)


def banana():
    d = Doc(36, 36)
    d.frame(0, banana_shape(d))
    return d


def banana_gold():
    d = Doc(36, 36)
    halo = d.rad([(0, "#fff6b0", 0.85), (0.6, "#ffd84a", 0.35), (1, "#ffd84a", 0)])
    o = circle(18, 18, 18, halo, stroke=None) + banana_shape(d, gold=True)
    o += poly(star_pts(28, 24, 5, 1.6, 4), "#ffffff", stroke=None)
    o += poly(star_pts(9, 9, 3.5, 1.2, 4), "#ffffff", stroke=None)
    d.frame(0, o)
    return d


def bigbanana():
    d = Doc(70, 70)
    halo = d.rad([(0, "#fff6b0", 0.9), (0.55, "#ffe066", 0.45), (1, "#ffd84a", 0)])
    o = [circle(35, 35, 35, halo, stroke=None)]
    # three bananas fanned out from one crown
    sc = 1.55
    for rot in (52, -28, 12):
        o.append(g(banana_shape(d, sw=2.0), tx=36 - 24.5 * sc, ty=9 - 5 * sc, sx=sc, rot=rot, cx=24.5 * sc, cy=5 * sc))
    o.append(rect(30, 2, 12, 10, "#7a4a1e", stroke=OL, sw=2.6, rx=3))
    o.append(rect(32, 3.5, 5, 3, "#a8703e", stroke=None))
    o.append(poly(star_pts(57, 15, 6, 2, 4), "#ffffff", stroke=None))
    o.append(poly(star_pts(12, 52, 4.5, 1.5, 4), "#ffffff", stroke=None))
    d.frame(0, "".join(o))
    return d


def sparkle_loop(w, n, rings, col_star, col_glow, big=False):
    """A twinkle that loops over n frames: stars circle and pulse around the centre."""
    d = Doc(w, w, n)
    c = w / 2
    glow = d.rad([(0, col_glow, 0.8), (0.5, col_glow, 0.3), (1, col_glow, 0)])
    for i in range(n):
        ph = 2 * math.pi * i / n
        o = [circle(c, c, c * (0.62 + 0.12 * math.sin(ph)), glow, stroke=None)]
        for ri, (rr, cnt, size) in enumerate(rings):
            for k in range(cnt):
                a = 2 * math.pi * k / cnt + ph / cnt * (1 if ri % 2 == 0 else -1) + ri * 0.5
                pulse = 0.55 + 0.45 * math.sin(ph + k * 2.1 + ri)
                r = rr * c * (0.92 + 0.08 * math.cos(ph))
                x, y = c + r * math.cos(a), c + r * math.sin(a)
                s = size * (0.5 + 0.6 * pulse)
                o.append(poly(star_pts(x, y, s, s * 0.36, 4, rot=-90 + 15 * i), col_star, stroke=OL, sw=1.6))
                o.append(circle(x, y, s * 0.22, "#ffffff", stroke=None))
        if big:
            s = 9 + 3 * math.sin(ph)
            o.append(poly(star_pts(c, c, s * 1.6, s * 0.45, 4, rot=-90 + 18 * i), "#fffbe0", stroke=OL, sw=1.5))
            o.append(circle(c, c, s * 0.45, "#ffffff", stroke=None))
        d.frame(i, "".join(o))
    return d


def collect_effect():
    return sparkle_loop(40, 6, [(0.6, 4, 7.5), (0.2, 2, 4.5)], "#ffe23a", "#fff6b0")


def bigbananaanim():
    return sparkle_loop(70, 5, [(0.7, 6, 9), (0.4, 4, 6)], "#ffd23a", "#ffe98a", big=True)


# ---- fire ----------------------------------------------------------------------------------

def flame(x, base, w, h, lean=0.0, doc=None, sw=2.4):
    """Three-layer cartoon flame standing on (x, base)."""
    def tongue(wf, hf, fill, stroke, swk):
        ww, hh = w * wf, h * hf
        tx = x + lean * hh
        d = (f"M{f(x - ww)},{f(base)} C{f(x - ww * 1.2)},{f(base - hh * 0.45)} {f(tx - ww * 0.5)},{f(base - hh * 0.7)} {f(tx)},{f(base - hh)}"
             f" C{f(tx + ww * 0.15)},{f(base - hh * 0.6)} {f(x + ww * 1.25)},{f(base - hh * 0.45)} {f(x + ww)},{f(base)}"
             f" Q{f(x)},{f(base + ww * 0.5)} {f(x - ww)},{f(base)} Z")
        return path(d, fill=fill, stroke=stroke, sw=swk)
    outer = doc.lin("#ffb02e", "#e8321a", 0, 0, 0, 1)
    return (tongue(1, 1, outer, OL, sw) + tongue(0.62, 0.72, "#ffd23a", None, 0) +
            tongue(0.32, 0.42, "#fff6c0", None, 0))


def fireline():
    """A burning vine rope stretched across: a row of flames over glowing embers."""
    n, w, h = 4, 220, 40
    d = Doc(w, h, n)
    for i in range(n):
        o = []
        glow = d.rad([(0, "#ffb02e", 0.55), (1, "#ff6a1a", 0)])
        o.append(ellipse(110, 30, 112, 12, glow, stroke=None))
        # flames along the rope; heights flicker per frame
        xs = list(range(12, 212, 19))
        for k, x in enumerate(xs):
            hh = 24 + 8 * math.sin(k * 1.7 + i * math.pi / 2) + (4 if k % 2 else 0)
            o.append(flame(x, 33, 9.5, hh, lean=0.12 * math.sin(i * math.pi / 2 + k), doc=d))
        # the rope itself, charred and glowing
        o.append(rect(2, 30, 216, 8, d.lin("#8a3a14", "#3b1a0a", 0, 0, 0, 1), stroke=OL, sw=2.6, rx=4))
        for k in range(12):
            x = 8 + k * 18 + (i * 5) % 9
            o.append(path(f"M{x},31.5 l6,5", stroke="#ff8a2a", sw=1.8))
        for k in range(5):
            ex = 20 + k * 44 + i * 9
            ey = 10 - ((i * 7 + k * 5) % 9)
            o.append(circle(ex % 215, max(2, ey), 1.8, "#ffe066", stroke=None))
        d.frame(i, "".join(o))
    return d


def fireline1():
    """The foot of a fire tower: a tall roaring column of fire on a stone brazier."""
    n, w, h = 4, 70, 130
    d = Doc(w, h, n)
    for i in range(n):
        o = []
        glow = d.rad([(0, "#ffb02e", 0.6), (1, "#ff6a1a", 0)])
        o.append(ellipse(35, 70, 35, 64, glow, stroke=None))
        ph = i * math.pi / 2
        # stacked flames rising up the column
        for k, (y, ww, hh, dx) in enumerate(((128, 20, 70, 0), (100, 17, 62, -8), (100, 17, 60, 9),
                                             (72, 14, 56, 4), (50, 11, 46, -5))):
            hh2 = hh * (1 + 0.1 * math.sin(ph + k * 1.3))
            o.append(flame(35 + dx + 2 * math.sin(ph + k), y, ww, hh2, lean=0.1 * math.sin(ph + k * 2), doc=d))
        o.append(flame(35, 128, 26, 48 + 5 * math.cos(ph), doc=d))
        for k in range(4):
            ex = 12 + ((k * 17 + i * 11) % 46)
            ey = 4 + ((k * 23 + i * 19) % 40)
            o.append(circle(ex, ey, 2, "#ffe066", stroke=None))
        # log base in the embers
        o.append(rect(8, 116, 54, 13, d.lin("#9a5b2e", "#4a2612", 0, 0, 0, 1), stroke=OL, sw=2.6, rx=5))
        o.append(path("M14,121 L30,121 M38,124 L56,124", stroke="#ff8a2a", sw=2))
        d.frame(i, "".join(o))
    return d


def build(emit):
    emit("banana", banana(), (4, 4, 32, 32))
    emit("banana1", banana_gold(), (4, 4, 32, 32))
    emit("collect_effect", collect_effect(), (0, 0, 40, 40))
    emit("bigbanana", bigbanana(), (8, 6, 62, 64))
    emit("bigbananaanim", bigbananaanim(), (0, 0, 70, 70))
    emit("fireline", fireline(), (4, 6, 216, 40))
    emit("fireline1", fireline1(), (10, 0, 60, 130))
