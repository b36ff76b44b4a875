"""Trees, birds, snow, water, stones, markers and the chaser set piece."""
import math
import random

from artkit import Svg, n, mix, OUTLINE, Scenery
(path, circle, ellipse, rect, poly, g, closed_scallop, sparkle, smooth_d) = (
    Scenery.path, Scenery.circle, Scenery.ellipse, Scenery.rect, Scenery.poly, Scenery.g, Scenery.closed_scallop, Scenery.sparkle, Scenery.smooth_d)
from shapes import leaf_d

O = OUTLINE


# ---------------------------------------------------------------- tree parts
def canopy_clump(cx, cy, r, light, dark, rng, bumps=9, hi=None):
    """Outlined puffy clump: dark body, lit top-left inner blob, small highlight."""
    pts = []
    for i in range(bumps):
        a = -math.pi / 2 + 2 * math.pi * i / bumps
        rr = r * rng.uniform(0.9, 1.06)
        pts.append((cx + rr * math.cos(a), cy + rr * 0.9 * math.sin(a)))
    outer = closed_scallop(pts, cx, cy, bulge=0.28)
    inner = [((x - cx) * 0.8 + cx - r * 0.1, (y - cy) * 0.78 + cy - r * 0.13) for x, y in pts]
    items = [path(outer, fill=dark, stroke=O, sw=3),
             path(closed_scallop(inner, cx - r * 0.1, cy - r * 0.13, bulge=0.28), fill=light)]
    items.append(ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.24, r * 0.13, fill=hi or mix(light, '#ffffff', 0.4),
                         op=0.9))
    return '\n'.join(items)


def trunk(x, base, top, wb, wt, col, dark, bend=0.0):
    xt = x + bend
    d = (f'M{n(x - wb / 2)} {n(base)} Q{n(x - wb * 0.3 + bend * 0.3)} {n((base + top) / 2)} {n(xt - wt / 2)} {n(top)} '
         f'L{n(xt + wt / 2)} {n(top)} Q{n(x + wb * 0.3 + bend * 0.3)} {n((base + top) / 2)} {n(x + wb / 2)} {n(base)} Z')
    shade = (f'M{n(x + wb * 0.12)} {n(base)} Q{n(x + wb * 0.1 + bend * 0.3)} {n((base + top) / 2)} {n(xt + wt * 0.1)} {n(top)} '
             f'L{n(xt + wt / 2)} {n(top)} Q{n(x + wb * 0.3 + bend * 0.3)} {n((base + top) / 2)} {n(x + wb / 2)} {n(base)} Z')
    return '\n'.join([path(d, fill=col, stroke=O, sw=3), path(shade, fill=dark),
                      path(d, stroke=O, sw=3)])


def branch(x0, y0, x1, y1, w, col):
    return '\n'.join([path(f'M{n(x0)} {n(y0)} Q{n((x0 + x1) / 2)} {n(y1 + (y0 - y1) * 0.2)} {n(x1)} {n(y1)}',
                           stroke=O, sw=w + 6),
                      path(f'M{n(x0)} {n(y0)} Q{n((x0 + x1) / 2)} {n(y1 + (y0 - y1) * 0.2)} {n(x1)} {n(y1)}',
                           stroke=col, sw=w)])


def grass_tuft(x, base, col, dark):
    return '\n'.join([
        path(f'M{n(x - 22)} {n(base)} Q{n(x - 14)} {n(base - 14)} {n(x - 20)} {n(base - 22)} Q{n(x - 6)} {n(base - 12)} '
             f'{n(x - 4)} {n(base - 26)} Q{n(x + 6)} {n(base - 12)} {n(x + 14)} {n(base - 22)} Q{n(x + 14)} {n(base - 8)} '
             f'{n(x + 24)} {n(base)} Z', fill=col, stroke=O, sw=2.5),
        path(f'M{n(x - 2)} {n(base)} Q{n(x + 6)} {n(base - 10)} {n(x + 14)} {n(base - 18)} Q{n(x + 13)} {n(base - 6)} '
             f'{n(x + 22)} {n(base)} Z', fill=dark)])


def broadleaf(w, h, light, dark, bark, bark_dark, clumps, seed, extra=None, grass=('#6cbf4a', '#4f9a3a')):
    """A leafy tree of w x h standing on the bottom edge; clumps are (fx, fy, fr) fractions."""
    rng = random.Random(seed)
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    s.add(trunk(cx, base, h * 0.42, w * 0.16, w * 0.09, bark, bark_dark))
    s.add(branch(cx, h * 0.55, cx - w * 0.22, h * 0.36, w * 0.04, bark))
    s.add(branch(cx + 2, h * 0.5, cx + w * 0.24, h * 0.3, w * 0.035, bark))
    top = min(h * fy - w * fr * 1.0 for fx, fy, fr in clumps)
    dy = max(0.0, 4 - top)
    for fx, fy, fr in clumps:
        s.add(canopy_clump(w * fx, h * fy + dy, w * fr, light, dark, rng))
    if extra:
        s.add(extra(s, rng))
    if grass:
        s.add(grass_tuft(cx - w * 0.16, base + 2, *grass))
        s.add(grass_tuft(cx + w * 0.2, base + 2, *grass))
    return s.text()


def palm(w, h, seed, lean=0.18, frond='#4fb548', frond_dark='#338a3a', coconuts=True, double=False):
    rng = random.Random(seed)
    s = Svg(w, h)
    base = h - 2

    def one(cxs, hh, ln, scale):
        x = cxs - ln * hh * 0.8
        tx, ty = x + ln * hh, base - hh
        items = []
        segs = 9
        pts_l, pts_r = [], []
        for i in range(segs + 1):
            t = i / segs
            px = x + ln * hh * (t * t * 0.6 + t * 0.4)
            py = base - hh * t
            wdt = (16 - 7 * t) * scale
            pts_l.append((px - wdt / 2, py))
            pts_r.append((px + wdt / 2, py))
        body = 'M' + ' L'.join(f'{n(a)} {n(b)}' for a, b in pts_l) + ' L' + ' L'.join(
            f'{n(a)} {n(b)}' for a, b in reversed(pts_r)) + ' Z'
        items.append(path(body, fill='#b5823f', stroke=O, sw=3))
        for i in range(1, segs):
            (a, b), (c, d) = pts_l[i], pts_r[i]
            items.append(path(f'M{n(a + 1)} {n(b)} Q{n((a + c) / 2)} {n(b + 5)} {n(c - 1)} {n(d)}', stroke='#7d5424', sw=2))
            items.append(path(f'M{n((a + c) / 2 + 1)} {n(b + 3)} L{n(c - 1)} {n(d)} L{n(c - 1)} {n(d - hh / segs + 2)}',
                              stroke='#946430', sw=2.5, op=0.6))
        L = min(hh * 0.5, w * 0.42, (base - hh) * 1.4)
        fr = [(-172, 0.5), (-145, 0.3), (-112, 0.1), (-68, 0.1), (-35, 0.3), (-8, 0.5), (25, 0.6), (155, 0.6)]
        back, front = [], []
        for k, (ang, dr) in enumerate(fr):
            ang += rng.uniform(-6, 6)
            d = leaf_d(tx, ty, ang, L * rng.uniform(0.85, 1.05), L * 0.2, droop=L * dr)
            a = math.radians(ang)
            mx = tx + L * 0.55 * math.cos(a)
            my = ty + L * 0.55 * math.sin(a) + L * dr * 0.3
            tgt = (back if k % 2 else front)
            tgt.append(path(d, fill=frond_dark if k % 2 else frond, stroke=O, sw=3))
            tgt.append(path(f'M{n(tx)} {n(ty)} Q{n(mx)} {n(my - 3)} {n(tx + L * 0.92 * math.cos(a))} '
                            f'{n(ty + L * 0.92 * math.sin(a) + L * dr * 0.9)}', stroke=mix(frond_dark, O, 0.3), sw=2))
        items = items[:1] + items[1:] + back
        if coconuts:
            for dx, dy in ((-6, 8), (6, 9), (0, 14)):
                items.append(circle(tx + dx, ty + dy, 7 * scale, fill='#8a5a2b', stroke=O, sw=2.5))
                items.append(circle(tx + dx - 2, ty + dy - 2, 2.2 * scale, fill='#c08850'))
        items += front
        return '\n'.join(items)
    if double:
        s.add(one(w * 0.66, h * 0.5, -0.25, 0.8))
        s.add(one(w * 0.4, h * 0.7, lean, 1.0))
    else:
        s.add(one(w * 0.5, h * 0.7, lean, 1.0))
    s.add(grass_tuft(w * 0.4, base + 2, '#6cbf4a', '#4f9a3a'))
    return s.text()


