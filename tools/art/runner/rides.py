"""The rides: glider, bird, bike, big monkey, car, rhino, rope and boat, one strip per character."""
import math

from artkit import OUTLINE as OUT, f, Runner
(circle, ellipse, path, tube, smooth_path, strip) = (
    Runner.circle, Runner.ellipse, Runner.path, Runner.tube, Runner.smooth_path, Runner.strip)
from monkey import CHARS, FACE, char_tones, monkey

TYRE = "#3a3034"
METAL = dict(light="#f4f7fa", base="#c9d2da", dark="#8e99a4")
RHINO = dict(light="#b7bfc8", base="#8d96a1", dark="#626b76")
APE = dict(light="#6e5240", base="#4d3627", dark="#33231a")
APEFACE = dict(light="#d9b894", base="#bf9870", dark="#9a744f")
BIRD = dict(light="#7fe0a0", base="#2fb36b", dark="#1d7d49")
BELLY = dict(light="#fff3a8", base="#ffd23a", dark="#e0a416")
WOOD = dict(light="#e0a565", base="#b87838", dark="#8a5424")


def tones(c, **more):
    t = char_tones(c)
    t.update(metal=METAL, rhino=RHINO, ape=APE, apeface=APEFACE, bird=BIRD, belly=BELLY, wood=WOOD)
    t.update(more)
    return t


def rider(c, pose, pre, x, y, scale=1.0, rot=0.0):
    """The character's figure with its hip at (x, y)."""
    p = dict(pose)
    p["hip"] = (0.0, 0.0)
    return '<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>' % (f(x), f(y), f(rot), f(scale), monkey(c, p, pre))


def wheel(cx, cy, r, angle, hub):
    o = [circle(cx, cy, r, TYRE, sw=2.6)]
    o.append(circle(cx, cy, r * 0.62, "#d8dde2", sw=1.6))
    sp = []
    for k in range(5):
        a = math.radians(angle + 72 * k)
        sp.append("M%s %s L%s %s" % (f(cx), f(cy), f(cx + r * 0.6 * math.cos(a)), f(cy + r * 0.6 * math.sin(a))))
    o.append('<path d="%s" fill="none" stroke="#7d8792" stroke-width="1.8" stroke-linecap="round"/>' % " ".join(sp))
    o.append(circle(cx, cy, r * 0.24, hub, sw=1.4))
    # tread marks turn with the wheel
    for k in range(8):
        a = math.radians(angle + 45 * k + 20)
        o.append(circle(cx + r * 0.84 * math.cos(a), cy + r * 0.84 * math.sin(a), 1.1, "#5b5156", stroke=None))
    o.append(path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.7), f(cy - r * 0.45), f(r * 0.85), f(r * 0.85),
                                                f(cx - r * 0.1), f(cy - r * 0.82)), "none", stroke="#ffffff", sw=1.4,
                  extra=' stroke-opacity="0.45"'))
    return "".join(o)


def puff(x, y, r, op):
    return (circle(x, y, r, "#f1f1ee", stroke="#9aa3ab", sw=1.4, extra=' fill-opacity="%s" stroke-opacity="%s"' % (f(op), f(op)))
            + circle(x - r * 0.3, y - r * 0.3, r * 0.4, "#ffffff", stroke=None, extra=' fill-opacity="%s"' % f(op)))


SIT = dict(lean=8, fleg=(82, 88), bleg=(74, 80), farm=(88, 10), barm=(80, 10), mouth="grin", tail=2, cape=2, cape_lift=8)


# ---------------------------------------------------------------- glider (130 x 90)

