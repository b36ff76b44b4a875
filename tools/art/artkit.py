"""The art kit of Tavik Run: everything the image scripts under tools/art/ draw with.

The game's rasteriser (nanosvg) reads plain shapes with their style as attributes, groups with
transforms and gradients declared in <defs>: no text, <use>, CSS, filters or clips. Everything here
writes exactly that. Scripts import this one module (put tools/art/ on sys.path first):

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from artkit import Doc, World, mix, ...

What is here:
  - numbers, colours and geometry shared by every picture (f, n, pc, mix, light, dark, star_pts,
    arc_path, rot_pt, dirv, add);
  - the documents: Doc (a strip of frames with cached gradients; UiDoc has the front end's shade
    defaults) and Svg (one picture with numbered gradients, for the landscapes);
  - the shape sets, one per house style, each a class of plain functions:
      World    outlined sprites (ground, bananas, pickups, enemies, bonus stage): positional fill,
               outline stroke by default, two-decimal numbers;
      Ui       screens, buttons and icons: positional fill, stroke width and outline colour;
      Runner   the monkeys and everything they wear or ride: limb tubes, % formatted gradients;
      Scenery  landscapes and props: keyword style, one-decimal numbers, whole-shape opacity;
  - the front end's house pieces and icons (button, board, banana, flag_icon, ...), drawn with Ui.

The sets write their attributes in different orders and precisions, so they stay apart: every image
made with them is unchanged byte for byte. New art uses the set of the images it sits beside. A
script binds the names it uses at its top, e.g. `circle, path = World.circle, World.path`.
"""
import math

OUTLINE = "#3b2412"  # the warm dark outline of the whole game
OL = OUTLINE
SW = 3               # outline width at game size for sprites and screens
FIGURE_SW = 2.6      # outline width of the monkeys' parts


# ================================================================ numbers, colours, geometry

def f(v):
    """A number with at most two decimals ("0" for tiny negatives); other values as text."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def n(v):
    """A number with at most one decimal; text passes through."""
    if isinstance(v, str):
        return v
    s = f'{v:.1f}'
    return s[:-2] if s.endswith('.0') else s


def pc(v):
    """A gradient coordinate as a percentage: the rasteriser reads bare numbers as pixels, not as box fractions."""
    return f(round(v * 100, 2)) + "%"


def mix(c1, c2, t):
    """The colour a fraction t of the way from c1 to c2 (#rrggbb)."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, "#1a0c04", t)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    """The corners of an n-pointed star, outer radius r1, inner r2."""
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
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


def rot_pt(p, c, deg):
    """Point p turned by deg degrees about c."""
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def dirv(angle, length):
    """A vector of `length` at `angle` degrees from straight down; positive angles point forward (+x)."""
    a = math.radians(angle)
    return (length * math.sin(a), length * math.cos(a))


def add(p, v):
    return (p[0] + v[0], p[1] + v[1])


def join(*a):
    return "".join(a)


# ================================================================ documents

class Doc:
    """One SVG file: a strip of `frames` frames of w x h side by side, gradients shared by key."""

    LIN_END = (1, 1)      # where a linear gradient ends when not told (box fractions)
    ALWAYS_DEFS = False   # write an empty <defs/> block when no gradient was made

    def __init__(self, w, h, frames=1):
        self.w, self.h, self.frames = w, h, frames
        self.defs = []
        self.body = []
        self._grads = {}

    def lin(self, c1, c2, x1=0, y1=0, x2=None, y2=None, stops=None):
        """A linear gradient from c1 to c2 (or through stops (offset, colour, opacity)); a fill reference."""
        x2 = self.LIN_END[0] if x2 is None else x2
        y2 = self.LIN_END[1] if y2 is None else y2
        key = ("l", c1, c2, x1, y1, x2, y2, tuple(stops or ()))
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            self._grads[key] = f"url(#{gid})"
            st = stops or [(0, c1, 1), (1, c2, 1)]
            s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in st)
            self.defs.append(f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>')
        return self._grads[key]

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient through stops (offset, colour, opacity); a fill reference."""
        key = ("r", tuple(stops), cx, cy, r, fx, fy)
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            self._grads[key] = f"url(#{gid})"
            s = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
            fxy = f' fx="{pc(fx)}" fy="{pc(fy)}"' if fx is not None else ""
            self.defs.append(f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}"{fxy}>{s}</radialGradient>')
        return self._grads[key]

    def add(self, *parts):
        self.body.extend(parts)

    def frame(self, i, content):
        """Content of frame i (drawn in frame coordinates)."""
        self.body.append(f'<g transform="translate({i * self.w} 0)">{content}</g>' if i else f"<g>{content}</g>")

    def text(self):
        W = self.w * self.frames
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs or self.ALWAYS_DEFS else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{self.h}" viewBox="0 0 {W} {self.h}">\n'
                f'{d}\n' + "\n".join(self.body) + "\n</svg>\n")


class UiDoc(Doc):
    """A screen or button image: gradients lean to the lower right, and the house two-tone shade."""

    LIN_END = (0.7, 1)
    ALWAYS_DEFS = True

    def shade(self, c, t1=0.38, t2=0.22):
        """The house two-tone fill: lighter top-left, darker bottom-right."""
        return self.lin(light(c, t1), dark(c, t2))


def write(docpath, doc):
    with open(docpath, "w") as fh:
        fh.write(doc.text())


class Svg:
    """One landscape picture: numbered gradients (a new one each call), one-decimal numbers."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    def _id(self, prefix):
        self._gid += 1
        return f'{prefix}{self._gid}'

    @staticmethod
    def _stops(stops):
        return ''.join(
            f'<stop offset="{s[0]}" stop-color="{s[1]}"'
            + (f' stop-opacity="{s[2]}"' if len(s) > 2 else '') + '/>' for s in stops)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """Linear gradient; stops are (offset, colour[, opacity]). Returns a fill reference."""
        gid = self._id('l')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        if not user:
            x1, y1, x2, y2 = (f"{n(v * 100)}%" for v in (x1, y1, x2, y2))
        self.defs.append(f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
                         f'y2="{n(y2)}"{units}>{self._stops(stops)}</linearGradient>')
        return f'url(#{gid})'

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, fx=None, fy=None):
        gid = self._id('r')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        if not user:
            cx, cy, r = (f"{n(v * 100)}%" for v in (cx, cy, r))
            if fx is not None:
                fx, fy = (f"{n(v * 100)}%" for v in (fx, fy))
        foc = f' fx="{n(fx)}" fy="{n(fy)}"' if fx is not None else ''
        self.defs.append(f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{foc}'
                         f'{units}>{self._stops(stops)}</radialGradient>')
        return f'url(#{gid})'

    def add(self, s):
        self.body.append(s)

    def text(self):
        d = f'<defs>{"".join(self.defs)}</defs>\n' if self.defs else ''
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{d}' + '\n'.join(self.body) + '\n</svg>\n')


