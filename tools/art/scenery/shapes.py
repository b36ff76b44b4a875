"""Reusable landscape shapes: clouds, palms, pines, round trees, mesas, boats, stars, leaves."""
import math
import random

from artkit import n, mix, Scenery
(path, circle, ellipse, rect, poly, closed_scallop, sparkle) = (
    Scenery.path, Scenery.circle, Scenery.ellipse, Scenery.rect, Scenery.poly, Scenery.closed_scallop,
    Scenery.sparkle)


def cloud(x, y, s, fill='#ffffff', shade='#d3e9f7', line='#a9cfe8'):
    """A puffy flat-bottomed cloud centred on x with its base at y, s ~ half its width."""
    pts = [(x - s, y), (x - s * 0.82, y - s * 0.3), (x - s * 0.52, y - s * 0.5),
           (x - s * 0.22, y - s * 0.82), (x + s * 0.2, y - s * 0.86), (x + s * 0.5, y - s * 0.58),
           (x + s * 0.8, y - s * 0.36), (x + s, y)]
    d = closed_scallop(pts, x, y - s * 0.1, bulge=0.38)
    under = (f'M{n(x - s * 0.92)} {n(y - 1)} Q{n(x - s * 0.3)} {n(y - s * 0.3)} {n(x + s * 0.2)} {n(y - s * 0.16)} '
             f'Q{n(x + s * 0.7)} {n(y - s * 0.32)} {n(x + s * 0.96)} {n(y - 1)} Z')
    return '\n'.join([path(d, fill=fill, stroke=line, sw=2.5), path(under, fill=shade),
                      ellipse(x - s * 0.3, y - s * 0.42, s * 0.16, s * 0.08, fill='#ffffff', op=0.9)])


def leaf_d(x, y, ang, length, width, droop=0.0):
    """A pointed leaf from (x, y) at angle ang (degrees), bending down by droop."""
    a = math.radians(ang)
    tx, ty = x + length * math.cos(a), y + length * math.sin(a) + droop
    mx, my = (x + tx) / 2, (y + ty) / 2 - droop * 0.35
    px, py = -math.sin(a) * width, math.cos(a) * width
    return (f'M{n(x)} {n(y)} Q{n(mx + px)} {n(my + py)} {n(tx)} {n(ty)} '
            f'Q{n(mx - px)} {n(my - py)} {n(x)} {n(y)} Z')


def palm_silhouette(x, base, h, col, lean=0.0, line=None, sw=2.0):
    """A flat-coloured palm (for far layers): curved trunk and drooping fronds."""
    tx, ty = x + lean * h, base - h
    tw = max(3.0, h / 13)
    trunk = f'M{n(x)} {n(base)} Q{n(x + lean * h * 0.2)} {n(base - h * 0.5)} {n(tx)} {n(ty)}'
    items = []
    if line:
        items.append(path(trunk, stroke=line, sw=tw + sw * 2))
    items.append(path(trunk, stroke=col, sw=tw))
    L = h * 0.42
    for ang, dr in ((-165, 0.35), (-130, 0.15), (-95, 0.05), (-55, 0.12), (-15, 0.35), (20, 0.45), (160, 0.45)):
        items.append(path(leaf_d(tx, ty, ang, L, L * 0.16, droop=L * dr), fill=col,
                          stroke=line, sw=sw) if line else path(leaf_d(tx, ty, ang, L, L * 0.16, droop=L * dr), fill=col))
    return '\n'.join(items)


def pine_silhouette(x, base, h, col, snow=None, line=None):
    """Three stacked tiers; optional snow on each tier's top."""
    items = []
    w = h * 0.42
    items.append(rect(x - h * 0.04, base - h * 0.16, h * 0.08, h * 0.16, fill=mix(col, '#000000', 0.2)))
    for i in range(3):
        top = base - h + i * h * 0.26
        bot = top + h * 0.44
        ww = w * (0.55 + 0.25 * i)
        pts = [(x, top), (x + ww, bot), (x + ww * 0.3, bot - h * 0.04), (x, bot + h * 0.01),
               (x - ww * 0.3, bot - h * 0.04), (x - ww, bot)]
        kw = dict(fill=col)
        if line:
            kw.update(stroke=line, sw=2)
        items.append(poly(pts, **kw))
        if snow:
            s = [(x, top), (x + ww * 0.45, top + h * 0.2), (x + ww * 0.18, top + h * 0.17),
                 (x, top + h * 0.22), (x - ww * 0.2, top + h * 0.16), (x - ww * 0.42, top + h * 0.19)]
            items.append(poly(s, fill=snow))
    return '\n'.join(items)