def glider_frame(c, i, pre):
    ch = CHARS[c]
    a1, a2 = ch["accent"], ch["accent2"]
    t = 2 * math.pi * i / 8
    flex = 1.5 * math.sin(t)
    o = []
    # rocket pod under the keel: the booster flame streams out of its back
    o.append(tube([(36, 30), (30, 46)], 2.2, "#7d8792", ow=4.6))
    o.append(path("M8 46 L34 44 Q42 49 34 55 L8 56 Z", "url(#%smetal)" % pre, sw=2.4))
    o.append(path("M8 46 L4 44 L4 58 L8 56 Z", "#626b76", sw=2.0))
    o.append(tube([(14, 45), (14, 56)], 1.6, a1["base"], ow=1.6))
    # control frame from the keel down to the bar
    o.append('<path d="M66 22 L50 64 L88 64 Z" fill="none" stroke="%s" stroke-width="4.4" stroke-linejoin="round"/>' % OUT)
    o.append('<path d="M66 22 L50 64 L88 64 Z" fill="none" stroke="#c9d2da" stroke-width="2" stroke-linejoin="round"/>')
    # the pilot lies forward under the wing, hands on the bar
    sway = 2 * math.sin(t + 0.5)
    pose = dict(lean=0, fleg=(5 + 8 * math.sin(t), 20 + 10 * math.sin(t)), bleg=(-5 - 8 * math.sin(t), 25),
                farm=(175, -10), barm=(170, -5), mouth="grin", head_tilt=-62, tail=3 * math.sin(t),
                cape=4 * math.sin(2 * t), cape_lift=12, tail_rot=20)
    o.append(rider(c, pose, pre, 44 + sway * 0.3, 64 + sway * 0.5, 1.0, rot=68))
    # wing: curved delta with the character's stripes
    le = [(2, 30 - flex), (30, 14), (66, 6), (100, 13), (128, 28 + flex)]
    d = smooth_path(le) + " Q96 22 66 24 Q34 22 2 %s Z" % f(30 - flex)
    o.append(path(d, a1["base"], sw=3.0))
    o.append(path("M30 14 Q36 18 40 23 Q52 22 66 23 L66 6 Q46 8 30 14 Z", a2["base"], stroke=None))
    o.append(path("M100 13 Q96 18 92 23 Q80 23 66 23 L66 6 Q86 8 100 13 Z", a2["base"], stroke=None))
    o.append(path(smooth_path([(8, 27), (34, 15), (66, 9)]), "none", stroke=a1["light"], sw=2.0))
    o.append(path(d, "none", sw=3.0))
    o.append(tube([(66, 6), (66, 24)], 1.4, a1["dark"], ow=1.4))
    # wind streaks off the wing tips
    for k, (x, y) in enumerate(((10, 36), (118, 36))):
        xs = x - ((i * 4 + k * 6) % 12)
        o.append('<path d="M%s %s L%s %s" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" stroke-opacity="0.75"/>'
                 % (f(xs - 10), f(y), f(xs), f(y)))
    return "".join(o)


def make_glider(c):
    pre = "g%d" % c
    return strip(130, 90, 8, pre, tones(c), lambda i: glider_frame(c, i, pre))


# ---------------------------------------------------------------- bird (130 x 90)

