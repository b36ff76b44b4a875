"""Small helpers for writing the world's SVG images (nanosvg-safe: plain shapes, attributes,
gradients in <defs>, no text/use/filters)."""
import math

OL = "#3b2412"  # warm dark outline
SW = 3          # outline width at game size


def f(v):
    """Compact number formatting."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


class Doc:
    """One SVG file: a strip of `frames` frames of w x h."""

    def __init__(self, w, h, frames=1):
        self.w, self.h, self.frames = w, h, frames
        self.defs = []
        self.body = []
        self._grads = {}

    def lin(self, c1, c2, x1=0, y1=0, x2=1, y2=1, stops=None):
        key = ("l", c1, c2, x1, y1, x2, y2, tuple(stops or ()))
        if key in self._grads:
            return self._grads[key]
        gid = f"g{len(self._grads)}"
        self._grads[key] = f"url(#{gid})"
        st = stops or [(0, c1, 1), (1, c2, 1)]
        s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in st)
        # The rasteriser reads bare numbers as pixels: bounding-box fractions go as percentages.
        pc = lambda v: f"{f(v * 100)}%"
        self.defs.append(f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>')
        return self._grads[key]

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        key = ("r", tuple(stops), cx, cy, r, fx, fy)
        if key in self._grads:
            return self._grads[key]
        gid = f"g{len(self._grads)}"
        self._grads[key] = f"url(#{gid})"
        s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
        pc = lambda v: f"{f(v * 100)}%"
        fxy = ""
        if fx is not None:
            fxy = f' fx="{pc(fx)}" fy="{pc(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}"{fxy}>{s}</radialGradient>')
        return self._grads[key]

    def add(self, s):
        self.body.append(s)

    def frame(self, i, content):
        """Content of frame i (drawn in frame coordinates)."""
        if i == 0:
            self.body.append(f"<g>{content}</g>")
        else:
            self.body.append(f'<g transform="translate({i * self.w} 0)">{content}</g>')

    def text(self):
        W = self.w * self.frames
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{self.h}" '
                f'viewBox="0 0 {W} {self.h}">\n{d}\n{body}\n</svg>\n')


def st(fill="none", stroke=None, sw=SW, op=None, extra=""):
    a = f'fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    if op is not None:
        a += f' fill-opacity="{f(op)}"'
        if stroke:
            a += f' stroke-opacity="{f(op)}"'
    return a + (" " + extra if extra else "")


def path(d, fill="none", stroke=OL, sw=SW, op=None, extra=""):
    return f'<path d="{d}" {st(fill, stroke, sw, op, extra)}/>'


def circle(cx, cy, r, fill, stroke=OL, sw=SW, op=None):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {st(fill, stroke, sw, op)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OL, sw=SW, op=None, rot=None):
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {st(fill, stroke, sw, op)}{t}/>'


def rect(x, y, w, h, fill, stroke=OL, sw=SW, rx=0, op=None):
    r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {st(fill, stroke, sw, op)}/>'


def poly(pts, fill, stroke=OL, sw=SW, op=None, closed=True):
    p = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{p}" {st(fill, stroke, sw, op)}/>'


def line(x1, y1, x2, y2, stroke=OL, sw=SW, op=None):
    o = f' stroke-opacity="{f(op)}"' if op is not None else ""
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
            f'stroke-width="{f(sw)}" stroke-linecap="round"{o}/>')


def g(content, tx=0, ty=0, rot=0, cx=0, cy=0, sx=1, sy=None):
    t = []
    if tx or ty:
        t.append(f"translate({f(tx)} {f(ty)})")
    if rot:
        t.append(f"rotate({f(rot)} {f(cx)} {f(cy)})")
    if sx != 1 or (sy is not None and sy != 1):
        t.append(f"scale({f(sx)} {f(sy if sy is not None else sx)})")
    if not t:
        return f"<g>{content}</g>"
    return f'<g transform="{" ".join(t)}">{content}</g>'


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob(cx, cy, rx, ry, n=10, amp=0.12, phase=0.0):
    """Closed smooth bumpy outline (quadratic through points)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        k = 1 + amp * (1 if i % 2 == 0 else -1)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts):
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{f(mids[-1][0])},{f(mids[-1][1])}"
    for i in range(n):
        d += f" Q{f(pts[i][0])},{f(pts[i][1])} {f(mids[i][0])},{f(mids[i][1])}"
    return d + " Z"


def write(docpath, doc):
    with open(docpath, "w") as fh:
        fh.write(doc.text())
