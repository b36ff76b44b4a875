"""Ride and power-up pickups (icons in glowing bubbles), the rope, the boat and the bonus stage pieces."""
import math
from artkit import Doc, f, OL, star_pts, SW, World
(circle, ellipse, path, rect, poly, line, g) = (
    World.circle, World.ellipse, World.path, World.rect, World.poly, World.line, World.g)
from items import banana_shape, flame


def bubble(d, icon, tint="#7fe8ff"):
    o = circle(32, 32, 32, d.rad([(0, "#ffffff", 0.0), (0.75, tint, 0.25), (1, tint, 0)]), stroke=None)
    o += circle(32, 32, 27, d.rad([(0, "#ffffff", 0.55), (0.7, tint, 0.35), (1, tint, 0.75)]), stroke=OL, sw=2.4)
    o += icon
    o += path("M14,22 A20,20 0 0 1 26,10", stroke="#ffffff", sw=3.5, op=0.85)
    o += circle(44, 48, 2.2, "#ffffff", stroke=None, op=0.7)
    return o


def glider_icon(d):
    o = poly([(8, 36), (32, 16), (56, 36), (32, 30)], d.lin("#ff6a4a", "#c0301c"), sw=2.6)
    o += poly([(32, 16), (32, 30), (56, 36)], d.lin("#ffe066", "#f0a020"), sw=2.6)
    o += line(32, 30, 32, 44, OL, 2.4) + line(24, 44, 40, 44, OL, 3)
    o += circle(32, 48, 4.5, "#8a5a2b", sw=2)
    return o


def x2_icon(d):
    o = g(banana_shape(d, sw=2.2), tx=6, ty=14, sx=0.85)
    xs = "M30,26 L40,40 M40,26 L30,40"
    o += path(xs, stroke=OL, sw=7.5) + path(xs, stroke="#ffffff", sw=3.8)
    two = "M44,27 Q50,21 55,26 Q58,31 44,41 L57,41"
    o += path(two, stroke=OL, sw=8) + path(two, stroke="#ffe23a", sw=4.2)
    return o


def rocket_icon(d):
    o = flame(32, 52, 5, 12, doc=d, sw=2)
    o += g(path("M32,10 Q42,18 41,36 L23,36 Q22,18 32,10 Z", fill=d.lin("#ffffff", "#b8c4d8"), sw=2.6) +
           path("M23,28 L15,40 L23,38 Z M41,28 L49,40 L41,38 Z", fill="#e2452a", sw=2.4) +
           circle(32, 24, 4.5, "#7fe8ff", sw=2) + rect(25, 35, 14, 5, "#e2452a", sw=2.2, rx=2), rot=0)
    return o


def eagle_icon(d):
    wing = d.lin("#a8734a", "#5a3418")
    o = path("M32,34 Q20,18 6,22 Q12,28 10,34 Q20,32 32,40 Z", fill=wing, sw=2.4)
    o += path("M32,34 Q44,18 58,22 Q52,28 54,34 Q44,32 32,40 Z", fill=wing, sw=2.4)
    o += ellipse(32, 38, 7, 10, wing, sw=2.4)
    o += circle(32, 26, 7, "#ffffff", sw=2.4)
    o += path("M25,27 L19,29 Q22,33 26,30 Z", fill="#ffc21a", sw=1.8)
    o += circle(29.5, 24.5, 1.6, OL, stroke=None)
    o += path("M26,21 L33,23", stroke=OL, sw=2)
    o += path("M28,47 L32,52 L36,47", fill="#f5f0e0", sw=2)
    return o


def bike_icon(d):
    o = ""
    for cx in (18, 46):
        o += circle(cx, 40, 9, "#2a2a34", sw=2.4) + circle(cx, 40, 4, "#c8d0dc", sw=1.6)
    fr = "M18,40 L28,26 L42,26 L46,40 M28,26 L32,40 L42,26 M26,21 L32,21"
    o += path(fr, stroke=OL, sw=6.5) + path(fr, stroke="#e2452a", sw=3.2)
    o += path("M40,21 L46,19", stroke=OL, sw=4) + circle(32, 40, 2.5, "#ffe066", sw=1.4)
    return o