def bird_frame(c, i, pre):
    g = lambda n: "url(#%s%s)" % (pre, n)
    t = 2 * math.pi * i / 8
    flap = 38 * math.cos(t) - 6       # wing angle, up when positive
    bob = -3 * math.sin(t)
    o = []
    b = []
    # far wing
    b.append('<g transform="rotate(%s 70 46)">%s</g>' % (f(-flap * 0.8 - 10), path(
        "M70 46 Q52 18 26 10 Q34 24 38 30 Q30 30 24 34 Q44 46 70 52 Z", BIRD["dark"], sw=2.6)))
    # tail feathers
    b.append(path("M36 50 L6 44 L12 52 L4 58 L14 60 L8 66 L38 60 Z", "#e23a36", sw=2.6))
    b.append(path("M36 53 L12 52 L14 60 L36 58 Z", "#ffd23a", stroke=None))
    b.append(ellipse(68, 52, 33, 15, g("bird"), rot=-6, sw=3.0))
    b.append(ellipse(76, 58, 20, 7.5, g("belly"), rot=-8, stroke=None))
    # legs tucked
    b.append(path("M62 66 L58 72 M70 66 L68 72", "none", stroke="#ffa41c", sw=2.6))
    # head and beak
    b.append(circle(103, 41, 13, g("bird"), sw=3.0))
    b.append(path("M112 35 Q126 34 126 46 Q121 44 116 47 Q112 46 111 42 Z", "#ffb42a", sw=2.4))
    b.append(path("M113 45 Q119 47 122 45", "none", stroke=OUT, sw=1.4))
    b.append(ellipse(106, 38, 4.4, 5, "#ffffff", stroke=OUT, sw=1.2))
    b.append(circle(107.4, 38.6, 2.5, "#2a170a", stroke=None))
    b.append(circle(108.2, 37.4, 0.9, "#ffffff", stroke=None))
    b.append(path("M96 29 Q93 22 99 20 Q99 25 102 28", "#e23a36", sw=1.8))
    # saddle in the rider's colours, rider, then the near wing over the rider's legs
    ch = CHARS[c]
    b.append(path("M50 40 Q64 33 80 39 L78 46 Q64 42 52 47 Z", ch["accent"]["base"], sw=2.2))
    b.append(tube([(52, 46), (78, 45)], 1.8, ch["accent2"]["base"], ow=3.8))
    pose = dict(SIT, farm=(50, 35), barm=(45, 35), fleg=(70, 70), bleg=(62, 66), lean=6,
                cape=3 * math.sin(2 * t), cape_lift=10)
    b.append(rider(c, pose, pre, 62, 39, 0.82))
    b.append('<g transform="rotate(%s 72 46)">%s</g>' % (f(-flap), path(
        "M72 46 Q50 14 20 6 Q28 22 30 28 Q22 28 16 32 Q40 48 72 54 Z", g("bird"), sw=2.8)))
    b.append('<g transform="rotate(%s 72 46)">%s</g>' % (f(-flap), path(
        "M30 26 Q46 34 62 44 M26 16 Q44 26 60 38", "none", stroke=BIRD["dark"], sw=1.6)))
    o.append('<g transform="translate(0 %s)">%s</g>' % (f(bob + 6), "".join(b)))
    return "".join(o)


def make_bird(c):
    pre = "b%d" % c
    return strip(130, 90, 8, pre, tones(c), lambda i: bird_frame(c, i, pre))


# ---------------------------------------------------------------- bike (130 x 76, wheels on the bottom edge)

def bike_frame(c, i, pre):
    ch = CHARS[c]
    a1, a2 = ch["accent"], ch["accent2"]
    g = lambda n: "url(#%s%s)" % (pre, n)
    spin = 9 * i
    bounce = 0.8 * math.sin(2 * math.pi * i / 4)
    o = []
    # exhaust puffs left behind
    for k in range(3):
        u = ((i / 8.0) + k / 3.0) % 1.0
        o.append(puff(max(8 + u * 4, 14 - u * 10), 52 - u * 8, 2.5 + u * 4, 0.9 - 0.7 * u))
    body = []
    body.append(tube([(26, 61), (50, 46), (62, 58)], 3.4, "#7d8792", ow=7.4))        # swing arm
    body.append(tube([(100, 30), (104, 61)], 3.6, "#c9d2da", ow=7.6))               # fork
    body.append(path("M14 50 L34 48 L38 54 L16 56 Z", g("metal"), sw=2.2))          # exhaust
    body.append(path("M40 58 Q42 46 54 44 L70 44 Q78 50 76 60 Q60 64 40 58 Z", "#5b6570", sw=2.4))  # engine
    body.append(path("M30 42 Q44 34 64 36 Q86 30 98 30 Q104 38 94 46 Q76 50 62 48 Q44 48 30 48 Z", g("acc"), sw=2.8))
    body.append(path("M40 40 Q60 38 80 35 L86 40 Q66 44 42 45 Z", a2["base"], stroke=None))
    body.append(path("M88 52 Q100 44 114 52", "none", stroke=OUT, sw=7.0))
    body.append(path("M88 52 Q100 44 114 52", "none", stroke=a1["base"], sw=3.2))   # front mudguard
    body.append(path("M12 48 Q24 40 36 46", "none", stroke=OUT, sw=6.0))
    body.append(path("M12 48 Q24 40 36 46", "none", stroke=a1["base"], sw=2.4))     # rear mudguard
    body.append(path("M98 26 L104 18 L110 20", "none", stroke=OUT, sw=5.0))
    body.append(path("M98 26 L104 18 L110 20", "none", stroke="#7d8792", sw=2.4))   # handlebar
    body.append(ellipse(110, 30, 3.5, 4.5, "#fff6b0", stroke=OUT, sw=1.6))           # lamp
    o.append(wheel(26, 61, 14, spin, a2["base"]))
    o.append(wheel(104, 61, 14, spin, a2["base"]))
    pose = dict(SIT, lean=28, fleg=(80, 95), bleg=(72, 90), farm=(98, 8), barm=(92, 10), mouth="grin",
                cape=3 * math.sin(2 * math.pi * i / 4), cape_lift=12, head_tilt=-4)
    o.append('<g transform="translate(0 %s)">%s%s</g>' % (
        f(bounce), "".join(body), rider(c, pose, pre, 52, 38, 0.92)))
    return "".join(o)