def pine(w, h, snow=True, tiers=4, col='#3f8f5a', dark='#2d6e46'):
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    s.add(rect(cx - w * 0.07, base - h * 0.16, w * 0.14, h * 0.16, fill='#8a5a2b', stroke=O, sw=3))
    s.add(rect(cx + w * 0.0, base - h * 0.16 + 2, w * 0.06, h * 0.16 - 4, fill='#6b4420'))
    top = 4
    body_h = h * 0.86
    for i in range(tiers):
        t0 = top + body_h * i / (tiers + 0.6)
        t1 = top + body_h * (i + 1.6) / (tiers + 0.6)
        ww = w * (0.22 + 0.28 * (i + 1) / tiers)
        pts = [(cx, t0), (cx + ww * 0.6, t0 + (t1 - t0) * 0.55), (cx + ww, t1), (cx + ww * 0.45, t1 - 5),
               (cx + ww * 0.15, t1 + 2), (cx - ww * 0.2, t1 - 4), (cx - ww * 0.55, t1 + 1), (cx - ww, t1 - 3),
               (cx - ww * 0.62, t0 + (t1 - t0) * 0.55)]
        d = 'M' + ' '.join(f'{n(a)} {n(b)}' for a, b in pts) + ' Z'
        s.add(path(d, fill=col, stroke=O, sw=3))
        s.add(poly([(cx + 2, t0 + 6), (cx + ww * 0.58, t0 + (t1 - t0) * 0.58), (cx + ww - 4, t1 - 3),
                    (cx + ww * 0.45, t1 - 7), (cx + ww * 0.15, t1 - 1)], fill=dark))
        if snow:
            sy = t0 + (t1 - t0) * 0.45
            sp = (f'M{n(cx)} {n(t0 - 1)} L{n(cx + ww * 0.5)} {n(sy)} Q{n(cx + ww * 0.3)} {n(sy + 7)} {n(cx + ww * 0.18)} {n(sy + 1)} '
                  f'Q{n(cx)} {n(sy + 10)} {n(cx - ww * 0.18)} {n(sy + 2)} Q{n(cx - ww * 0.34)} {n(sy + 8)} '
                  f'{n(cx - ww * 0.52)} {n(sy)} Z')
            s.add(path(sp, fill='#ffffff', stroke=O, sw=2.5))
            s.add(path(f'M{n(cx + 3)} {n(t0 + 6)} L{n(cx + ww * 0.4)} {n(sy - 1)} Q{n(cx + ww * 0.3)} {n(sy + 4)} '
                       f'{n(cx + ww * 0.18)} {n(sy)} Z', fill='#d4e4f5'))
    if snow:
        s.add(path(f'M{n(cx - w * 0.4)} {n(base + 2)} Q{n(cx - w * 0.25)} {n(base - 12)} {n(cx)} {n(base - 8)} '
                   f'Q{n(cx + w * 0.25)} {n(base - 13)} {n(cx + w * 0.42)} {n(base + 2)} Z', fill='#ffffff', stroke=O, sw=2.5))
    return s.text()


def bare_tree(w, h):
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    bark, bdark = '#7a5232', '#5a3a22'
    s.add(trunk(cx, base, h * 0.35, w * 0.17, w * 0.08, bark, bdark, bend=4))
    limbs = [(cx + 3, h * 0.4, cx - w * 0.38, h * 0.14, 9), (cx + 3, h * 0.38, cx + w * 0.4, h * 0.12, 9),
             (cx + 4, h * 0.36, cx + w * 0.05, h * 0.07, 8), (cx, h * 0.62, cx - w * 0.42, h * 0.42, 8),
             (cx + 2, h * 0.56, cx + w * 0.44, h * 0.36, 8), (cx - w * 0.2, h * 0.24, cx - w * 0.3, h * 0.08, 5),
             (cx + w * 0.22, h * 0.22, cx + w * 0.22, h * 0.07, 5)]
    for x0, y0, x1, y1, wd in limbs:
        s.add(branch(x0, y0, x1, y1, wd, bark))
    for x0, y0, x1, y1, wd in limbs:
        mx, my = (x0 * 0.3 + x1 * 0.7), (y0 * 0.3 + y1 * 0.7) - wd * 0.6
        s.add(path(f'M{n(mx - 14)} {n(my + 2)} Q{n(mx)} {n(my - 9)} {n(x1 + 4)} {n(y1 - 3)} Q{n(x1 + 2)} {n(y1 + 3)} '
                   f'{n(mx)} {n(my + 4)} Z', fill='#ffffff', stroke=O, sw=2))
    s.add(path(f'M{n(cx - w * 0.45)} {n(base + 2)} Q{n(cx - w * 0.2)} {n(base - 16)} {n(cx + 4)} {n(base - 10)} '
               f'Q{n(cx + w * 0.3)} {n(base - 16)} {n(cx + w * 0.46)} {n(base + 2)} Z', fill='#ffffff', stroke=O, sw=2.5))
    s.add(path(f'M{n(cx + 8)} {n(base - 6)} Q{n(cx + w * 0.3)} {n(base - 10)} {n(cx + w * 0.42)} {n(base)} Z', fill='#d4e4f5'))
    return s.text()