# ================================================================ World: outlined sprites

class World:
    """Sprites with the outline stroke by default: `circle(cx, cy, r, fill, stroke=OL, sw=SW, op=None)`.
    An opacity applies to fill and stroke alike; stroke=None draws no outline."""

    @staticmethod
    def st(fill="none", stroke=None, sw=SW, op=None, extra=""):
        a = f'fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        if op is not None:
            a += f' fill-opacity="{f(op)}"'
            if stroke:
                a += f' stroke-opacity="{f(op)}"'
        return a + (" " + extra if extra else "")

    @staticmethod
    def path(d, fill="none", stroke=OL, sw=SW, op=None, extra=""):
        return f'<path d="{d}" {World.st(fill, stroke, sw, op, extra)}/>'

    @staticmethod
    def circle(cx, cy, r, fill, stroke=OL, sw=SW, op=None):
        return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {World.st(fill, stroke, sw, op)}/>'

    @staticmethod
    def ellipse(cx, cy, rx, ry, fill, stroke=OL, sw=SW, op=None, rot=None):
        t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
        return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {World.st(fill, stroke, sw, op)}{t}/>'

    @staticmethod
    def rect(x, y, w, h, fill, stroke=OL, sw=SW, rx=0, op=None):
        r = f' rx="{f(rx)}" ry="{f(rx)}"' if rx else ""
        return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} {World.st(fill, stroke, sw, op)}/>'

    @staticmethod
    def poly(pts, fill, stroke=OL, sw=SW, op=None, closed=True):
        p = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
        tag = "polygon" if closed else "polyline"
        return f'<{tag} points="{p}" {World.st(fill, stroke, sw, op)}/>'

    @staticmethod
    def line(x1, y1, x2, y2, stroke=OL, sw=SW, op=None):
        o = f' stroke-opacity="{f(op)}"' if op is not None else ""
        return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{stroke}" '
                f'stroke-width="{f(sw)}" stroke-linecap="round"{o}/>')

    @staticmethod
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

    @staticmethod
    def blob(cx, cy, rx, ry, n=10, amp=0.12, phase=0.0):
        """Closed smooth bumpy outline (quadratic through points)."""
        pts = []
        for i in range(n):
            a = 2 * math.pi * i / n + phase
            k = 1 + amp * (1 if i % 2 == 0 else -1)
            pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
        return World.smooth_closed(pts)

    @staticmethod
    def smooth_closed(pts):
        n = len(pts)
        mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
        d = f"M{f(mids[-1][0])},{f(mids[-1][1])}"
        for i in range(n):
            d += f" Q{f(pts[i][0])},{f(pts[i][1])} {f(mids[i][0])},{f(mids[i][1])}"
        return d + " Z"