def make_bike(c):
    pre = "k%d" % c
    return strip(130, 76, 8, pre, tones(c), lambda i: bike_frame(c, i, pre))


# ---------------------------------------------------------------- car (130 x 76)

def car_frame(c, i, pre):
    ch = CHARS[c]
    a1, a2 = ch["accent"], ch["accent2"]
    g = lambda n: "url(#%s%s)" % (pre, n)
    spin = 9 * i
    bounce = 0.9 * math.sin(2 * math.pi * i / 4)
    o = []
    for k in range(3):
        u = ((i / 8.0) + k / 3.0) % 1.0
        o.append(puff(8, 56 - u * 8, 2.5 + u * 4, 0.9 - 0.7 * u))
    car = []
    pose = dict(SIT, lean=10, farm=(78, 20), barm=(72, 20), mouth="grin", cape=2 * math.sin(2 * math.pi * i / 4),
                cape_lift=14)
    car.append(rider(c, pose, pre, 48, 46, 0.92))
    # steering wheel in front of the driver
    car.append(tube([(70, 48), (74, 40)], 2.0, "#5b6570", ow=4.6))
    car.append(ellipse(73, 39, 2.2, 5.0, "none", rot=25, stroke=OUT, sw=4.2))
    car.append(ellipse(73, 39, 2.2, 5.0, "none", rot=25, stroke="#5b6570", sw=2.0))
    # body
    d = "M8 60 Q6 44 16 40 L34 40 Q40 52 56 52 L70 52 Q76 40 90 38 Q112 38 122 48 Q126 56 124 62 L8 64 Z"
    car.append(path(d, g("acc"), sw=3.0))
    car.append(path("M12 50 L122 52", "none", stroke=a2["base"], sw=4.0))
    car.append(path("M84 42 Q100 40 112 46", "none", stroke=a1["light"], sw=2.4))
    car.append(path("M76 40 L82 26 L86 27 L82 40 Z", "#bdf2ff", sw=2.0, extra=' fill-opacity="0.75"'))  # windscreen
    car.append(path("M16 41 Q14 30 22 30 Q30 30 30 41 Z", a1["dark"], sw=2.2))                          # head rest
    car.append(ellipse(121, 50, 3, 4, "#fff6b0", stroke=OUT, sw=1.6))
    car.append(path("M2 58 L10 58", "none", stroke="#7d8792", sw=3))
    o.append('<g transform="translate(0 %s)">%s</g>' % (f(bounce), "".join(car)))
    o.append(wheel(28, 62, 13, spin, a2["base"]))
    o.append(wheel(104, 62, 13, spin, a2["base"]))
    return "".join(o)


def make_car(c):
    pre = "m%d" % c
    return strip(130, 76, 8, pre, tones(c), lambda i: car_frame(c, i, pre))


# ---------------------------------------------------------------- rhino (140 x 80, feet at 77)