def saguaro(w, h):
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    col, dark, light = '#6fae4a', '#4f8a36', '#9ccf6a'
    bw = w * 0.28

    def limb(d, sw):
        s.add(path(d, stroke=O, sw=sw + 6))
        s.add(path(d, stroke=col, sw=sw))
        s.add(path(d, stroke=light, sw=sw * 0.22, op=0.8))
    arm_l = f'M{n(cx)} {n(h * 0.62)} L{n(cx - w * 0.3)} {n(h * 0.62)} Q{n(cx - w * 0.36)} {n(h * 0.62)} {n(cx - w * 0.36)} {n(h * 0.55)} L{n(cx - w * 0.36)} {n(h * 0.3)}'
    arm_r = f'M{n(cx)} {n(h * 0.5)} L{n(cx + w * 0.28)} {n(h * 0.5)} Q{n(cx + w * 0.34)} {n(h * 0.5)} {n(cx + w * 0.34)} {n(h * 0.43)} L{n(cx + w * 0.34)} {n(h * 0.2)}'
    limb(arm_l, bw * 0.62)
    limb(arm_r, bw * 0.62)
    body = f'M{n(cx)} {n(base - 2)} L{n(cx)} {n(bw / 2 + 6)}'
    s.add(path(body, stroke=O, sw=bw + 6))
    s.add(path(body, stroke=col, sw=bw))
    s.add(path(f'M{n(cx + bw * 0.22)} {n(base - 4)} L{n(cx + bw * 0.22)} {n(bw / 2 + 10)}', stroke=dark, sw=bw * 0.4))
    s.add(path(f'M{n(cx - bw * 0.22)} {n(base - 6)} L{n(cx - bw * 0.22)} {n(bw / 2 + 12)}', stroke=light, sw=bw * 0.15))
    for yy in range(int(bw) + 14, int(base) - 10, 16):
        for dx in (-bw * 0.42, bw * 0.42):
            s.add(path(f'M{n(cx + dx)} {n(yy)} l{n(4 if dx > 0 else -4)} -2', stroke='#f6f0d8', sw=1.5))
    # flower on top
    for a in range(0, 360, 72):
        ra = math.radians(a)
        s.add(ellipse(cx + 6 * math.cos(ra), 8 + 6 * math.sin(ra), 5, 5, fill='#ff6fa0', stroke=O, sw=2))
    s.add(circle(cx, 8, 3.5, fill='#ffe066'))
    s.add(path(f'M{n(cx - w * 0.45)} {n(base + 2)} Q{n(cx - w * 0.2)} {n(base - 10)} {n(cx)} {n(base - 7)} '
               f'Q{n(cx + w * 0.25)} {n(base - 11)} {n(cx + w * 0.45)} {n(base + 2)} Z', fill='#e9b877', stroke=O, sw=2.5))
    return s.text()


def acacia(w, h, seed):
    rng = random.Random(seed)
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    bark, bdark = '#8a5a2b', '#6b4420'
    s.add(trunk(cx, base, h * 0.5, w * 0.11, w * 0.07, bark, bdark, bend=-6))
    s.add(branch(cx - 4, h * 0.55, cx - w * 0.3, h * 0.28, 8, bark))
    s.add(branch(cx - 2, h * 0.52, cx + w * 0.3, h * 0.26, 8, bark))
    s.add(branch(cx - 5, h * 0.5, cx - w * 0.02, h * 0.25, 7, bark))
    light, dark = '#a8c451', '#7f9c3a'
    for fx, fy, rx in ((0.25, 0.25, 0.2), (0.75, 0.24, 0.2), (0.5, 0.2, 0.26), (0.38, 0.16, 0.18), (0.64, 0.15, 0.18)):
        x, y, r = w * fx, h * fy, w * rx
        pts = [(x + r * math.cos(a), y + r * 0.42 * math.sin(a)) for a in
               [-math.pi / 2 + 2 * math.pi * i / 10 for i in range(10)]]
        s.add(path(closed_scallop(pts, x, y, bulge=0.3), fill=dark, stroke=O, sw=3))
        inner = [((px - x) * 0.82 + x - r * 0.08, (py - y) * 0.7 + y - r * 0.12) for px, py in pts]
        s.add(path(closed_scallop(inner, x, y, bulge=0.3), fill=light))
    s.add(path(f'M{n(cx - w * 0.35)} {n(base + 2)} Q{n(cx - w * 0.15)} {n(base - 10)} {n(cx)} {n(base - 7)} '
               f'Q{n(cx + w * 0.2)} {n(base - 11)} {n(cx + w * 0.36)} {n(base + 2)} Z', fill='#e9b877', stroke=O, sw=2.5))
    s.add(grass_tuft(cx + w * 0.22, base + 2, '#c9b45a', '#a8913f'))
    return s.text()


def willow(w, h, seed):
    rng = random.Random(seed)
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    s.add(trunk(cx, base, h * 0.4, w * 0.15, w * 0.08, '#8a5a2b', '#6b4420', bend=3))
    light, dark = '#8fd067', '#5fa44a'
    for fx, fy, fr in ((0.3, 0.3, 0.22), (0.7, 0.3, 0.22), (0.5, 0.2, 0.26)):
        s.add(canopy_clump(w * fx, h * fy, w * fr, light, dark, rng))
    # drooping strands
    for i in range(13):
        x = w * (0.1 + 0.8 * i / 12)
        y0 = h * (0.28 + 0.08 * rng.random())
        y1 = h * (0.62 + 0.12 * rng.random()) - abs(x - cx) * 0.3
        sway = rng.uniform(-6, 6)
        d = f'M{n(x)} {n(y0)} Q{n(x + sway)} {n((y0 + y1) / 2)} {n(x + sway * 0.5)} {n(y1)}'
        s.add(path(d, stroke=O, sw=10))
        s.add(path(d, stroke=dark if i % 2 else light, sw=6))
    s.add(path(f'M{n(cx - w * 0.3)} {n(base + 2)} Q{n(cx)} {n(base - 12)} {n(cx + w * 0.32)} {n(base + 2)} Z',
               fill='#6cbf4a', stroke=O, sw=2.5))
    s.add(grass_tuft(cx + w * 0.2, base + 2, '#6cbf4a', '#4f9a3a'))
    # reeds
    for dx in (-0.34, -0.28):
        x = cx + w * dx
        s.add(path(f'M{n(x)} {n(base)} L{n(x - 2)} {n(base - 48)}', stroke=O, sw=6))
        s.add(path(f'M{n(x)} {n(base)} L{n(x - 2)} {n(base - 48)}', stroke='#7fb24a', sw=3))
        s.add(rect(x - 6, base - 62, 8, 20, rx=4, fill='#8a5a2b', stroke=O, sw=2.5))
    return s.text()


def birch(w, h, seed):
    rng = random.Random(seed)
    s = Svg(w, h)
    base = h - 2
    cx = w / 2
    s.add(trunk(cx, base, h * 0.28, w * 0.16, w * 0.08, '#f4f1e8', '#d8d2c2', bend=-3))
    for i in range(7):
        y = h * (0.4 + 0.075 * i)
        side = -1 if i % 2 else 1
        s.add(path(f'M{n(cx + side * w * 0.02)} {n(y)} l{n(side * w * 0.05)} 2', stroke='#3b2412', sw=3.5))
    s.add(branch(cx, h * 0.5, cx - w * 0.28, h * 0.33, 6, '#f4f1e8'))
    light, dark = '#b6df5e', '#86b842'
    for fx, fy, fr in ((0.5, 0.16, 0.3), (0.3, 0.34, 0.26), (0.72, 0.32, 0.27), (0.5, 0.42, 0.22)):
        s.add(canopy_clump(w * fx, h * fy, w * fr, light, dark, rng))
    s.add(grass_tuft(cx - w * 0.2, base + 2, '#6cbf4a', '#4f9a3a'))
    s.add(grass_tuft(cx + w * 0.22, base + 2, '#6cbf4a', '#4f9a3a'))
    return s.text()