# ================================================================ Ui: screens, buttons, icons

class Ui:
    """Screen shapes: `circ(cx, cy, r, fill, sw=SW, op=1, col=OL)`; sw=0 draws no outline, op is the
    fill's opacity only."""

    @staticmethod
    def st(sw=SW, col=OL):
        return f'stroke="{col}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"' if sw else 'stroke="none"'

    @staticmethod
    def _op(op):
        return f' fill-opacity="{f(op)}"' if op != 1 else ""

    @staticmethod
    def rect(x, y, w, h, r, fill, sw=SW, op=1, col=OL):
        return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" ry="{f(r)}" fill="{fill}"'
                f'{Ui._op(op)} {Ui.st(sw, col)}/>')

    @staticmethod
    def circ(cx, cy, r, fill, sw=SW, op=1, col=OL):
        return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{Ui._op(op)} {Ui.st(sw, col)}/>'

    @staticmethod
    def ell(cx, cy, rx, ry, fill, sw=SW, op=1, col=OL, rot=0):
        t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
        return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{Ui._op(op)} '
                f'{Ui.st(sw, col)}{t}/>')

    @staticmethod
    def path(d, fill, sw=SW, op=1, col=OL):
        return f'<path d="{d}" fill="{fill}"{Ui._op(op)} {Ui.st(sw, col)}/>'

    @staticmethod
    def line(x1, y1, x2, y2, col=OL, sw=SW, op=1):
        o = f' stroke-opacity="{f(op)}"' if op != 1 else ""
        return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{col}" stroke-width="{f(sw)}"'
                f' stroke-linecap="round"{o}/>')

    @staticmethod
    def poly(pts, fill, sw=SW, op=1, col=OL):
        p = " ".join(f"{f(x)},{f(y)}" for x, y in pts)
        return f'<polygon points="{p}" fill="{fill}"{Ui._op(op)} {Ui.st(sw, col)}/>'

    @staticmethod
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


# ================================================================ Runner: the monkeys and their gear

class Runner:
    """Figure shapes: `circle(x, y, r, fill, stroke=OUTLINE, sw=FIGURE_SW, extra="")`; extra is raw
    attribute text (opacities); limbs are tubes; tones become gradients named prefix + tone."""

    @staticmethod
    def grad_defs(prefix, tones):
        """Radial two-tone gradients (light top-left, dark bottom-right) for each named tone."""
        out = []
        for name, t in tones.items():
            out.append(
                '<radialGradient id="%s%s" cx="36%%" cy="30%%" r="78%%" fx="32%%" fy="26%%">'
                '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
                '<stop offset="0.86" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                % (prefix, name, t["light"], t["base"], t["base"], t["dark"]))
        return out

    @staticmethod
    def svg_doc(w, h, defs, body):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, "".join(defs), body))

    @staticmethod
    def strip(fw, fh, frames, prefix, tones, frame_fn, extra_defs=()):
        """An animation strip: frame_fn(i) gives the SVG of frame i in frame coordinates."""
        parts = []
        for i in range(frames):
            parts.append('<g transform="translate(%d,0)">%s</g>' % (i * fw, frame_fn(i)))
        return Runner.svg_doc(fw * frames, fh, Runner.grad_defs(prefix, tones) + list(extra_defs), "\n".join(parts))

    @staticmethod
    def circle(x, y, r, fill, stroke=OUTLINE, sw=FIGURE_SW, extra=""):
        st = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (f(x), f(y), f(r), fill, st, extra)

    @staticmethod
    def ellipse(x, y, rx, ry, fill, rot=0, stroke=OUTLINE, sw=FIGURE_SW, extra=""):
        st = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(x), f(y)) if rot else ""
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s%s/>' % (
            f(x), f(y), f(rx), f(ry), fill, st, tr, extra)

    @staticmethod
    def path(d, fill, stroke=OUTLINE, sw=FIGURE_SW, extra=""):
        st = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
              if stroke else "")
        return '<path d="%s" fill="%s"%s%s/>' % (d, fill, st, extra)

    @staticmethod
    def line_path(pts):
        return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)

    @staticmethod
    def tube(pts, width, colour, outline=OUTLINE, ow=None, curve=False):
        """A limb: a thick round-capped stroke with an outline stroke under it."""
        ow = width + 2 * FIGURE_SW if ow is None else ow
        d = Runner.smooth_path(pts) if curve else Runner.line_path(pts)
        return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                % (d, outline, f(ow), d, colour, f(width)))

    @staticmethod
    def smooth_path(pts):
        """Catmull-Rom through the points as cubic beziers."""
        if len(pts) < 3:
            return Runner.line_path(pts)
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
        for i in range(len(pts) - 1):
            p0 = pts[i - 1] if i > 0 else pts[i]
            p1, p2 = pts[i], pts[i + 1]
            p3 = pts[i + 2] if i + 2 < len(pts) else p2
            c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
            d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
        return d

    @staticmethod
    def closed_smooth(pts):
        n = len(pts)
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
        for i in range(n):
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
            d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
        return d + " Z"

    @staticmethod
    def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
        return Runner.line_path(star_pts(cx, cy, r_out, r_in, points, rot)) + " Z"

    @staticmethod
    def sparkle(cx, cy, r, colour="#ffffff", opacity=1.0):
        """A four-pointed twinkle."""
        k = r * 0.28
        d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy), f(cx + k), f(cy + k), f(cx), f(cy + r),
            f(cx - k), f(cy + k), f(cx - r), f(cy), f(cx - k), f(cy - k), f(cx), f(cy - r)))
        return Runner.path(d, colour, stroke=None, extra=' fill-opacity="%s"' % f(opacity))