def car_icon(d):
    body = d.lin("#ffe066", "#f08a1a", 0, 0, 0, 1)
    o = path("M8,40 L8,32 Q9,28 16,27 L22,18 Q24,16 30,16 L42,16 Q46,16 48,20 L52,27 Q57,28 57,34 L57,40 Z", fill=body, sw=2.6)
    o += path("M24,20 L30,19 L30,27 L20,27 Z M34,19 L42,19 L46,27 L34,27 Z", fill="#9fe8ff", sw=2)
    o += circle(19, 41, 6, "#2a2a34", sw=2.4) + circle(19, 41, 2.4, "#c8d0dc", stroke=None)
    o += circle(47, 41, 6, "#2a2a34", sw=2.4) + circle(47, 41, 2.4, "#c8d0dc", stroke=None)
    o += rect(8, 31, 5, 3, "#ffffff", stroke=None)
    return o


def rhino_icon(d):
    skin = d.lin("#b8bcc8", "#5f6472")
    o = path("M40,16 Q48,10 50,18 Q46,20 44,22 Z", fill=skin, sw=2)
    o += path("M14,36 Q10,22 24,18 Q40,14 48,24 Q54,34 48,44 Q40,50 28,50 Q16,48 14,36 Z", fill=skin, sw=2.6)
    o += path("M16,32 Q8,22 12,12 Q18,22 22,28 Z", fill="#fff6dc", sw=2.2)
    o += path("M24,26 Q22,20 26,18 Q28,22 28,26 Z", fill="#fff6dc", sw=1.8)
    o += eye(32, 30, 3.8)
    o += ellipse(20, 42, 6, 4, "#8a8e9a", sw=1.6) + circle(18, 42, 1, OL, stroke=None)
    return o


def eye(x, y, r):
    return circle(x, y, r, "#ffffff", sw=1.8) + circle(x - r * 0.35, y, r * 0.5, OL, stroke=None) + \
        path(f"M{f(x - r * 1.1)},{f(y - r * 0.6)} L{f(x + r)},{f(y - r * 1.3)}", stroke=OL, sw=2.4)


def magnet_icon(d):
    o = path("M16,18 L16,34 A16,16 0 0 0 48,34 L48,18 L38,18 L38,34 A6,6 0 0 1 26,34 L26,18 Z",
             fill=d.lin("#ff6a5a", "#b81e2a"), sw=2.6)
    o += rect(16, 12, 10, 9, "#e8eef6", sw=2.4) + rect(38, 12, 10, 9, "#e8eef6", sw=2.4)
    o += path("M20,32 A12,12 0 0 0 26,42", stroke="#ffffff", sw=2.2, op=0.7)
    for k in range(3):
        o += path(f"M{14 + k * 17},8 l2,-4", stroke="#ffe23a", sw=2.4)
    return o


def pickup(icon_fn, tint="#7fe8ff"):
    d = Doc(64, 64)
    d.frame(0, bubble(d, icon_fn(d), tint))
    return d


def glider_pickup():
    """The glider pickup: the glider in its bubble, its trapeze bar hanging low in a shaft of glow,
    so that a runner jumping from the ground below grabs the bar."""
    d = Doc(64, 150)
    tint = "#7fe8ff"
    beam = d.lin("#7fe8ff", "#7fe8ff", 0, 0, 0, 1, stops=[(0, "#dff9ff", 0.75), (0.7, tint, 0.35), (1, tint, 0)])
    o = path("M20,40 L44,40 L60,146 L4,146 Z", fill=beam, stroke=None)
    # the two hanging strings and the bar
    o += path("M28,50 L14,128 M36,50 L50,128", stroke=OL, sw=3.6) + path("M28,50 L14,128 M36,50 L50,128", stroke="#fff6dc", sw=1.6)
    o += rect(6, 124, 52, 9, d.lin("#ffe066", "#f0a020"), sw=2.6, rx=4.5)
    o += rect(11, 126, 40, 2.4, "#ffffff", stroke=None, op=0.7)
    for (x, y, r, op) in ((10, 96, 4, 0.9), (54, 76, 3.2, 0.8), (32, 108, 2.6, 0.7), (48, 142, 3, 0.7)):
        o += poly(star_pts(x, y, r, r * 0.35, 4), "#ffffff", stroke=None, op=op)
    d.frame(0, o + bubble(d, glider_icon(d)))
    return d