def glow_fruits(fruits, col='#ffe45c'):
    def extra(svg, rng):
        glow = svg.rad([(0, col, 0.6), (1, col, 0.0)])
        items = []
        for fx, fy in fruits:
            x, y = svg.w * fx, svg.h * fy
            items.append(circle(x, y, 13, fill=glow))
            items.append(circle(x, y, 5.5, fill=col, stroke=O, sw=2.5))
            items.append(circle(x - 1.5, y - 1.5, 1.8, fill='#ffffff'))
        return '\n'.join(items)
    return extra


def flowers(spots, petal='#ff5c8a', centre='#ffe066'):
    def extra(svg, rng):
        items = []
        for fx, fy in spots:
            x, y = svg.w * fx, svg.h * fy
            for a in range(0, 360, 72):
                ra = math.radians(a + 20)
                items.append(ellipse(x + 5 * math.cos(ra), y + 5 * math.sin(ra), 4.5, 4.5, fill=petal, stroke=O, sw=1.8))
            items.append(circle(x, y, 3, fill=centre))
        return '\n'.join(items)
    return extra


def mushrooms(w, h):
    s = Svg(w, h)
    base = h - 2
    glow = s.rad([(0, '#7ff7ff', 0.5), (1, '#7ff7ff', 0.0)])
    specs = [(0.56, 0.97, 0.3), (0.22, 0.6, 0.19), (0.84, 0.42, 0.13)]
    for fx, fh, fr in specs:
        x, top, r = w * fx, base - h * fh * 0.92, w * fr
        s.add(circle(x, top + r * 0.4, r * 1.6, fill=glow))
    for fx, fh, fr in specs:
        x, top, r = w * fx, base - h * fh * 0.92, w * fr
        stem = f'M{n(x - r * 0.22)} {n(base)} Q{n(x - r * 0.3)} {n(top + r * 0.6)} {n(x - r * 0.12)} {n(top + r * 0.5)} ' \
               f'L{n(x + r * 0.12)} {n(top + r * 0.5)} Q{n(x + r * 0.1)} {n(top + r * 0.6)} {n(x + r * 0.26)} {n(base)} Z'
        s.add(path(stem, fill='#e9e2f7', stroke=O, sw=3))
        s.add(path(f'M{n(x + r * 0.02)} {n(top + r * 0.6)} L{n(x + r * 0.1)} {n(top + r * 0.6)} L{n(x + r * 0.22)} {n(base - 1)} L{n(x + r * 0.05)} {n(base - 1)} Z',
                   fill='#c3b6e0'))
        cap = f'M{n(x - r)} {n(top + r * 0.55)} Q{n(x - r)} {n(top)} {n(x)} {n(top)} Q{n(x + r)} {n(top)} {n(x + r)} {n(top + r * 0.55)} ' \
              f'Q{n(x)} {n(top + r * 0.8)} {n(x - r)} {n(top + r * 0.55)} Z'
        s.add(path(cap, fill='#2fc6d6', stroke=O, sw=3))
        s.add(path(f'M{n(x + r * 0.1)} {n(top + r * 0.05)} Q{n(x + r * 0.95)} {n(top + r * 0.05)} {n(x + r * 0.95)} {n(top + r * 0.55)} '
                   f'Q{n(x + r * 0.5)} {n(top + r * 0.68)} {n(x + r * 0.2)} {n(top + r * 0.7)} Z', fill='#1f98b0'))
        for dx, dy, rr in ((-0.45, 0.3, 0.14), (0.05, 0.18, 0.11), (0.5, 0.36, 0.1), (-0.1, 0.45, 0.08)):
            s.add(circle(x + r * dx, top + r * dy, r * rr, fill='#d9fbff'))
    s.add(grass_tuft(w * 0.45, base + 2, '#2f7d6a', '#235f52'))
    return s.text()


# ---------------------------------------------------------------- small scenery
def bird_strip():
    fw, fh = 50, 35
    s = Svg(fw * 4, fh)
    for f, wa in enumerate((-40, -10, 30, -10)):
        ox = f * fw
        bob = (0, 1, 2, 1)[f]
        items = []
        # far wing
        items.append(g(path('M26 15 Q33 5 42 3 Q39 12 30 19 Z', fill='#2a7fb8', stroke=O, sw=2.5),
                       rot=wa * 0.8, cx=27, cy=16))
        items.append(path('M36 18 L48 13 L47 20 L38 22 Z', fill='#2a7fb8', stroke=O, sw=2.5))
        items.append(ellipse(26, 19, 14, 8.5, fill='#3fa9e0', stroke=O, sw=2.5))
        items.append(path('M16 22 Q26 29 36 21 Q28 25 16 22 Z', fill='#ffe07a'))
        items.append(ellipse(26, 23.5, 8, 3, fill='#ffe07a'))
        items.append(circle(13, 14, 7.5, fill='#3fa9e0', stroke=O, sw=2.5))
        items.append(path('M6.5 13 L0.5 15.5 L6.8 17.5 Z', fill='#ffa424', stroke=O, sw=2))
        items.append(circle(11.5, 12.5, 2.1, fill=O))
        items.append(circle(11, 11.8, 0.8, fill='#ffffff'))
        items.append(ellipse(10, 9.5, 3, 1.6, fill='#8fd3f5'))
        items.append(g(path('M22 16 Q29 5 40 2 Q37 12 30 20 Z', fill='#56bdf0', stroke=O, sw=2.5),
                       rot=wa, cx=24, cy=17))
        s.add(g(items, tx=ox, ty=bob + 5))
    return fw, fh, 4, s.text()


def flake_strip(frames, kind):
    fw = fh = 14
    s = Svg(fw * frames, fh)
    for f in range(frames):
        ox = f * fw + 7
        items = []
        if kind == 'star':
            rot = f * 20
            for k in range(6):
                a = math.radians(rot + k * 60)
                x2, y2 = ox + 5.6 * math.cos(a), 7 + 5.6 * math.sin(a)
                items.append(path(f'M{n(ox)} 7 L{n(x2)} {n(y2)}', stroke='#7fa6cf', sw=3.4))
            for k in range(6):
                a = math.radians(rot + k * 60)
                x2, y2 = ox + 5.4 * math.cos(a), 7 + 5.4 * math.sin(a)
                items.append(path(f'M{n(ox)} 7 L{n(x2)} {n(y2)}', stroke='#ffffff', sw=1.8))
            items.append(circle(ox, 7, 1.8, fill='#ffffff'))
        else:
            r = (4.6, 5.0, 5.3, 5.0)[f]
            items.append(circle(ox, 7, r + 0.6, fill='#8fb3d9'))
            items.append(circle(ox, 7, r - 0.6, fill='#ffffff'))
            items.append(circle(ox - 1.4 + (f % 2) * 0.6, 5.6, 1.4, fill='#dcebfa'))
            items.append(circle(ox + 1.5, 8.4, 1.2, fill='#e4eefa'))
        s.add('\n'.join(items))
    return fw, fh, frames, s.text()