# ================================================================ Scenery: landscapes and props

class Scenery:
    """Landscape shapes in keyword style: `circle(cx, cy, r, fill=..., stroke=None, sw=3, op=None)`;
    op is the whole shape's opacity, sop the stroke's."""

    @staticmethod
    def style(fill='none', stroke=None, sw=3, op=None, sop=None, join='round', cap='round'):
        s = f'fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="{join}" stroke-linecap="{cap}"'
            if sop is not None:
                s += f' stroke-opacity="{sop}"'
        if op is not None:
            s += f' opacity="{op}"'
        return s

    @staticmethod
    def path(d, **kw):
        return f'<path d="{d}" {Scenery.style(**kw)}/>'

    @staticmethod
    def circle(cx, cy, r, **kw):
        return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {Scenery.style(**kw)}/>'

    @staticmethod
    def ellipse(cx, cy, rx, ry, **kw):
        return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" {Scenery.style(**kw)}/>'

    @staticmethod
    def rect(x, y, w, h, rx=0, **kw):
        r = f' rx="{n(rx)}"' if rx else ''
        return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} {Scenery.style(**kw)}/>'

    @staticmethod
    def poly(pts, **kw):
        return f'<polygon points="{" ".join(n(x) + "," + n(y) for x, y in pts)}" {Scenery.style(**kw)}/>'

    @staticmethod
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

    @staticmethod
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

    @staticmethod
    def sharp_d(pts, close_to=None):
        d = f'M{n(pts[0][0])} {n(pts[0][1])} ' + ' '.join(f'L{n(x)} {n(y)}' for x, y in pts[1:])
        if close_to is not None:
            d += f' L{n(pts[-1][0])} {n(close_to)} L{n(pts[0][0])} {n(close_to)} Z'
        return d

    @staticmethod
    def blob(cx, cy, r, bumps, rng, jitter=0.12, rot=0.0):
        """A rounded cloud-like outline (canopy, bush, puff) as a closed smooth path."""
        pts = []
        for i in range(bumps):
            a = rot + 2 * math.pi * i / bumps
            rr = r * (1 + rng.uniform(-jitter, jitter))
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return Scenery.closed_scallop(pts, cx, cy)

    @staticmethod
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

    @staticmethod
    def sparkle(cx, cy, r, fill='#ffffff', op=None):
        """Four-pointed twinkle."""
        k = r * 0.22
        d = (f'M{n(cx)} {n(cy - r)} Q{n(cx + k)} {n(cy - k)} {n(cx + r)} {n(cy)} '
             f'Q{n(cx + k)} {n(cy + k)} {n(cx)} {n(cy + r)} Q{n(cx - k)} {n(cy + k)} {n(cx - r)} {n(cy)} '
             f'Q{n(cx - k)} {n(cy - k)} {n(cx)} {n(cy - r)} Z')
        return Scenery.path(d, fill=fill, op=op)


# ================================================================ house pieces of the screens (drawn with Ui)

def shadow(x, y, w, h, r, dx=3, dy=5, op=0.35):
    return Ui.rect(x + dx, y + dy, w, h, r, "#1a0c04", 0, op)


def button(d, x, y, w, h, base, r=None, sw=SW):
    """A chunky rounded game button: drop shadow, two-tone body, bottom lip, glossy top."""
    r = min(h / 2.2, 18) if r is None else r
    lip = max(4, h * 0.1)
    return join(
        shadow(x, y, w, h, r),
        Ui.rect(x, y, w, h, r, dark(base, 0.35), sw),
        Ui.rect(x + sw / 2, y + sw / 2, w - sw, h - lip - sw / 2, max(r - 2, 2), d.lin(light(base, 0.3), base, 0, 0, 0.3, 1), 0),
        Ui.rect(x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.3, max(r * 0.6, 2), "#ffffff", 0, 0.32),
        Ui.rect(x, y, w, h, r, "none", sw),
    )