def rhino_frame(c, i, pre):
    ch = CHARS[c]
    g = lambda n: "url(#%s%s)" % (pre, n)
    t = 2 * math.pi * i / 6
    bob = -1.5 * abs(math.sin(t))
    o = []
    # dust kicked back
    for k in range(2):
        u = ((i / 6.0) + k / 2.0) % 1.0
        o.append(circle(max(6 + u * 4, 22 - u * 16), 72 - u * 6, 3 + u * 4, "#f0dcb0", stroke="#b38a57", sw=1.4,
                        extra=' fill-opacity="%s" stroke-opacity="%s"' % (f(0.9 - 0.7 * u), f(0.9 - 0.7 * u))))
    r = []

    def leg(x, y, a, shade):
        knee = (x + 9 * math.sin(math.radians(a)), y + 9 * math.cos(math.radians(a)))
        foot = (knee[0] + 8 * math.sin(math.radians(a * 0.3)), knee[1] + 8 * math.cos(math.radians(a * 0.3)))
        col = RHINO["dark"] if shade else RHINO["base"]
        return tube([(x, y), knee, foot], 10, col) + ellipse(foot[0] + 1, foot[1] + 1.5, 6.5, 3, "#5b636d", sw=2.0)
    sw1 = 30 * math.sin(t)
    r.append(leg(42, 56, -sw1, True))
    r.append(leg(90, 56, sw1, True))
    r.append(path("M22 44 Q12 42 10 50", "none", stroke=OUT, sw=5.0))
    r.append(path("M22 44 Q12 42 10 50", "none", stroke=RHINO["base"], sw=2.2))
    r.append(ellipse(62, 46, 44, 19, g("rhino"), rot=-3, sw=3.0))
    r.append(path("M38 52 Q60 62 88 54", "none", stroke=RHINO["dark"], sw=2.0))
    # head
    r.append(path("M96 34 Q114 28 128 42 Q134 52 128 60 Q116 66 102 60 Q92 52 96 34 Z", g("rhino"), sw=3.0))
    r.append(path("M122 44 Q130 26 136 16 Q136 34 132 48 Z", "#f3ead2", sw=2.4))          # big horn
    r.append(path("M110 36 Q113 30 116 28 Q117 34 116 38 Z", "#f3ead2", sw=2.0))          # small horn
    r.append(ellipse(100, 31, 3.5, 6, RHINO["dark"], rot=-20, sw=2.2))                    # ear
    r.append(ellipse(112, 44, 2.4, 2.8, "#ffffff", stroke=OUT, sw=1.0))
    r.append(circle(113, 44.5, 1.5, "#2a170a", stroke=None))
    r.append(path("M107 40 L116 41", "none", stroke=OUT, sw=1.6))                          # determined brow
    r.append(ellipse(129, 55, 1.4, 1.0, OUT, stroke=None))
    r.append(path("M114 60 Q120 62 126 60", "none", stroke=OUT, sw=1.4))
    # saddle and rider
    r.append(path("M44 30 Q62 22 80 28 L80 36 Q62 30 46 38 Z", ch["accent"]["base"], sw=2.2))
    r.append(tube([(62, 27), (64, 46)], 2.2, ch["accent2"]["base"], ow=4.4))
    pose = dict(SIT, lean=14, fleg=(66, 60), bleg=(60, 58), farm=(70, 20), barm=(60, 30), mouth="grin",
                cape=3 * math.sin(t), cape_lift=10)
    r.append(rider(c, pose, pre, 62, 30, 0.72))
    r.append(leg(50, 58, sw1, False))
    r.append(leg(96, 57, -sw1, False))
    o.append('<g transform="translate(0 %s)">%s</g>' % (f(bob), "".join(r)))
    return "".join(o)


def make_rhino(c):
    pre = "h%d" % c
    return strip(140, 80, 6, pre, tones(c), lambda i: rhino_frame(c, i, pre))


# ---------------------------------------------------------------- big monkey (124 x 96, feet at 95)