WATER_TOP = 9.0


def water_surface(svg, x0, x1, phase, amp=2.6):
    """Wave line y(x), a standing wave with still points every 25 px so pieces always meet."""
    pts = []
    x = x0
    while x <= x1 + 0.01:
        y = WATER_TOP + amp * math.sin(2 * math.pi * x / 50) * math.cos(phase)
        pts.append((x, y))
        x += 6.25
    return pts


def water_body(svg, w, pts, x_shift=0):
    fill = svg.lin([(0, '#8fdcf5'), (0.2, '#56bde8'), (1, '#2c7fc0')], 0, 0, 0, 40, user=True)
    d = smooth_d(pts) + f' L{n(pts[-1][0])} 40 L{n(pts[0][0])} 40 Z'
    items = [path(d, fill=fill)]
    foam = [(x, y + 4) for x, y in pts]
    items.append(path(smooth_d(foam), stroke='#c9f0fb', sw=3, sop=0.9))
    items.append(path(smooth_d(pts), stroke='#1f5f8f', sw=2.6))
    return items


def water_strip():
    fw, fh, frames = 104, 40, 4
    s = Svg(fw * frames, fh)
    for f in range(frames):
        phase = 2 * math.pi * f / frames
        pts = water_surface(s, 0, fw, phase)
        items = water_body(s, fw, pts)
        rng = random.Random(5)
        for k in range(6):
            x = 10 + k * 15 + rng.uniform(-3, 3) + ((f * 4 + k * 3) % 8) - 4
            y = 19 + (k % 3) * 6 + (f % 2)
            L = 6 + ((k + f) % 3) * 3
            items.append(path(f'M{n(x - L / 2)} {n(y)} L{n(x + L / 2)} {n(y)}', stroke='#ffffff', sw=2, sop=0.5))
        items.append(sparkle(20 + f * 20, 14, 3.2, fill='#ffffff', op=0.9))
        s.add(g(items, tx=f * fw))
    return fw, fh, frames, s.text()


def water_edge():
    fw, fh = 110, 40
    s = Svg(fw, fh)
    pts = water_surface(s, 0, fw, 0)
    for it in water_body(s, fw, pts):
        s.add(it)
    # rocks and reeds at the shore, foam around them
    s.add(ellipse(55, 30, 34, 7, fill='#e6f7fd', op=0.8))
    s.add(path('M30 32 Q32 14 46 13 Q58 12 62 24 Q64 33 56 36 L34 36 Q29 35 30 32 Z', fill='#a09a8e', stroke=O, sw=3))
    s.add(path('M46 16 Q56 16 59 25 Q60 32 54 34 Q56 26 46 16 Z', fill='#7f786c'))
    s.add(ellipse(41, 19, 6, 3, fill='#c8c2b4'))
    s.add(path('M60 35 Q62 24 72 24 Q82 25 82 33 L82 36 Z', fill='#a09a8e', stroke=O, sw=3))
    s.add(path('M72 26 Q80 27 80 34 L76 35 Q78 30 72 26 Z', fill='#7f786c'))
    for x, hgt in ((66, 30), (70, 24), (27, 22)):
        s.add(path(f'M{x} 30 L{x - 2} {30 - hgt}', stroke=O, sw=5.5))
        s.add(path(f'M{x} 30 L{x - 2} {30 - hgt}', stroke='#7fb24a', sw=2.6))
    s.add(rect(63, 0.5, 6, 12, rx=3, fill='#8a5a2b', stroke=O, sw=2))
    s.add(path('M20 36 Q26 31 32 36 M78 37 Q86 32 94 37', stroke='#ffffff', sw=2.5, sop=0.9))
    return fw, fh, 1, s.text()


def vine():
    fw, fh = 200, 20
    s = Svg(fw, fh)
    pts = [(x, 10 + 4 * math.sin(x / 200 * 2 * math.pi * 2)) for x in range(0, 201, 20)]
    s.add(path(smooth_d(pts), stroke=O, sw=7))
    s.add(path(smooth_d(pts), stroke='#7a9a3a', sw=4))
    s.add(path(smooth_d([(x, y - 1) for x, y in pts]), stroke='#a8c860', sw=1.5))
    for i, (x, y) in enumerate(pts[1:-1]):
        up = i % 2 == 0
        a = -60 if up else 60
        s.add(path(leaf_d(x, y, a - 90 if up else a + 90 - 180, 10, 3.6, droop=0), fill='#5cb548', stroke=O, sw=2))
        s.add(path(leaf_d(x + 4, y, -30 if up else 30, 11, 3.8), fill='#4a9e3c', stroke=O, sw=2))
        if i % 3 == 1:
            for k in range(5):
                aa = math.radians(k * 72)
                s.add(circle(x + 3 + 2.6 * math.cos(aa), y + (5 if up else -5) + 2.6 * math.sin(aa), 2.4,
                             fill='#ff6fa0', stroke=O, sw=1.2))
            s.add(circle(x + 3, y + (5 if up else -5), 1.4, fill='#ffe066'))
    return fw, fh, 1, s.text()


def kick_strip():
    fw, fh, frames = 70, 50, 6
    s = Svg(fw * frames, fh)
    puffs = [(-18, 6, 10), (-6, -6, 12), (9, -9, 11), (20, 2, 10), (6, 9, 12), (-10, 11, 9)]
    for f in range(frames):
        items = []
        cx, cy = 35, 27
        for k, (dx, dy, r) in enumerate(puffs):
            ph = 2 * math.pi * (f / frames + k / len(puffs))
            grow = 1 + 0.18 * math.sin(ph)
            push = 1 + 0.12 * math.sin(ph)
            x, y = cx + dx * push, cy + dy * push
            items.append(circle(x, y, r * grow + 1.5, fill='#d6bf93', stroke=O, sw=2.6))
        for k, (dx, dy, r) in enumerate(puffs):
            ph = 2 * math.pi * (f / frames + k / len(puffs))
            grow = 1 + 0.18 * math.sin(ph)
            push = 1 + 0.12 * math.sin(ph)
            x, y = cx + dx * push, cy + dy * push
            items.append(circle(x - r * 0.15, y - r * 0.18, r * grow * 0.8, fill='#f5e8cc'))
            items.append(circle(x - r * 0.35, y - r * 0.4, r * 0.22, fill='#ffffff', op=0.8))
        # impact sparks, turning with the frame
        for k in range(4):
            a = math.radians(f * 15 + k * 90 + 45)
            r0, r1 = 22, 30 + (f + k) % 2 * 3
            items.append(path(f'M{n(cx + r0 * math.cos(a) * 1.15)} {n(cy + r0 * math.sin(a) * 0.8)} '
                              f'L{n(cx + r1 * math.cos(a) * 1.15)} {n(cy + r1 * math.sin(a) * 0.8)}',
                              stroke=O, sw=4.5))
            items.append(path(f'M{n(cx + r0 * math.cos(a) * 1.15)} {n(cy + r0 * math.sin(a) * 0.8)} '
                              f'L{n(cx + r1 * math.cos(a) * 1.15)} {n(cy + r1 * math.sin(a) * 0.8)}',
                              stroke='#ffe066', sw=2))
        s.add(g(items, tx=f * fw))
    return fw, fh, frames, s.text()