def round_button(d, cx, cy, r, base, sw=SW):
    return join(
        Ui.circ(cx + 3, cy + 5, r, "#1a0c04", 0, 0.35),
        Ui.circ(cx, cy, r, dark(base, 0.35), sw),
        Ui.circ(cx, cy - r * 0.08, r * 0.9, d.lin(light(base, 0.3), base, 0, 0, 0.3, 1), 0),
        Ui.ell(cx - r * 0.15, cy - r * 0.5, r * 0.55, r * 0.25, "#ffffff", 0, 0.35, rot=-12),
        Ui.circ(cx, cy, r, "none", sw),
    )


def plate(x, y, w, h, r=None, op=0.88, edge="#f7d774"):
    """A dark plate behind printed numbers (white text stays readable on it)."""
    r = h / 2 if r is None else r
    return join(
        Ui.rect(x, y + 2, w, h, r, "#0c0704", 0, 0.35),
        Ui.rect(x, y, w, h, r, "#1d120a", SW, op),
        Ui.rect(x + 3, y + 3, w - 6, h - 6, max(r - 3, 1), "none", 1.5, 1, edge) if edge else "",
    )


WOOD = "#b06d32"
JUNGLE = "#1f5a3c"


def board(d, x, y, w, h, inner=JUNGLE, wood=WOOD, leaves=True):
    """A framed jungle board: wooden frame with nails, a dark green panel, leaves at the corners."""
    fr = 16
    out = [
        Ui.rect(x + 5, y + 8, w, h, 26, "#0a0502", 0, 0.45),
        Ui.rect(x, y, w, h, 26, d.lin(light(wood, 0.12), dark(wood, 0.3)), SW),
        # wood grain
        "".join(Ui.line(x + 30, y + 7 + i * 0.0, x + w - 30, y + 7, light(wood, 0.35), 2, 0.5) for i in range(1)),
        Ui.line(x + 24, y + h - 7, x + w - 24, y + h - 7, dark(wood, 0.35), 2, 0.6),
        Ui.rect(x + fr, y + fr, w - 2 * fr, h - 2 * fr, 16, d.lin(light(inner, 0.12), dark(inner, 0.3), 0, 0, 0.4, 1), SW),
        Ui.rect(x + fr + 4, y + fr + 4, w - 2 * fr - 8, h - 2 * fr - 8, 13, "none", 1.5, 0.35, "#ffffff"),
    ]
    for nx, ny in ((x + 9, y + 9), (x + w - 9, y + 9), (x + 9, y + h - 9), (x + w - 9, y + h - 9)):
        out.append(Ui.circ(nx, ny, 3.2, "#e6d2a0", 1.5))
    if leaves:
        out.append(leaf_cluster(d, x + 4, y + 6, 1, 1))
        out.append(leaf_cluster(d, x + w - 4, y + h - 4, -1, -1))
    return "".join(out)


def leaf(d, x, y, length, ang, col="#4caf3a"):
    L = length
    body = Ui.path(f"M0 0 C{f(L*0.3)} {f(-L*0.28)} {f(L*0.75)} {f(-L*0.25)} {f(L)} 0 C{f(L*0.75)} {f(L*0.25)} {f(L*0.3)} {f(L*0.28)} 0 0 Z",
                d.lin(light(col, 0.3), dark(col, 0.25)), 2.5)
    vein = Ui.line(L * 0.08, 0, L * 0.85, 0, dark(col, 0.4), 1.5, 0.7)
    return Ui.g(body + vein, x, y, rot=ang)


def leaf_cluster(d, x, y, sx, sy):
    a = 0 if sx > 0 else 180
    down = 1 if sy > 0 else -1
    return join(leaf(d, x, y, 54, a + 8 * down, "#3fa535"), leaf(d, x, y, 46, a + 42 * down, "#5cc33a"),
                leaf(d, x, y, 40, a + 75 * down, "#2f8f2e"))


def dim(d, w=840, h=600, op=0.6):
    return Ui.rect(0, 0, w, h, 0, "#06120c", 0, op)