def rope():
    """The rope pickup: a vine hanging from a branch, swinging gently, with a grab loop."""
    n = 6
    d = Doc(50, 120, n)
    for i in range(n):
        ang = 5 * math.sin(2 * math.pi * i / n)
        o = ellipse(25, 5, 22, 5, d.lin("#9a5b2e", "#5a3118", 0, 0, 0, 1), sw=2.6)
        o += ellipse(10, 4, 6, 3, "#6fcf3a", sw=1.6)
        r = "M25,6 Q29,40 25,70 Q21,92 25,100"
        v = path(r, stroke=OL, sw=7) + path(r, stroke="#d9a75a", sw=3.6)
        for k in range(7):
            y = 14 + k * 12
            v += path(f"M22,{y} l6,4", stroke="#8a5a2b", sw=1.6)
        v += ellipse(25, 108, 9, 8, "none", stroke=OL, sw=7) + ellipse(25, 108, 9, 8, "none", stroke="#d9a75a", sw=3.6)
        leaf = d.lin("#9be35a", "#3f9a2a")
        for y, side in ((30, 1), (56, -1), (82, 1)):
            v += path(f"M{25 + side * 2},{y} q{side * 10},-5 {side * 14},2 q{-side * 8},5 {-side * 14},-2 Z", fill=leaf, sw=1.6)
        glow = 0.55 + 0.35 * math.sin(2 * math.pi * i / n)
        v += poly(star_pts(36, 96, 5, 1.8, 4), "#fff6b0", stroke=None, op=glow)
        v += poly(star_pts(13, 112, 4, 1.4, 4), "#fff6b0", stroke=None, op=1 - glow * 0.6)
        d.frame(i, o + g(v, rot=ang, cx=25, cy=6))
    return d


def boat():
    d = Doc(100, 58)
    o = ellipse(50, 36, 50, 24, d.rad([(0, "#fff6b0", 0.7), (1, "#fff6b0", 0)]), stroke=None)
    # small flag and motor
    o += line(58, 6, 58, 34, OL, 2.6) + poly([(58, 6), (72, 11), (58, 16)], "#e2452a", sw=2)
    o += rect(84, 24, 12, 16, d.lin("#6f7a8a", "#2f3540"), sw=2.4, rx=3)
    o += line(90, 40, 90, 52, OL, 3)
    # hull
    o += path("M6,32 L88,32 Q86,50 74,54 L22,54 Q10,48 6,32 Z", fill=d.lin("#d9823a", "#8a4220", 0, 0, 0, 1), sw=2.8)
    o += path("M4,30 L90,30 L90,36 L4,36 Z", fill="#fff6dc", sw=2.4)
    o += path("M16,44 L78,44", stroke="#6a3214", sw=1.8)
    o += circle(28, 40, 2, "#fff6dc", stroke=None) + circle(62, 40, 2, "#fff6dc", stroke=None)
    # ripples
    o += path("M2,54 Q10,50 18,54 M80,55 Q88,51 98,55", stroke="#ffffff", sw=2.4, op=0.85)
    o += poly(star_pts(18, 14, 6, 2, 4), "#fff6b0", stroke=None) + poly(star_pts(40, 20, 4, 1.4, 4), "#ffffff", stroke=None)
    d.frame(0, o)
    return d


# ---- bonus stage -----------------------------------------------------------------------------