def stone(fw, fh, seed, tall=False):
    rng = random.Random(seed)
    s = Svg(fw, fh)
    base = fh - 1
    if tall:
        lower = [(6, base), (4, base - 30), (12, base - 48), (34, base - 56), (60, base - 50), (75, base - 30), (76, base)]
        upper = [(16, base - 46), (14, base - 70), (26, base - 88), (46, base - 92), (62, base - 80), (64, base - 52)]
        shapes = [lower, upper]
    else:
        shapes = [[(4, base), (3, base - 24), (12, base - 52), (30, base - 70), (50, base - 66), (64, base - 44),
                   (67, base - 18), (66, base)]]
    for pts in shapes:
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        d = closed_scallop(pts, cx, cy, bulge=0.12)
        s.add(path(d, fill='#8e8a80', stroke=O, sw=3))
        lit = [((x - cx) * 0.78 + cx - 5, (y - cy) * 0.78 + cy - 5) for x, y in pts]
        s.add(path(closed_scallop(lit, cx - 5, cy - 5, bulge=0.12), fill='#b2ada1'))
        s.add(path(f'M{n(cx + 4)} {n(cy - 2)} L{n(cx + 12)} {n(cy + 8)} L{n(cx + 9)} {n(cy + 16)}', stroke='#6e6a60', sw=2.5))
        top = min(pts, key=lambda p: p[1])
        s.add(path(f'M{n(top[0] - 16)} {n(top[1] + 8)} Q{n(top[0] - 8)} {n(top[1] - 4)} {n(top[0] + 6)} {n(top[1] - 2)} '
                   f'Q{n(top[0] + 16)} {n(top[1] + 2)} {n(top[0] + 18)} {n(top[1] + 9)} Q{n(top[0] + 10)} {n(top[1] + 6)} '
                   f'{n(top[0] + 4)} {n(top[1] + 10)} Q{n(top[0] - 4)} {n(top[1] + 5)} {n(top[0] - 16)} {n(top[1] + 8)} Z',
                   fill='#6cb84a', stroke=O, sw=2.5))
    s.add(grass_tuft(fw * 0.2, base + 1, '#6cbf4a', '#4f9a3a'))
    s.add(grass_tuft(fw * 0.85, base + 1, '#6cbf4a', '#4f9a3a'))
    return fw, fh, 1, s.text()


def start_marker():
    fw, fh = 130, 195
    s = Svg(fw, fh)
    base = fh - 1
    # post
    s.add(rect(40, 40, 16, base - 40, rx=4, fill='#a86d35', stroke=O, sw=3))
    s.add(rect(49, 43, 5, base - 46, fill='#82511f'))
    # pennant on top
    s.add(path('M48 40 L48 4', stroke=O, sw=6))
    s.add(path('M48 40 L48 4', stroke='#d9d2c0', sw=3))
    s.add(path('M49 5 Q70 8 86 16 Q70 22 49 26 Z', fill='#ff4f4f', stroke=O, sw=3))
    s.add(path('M49 16 Q68 18 86 16 Q70 22 49 26 Z', fill='#d43535'))
    s.add(circle(48, 4, 4, fill='#ffd23f', stroke=O, sw=2.5))
    # arrow board pointing right (the run direction)
    arrow = 'M8 56 L92 56 L92 42 L124 74 L92 106 L92 92 L8 92 Q4 92 4 88 L4 60 Q4 56 8 56 Z'
    s.add(path(arrow, fill='#3fbf4f', stroke=O, sw=3.5))
    s.add(path('M10 80 L92 80 L92 92 L8 92 Q4 92 4 88 L4 80 Z', fill='#2f9a3e'))
    s.add(path('M92 94 L117 74 L124 74 L92 106 Z', fill='#2f9a3e'))
    s.add(path(arrow, stroke=O, sw=3.5))
    s.add(path('M12 62 L86 62', stroke='#8fe49a', sw=3))
    # white chevrons
    for x in (22, 46, 70):
        s.add(path(f'M{x} 64 L{x + 12} 74 L{x} 84', stroke='#ffffff', sw=6))
    for y in (58, 88):
        s.add(circle(48, y, 2.6, fill='#c9c0a8', stroke=O, sw=1.5))
    # stones and grass at the foot
    s.add(path(f'M26 {base} Q30 {base - 14} 42 {base - 14} Q50 {base - 15} 54 {base - 8} Q62 {base - 16} 72 {base - 8} '
               f'Q76 {base - 2} 74 {base} Z', fill='#a09a8e', stroke=O, sw=3))
    s.add(grass_tuft(30, base + 1, '#6cbf4a', '#4f9a3a'))
    s.add(grass_tuft(72, base + 1, '#6cbf4a', '#4f9a3a'))
    return fw, fh, 1, s.text()


def mooring_post():
    fw, fh = 40, 90
    s = Svg(fw, fh)
    s.add(rect(8, 6, 24, 84, rx=5, fill='#a86d35', stroke=O, sw=3))
    s.add(rect(21, 9, 8, 78, fill='#82511f'))
    s.add(ellipse(20, 8, 12, 5, fill='#c98f52', stroke=O, sw=3))
    s.add(ellipse(18, 7.5, 6, 2, fill='#e0b07a'))
    for y in (24, 48):
        s.add(rect(6, y, 28, 6, rx=2, fill='#8f9aa3', stroke=O, sw=2.5))
        s.add(rect(8, y + 1.5, 10, 2, fill='#d1d8de'))
    # coiled rope
    for k in range(3):
        y = 34 + k * 4.5
        s.add(path(f'M7 {y} Q20 {y + 5} 33 {y}', stroke=O, sw=6))
        s.add(path(f'M7 {y} Q20 {y + 5} 33 {y}', stroke='#e8cf8a', sw=3))
    s.add(path('M31 44 Q38 50 35 60 Q33 66 37 70', stroke=O, sw=6))
    s.add(path('M31 44 Q38 50 35 60 Q33 66 37 70', stroke='#e8cf8a', sw=3))
    # wet lower part
    s.add(rect(10, 66, 20, 22, fill='#5c3a1c', op=0.35))
    s.add(path('M10 70 Q14 68 18 71 Q24 73 30 70', stroke='#6ec0a0', sw=2.5))
    return fw, fh, 1, s.text()