def ape_frame(c, i, pre):
    ch = CHARS[c]
    g = lambda n: "url(#%s%s)" % (pre, n)
    t = 2 * math.pi * i / 8
    bob = -2.0 * abs(math.sin(t))
    o = []
    a = []

    def limb(root, end, w, shade, fist):
        col = APE["dark"] if shade else APE["base"]
        mid = ((root[0] + end[0]) / 2 + 4, (root[1] + end[1]) / 2 - 2)
        s = tube([root, mid, end], w, col, curve=True)
        s += ellipse(end[0] + 2, end[1] - 1, fist, fist * 0.75, APEFACE["dark"] if shade else APEFACE["base"], sw=2.4)
        return s
    sw1 = math.sin(t)
    a.append(limb((92, 44), (104 - 14 * sw1, 88 - 3 * max(0, -sw1)), 12, True, 7.5))    # far arm
    a.append(limb((38, 66), (30 + 12 * sw1, 90 - 3 * max(0, sw1)), 12, True, 7.5))      # far leg
    a.append(path("M20 58 Q8 50 12 40 Q16 34 20 40", "none", stroke=OUT, sw=7.0))
    a.append(path("M20 58 Q8 50 12 40 Q16 34 20 40", "none", stroke=APE["base"], sw=3.6))  # tail
    a.append(path("M22 64 Q18 36 52 26 Q86 20 100 40 Q106 60 88 70 Q60 80 34 76 Q24 72 22 64 Z", g("ape"), sw=3.0))
    a.append(ellipse(78, 56, 14, 11, g("apeface"), rot=-20, stroke=None))                  # chest
    # wristband and headband in the rider's colours
    a.append(limb((48, 66), (42 - 12 * sw1, 90 - 3 * max(0, -sw1)), 13, False, 8))      # near leg
    # head
    hx, hy = 104, 36
    a.append(circle(hx - 12, hy - 6, 6, g("ape")))
    a.append(circle(hx, hy, 15.5, g("ape")))
    a.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(hx - 4), f(hy - 4), f(hx + 6), f(hy - 12), f(hx + 16), f(hy - 4), f(hx + 20), f(hy + 8), f(hx + 8), f(hy + 14),
        f(hx - 4), f(hy + 10), f(hx - 4), f(hy - 4)), g("apeface"), sw=2.6))
    a.append(path("M%s %s Q%s %s %s %s" % (f(hx - 3), f(hy - 5), f(hx + 6), f(hy - 10), f(hx + 17), f(hy - 5)),
                  "none", stroke=APE["dark"], sw=3.4))                                       # heavy brow
    a.append(ellipse(hx + 6, hy - 1, 2.8, 3.0, "#ffffff", stroke=OUT, sw=1.0))
    a.append(circle(hx + 7, hy - 0.6, 1.7, "#2a170a", stroke=None))
    a.append(ellipse(hx + 17, hy + 4, 1.2, 0.9, OUT, stroke=None))
    a.append(ellipse(hx + 14, hy + 4.4, 1.2, 0.9, OUT, stroke=None))
    a.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(hx + 5), f(hy + 8), f(hx + 12), f(hy + 15), f(hx + 18), f(hy + 8),
                                                          f(hx + 12), f(hy + 10), f(hx + 5), f(hy + 8)), "#7a2418", sw=1.2))
    band = ch["accent"]
    a.append(path("M%s %s Q%s %s %s %s" % (f(hx - 14), f(hy - 6), f(hx - 2), f(hy - 15), f(hx + 12), f(hy - 13)),
                  "none", stroke=OUT, sw=6.4))
    a.append(path("M%s %s Q%s %s %s %s" % (f(hx - 14), f(hy - 6), f(hx - 2), f(hy - 15), f(hx + 12), f(hy - 13)),
                  "none", stroke=band["base"], sw=3.2))
    # rider sits on the shoulders and holds on
    pose = dict(SIT, lean=4, fleg=(75, 75), bleg=(70, 72), farm=(100, 20), barm=(95, 20), mouth="grin",
                cape=3 * math.sin(2 * t), cape_lift=10)
    a.append(rider(c, pose, pre, 68, 26, 0.72))
    end = (108 + 6 * sw1, 86 - 3 * max(0, sw1))
    a.append(limb((96, 48), end, 13, False, 8))                                              # near arm
    a.append(tube([(end[0] - 9, end[1] - 12), (end[0] - 5, end[1] - 7)], 4, band["base"], ow=8))
    o.append('<g transform="translate(0 %s)">%s</g>' % (f(bob + 1), "".join(a)))
    return "".join(o)