def title_ribbon(d, cx, y, w, h=50, col="#e8542f"):
    """A ribbon banner behind a screen title."""
    x = cx - w / 2
    tail = 26
    return join(
        Ui.poly([(x - tail, y + 12), (x + 8, y + 12), (x + 8, y + h + 8), (x - tail, y + h + 8), (x - tail + 12, y + h / 2 + 10)], dark(col, 0.3)),
        Ui.poly([(x + w + tail, y + 12), (x + w - 8, y + 12), (x + w - 8, y + h + 8), (x + w + tail, y + h + 8), (x + w + tail - 12, y + h / 2 + 10)], dark(col, 0.3)),
        Ui.rect(x + 3, y + 5, w, h, 10, "#0a0502", 0, 0.35),
        Ui.rect(x, y, w, h, 10, d.lin(light(col, 0.3), dark(col, 0.15), 0, 0, 0, 1), SW),
        Ui.rect(x + 8, y + 6, w - 16, h * 0.3, 6, "#ffffff", 0, 0.3),
    )


# ---------------------------------------------------------------- icons (drawn in a 100 x 100 box)

def banana(d, cx, cy, s, rot=0, sw=None):
    """A plump banana about 100*s wide, centred on (cx, cy)."""
    w = (sw if sw is not None else SW) / s
    body = join(
        Ui.path("M-42 -24 C-50 26 32 48 50 -14 C30 4 -6 6 -28 -16 C-34 -22 -38 -24 -42 -24 Z",
             d.lin("#fff3a0", "#e6a800", 0, 0, 0.3, 1), w),
        Ui.path("M-28 -16 C-6 6 30 4 50 -14 C36 22 -6 30 -28 -16 Z", "#e09000", 0, 0.5),
        Ui.path("M-38 -12 C-36 10 -14 24 8 22", "none", w * 0.55, 0.9, "#fffbe0"),
        Ui.path("M-42 -24 L-48 -34 L-40 -36 L-35 -24 Z", "#6b4a1c", w * 0.6),
        Ui.path("M50 -14 L54 -18 L53 -10 Z", "#6b4a1c", w * 0.6),
    )
    return Ui.g(body, cx, cy, s, rot)


def banana_bunch(d, cx, cy, s):
    return join(banana(d, cx - 6 * s, cy + 6 * s, s, -25), banana(d, cx, cy, s, 0), banana(d, cx + 6 * s, cy - 8 * s, s, 22))


def coin_banana(d, cx, cy, r):
    """A banana on a golden disc: the house price mark."""
    return join(Ui.circ(cx, cy, r, d.lin("#ff9a3a", "#b84a00"), 2), Ui.circ(cx, cy, r * 0.78, "none", 1.2, 0.6, "#ffd08a"), banana(d, cx + r * 0.04, cy + r * 0.08, r / 66, -15, 1.4))


def flag_icon(d, cx, cy, s):
    w = SW / s
    body = join(
        Ui.line(-14, -40, -14, 42, OL, w + 4),
        Ui.line(-14, -40, -14, 42, "#d9c7a5", w),
        Ui.path("M-12 -38 C2 -46 14 -30 32 -38 L32 -4 C14 4 2 -12 -12 -4 Z", d.lin("#ff7a5a", "#c0281c"), w),
        Ui.path("M-12 -26 L0 -28 L0 -16 L-12 -14 Z M10 -24 L20 -26 L20 -14 L10 -12 Z", "#ffffff", 0, 0.8),
        Ui.ell(-14, 42, 18, 6, "#5a3a1a", w * 0.8),
    )
    return Ui.g(body, cx, cy, s)


def house_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return Ui.g(join(
        Ui.path("M-40 4 L0 -34 L40 4 L30 4 L30 36 L-30 36 L-30 4 Z", col, w),
        Ui.rect(-10, 12, 20, 24, 3, "#8a5a2b", w * 0.8),
        Ui.rect(16, -30, 10, 20, 2, col, w * 0.8),
    ), cx, cy, s)


def cart_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return Ui.g(join(
        Ui.path("M-44 -30 L-30 -30 L-20 14 L32 14 L40 -18 L-26 -18", "none", w + 3),
        Ui.path("M-26 -18 L40 -18 L32 14 L-20 14 Z", col, w),
        Ui.circ(-14, 28, 8, col, w), Ui.circ(26, 28, 8, col, w),
    ), cx, cy, s)


def retry_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    a = math.radians(300)
    px, py = 28 * math.sin(a), -28 * math.cos(a)
    tx, ty = math.cos(a), math.sin(a)
    nx, ny = -ty, tx
    tri = [(px + 26 * tx, py + 26 * ty), (px + 21 * nx - 4 * tx, py + 21 * ny - 4 * ty), (px - 21 * nx - 4 * tx, py - 21 * ny - 4 * ty)]
    return Ui.g(join(
        Ui.path(arc_path(0, 0, 28, 30, 300), "none", 14 + 2 * w, 1, OL),
        Ui.poly(tri, col, w),
        Ui.path(arc_path(0, 0, 28, 30, 298), "none", 14, 1, col),
    ), cx, cy, s)