def ruined_cage():
    fw, fh = 200, 135
    s = Svg(fw, fh)
    base = fh - 1
    # back bars
    for x in (40, 70, 100, 130, 160):
        s.add(path(f'M{x} {base - 16} L{x + 3} 34', stroke=O, sw=10))
        s.add(path(f'M{x} {base - 16} L{x + 3} 34', stroke='#b7a04a', sw=6))
    # stone plinth
    s.add(path(f'M6 {base} L10 {base - 22} L190 {base - 22} L194 {base} Z', fill='#9a9488', stroke=O, sw=3))
    s.add(path(f'M10 {base - 22} L190 {base - 22} L190 {base - 16} L10 {base - 16} Z', fill='#b9b3a6'))
    for x in (50, 100, 150):
        s.add(path(f'M{x} {base - 16} L{x} {base}', stroke='#6e6a60', sw=2.5))
    # stone pillars
    for x0 in (8, 166):
        s.add(rect(x0, 22, 26, base - 44, rx=3, fill='#a39d90', stroke=O, sw=3))
        s.add(rect(x0 + 16, 25, 7, base - 50, fill='#827c70'))
        for y in (48, 78):
            s.add(path(f'M{x0 + 2} {y} L{x0 + 24} {y}', stroke='#6e6a60', sw=2.5))
        s.add(rect(x0 - 4, 14, 34, 12, rx=3, fill='#bcb6a9', stroke=O, sw=3))
        s.add(path(f'M{x0 + 4} {base - 60} q6 -8 14 -2', stroke='#6cb84a', sw=5))
    # front bamboo bars: some bent out, two snapped
    bars = [('M52 {b} L54 28', False), ('M78 {b} Q70 70 46 44', True), ('M104 {b} L104 86', False),
            ('M126 {b} Q138 72 158 58', True), ('M148 {b} L150 28', False)]
    for d, bent in bars:
        d = d.format(b=base - 22)
        s.add(path(d, stroke=O, sw=12))
        s.add(path(d, stroke='#d9be5c', sw=8))
        s.add(path(d, stroke='#f3dc86', sw=2.5))
    # snapped stub with splinters
    s.add(path('M98 86 L104 78 L106 86 L111 80 L110 88 Z', fill='#d9be5c', stroke=O, sw=2.5))
    # cracked top beam, sagging in the middle
    s.add(path('M14 22 L92 30 L98 40 L100 28 L186 22 L186 34 L102 42 L96 50 L90 40 L14 34 Z', fill='#a8753d', stroke=O, sw=3))
    s.add(path('M16 30 L90 36 L92 40 L14 34 Z M104 38 L186 30 L186 34 L102 42 Z', fill='#84582b'))
    # broken chain and padlock hanging
    for k in range(4):
        s.add(ellipse(120 + k * 2, 48 + k * 9, 4, 5.5, fill='none', stroke=O, sw=4.5))
        s.add(ellipse(120 + k * 2, 48 + k * 9, 4, 5.5, fill='none', stroke='#aab4bd', sw=2))
    s.add(path('M124 80 Q124 72 130 72 Q136 72 136 80', stroke=O, sw=5.5))
    s.add(path('M124 80 Q124 72 130 72 Q136 72 136 80', stroke='#aab4bd', sw=2.5))
    s.add(rect(120, 78, 20, 18, rx=4, fill='#e0b233', stroke=O, sw=3))
    s.add(rect(131, 80, 7, 14, fill='#b98a1f'))
    s.add(circle(130, 86, 2.5, fill=O))
    # rubble
    for x, y, r in ((30, base - 4, 8), (176, base - 3, 9), (108, base - 2, 6)):
        s.add(ellipse(x, y, r * 1.3, r, fill='#a39d90', stroke=O, sw=2.5))
        s.add(ellipse(x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.3, fill='#c9c3b6'))
    return fw, fh, 1, s.text()


# ---------------------------------------------------------------- the chaser
def limb(x, y, a1, l1, a2, l2, wd, col, end):
    """Two-segment limb from (x, y); angles in degrees from straight down, positive forward."""
    ex = x + l1 * math.sin(math.radians(a1))
    ey = y + l1 * math.cos(math.radians(a1))
    hx = ex + l2 * math.sin(math.radians(a2))
    hy = ey + l2 * math.cos(math.radians(a2))
    d = f'M{n(x)} {n(y)} L{n(ex)} {n(ey)} L{n(hx)} {n(hy)}'
    items = [path(d, stroke=O, sw=wd + 6), path(d, stroke=col, sw=wd)]
    items.append(ellipse(hx + end[0], hy + end[1], end[2], end[3], fill=mix(col, '#000000', 0.15), stroke=O, sw=3))
    return '\n'.join(items)


