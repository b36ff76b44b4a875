"""Small helpers for writing the scenery SVGs by hand-tuned code.

The game's rasteriser reads only plain shapes, groups with transforms and gradients declared in
<defs>, so everything here emits exactly that, with style as attributes on each element.
"""
import math
import random

OUTLINE = '#3b2412'


def n(v):
    """Compact number text."""
    if isinstance(v, str):
        return v
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    def _id(self, prefix):
        self._gid += 1
        return f'{prefix}{self._gid}'

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; stops are (offset, colour[, opacity]). Returns a fill reference."""
        gid = self._id('l')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        # The rasteriser reads bare numbers as pixels: bounding-box fractions go as percentages.
        if not user:
            x1, y1, x2, y2 = (f"{n(v * 100)}%" for v in (x1, y1, x2, y2))
        st = ''.join(
            f'<stop offset="{s[0]}" stop-color="{s[1]}"'
            + (f' stop-opacity="{s[2]}"' if len(s) > 2 else '') + '/>' for s in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
                         f'y2="{n(y2)}"{units}>{st}</linearGradient>')
        return f'url(#{gid})'

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, fx=None, fy=None):
        gid = self._id('r')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        if not user:
            cx, cy, r = (f"{n(v * 100)}%" for v in (cx, cy, r))
            if fx is not None:
                fx, fy = (f"{n(v * 100)}%" for v in (fx, fy))
        foc = ''
        if fx is not None:
            foc = f' fx="{n(fx)}" fy="{n(fy)}"'
        st = ''.join(
            f'<stop offset="{s[0]}" stop-color="{s[1]}"'
            + (f' stop-opacity="{s[2]}"' if len(s) > 2 else '') + '/>' for s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{foc}'
                         f'{units}>{st}</radialGradient>')
        return f'url(#{gid})'

    def add(self, s):
        self.body.append(s)

    def text(self):
        d = f'<defs>{"".join(self.defs)}</defs>\n' if self.defs else ''
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{d}' + '\n'.join(self.body) + '\n</svg>\n')


def style(fill='none', stroke=None, sw=3, op=None, sop=None, join='round', cap='round'):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="{join}" stroke-linecap="{cap}"'
        if sop is not None:
            s += f' stroke-opacity="{sop}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s


def path(d, **kw):
    return f'<path d="{d}" {style(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {style(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" {style(**kw)}/>'


def rect(x, y, w, h, rx=0, **kw):
    r = f' rx="{n(rx)}"' if rx else ''
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} {style(**kw)}/>'


def poly(pts, **kw):
    return f'<polygon points="{" ".join(n(x) + "," + n(y) for x, y in pts)}" {style(**kw)}/>'


def g(items, tx=0, ty=0, rot=0, sx=1, sy=None, cx=0, cy=0):
    t = []
    if tx or ty:
        t.append(f'translate({n(tx)} {n(ty)})')
    if rot:
        t.append(f'rotate({n(rot)} {n(cx)} {n(cy)})')
    if sx != 1 or (sy is not None and sy != 1):
        t.append(f'scale({n(sx)} {n(sy if sy is not None else sx)})')
    inner = '\n'.join(items) if isinstance(items, list) else items
    if not t:
        return f'<g>{inner}</g>'
    return f'<g transform="{" ".join(t)}">{inner}</g>'


def smooth_d(pts, close_to=None, start_move=True):
    """Catmull-Rom curve through pts as cubic Bezier path data; optionally closed down to y close_to."""
    d = [f'M{n(pts[0][0])} {n(pts[0][1])}'] if start_move else [f'L{n(pts[0][0])} {n(pts[0][1])}']
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f'C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}')
    if close_to is not None:
        d.append(f'L{n(pts[-1][0])} {n(close_to)} L{n(pts[0][0])} {n(close_to)} Z')
    return ' '.join(d)


def sharp_d(pts, close_to=None):
    d = f'M{n(pts[0][0])} {n(pts[0][1])} ' + ' '.join(f'L{n(x)} {n(y)}' for x, y in pts[1:])
    if close_to is not None:
        d += f' L{n(pts[-1][0])} {n(close_to)} L{n(pts[0][0])} {n(close_to)} Z'
    return d


def blob(cx, cy, r, bumps, rng, jitter=0.12, rot=0.0):
    """A rounded cloud-like outline (canopy, bush, puff) as a closed smooth path."""
    pts = []
    for i in range(bumps):
        a = rot + 2 * math.pi * i / bumps
        rr = r * (1 + rng.uniform(-jitter, jitter))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return closed_scallop(pts, cx, cy)


def closed_scallop(pts, cx, cy, bulge=0.55):
    """Closed outline through pts whose edges bulge outwards (puffy scallops)."""
    d = []
    m = len(pts)
    for i in range(m):
        a, b = pts[i], pts[(i + 1) % m]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ox, oy = mx - cx, my - cy
        ln = math.hypot(ox, oy) or 1
        seg = math.hypot(b[0] - a[0], b[1] - a[1])
        qx, qy = mx + ox / ln * seg * bulge, my + oy / ln * seg * bulge
        if i == 0:
            d.append(f'M{n(a[0])} {n(a[1])}')
        d.append(f'Q{n(qx)} {n(qy)} {n(b[0])} {n(b[1])}')
    d.append('Z')
    return ' '.join(d)


def sparkle(cx, cy, r, fill='#ffffff', op=None):
    """Four-pointed twinkle."""
    k = r * 0.22
    d = (f'M{n(cx)} {n(cy - r)} Q{n(cx + k)} {n(cy - k)} {n(cx + r)} {n(cy)} '
         f'Q{n(cx + k)} {n(cy + k)} {n(cx)} {n(cy + r)} Q{n(cx - k)} {n(cy + k)} {n(cx - r)} {n(cy)} '
         f'Q{n(cx - k)} {n(cy - k)} {n(cx)} {n(cy - r)} Z')
    return path(d, fill=fill, op=op)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(a[i] + (b[i] - a[i]) * t):02x}' for i in range(3))