def play_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return Ui.g(Ui.path("M-22 -32 C-26 -34 -28 -32 -28 -28 L-28 28 C-28 32 -26 34 -22 32 L32 4 C36 2 36 -2 32 -4 Z", col, w), cx, cy, s)


def cross_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    a = 24
    return Ui.g(join(Ui.line(-a, -a, a, a, OL, 18 + 2 * w), Ui.line(a, -a, -a, a, OL, 18 + 2 * w),
                  Ui.line(-a, -a, a, a, col, 18), Ui.line(a, -a, -a, a, col, 18)), cx, cy, s)


def arrow_icon(d, cx, cy, s, ang=0, col="#ffffff"):
    """A fat arrow pointing right (ang rotates it)."""
    w = SW / s
    return Ui.g(Ui.path("M-34 -12 L4 -12 L4 -32 L38 0 L4 32 L4 12 L-34 12 Z", col, w), cx, cy, s, ang)


def share_icon(d, cx, cy, s, col="#ffffff"):
    """Three joined dots: a generic 'share' glyph of our own."""
    w = SW / s
    pts = [(22, -26), (-22, 0), (22, 26)]
    return Ui.g(join(Ui.line(22, -26, -22, 0, OL, 10 + 2 * w), Ui.line(-22, 0, 22, 26, OL, 10 + 2 * w),
                  Ui.line(22, -26, -22, 0, col, 10), Ui.line(-22, 0, 22, 26, col, 10),
                  *[Ui.circ(x, y, 14, col, w) for x, y in pts]), cx, cy, s)


def bird_glyph(d, cx, cy, s, col="#ffffff"):
    """A small round songbird in profile: our own 'tweet' glyph."""
    w = SW / s
    return Ui.g(join(
        Ui.path("M-38 -6 C-30 -4 -22 -10 -22 -10 C-26 -22 -14 -34 0 -32 C12 -30 18 -22 20 -14 L34 -20 L26 -6 "
             "C26 20 4 34 -18 30 C-30 28 -40 18 -44 10 C-34 12 -28 10 -24 6 C-32 4 -38 0 -38 -6 Z", col, w),
        Ui.circ(2, -20, 4, OL, 0),
    ), cx, cy, s)