def gorilla_strip():
    fw, fh, frames = 150, 95, 6
    s = Svg(fw * frames, fh)
    fur, fur_far, fur_lit = '#4b4656', '#36323e', '#6a6478'
    skin, muzzle = '#6e5d5a', '#a48f88'
    for f in range(frames):
        ph = 2 * math.pi * f / frames
        bob = -3 * abs(math.sin(ph))
        sw_ = math.sin(ph)
        items = []
        sx, sy = 98, 38 + bob
        hx, hy = 40, 54 + bob
        # far limbs
        items.append(limb(sx - 6, sy + 2, -28 * sw_ + 10, 24, -28 * sw_ - 5, 21, 17, fur_far, (3, 0, 8, 6)))
        items.append(limb(hx + 4, hy, 30 * sw_ - 5, 19, 30 * sw_ + 25, 15, 16, fur_far, (5, 1, 9, 5)))
        # torso
        torso = (f'M{n(20)} {n(54 + bob)} Q{n(18)} {n(22 + bob)} {n(56)} {n(16 + bob)} Q{n(96)} {n(8 + bob)} '
                 f'{n(114)} {n(30 + bob)} Q{n(120)} {n(56 + bob)} {n(96)} {n(64 + bob)} Q{n(60)} {n(76 + bob)} '
                 f'{n(20)} {n(54 + bob)} Z')
        items.append(path(torso, fill=fur, stroke=O, sw=3))
        items.append(path(f'M{n(30)} {n(36 + bob)} Q{n(50)} {n(20 + bob)} {n(84)} {n(18 + bob)} Q{n(70)} {n(26 + bob)} '
                          f'{n(40)} {n(40 + bob)} Z', fill='#a9a6b6'))
        items.append(path(f'M{n(60)} {n(66 + bob)} Q{n(90)} {n(62 + bob)} {n(108)} {n(48 + bob)} Q{n(112)} {n(60 + bob)} '
                          f'{n(94)} {n(64 + bob)} Q{n(72)} {n(72 + bob)} {n(60)} {n(66 + bob)} Z', fill=fur_far))
        items.append(path(torso, stroke=O, sw=3))
        # near leg
        items.append(limb(hx, hy + 2, -30 * sw_ - 5, 19, -30 * sw_ + 25, 15, 18, fur, (5, 1, 10, 6)))
        # head
        cx, cy = 120, 40 + bob
        items.append(circle(cx - 4, cy - 8, 13, fill=fur, stroke=O, sw=3))
        items.append(ellipse(cx, cy, 19, 17, fill=fur, stroke=O, sw=3))
        items.append(ellipse(cx + 6, cy + 2, 13, 12, fill=skin, stroke=O, sw=2.5))
        items.append(ellipse(cx + 9, cy + 8, 11, 8, fill=muzzle, stroke=O, sw=2.5))
        # open roaring mouth
        items.append(path(f'M{n(cx + 2)} {n(cy + 8)} Q{n(cx + 11)} {n(cy + 4)} {n(cx + 19)} {n(cy + 8)} '
                          f'Q{n(cx + 14)} {n(cy + 18)} {n(cx + 4)} {n(cy + 14)} Z', fill='#b8322a', stroke=O, sw=2.5))
        items.append(path(f'M{n(cx + 5)} {n(cy + 8)} L{n(cx + 7)} {n(cy + 11)} L{n(cx + 9)} {n(cy + 7)} L{n(cx + 11)} {n(cy + 10)} '
                          f'L{n(cx + 13)} {n(cy + 6.5)} L{n(cx + 15)} {n(cy + 9.5)} L{n(cx + 17)} {n(cy + 7.5)} Z', fill='#ffffff'))
        items.append(ellipse(cx + 15, cy + 0.5, 2.2, 1.5, fill=O))
        # angry brow and eyes
        items.append(ellipse(cx + 4, cy - 4, 3.6, 3.2, fill='#fff1c8', stroke=O, sw=1.5))
        items.append(ellipse(cx + 12, cy - 4, 3.2, 3, fill='#fff1c8', stroke=O, sw=1.5))
        items.append(circle(cx + 5, cy - 3.4, 1.6, fill='#c0221a'))
        items.append(circle(cx + 12.6, cy - 3.4, 1.5, fill='#c0221a'))
        items.append(path(f'M{n(cx - 3)} {n(cy - 11)} L{n(cx + 8)} {n(cy - 6)} L{n(cx + 17)} {n(cy - 10)}',
                          stroke=O, sw=4.5))
        items.append(ellipse(cx - 8, cy - 12, 5, 3, fill=fur_lit))
        items.append(ellipse(cx - 14, cy - 3, 3.5, 4.5, fill=skin, stroke=O, sw=2))
        # near arm
        items.append(limb(sx, sy + 4, 28 * sw_ + 10, 24, 28 * sw_ - 5, 21, 19, fur, (3, 0, 9, 7)))
        items.append(ellipse(70, 26 + bob, 14, 5, fill=fur_lit, op=0.8))
        # speed puffs behind the feet on the push-off frames
        if f in (1, 4):
            for k, (px, py, r) in enumerate(((10, 86, 6), (2, 80, 4.5))):
                items.append(circle(px, py, r, fill='#f2e3c6', stroke=O, sw=2))
        s.add(g(items, tx=f * fw))
    return fw, fh, frames, s.text()


def build():
    """name -> (frame_w, frame_h, frames, svg text, hit box)."""
    out = {}

    def put(name, text, w, h, frames=1, box=None, origin=(0, 0)):
        out[name] = (w, h, frames, text, box or (0, 0, w, h), origin)

    def tree(name, w, h, text):
        put(name, text, w, h)

    jungle = ('#7fcf4f', '#4f9f3a')
    tree('tree1', 160, 195, palm(160, 195, 11, lean=0.22))
    tree('tree2', 180, 195, broadleaf(180, 195, *jungle, '#8a5a2b', '#6b4420',
                                      [(0.27, 0.35, 0.2), (0.73, 0.33, 0.21), (0.5, 0.2, 0.26), (0.5, 0.44, 0.2)], 2,
                                      extra=flowers([(0.3, 0.3), (0.66, 0.22), (0.55, 0.45), (0.78, 0.4)])))
    tree('tree3', 150, 195, palm(150, 195, 31, lean=-0.2, frond='#62c24e', frond_dark='#3f9a3e'))
    tree('tree11', 170, 215, palm(170, 215, 41, lean=0.18, double=True))
    tree('tree4', 140, 245, pine(140, 245, tiers=4))
    tree('tree8', 150, 265, pine(150, 265, tiers=5, col='#3a8a6a', dark='#2a6a52'))
    tree('tree10', 180, 265, bare_tree(180, 265))
    tree('tree12', 200, 335, pine(200, 335, tiers=6, col='#3f8f5a', dark='#2d6e46'))
    tree('tree9', 140, 265, saguaro(140, 265))
    tree('tree15', 200, 235, acacia(200, 235, 15))
    tree('tree6', 200, 245, willow(200, 245, 6))
    tree('tree16', 150, 255, birch(150, 255, 16))
    tree('tree5', 190, 245, broadleaf(190, 245, '#f29a3a', '#d0682a', '#7a4a2a', '#5c361e',
                                      [(0.27, 0.32, 0.21), (0.73, 0.3, 0.22), (0.5, 0.17, 0.27), (0.48, 0.4, 0.2)], 5,
                                      grass=('#c9a445', '#a8853a')))
    tree('tree13', 170, 255, broadleaf(170, 255, '#ffd04a', '#e0a02e', '#7a4a2a', '#5c361e',
                                       [(0.5, 0.12, 0.26), (0.3, 0.28, 0.22), (0.7, 0.26, 0.22), (0.5, 0.36, 0.22)], 13,
                                       grass=('#c9a445', '#a8853a')))
    tree('tree7', 190, 235, broadleaf(190, 235, '#2f8a78', '#1f6358', '#5a3e2e', '#3e2a1e',
                                      [(0.27, 0.34, 0.21), (0.73, 0.32, 0.22), (0.5, 0.19, 0.27), (0.5, 0.42, 0.2)], 7,
                                      extra=glow_fruits([(0.3, 0.4), (0.62, 0.24), (0.74, 0.42), (0.45, 0.5)]),
                                      grass=('#2f7d6a', '#235f52')))
    tree('tree14', 140, 165, mushrooms(140, 165))
    w, h, fr, t = bird_strip()
    put('bird1', t, w, h, fr)
    w, h, fr, t = flake_strip(3, 'star')
    put('snow', t, w, h, fr)
    w, h, fr, t = flake_strip(4, 'puff')
    put('snow1', t, w, h, fr)
    w, h, fr, t = water_strip()
    put('water', t, w, h, fr)
    w, h, fr, t = water_edge()
    put('water1', t, w, h, fr)
    w, h, fr, t = vine()
    put('line1', t, w, h, fr)
    w, h, fr, t = kick_strip()
    put('kick', t, w, h, fr)
    w, h, fr, t = stone(70, 75, 2)
    put('stone2', t, w, h, fr)
    w, h, fr, t = stone(80, 95, 3, tall=True)
    put('stone3', t, w, h, fr)
    w, h, fr, t = start_marker()
    put('start_marker', t, w, h, fr)
    w, h, fr, t = mooring_post()
    put('rod', t, w, h, fr)
    w, h, fr, t = ruined_cage()
    put('dragonstage', t, w, h, fr)
    w, h, fr, t = gorilla_strip()
    # The chaser is drawn behind its x and stands on the ground at the runner's height (y 450): at its
    # closest (x -90) its nose reaches the runner's back.
    put('dinosar1', t, w, h, fr, origin=(60, 30))
    return out