def round_tree(x, base, h, canopy, dark, trunk, rng, line=None, rim=None):
    """A lollipop tree: trunk and a puffy canopy with a lit top-left."""
    r = h * 0.36
    cy = base - h + r
    items = [path(f'M{n(x - h * 0.045)} {n(base)} L{n(x - h * 0.03)} {n(cy)} L{n(x + h * 0.03)} {n(cy)} '
                  f'L{n(x + h * 0.045)} {n(base)} Z', fill=trunk,
                  **({'stroke': line, 'sw': 2} if line else {}))]
    pts = []
    for i in range(9):
        a = -math.pi / 2 + 2 * math.pi * i / 9
        rr = r * rng.uniform(0.88, 1.08)
        pts.append((x + rr * math.cos(a), cy + rr * 0.92 * math.sin(a)))
    d = closed_scallop(pts, x, cy, bulge=0.3)
    items.append(path(d, fill=canopy, **({'stroke': line, 'sw': 2} if line else {})))
    # darker lower-right half
    items.append(path(f'M{n(x - r * 0.75)} {n(cy + r * 0.35)} Q{n(x + r * 0.35)} {n(cy + r * 0.2)} '
                      f'{n(x + r * 0.7)} {n(cy - r * 0.45)} Q{n(x + r * 1.05)} {n(cy + r * 0.2)} '
                      f'{n(x + r * 0.5)} {n(cy + r * 0.72)} Q{n(x - r * 0.2)} {n(cy + r * 0.95)} '
                      f'{n(x - r * 0.75)} {n(cy + r * 0.35)} Z', fill=dark))
    if rim:
        items.append(ellipse(x - r * 0.35, cy - r * 0.42, r * 0.28, r * 0.16, fill=rim, op=0.8))
    return '\n'.join(items)


def mesa(x, base, top, wtop, wbase, bands, line, cap):
    """A flat-topped butte with coloured strata."""
    items = []
    h = base - top
    pts = [(x - wbase / 2, base), (x - wtop / 2, top + 6), (x - wtop / 2 + 8, top),
           (x + wtop / 2 - 6, top), (x + wtop / 2, top + 8), (x + wbase / 2, base)]
    items.append(poly(pts, fill=bands[0], stroke=line, sw=2.5))
    # strata: horizontal slices of the trapezoid
    for i, col in enumerate(bands[1:]):
        f0 = 0.18 + i * 0.22
        f1 = f0 + 0.11
        y0, y1 = top + h * f0, top + h * f1
        w0 = wtop + (wbase - wtop) * f0
        w1 = wtop + (wbase - wtop) * f1
        items.append(poly([(x - w0 / 2 + 2, y0), (x + w0 / 2 - 2, y0), (x + w1 / 2 - 2, y1), (x - w1 / 2 + 2, y1)],
                          fill=col))
    # shaded right face
    items.append(poly([(x + wtop * 0.18, top + 2), (x + wtop / 2 - 2, top + 8), (x + wbase / 2 - 2, base),
                       (x + wbase * 0.22, base)], fill='#7a3418', op=0.22))
    items.append(poly([(x - wtop / 2 + 8, top), (x + wtop / 2 - 6, top), (x + wtop / 2 - 2, top + 5),
                       (x - wtop / 2 + 3, top + 5)], fill=cap))
    items.append(poly(pts, stroke=line, sw=2.5))
    return '\n'.join(items)


def sailboat(x, y, s, hull='#e9f4fb', sail='#ffffff', line='#6f9fbf'):
    return '\n'.join([
        path(f'M{n(x - s)} {n(y)} L{n(x + s)} {n(y)} L{n(x + s * 0.7)} {n(y + s * 0.3)} L{n(x - s * 0.7)} {n(y + s * 0.3)} Z',
             fill=hull, stroke=line, sw=1.8),
        path(f'M{n(x)} {n(y - 2)} L{n(x)} {n(y - s * 1.6)} Q{n(x + s * 0.8)} {n(y - s * 0.7)} {n(x + s * 0.9)} {n(y - s * 0.2)} Z',
             fill=sail, stroke=line, sw=1.8),
        path(f'M{n(x - 2)} {n(y - s * 1.3)} Q{n(x - s * 0.5)} {n(y - s * 0.6)} {n(x - s * 0.6)} {n(y - s * 0.2)} L{n(x - 2)} {n(y - s * 0.2)} Z',
             fill=sail, stroke=line, sw=1.8),
    ])


def star(x, y, r, col='#fff6c8', op=None):
    return sparkle(x, y, r, fill=col, op=op)


def firefly(svg, x, y, r, col='#eaff7a'):
    glow = svg.rad([(0, col, 0.75), (0.35, col, 0.35), (1, col, 0.0)])
    return '\n'.join([circle(x, y, r * 4, fill=glow), circle(x, y, r, fill='#fbffd6')])


def small_leaf(x, y, s, ang, col, line):
    return path(leaf_d(x, y, ang, s, s * 0.32, droop=0), fill=col, stroke=line, sw=1.5)


def bush(x, base, w, h, light, dark, line, rng, sw=2.5):
    """A puffy bush clump sitting on base: lit top-left, darker lower-right."""
    k = max(3, int(w / 22))
    pts = [(x - w / 2, base)]
    for i in range(k):
        t = (i + 0.5) / k
        a = math.pi * (1 - t)
        pts.append((x + math.cos(a) * w / 2, base - math.sin(a) * h * rng.uniform(0.8, 1.05)))
    pts.append((x + w / 2, base))
    d = closed_scallop(pts, x, base, bulge=0.34)
    inner = [(x - w * 0.2, base)] + [(x + math.cos(math.pi * (1 - (i + 0.5) / k)) * w * 0.42 + w * 0.1,
                                     base - math.sin(math.pi * (1 - (i + 0.5) / k)) * h * 0.6)
                                    for i in range(k)] + [(x + w * 0.5, base)]
    d2 = closed_scallop(inner, x + w * 0.1, base, bulge=0.3)
    return '\n'.join([path(d, fill=light, stroke=line, sw=sw), path(d2, fill=dark)])