def speaker_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return Ui.g(join(
        Ui.path("M-36 -12 L-20 -12 L0 -30 L0 30 L-20 12 L-36 12 Z", col, w),
        Ui.path(arc_path(4, 0, 16, 50, 130), "none", 7 + 2 * w, 1, OL), Ui.path(arc_path(4, 0, 16, 50, 130), "none", 7, 1, col),
        Ui.path(arc_path(4, 0, 30, 45, 135), "none", 7 + 2 * w, 1, OL), Ui.path(arc_path(4, 0, 30, 45, 135), "none", 7, 1, col),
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
        teeth.append(Ui.g(Ui.rect(-9, -40, 18, 20, 4, col, w), 0, 0, 1, a))
    return Ui.g(join(*teeth, Ui.circ(0, 0, 29, col, w), Ui.circ(0, 0, 11, "#8aa0b0", w)), cx, cy, s)


def trophy_icon(d, cx, cy, s):
    w = SW / s
    gold = d.lin("#fff08a", "#d89400")
    return Ui.g(join(
        Ui.path("M-30 -30 C-50 -30 -50 0 -22 4", "none", 8 + 2 * w), Ui.path("M30 -30 C50 -30 50 0 22 4", "none", 8 + 2 * w),
        Ui.path("M-30 -30 C-50 -30 -50 0 -22 4", "none", 8, 1, "#f7c528"), Ui.path("M30 -30 C50 -30 50 0 22 4", "none", 8, 1, "#f7c528"),
        Ui.path("M-32 -36 L32 -36 C32 0 18 14 0 14 C-18 14 -32 0 -32 -36 Z", gold, w),
        Ui.rect(-6, 12, 12, 14, 2, gold, w), Ui.rect(-22, 24, 44, 14, 4, "#8a5a2b", w),
        Ui.path("M-18 -28 C-18 -12 -12 -2 -6 2", "none", 5, 0.8, "#ffffff"),
    ), cx, cy, s)


def upload_icon(d, cx, cy, s, col="#ffffff"):
    w = SW / s
    return Ui.g(join(
        Ui.path("M-34 10 L-34 32 L34 32 L34 10", "none", 10 + 2 * w), Ui.path("M-34 10 L-34 32 L34 32 L34 10", "none", 10, 1, col),
        Ui.path("M0 -36 L28 -6 L10 -6 L10 18 L-10 18 L-10 -6 L-28 -6 Z", col, w),
    ), cx, cy, s)


def star_icon(d, cx, cy, s):
    w = SW / s
    return Ui.g(join(Ui.poly(star_pts(0, 2, 40, 18), d.lin("#fff39a", "#e8a000"), w),
                  Ui.poly(star_pts(-4, -2, 20, 9), "#ffffff", 0, 0.35)), cx, cy, s)


def clock_icon(d, cx, cy, s):
    w = SW / s
    return Ui.g(join(Ui.rect(-8, -44, 16, 10, 3, "#d44", w), Ui.circ(0, 2, 36, d.lin("#ffffff", "#cfd8e0"), w),
                  Ui.circ(0, 2, 28, "none", w * 0.6, 1, "#8aa0b0"),
                  Ui.line(0, 2, 0, -20, OL, 6), Ui.line(0, 2, 16, 10, OL, 6), Ui.circ(0, 2, 5, "#e8542f", w * 0.6)), cx, cy, s)


def pip_row(d, x, cy, n, filled, r=9, gap=22):
    out = []
    for i in range(n):
        on = i < filled
        out.append(Ui.circ(x + i * gap, cy, r, d.lin("#fff39a", "#f0a000") if on else "#2a1a10", SW if on else 2.5,
                        1, OL if on else "#8a6a50"))
        if on:
            out.append(Ui.circ(x + i * gap - r * 0.3, cy - r * 0.35, r * 0.3, "#ffffff", 0, 0.7))
    return "".join(out)


def jungle_backdrop(d, w=840, h=600, op=0.42):
    """The jungle seen dimly behind a full-screen overlay. The world under an overlay is frozen and a
    frozen entity is not drawn, so each overlay brings its own backdrop: sky, three ridges of hills
    with palms, and the deep dark of the ground's edge at the bottom, under a dark veil."""
    def ridge(y, amp, step, phase):
        # kept inside 0..w, so pages laid side by side do not spill into each other
        pts = [(x, y + amp * math.sin(x / step + phase) + amp * 0.5 * math.sin(x / (step * 0.43) + phase * 2))
               for x in range(0, w + 1, 40)]
        dd = f"M{f(pts[0][0])} {f(pts[0][1])}"
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            dd += f" Q{f(x0 + 20)} {f(y0)} {f((x0 + x1) / 2)} {f((y0 + y1) / 2)}"
        return dd + f" L{f(pts[-1][0])} {f(pts[-1][1])} L{f(w)} {f(h)} L0 {f(h)} Z"

    def palm(x, base, tall, lean, col):
        top = (x + lean, base - tall)
        trunk = Ui.path(f"M{f(x - 5)} {f(base)} Q{f(x + lean * 0.3)} {f(base - tall * 0.5)} {f(top[0])} {f(top[1])}"
                        f" Q{f(x + lean * 0.3 + 8)} {f(base - tall * 0.5)} {f(x + 5)} {f(base)} Z", col, 0)
        fronds = "".join(Ui.path(f"M{f(top[0])} {f(top[1])} q{f(dx * 0.5)} {f(-22 - dy)} {f(dx)} {f(dy)}"
                                 f" q{f(-dx * 0.35)} {f(-14 - dy * 0.5)} {f(-dx)} {f(-dy)} Z", col, 0)
                         for dx, dy in ((-58, 14), (-44, 34), (-16, 40), (52, 16), (38, 36), (12, 42), (-30, -8), (30, -10)))
        return trunk + fronds

    return join(
        Ui.rect(0, 0, w, h, 0, d.lin("#5fc4f0", "#dff6ff", 0, 0, 0, 1), 0),
        Ui.ell(w * 0.22, 110, 70, 24, "#ffffff", 0, 0.8), Ui.ell(w * 0.7, 70, 56, 20, "#ffffff", 0, 0.75),
        Ui.path(ridge(300, 22, 90, 0.3), d.lin("#a6dcc6", "#8ac8b0", 0, 0, 0, 1), 0),
        Ui.path(ridge(370, 12, 50, 1.7), d.lin("#79c766", "#56a451", 0, 0, 0, 1), 0),
        palm(w * 0.16, 470, 150, 22, "#3c914a"), palm(w * 0.58, 470, 130, -18, "#3c914a"), palm(w * 0.9, 470, 160, 14, "#3c914a"),
        Ui.path(ridge(440, 8, 36, 0.9), d.lin("#46a04f", "#2c6c39", 0, 0, 0, 1), 0),
        Ui.rect(0, 470, w, h - 470, 0, d.lin("#0c2414", "#0c2414", 0, 0, 0, 1,
                                             stops=[(0, "#0c2414", 0), (0.35, "#0c2414", 0.6), (1, "#0c2414", 1)]), 0),
        Ui.rect(0, 0, w, h, 0, "#06120c", 0, op),
    )