def make_ape(c):
    pre = "p%d" % c
    return strip(124, 96, 8, pre, tones(c), lambda i: ape_frame(c, i, pre))


# ---------------------------------------------------------------- rope (80 x 160, origin 0 80: frame y = room y)

def rope_frame(c, i, pre):
    ang = 4 * math.sin(2 * math.pi * i / 12)
    o = []
    rope = smooth_path([(35, -2), (35.5, 40), (35, 78), (34.5, 100)])
    o.append('<path d="%s" fill="none" stroke="%s" stroke-width="6.4" stroke-linecap="round"/>' % (rope, OUT))
    o.append('<path d="%s" fill="none" stroke="#5fa33a" stroke-width="3.4" stroke-linecap="round"/>' % rope)
    for k in range(10):
        y = 4 + k * 9
        o.append(path("M%s %s Q%s %s %s %s" % (f(33.5), f(y), f(35.5), f(y + 2), f(37), f(y + 5)), "none",
                      stroke="#3d7a24", sw=1.2))
    for (y, side) in ((22, 1), (52, -1)):
        o.append(path("M35 %s Q%s %s %s %s Q%s %s 35 %s Z" % (f(y), f(35 + 9 * side), f(y - 6), f(35 + 14 * side), f(y - 2),
                                                              f(35 + 9 * side), f(y + 3), f(y)), "#6cc04a", sw=1.8))
    t = 2 * math.pi * i / 12
    pose = dict(lean=-2, fleg=(18 + 6 * math.sin(t), 30), bleg=(-8 + 6 * math.sin(t), 22), farm=(176, 0), barm=(182, 0),
                mouth="grin", tail=0, cape=3 * math.sin(t), cape_lift=-2, head_off=(-2, 2), head_tilt=4,
                arms_behind=True)
    fig = rider(c, pose, pre, 31, 124, 1.0)
    # both hands grip the rope above the head
    ch = CHARS[c]
    hand = (ch["gloves"] or FACE)["base"]
    grip = circle(35, 82, 3.8, hand) + circle(34.5, 89, 3.8, hand)
    o.append(fig + grip)
    return '<g transform="translate(7 0) rotate(%s 35 0)">%s</g>' % (f(ang), "".join(o))


def make_rope(c):
    pre = "o%d" % c
    return strip(80, 160, 12, pre, tones(c), lambda i: rope_frame(c, i, pre))


# ---------------------------------------------------------------- boat (130 x 96, origin 0 40: water line at frame y 70)