def gate(kind):
    """bar1 entry / bar6 exit: a tall golden arch with a glowing portal."""
    d = Doc(120, 330)
    if kind == "entry":
        portal = [(0, "#fffbe0", 0.95), (0.55, "#ffd84a", 0.6), (1, "#ff9a1a", 0.35)]
        gem, band = "#e2452a", "#ffe066"
    else:
        portal = [(0, "#f0fffb", 0.95), (0.55, "#5fe0b0", 0.6), (1, "#2d9f7c", 0.35)]
        gem, band = "#39b5d6", "#9be35a"
    gold = d.lin("#fff3a8", "#c07a16", 0, 0, 1, 0, stops=[(0, "#fff3a8", 1), (0.45, "#ffd23a", 1), (1, "#d08a18", 1)])
    o = path("M22,330 L22,70 A38,38 0 0 1 98,70 L98,330 Z", fill=d.rad(portal, cy=0.45, r=0.6), stroke=None)
    # swirl rings inside the portal
    for k in range(5):
        o += ellipse(60, 120 + k * 42, 26 - k, 14, "none", stroke="#ffffff", sw=2, op=0.5)
    o += poly(star_pts(60, 180, 12, 4, 4), "#ffffff", stroke=None, op=0.85)
    o += poly(star_pts(44, 250, 7, 2.5, 4), "#ffffff", stroke=None, op=0.8)
    o += poly(star_pts(78, 110, 6, 2, 4), "#ffffff", stroke=None, op=0.8)
    # pillars
    for x in (6, 96):
        o += rect(x, 64, 18, 266, gold, sw=SW, rx=4)
        for y in (96, 150, 204, 258, 312):
            o += rect(x - 2, y, 22, 7, band, sw=2.2, rx=3)
        o += rect(x + 3, 70, 4, 250, "#ffffff", stroke=None, op=0.35)
    # arch
    o += path("M6,72 A54,54 0 0 1 114,72 L96,72 A36,36 0 0 0 24,72 Z", fill=gold, sw=SW)
    o += rect(2, 62, 26, 12, gold, sw=2.6, rx=4) + rect(92, 62, 26, 12, gold, sw=2.6, rx=4)
    # crest: a banana on a medallion
    o += circle(60, 24, 19, d.lin("#fff3a8", "#d28c1e"), sw=SW)
    o += g(banana_shape(d, sw=2.2), tx=43, ty=7, sx=0.95)
    for x in (24, 96):
        o += circle(x, 44, 5, gem, sw=2)
    d.frame(0, o)
    return d


def bunting():
    """bar2: two golden poles with a swag of pennant flags. Laid at y 300, its poles reach y 522, a
    little into the bonus road and the level's ground, whose tops are at y 515."""
    d = Doc(200, 222)
    gold = d.lin("#fff3a8", "#c07a16", 0, 0, 1, 0)
    o = ""
    o += path("M14,20 Q100,70 186,20", stroke=OL, sw=3)
    cols = ["#e2452a", "#ffd23a", "#39b5d6", "#6fcf3a", "#ff7ab8", "#ffd23a", "#e2452a", "#39b5d6"]
    for k in range(8):
        t0, t1 = (k + 0.5) / 9, (k + 1.3) / 9
        def pt(t):
            return 14 + 172 * t, 20 + 4 * 50 * t * (1 - t) * 1.0
        (x0, y0), (x1, y1) = pt(t0), pt(t1)
        o += poly([(x0, y0), (x1, y1), ((x0 + x1) / 2 + 2, max(y0, y1) + 28)], cols[k], sw=2.2)
    for x in (4, 178):
        o += rect(x, 12, 18, 208, gold, sw=SW, rx=5)
        o += circle(x + 9, 10, 10, d.lin("#fff3a8", "#d28c1e"), sw=SW)
        o += poly(star_pts(x + 9, 10, 6, 2.4, 5), "#ffffff", stroke=None, op=0.9)
        o += rect(x + 3, 24, 4, 190, "#ffffff", stroke=None, op=0.35)
    d.frame(0, o)
    return d


