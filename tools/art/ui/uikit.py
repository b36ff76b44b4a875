"""Drawing helpers for the front-end and online images of Tavik Run.

Everything writes plain SVG that the game's rasteriser (nanosvg) reads: shapes with their style
as attributes, gradients in <defs>, groups with transforms. No text: captions are manifest labels.
"""
import math

OL = "#3b2412"  # warm dark outline
SW = 3          # outline width at game size


def f(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def pc(v):
    """A gradient coordinate as a percentage: the rasteriser reads bare numbers as pixels, not as box fractions."""
    return f(round(v * 100, 2)) + "%"


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#1a0c04", t)


class Doc:
    """One SVG file: `frames` frames of w x h side by side."""

    def __init__(self, w, h, frames=1):
        self.w, self.h, self.frames = w, h, frames
        self.defs, self.body, self._g = [], [], {}

    def lin(self, c1, c2, x1=0, y1=0, x2=0.7, y2=1, stops=None):
        key = ("l", c1, c2, x1, y1, x2, y2, tuple(stops or ()))
        if key not in self._g:
            gid = f"g{len(self._g)}"
            self._g[key] = f"url(#{gid})"
            st = stops or [(0, c1, 1), (1, c2, 1)]
            s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in st)
            self.defs.append(f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>')
        return self._g[key]

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        key = ("r", tuple(stops), cx, cy, r)
        if key not in self._g:
            gid = f"g{len(self._g)}"
            self._g[key] = f"url(#{gid})"
            s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
            self.defs.append(f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">{s}</radialGradient>')
        return self._g[key]

    def shade(self, c, t1=0.38, t2=0.22):
        """The house two-tone fill: lighter top-left, darker bottom-right."""
        return self.lin(light(c, t1), dark(c, t2))

    def add(self, *parts):
        self.body.extend(parts)

    def frame(self, i, content):
        self.body.append(f'<g transform="translate({i * self.w} 0)">{content}</g>' if i else f"<g>{content}</g>")

    def text(self):
        W = self.w * self.frames
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{self.h}" viewBox="0 0 {W} {self.h}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n' + "\n".join(self.body) + "\n</svg>\n")


# ---------------------------------------------------------------- primitives

def st(sw=SW, col=OL):
    return f'stroke="{col}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"' if sw else 'stroke="none"'


def rect(x, y, w, h, r, fill, sw=SW, op=1, col=OL):
    o = f' fill-opacity="{f(op)}"' if op != 1 else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" fill="{fill}"{o} {st(sw, col)}/>'


def circ(cx, cy, r, fill, sw=SW, op=1, col=OL):
    o = f' fill-opacity="{f(op)}"' if op != 1 else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{o} {st(sw, col)}/>'


def ell(cx, cy, rx, ry, fill, sw=SW, op=1, col=OL, rot=0):
    o = f' fill-opacity="{f(op)}"' if op != 1 else ""
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{o} {st(sw, col)}{t}/>'


def path(d, fill, sw=SW, op=1, col=OL):
    o = f' fill-opacity="{f(op)}"' if op != 1 else ""
    return f'<path d="{d}" fill="{fill}"{o} {st(sw, col)}/>'


def line(x1, y1, x2, y2, col=OL, sw=SW, op=1):
    o = f' stroke-opacity="{f(op)}"' if op != 1 else ""
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{col}" stroke-width="{f(sw)}"'
            f' stroke-linecap="round"{o}/>')


def poly(pts, fill, sw=SW, op=1, col=OL):
    o = f' fill-opacity="{f(op)}"' if op != 1 else ""
    p = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
    return f'<polygon points="{p}" fill="{fill}"{o} {st(sw, col)}/>'


def g(content, tx=0, ty=0, s=1, rot=0, sx=None):
    t = []
    if tx or ty:
        t.append(f"translate({f(tx)} {f(ty)})")
    if rot:
        t.append(f"rotate({f(rot)})")
    if sx is not None:
        t.append(f"scale({f(sx)} {f(s)})")
    elif s != 1:
        t.append(f"scale({f(s)})")
    if not t:
        return f"<g>{content}</g>"
    return f'<g transform="{" ".join(t)}">{content}</g>'


def join(*a):
    return "".join(a)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_path(cx, cy, r, a0, a1):
    """An open arc from angle a0 to a1 (degrees, clockwise from the top)."""
    def p(a):
        t = math.radians(a - 90)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    x0, y0 = p(a0)
    x1, y1 = p(a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f(x0)} {f(y0)} A{f(r)} {f(r)} 0 {large} 1 {f(x1)} {f(y1)}"


def wedge_path(cx, cy, r, a0, a1):
    return arc_path(cx, cy, r, a0, a1) + f" L{f(cx)} {f(cy)} Z"


# ---------------------------------------------------------------- house pieces

def shadow(x, y, w, h, r, dx=3, dy=5, op=0.35):
    return rect(x + dx, y + dy, w, h, r, "#1a0c04", 0, op)


def button(d, x, y, w, h, base, r=None, sw=SW):
    """A chunky rounded game button: drop shadow, two-tone body, bottom lip, glossy top."""
    r = min(h / 2.2, 18) if r is None else r
    lip = max(4, h * 0.1)
    return join(
        shadow(x, y, w, h, r),
        rect(x, y, w, h, r, dark(base, 0.35), sw),
        rect(x + sw / 2, y + sw / 2, w - sw, h - lip - sw / 2, max(r - 2, 2), d.lin(light(base, 0.3), base, 0, 0, 0.3, 1), 0),
        rect(x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.3, max(r * 0.6, 2), "#ffffff", 0, 0.32),
        rect(x, y, w, h, r, "none", sw),
    )


def round_button(d, cx, cy, r, base, sw=SW):
    return join(
        circ(cx + 3, cy + 5, r, "#1a0c04", 0, 0.35),
        circ(cx, cy, r, dark(base, 0.35), sw),
        circ(cx, cy - r * 0.08, r * 0.9, d.lin(light(base, 0.3), base, 0, 0, 0.3, 1), 0),
        ell(cx - r * 0.15, cy - r * 0.5, r * 0.55, r * 0.25, "#ffffff", 0, 0.35, rot=-12),
        circ(cx, cy, r, "none", sw),
    )


def plate(x, y, w, h, r=None, op=0.88, edge="#f7d774"):
    """A dark plate behind printed numbers (white text stays readable on it)."""
    r = h / 2 if r is None else r
    return join(
        rect(x, y + 2, w, h, r, "#0c0704", 0, 0.35),
        rect(x, y, w, h, r, "#1d120a", SW, op),
        rect(x + 3, y + 3, w - 6, h - 6, max(r - 3, 1), "none", 1.5, 1, edge) if edge else "",
    )


WOOD = "#b06d32"
JUNGLE = "#1f5a3c"


def board(d, x, y, w, h, inner=JUNGLE, wood=WOOD, leaves=True):
    """A framed jungle board: wooden frame with nails, a dark green panel, leaves at the corners."""
    fr = 16
    out = [
        rect(x + 5, y + 8, w, h, 26, "#0a0502", 0, 0.45),
        rect(x, y, w, h, 26, d.lin(light(wood, 0.12), dark(wood, 0.3)), SW),
        # wood grain
        "".join(line(x + 30, y + 7 + i * 0.0, x + w - 30, y + 7, light(wood, 0.35), 2, 0.5) for i in range(1)),
        line(x + 24, y + h - 7, x + w - 24, y + h - 7, dark(wood, 0.35), 2, 0.6),
        rect(x + fr, y + fr, w - 2 * fr, h - 2 * fr, 16, d.lin(light(inner, 0.12), dark(inner, 0.3), 0, 0, 0.4, 1), SW),
        rect(x + fr + 4, y + fr + 4, w - 2 * fr - 8, h - 2 * fr - 8, 13, "none", 1.5, 0.35, "#ffffff"),
    ]
    for nx, ny in ((x + 9, y + 9), (x + w - 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9)):
        out.append(circ(nx, ny, 3.2, "#e6d2a0", 1.5))
    if leaves:
        out.append(leaf_cluster(d, x + 4, y + 6, 1, 1))
        out.append(leaf_cluster(d, x + w - 4, y + h - 4, -1, -1))
    return "".join(out)


def leaf(d, x, y, length, ang, col="#4caf3a"):
    L = length
    body = path(f"M0 0 C{f(L*0.3)} {f(-L*0.28)} {f(L*0.75)} {f(-L*0.25)} {f(L)} 0 C{f(L*0.75)} {f(L*0.25)} {f(L*0.3)} {f(L*0.28)} 0 0 Z",
                d.lin(light(col, 0.3), dark(col, 0.25)), 2.5)
    vein = line(L * 0.08, 0, L * 0.85, 0, dark(col, 0.4), 1.5, 0.7)
    return g(body + vein, x, y, rot=ang)


def leaf_cluster(d, x, y, sx, sy):
    a = 0 if sx > 0 else 180
    down = 1 if sy > 0 else -1
    return join(leaf(d, x, y, 54, a + 8 * down, "#3fa535"), leaf(d, x, y, 46, a + 42 * down, "#5cc33a"),
                leaf(d, x, y, 40, a + 75 * down, "#2f8f2e"))


def dim(d, w=840, h=600, op=0.6):
    return rect(0, 0, w, h, 0, "#06120c", 0, op)


def title_ribbon(d, cx, y, w, h=50, col="#e8542f"):
    """A ribbon banner behind a screen title."""
    x = cx - w / 2
    tail = 26
    return join(
        poly([(x - tail, y + 12), (x + 8, y + 12), (x + 8, y + h + 8), (x - tail, y + h + 8), (x - tail + 12, y + h / 2 + 10)], dark(col, 0.3)),
        poly([(x + w + tail, y + 12), (x + w - 8, y + 12), (x + w - 8, y + h + 8), (x + w + tail, y + h + 8), (x + w + tail - 12, y + h / 2 + 10)], dark(col, 0.3)),
        rect(x + 3, y + 5, w, h, 10, "#0a0502", 0, 0.35),
        rect(x, y, w, h, 10, d.lin(light(col, 0.3), dark(col, 0.15), 0, 0, 0, 1), SW),
        rect(x + 8, y + 6, w - 16, h * 0.3, 6, "#ffffff", 0, 0.3),
    )


# ---------------------------------------------------------------- icons (drawn in a 100 x 100 box)

def banana(d, cx, cy, s, rot=0, sw=None):
    """A plump banana about 100*s wide, centred on (cx, cy)."""
    w = (sw if sw is not None else SW) / s
    body = join(
        path("M-42 -24 C-50 26 32 48 50 -14 C30 4 -6 6 -28 -16 C-34 -22 -38 -24 -42 -24 Z",
             d.lin("#fff3a0", "#e6a800", 0, 0, 0.3, 1), w),
        path("M-28 -16 C-6 6 30 4 50 -14 C36 22 -6 30 -28 -16 Z", "#e09000", 0, 0.5),
        path("M-38 -12 C-36 10 -14 24 8 22", "none", w * 0.55, 0.9, "#fffbe0"),
        path("M-42 -24 L-48 -34 L-40 -36 L-35 -24 Z", "#6b4a1c", w * 0.6),
        path("M50 -14 L54 -18 L53 -10 Z", "#6b4a1c", w * 0.6),
    )
    return g(body, cx, cy, s, rot)


def banana_bunch(d, cx, cy, s):
    return join(banana(d, cx - 6 * s, cy + 6 * s, s, -25), banana(d, cx, cy, s, 0), banana(d, cx + 6 * s, cy - 8 * s, s, 22))


def coin_banana(d, cx, cy, r):
    """A banana on a golden disc: the house price mark."""
    return join(circ(cx, cy, r, d.lin("#ff9a3a", "#b84a00"), 2), circ(cx, cy, r * 0.78, "none", 1.2, 0.6, "#ffd08a"), banana(d, cx + r * 0.04, cy + r * 0.08, r / 66, -15, 1.4))


def flag_icon(d, cx, cy, s):
    w = SW / s
    body = join(
        line(-14, -40, -14, 42, OL, w + 4),
        line(-14, -40, -14, 42, "#d9c7a5", w),
        path("M-12 -38 C2 -46 14 -30 32 -38 L32 -4 C14 4 2 -12 -12 -4 Z", d.lin("#ff7a5a", "#c0281c"), w),
        path("M-12 -26 L0 -28 L0 -16 L-12 -14 Z M10 -24 L20 -26 L20 -14 L10 -12 Z", "#ffffff", 0, 0.8),
        ell(-14, 42, 18, 6, "#5a3a1a", w * 0.8),
    )
    return g(body, cx, cy, s)


def house_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return g(join(
        path("M-40 4 L0 -34 L40 4 L30 4 L30 36 L-30 36 L-30 4 Z", col, w),
        rect(-10, 12, 20, 24, 3, "#8a5a2b", w * 0.8),
        rect(16, -30, 10, 20, 2, col, w * 0.8),
    ), cx, cy, s)


def cart_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return g(join(
        path("M-44 -30 L-30 -30 L-20 14 L32 14 L40 -18 L-26 -18", "none", w + 3),
        path("M-26 -18 L40 -18 L32 14 L-20 14 Z", col, w),
        circ(-14, 28, 8, col, w), circ(26, 28, 8, col, w),
    ), cx, cy, s)


def retry_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    a = math.radians(300)
    px, py = 28 * math.sin(a), -28 * math.cos(a)
    tx, ty = math.cos(a), math.sin(a)
    nx, ny = -ty, tx
    tri = [(px + 26 * tx, py + 26 * ty), (px + 21 * nx - 4 * tx, py + 21 * ny - 4 * ty), (px - 21 * nx - 4 * tx, py - 21 * ny - 4 * ty)]
    return g(join(
        path(arc_path(0, 0, 28, 30, 300), "none", 14 + 2 * w, 1, OL),
        poly(tri, col, w),
        path(arc_path(0, 0, 28, 30, 298), "none", 14, 1, col),
    ), cx, cy, s)


def play_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return g(path("M-22 -32 C-26 -34 -28 -32 -28 -28 L-28 28 C-28 32 -26 34 -22 32 L32 4 C36 2 36 -2 32 -4 Z", col, w), cx, cy, s)


def cross_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    a = 24
    return g(join(line(-a, -a, a, a, OL, 18 + 2 * w), line(a, -a, -a, a, OL, 18 + 2 * w),
                  line(-a, -a, a, a, col, 18), line(a, -a, -a, a, col, 18)), cx, cy, s)


def arrow_icon(d, cx, cy, s, ang=0, col="#ffffff"):
    """A fat arrow pointing right (ang rotates it)."""
    w = SW / s
    return g(path("M-34 -12 L4 -12 L4 -32 L38 0 L4 32 L4 12 L-34 12 Z", col, w), cx, cy, s, ang)


def share_icon(d, cx, cy, s, col="#ffffff"):
    """Three joined dots: a generic 'share' glyph of our own."""
    w = SW / s
    pts = [(22, -26), (-22, 0), (22, 26)]
    return g(join(line(22, -26, -22, 0, OL, 10 + 2 * w), line(-22, 0, 22, 26, OL, 10 + 2 * w),
                  line(22, -26, -22, 0, col, 10), line(-22, 0, 22, 26, col, 10),
                  *[circ(x, y, 14, col, w) for x, y in pts]), cx, cy, s)


def bird_glyph(d, cx, cy, s, col="#ffffff"):
    """A small round songbird in profile: our own 'tweet' glyph."""
    w = SW / s
    return g(join(
        path("M-38 -6 C-30 -4 -22 -10 -22 -10 C-26 -22 -14 -34 0 -32 C12 -30 18 -22 20 -14 L34 -20 L26 -6 "
             "C26 20 4 34 -18 30 C-30 28 -40 18 -44 10 C-34 12 -28 10 -24 6 C-32 4 -38 0 -38 -6 Z", col, w),
        circ(2, -20, 4, OL, 0),
    ), cx, cy, s)


def speaker_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return g(join(
        path("M-36 -12 L-20 -12 L0 -30 L0 30 L-20 12 L-36 12 Z", col, w),
        path(arc_path(4, 0, 16, 50, 130), "none", 7 + 2 * w, 1, OL), path(arc_path(4, 0, 16, 50, 130), "none", 7, 1, col),
        path(arc_path(4, 0, 30, 45, 135), "none", 7 + 2 * w, 1, OL), path(arc_path(4, 0, 30, 45, 135), "none", 7, 1, col),
    ), cx, cy, s)


def gear_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        r = 38 if (i // 1) % 2 == 0 else 28
        pts.append((r * math.cos(a), r * math.sin(a)))
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(g(rect(-9, -40, 18, 20, 4, col, w), 0, 0, 1, a))
    return g(join(*teeth, circ(0, 0, 29, col, w), circ(0, 0, 11, "#8aa0b0", w)), cx, cy, s)


def trophy_icon(d, cx, cy, s):
    w = SW / s
    gold = d.lin("#fff08a", "#d89400")
    return g(join(
        path("M-30 -30 C-50 -30 -50 0 -22 4", "none", 8 + 2 * w), path("M30 -30 C50 -30 50 0 22 4", "none", 8 + 2 * w),
        path("M-30 -30 C-50 -30 -50 0 -22 4", "none", 8, 1, "#f7c528"), path("M30 -30 C50 -30 50 0 22 4", "none", 8, 1, "#f7c528"),
        path("M-32 -36 L32 -36 C32 0 18 14 0 14 C-18 14 -32 0 -32 -36 Z", gold, w),
        rect(-6, 12, 12, 14, 2, gold, w), rect(-22, 24, 44, 14, 4, "#8a5a2b", w),
        path("M-18 -28 C-18 -12 -12 -2 -6 2", "none", 5, 0.8, "#ffffff"),
    ), cx, cy, s)


def upload_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return g(join(
        path("M-34 10 L-34 32 L34 32 L34 10", "none", 10 + 2 * w), path("M-34 10 L-34 32 L34 32 L34 10", "none", 10, 1, col),
        path("M0 -36 L28 -6 L10 -6 L10 18 L-10 18 L-10 -6 L-28 -6 Z", col, w),
    ), cx, cy, s)


def star_icon(d, cx, cy, s):
    w = SW / s
    return g(join(poly(star_pts(0, 2, 40, 18), d.lin("#fff39a", "#e8a000"), w),
                  poly(star_pts(-4, -2, 20, 9), "#ffffff", 0, 0.35)), cx, cy, s)


def clock_icon(d, cx, cy, s):
    w = SW / s
    return g(join(rect(-8, -44, 16, 10, 3, "#d44", w), circ(0, 2, 36, d.lin("#ffffff", "#cfd8e0"), w),
                  circ(0, 2, 28, "none", w * 0.6, 1, "#8aa0b0"),
                  line(0, 2, 0, -20, OL, 6), line(0, 2, 16, 10, OL, 6), circ(0, 2, 5, "#e8542f", w * 0.6)), cx, cy, s)


def pip_row(d, x, cy, n, filled, r=9, gap=22):
    out = []
    for i in range(n):
        on = i < filled
        out.append(circ(x + i * gap, cy, r, d.lin("#fff39a", "#f0a000") if on else "#2a1a10", SW if on else 2.5,
                        1, OL if on else "#8a6a50"))
        if on:
            out.append(circ(x + i * gap - r * 0.3, cy - r * 0.35, r * 0.3, "#ffffff", 0, 0.7))
    return "".join(out)