def boat_frame(c, i, pre):
    ch = CHARS[c]
    a1, a2 = ch["accent"], ch["accent2"]
    g = lambda n: "url(#%s%s)" % (pre, n)
    t = 2 * math.pi * i / 8
    bob = 1.6 * math.sin(t)
    tilt = 1.5 * math.sin(t + 0.8)
    o = []
    b = []
    pose = dict(SIT, lean=6, farm=(45, 25), barm=(-60, 40), mouth="grin", cape=2 * math.sin(t), cape_lift=12)
    b.append(rider(c, pose, pre, 62, 53, 0.92))
    # outboard motor at the stern with its tiller in the rider's back hand
    b.append(path("M4 44 L18 44 Q22 50 18 56 L6 56 Z", g("metal"), sw=2.4))
    b.append(tube([(10, 56), (10, 80)], 3, "#5b6570", ow=6.6))
    b.append(tube([(18, 48), (40, 52)], 2.4, "#5b6570", ow=5.6))
    # hull
    d = "M10 56 L122 52 Q126 52 126 56 Q120 76 100 80 L28 80 Q14 76 10 56 Z"
    b.append(path(d, g("acc"), sw=3.0))
    b.append(path("M14 64 Q60 64 122 60", "none", stroke=a2["base"], sw=4.0))
    b.append(path("M12 57 L123 53", "none", stroke="#ffffff", sw=2.0, extra=' stroke-opacity="0.8"'))
    b.append(path(d, "none", sw=3.0))
    o.append('<g transform="translate(0 %s) rotate(%s 64 66)">%s</g>' % (f(bob), f(tilt), "".join(b)))
    # water over the hull's lower part, foam at the bow and the wake behind
    wl = 70
    wave = [(0, wl + 1)] + [(x, wl + 1.6 * math.sin(x / 9.0 + t)) for x in range(10, 131, 10)]
    wd = smooth_path(wave) + " L130 96 L0 96 Z"
    o.append(path(wd, "#3a9ad9", stroke=None, extra=' fill-opacity="0.55"'))
    o.append('<path d="%s" fill="none" stroke="#e8f8ff" stroke-width="2.4" stroke-linecap="round" stroke-opacity="0.9"/>'
             % smooth_path(wave))
    for k in range(3):
        u = ((i / 8.0) + k / 3.0) % 1.0
        o.append(ellipse(118 + 4 * u, wl - 3 - 5 * math.sin(math.pi * u), 3.5 - u, 2.5 - u * 0.8, "#ffffff",
                         stroke="#8fd0f5", sw=1.2, extra=' fill-opacity="0.95"'))
        o.append(ellipse(max(8 + 2 * u, 16 - 6 * u), wl - 1, 3 + 4 * u, 2 + u, "#ffffff", stroke="#8fd0f5", sw=1.2,
                         extra=' fill-opacity="%s" stroke-opacity="%s"' % (f(1 - u * 0.8), f(1 - u * 0.8))))
    return "".join(o)


def make_boat(c):
    pre = "t%d" % c
    return strip(130, 96, 8, pre, tones(c), lambda i: boat_frame(c, i, pre))


RIDES = dict(glider=make_glider, bird=make_bird, bike=make_bike, car=make_car, rhino=make_rhino, bigmonkey=make_ape,
             rope=make_rope, boat=make_boat)

NAMES = {
    "glider": ("glidermonkey_ride", "glidermonkey1", "glidermonkey2"),
    "bird": ("monkeybird_ride", "monkeybird1", "monkeybird2"),
    "bike": ("monkeybike_ride", "monkeybike1", "monkeybike2"),
    "bigmonkey": ("bigmonkey_ride", "bigmonkey2", "bigmonkey3"),
    "car": ("monkeycar_ride", "monkeycar1", "monkeycar2"),
    "rhino": ("rhinoride_ride", "rhinoride1", "rhinoride2"),
    "rope": ("monkeypole1", "monkeypole2", "monkeypole3"),
    "boat": ("monkeyboat", "monkeyboat1", "monkeyboat2"),
}
GEOM = {  # frame_w, frame_h, frames, origin, box
    "glider": (130, 90, 8, (0, 0), (6, 4, 126, 86)),
    "bird": (130, 90, 8, (0, 0), (6, 6, 126, 82)),
    "bike": (130, 76, 8, (0, 0), (4, 4, 126, 76)),
    "bigmonkey": (124, 96, 8, (0, 0), (8, 10, 122, 96)),
    "car": (130, 76, 8, (0, 0), (4, 8, 126, 76)),
    "rhino": (140, 80, 6, (0, 0), (6, 8, 138, 80)),
    "rope": (80, 160, 12, (0, 80), (12, 76, 70, 156)),
    "boat": (130, 96, 8, (0, 40), (4, 10, 126, 84)),
}
MANIFEST = []
for fam, names in NAMES.items():
    fw, fh, n, (ox, oy), box = GEOM[fam]
    for c, name in zip((1, 2, 3), names):
        MANIFEST.append((name, "%s_%d.svg" % (fam, c), fw, fh, n, ox, oy, box))