def totem():
    """bar3: a golden monkey totem announcing the bonus stage."""
    d = Doc(110, 280)
    gold = d.lin("#fff3a8", "#d08a18", 0, 0, 1, 0, stops=[(0, "#fff3a8", 1), (0.4, "#ffd23a", 1), (1, "#d08a18", 1)])
    o = rect(30, 110, 50, 170, gold, sw=SW, rx=6)
    for y in (150, 200, 250):
        o += rect(26, y, 58, 10, "#ffe066", sw=2.4, rx=4)
        o += circle(55, y + 5, 3.5, "#e2452a", sw=1.6)
    o += rect(36, 116, 5, 160, "#ffffff", stroke=None, op=0.35)
    # monkey head on top
    o += circle(18, 62, 14, gold, sw=SW) + circle(92, 62, 14, gold, sw=SW)
    o += circle(18, 62, 7, "#f2c890", sw=2) + circle(92, 62, 7, "#f2c890", sw=2)
    o += circle(55, 62, 40, gold, sw=SW)
    o += path("M28,70 Q30,40 55,46 Q80,40 82,70 Q82,96 55,98 Q28,96 28,70 Z", fill="#fbe2a8", sw=2.6)
    for x in (44, 66):
        o += circle(x, 62, 7, "#ffffff", sw=2) + circle(x, 63, 3.5, OL, stroke=None)
    o += path("M44,82 Q55,92 66,82", fill="#ffffff", sw=2.4)
    o += path("M30,34 L36,16 L46,28 L55,8 L64,28 L74,16 L80,34 Z", fill="#ffe066", sw=2.6)
    o += circle(55, 22, 4, "#39b5d6", sw=1.6)
    o += poly(star_pts(94, 20, 8, 2.5, 4), "#ffffff", stroke=None)
    o += poly(star_pts(12, 120, 6, 2, 4), "#ffffff", stroke=None)
    d.frame(0, o)
    return d


def torch_pillar():
    """bar5: a golden pillar with a burning torch bowl, standing like bar2 (y 300 to 522)."""
    d = Doc(80, 222)
    gold = d.lin("#fff3a8", "#d08a18", 0, 0, 1, 0, stops=[(0, "#fff3a8", 1), (0.4, "#ffd23a", 1), (1, "#d08a18", 1)])
    o = ellipse(40, 30, 38, 30, d.rad([(0, "#ffd84a", 0.6), (1, "#ffd84a", 0)]), stroke=None)
    o += flame(40, 52, 14, 46, doc=d)
    o += path("M12,48 L68,48 Q64,66 40,68 Q16,66 12,48 Z", fill=gold, sw=SW)
    o += rect(28, 66, 24, 154, gold, sw=SW, rx=4)
    for y in (96, 136, 176):
        o += rect(24, y, 32, 8, "#ffe066", sw=2.2, rx=3)
    o += rect(32, 70, 4, 146, "#ffffff", stroke=None, op=0.35)
    d.frame(0, o)
    return d


def build(emit):
    emit("gliders", glider_pickup(), (6, 6, 58, 140))
    emit("monkeypole", rope(), (10, 0, 40, 120))
    emit("zx_pickup", pickup(x2_icon, "#ffe066"), (6, 6, 58, 58))
    emit("booster_pickup", pickup(rocket_icon, "#ff9a5a"), (6, 6, 58, 58))
    emit("birds", pickup(eagle_icon, "#9fe8ff"), (6, 6, 58, 58))
    bk = pickup(bike_icon, "#b6f05c")
    emit("bikes", bk, (6, 6, 58, 58), file="bike_pickup.svg")
    emit("bike1", bk, (6, 6, 58, 58), file="bike_pickup.svg")
    cr = pickup(car_icon, "#ffb347")
    emit("cars", cr, (6, 6, 58, 58), file="car_pickup.svg")
    emit("car1", cr, (6, 6, 58, 58), file="car_pickup.svg")
    rh = pickup(rhino_icon, "#c9c2d6")
    emit("rhinos", rh, (6, 6, 58, 58), file="rhino_pickup.svg")
    emit("rhino1_pickup", rh, (6, 6, 58, 58), file="rhino_pickup.svg")
    emit("magnets", pickup(magnet_icon, "#ff9ad0"), (6, 6, 58, 58))
    emit("boat", boat(), (4, 8, 96, 56))
    emit("bar1", gate("entry"), (20, 0, 100, 330))
    emit("bar6", gate("exit"), (20, 0, 100, 330))
    emit("bar2", bunting(), (0, 0, 200, 200))
    emit("bar3", totem(), (20, 0, 90, 280))
    emit("bar5", torch_pillar(), (20, 10, 60, 200))
