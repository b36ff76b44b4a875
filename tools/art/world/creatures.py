"""Enemies, stomp zone, knock-outs and air hazards. All face left, toward the runner."""
import math
from artkit import Doc, f, OL, star_pts, SW, World
(circle, ellipse, path, rect, poly, line, g, blob) = (
    World.circle, World.ellipse, World.path, World.rect, World.poly, World.line, World.g, World.blob)


def eye(x, y, r, brow=1, look=-0.35, lid=False):
    o = circle(x, y, r, "#ffffff", sw=2)
    o += circle(x + look * r, y + 0.1 * r, r * 0.5, "#1d1208", stroke=None)
    o += circle(x + look * r - r * 0.18, y - r * 0.12, r * 0.17, "#ffffff", stroke=None)
    if brow:
        # angry brow slanting down toward the nose (left)
        o += path(f"M{f(x - r * 1.1)},{f(y - r * 0.55 * brow)} L{f(x + r * 1.0)},{f(y - r * 1.25)}", stroke=OL, sw=3)
    if lid:
        o += path(f"M{f(x - r)},{f(y - 0.1 * r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y - 0.1 * r)} Z", fill="#7a3a8a", stroke=OL, sw=1.8)
    return o


def legs_walk(doc, xs, top, bottom, i, n, col, sw=4.5, stride=5):
    o = ""
    for k, x in enumerate(xs):
        ph = 2 * math.pi * i / n + (math.pi if k % 2 else 0)
        dx = stride * math.sin(ph)
        lift = max(0, 3 * math.cos(ph))
        o += path(f"M{f(x)},{f(top)} L{f(x + dx)},{f(bottom - 2 - lift)}", stroke=OL, sw=sw + 2.5)
        o += path(f"M{f(x)},{f(top)} L{f(x + dx)},{f(bottom - 2 - lift)}", stroke=col, sw=sw)
        o += ellipse(x + dx - 1.5, bottom - 2.5 - lift, 4, 2.2, col, sw=1.6)
    return o


def beetle(doc, i, n):
    """enemy1: a spiky armoured beetle."""
    bob = 1.2 * math.sin(2 * math.pi * i / n * 2)
    shell = doc.lin("#c06ad8", "#4a1f66")
    o = legs_walk(doc, (20, 33, 46), 50, 65, i, n, "#2a1a30", sw=3.5)
    o += path(f"M8,{52 + bob} Q8,{22 + bob} 34,{22 + bob} Q60,{22 + bob} 60,{50 + bob} Q60,{56 + bob} 52,{56 + bob} L14,{56 + bob} Q8,{56 + bob} 8,{52 + bob} Z",
              fill=shell, sw=SW)
    for k, x in enumerate((14, 24, 34, 44, 54)):
        yb = 22 + bob + ((x - 34) / 26) ** 2 * 22 + 3
        hgt = 10 if k % 2 == 0 else 8
        o += poly([(x - 5, yb), (x - 1, yb - hgt), (x + 4, yb)], doc.lin("#fff0c0", "#d9a441"), sw=2)
    o += path(f"M34,{24 + bob} L34,{55 + bob}", stroke="#2a1238", sw=2)
    o += ellipse(24, 32 + bob, 8, 4, "#ffffff", stroke=None, op=0.35, rot=-20)
    # head with mandibles
    o += circle(12, 46 + bob, 10, doc.lin("#5a4a60", "#2a1a30"), sw=SW)
    o += path(f"M4,{52 + bob} Q-1,{58 + bob} 5,{61 + bob} M8,{54 + bob} Q6,{60 + bob} 11,{61 + bob}", stroke=OL, sw=2.5)
    o += eye(10, 44 + bob, 4.6)
    o += path(f"M14,{37 + bob} Q12,{28 + bob} 6,{26 + bob}", stroke=OL, sw=2)
    return o


def snake(doc, i, n):
    """enemy2: a coiled green snake rearing up, tongue flicking."""
    ph = 2 * math.pi * i / n
    sway = 3 * math.sin(ph)
    body = doc.lin("#9be35a", "#2f7a22")
    o = ""
    o += ellipse(36, 56, 24, 8.5, body, sw=SW)
    o += ellipse(34, 46, 19, 7.5, body, sw=SW)
    o += path(f"M30,44 C{22 + sway},36 {34 + sway},28 {24 + sway},18", stroke=OL, sw=14)
    o += path(f"M30,44 C{22 + sway},36 {34 + sway},28 {24 + sway},18", stroke="#6fcf3a", sw=8.5)
    o += path(f"M27,42 C{20 + sway},35 {31 + sway},28 {21 + sway},19", stroke="#ffe680", sw=3)
    for x, y in ((28, 55), (44, 57), (40, 45), (22, 47)):
        o += ellipse(x, y, 3, 1.8, "#2f7a22", stroke=None)
    hx, hy = 20 + sway, 15
    if i % 2 == 0:
        o += path(f"M{f(hx - 12)},{hy + 4} l-7,0 l-3,-3 M{f(hx - 19)},{hy + 4} l-3,3", stroke="#e23a3a", sw=1.8)
    o += path(f"M{f(hx - 13)},{hy + 3} Q{f(hx - 13)},{hy - 8} {f(hx)},{hy - 8} Q{f(hx + 11)},{hy - 7} {f(hx + 10)},{hy + 2} Q{f(hx + 8)},{hy + 10} {f(hx - 2)},{hy + 9} Q{f(hx - 13)},{hy + 9} {f(hx - 13)},{hy + 3} Z",
              fill=body, sw=SW)
    o += path(f"M{f(hx - 12)},{hy + 5} Q{f(hx - 4)},{hy + 8} {f(hx + 4)},{hy + 5}", stroke=OL, sw=1.8)
    o += eye(hx - 3, hy - 2, 4.2)
    o += circle(hx - 11, hy, 0.9, OL, stroke=None)
    return o


def boar(doc, i, n):
    """enemy3: an angry wild boar, slate grey so it never blends with a brown monkey."""
    ph = 2 * math.pi * i / n
    bob = 1.5 * abs(math.sin(ph))
    fur = doc.lin("#9aa0ae", "#4a4f5e")
    o = legs_walk(doc, (18, 26, 42, 50), 50, 65, i, n, "#2e323e", sw=5, stride=6)
    o += path(f"M14,{30 - bob} Q22,{16 - bob} 40,{18 - bob} Q60,{20 - bob} 59,{38 - bob} Q58,{54 - bob} 40,{55 - bob} L24,{55 - bob} Q10,{54 - bob} 14,{30 - bob} Z", fill=fur, sw=SW)
    # bristly mane
    o += path(f"M22,{20 - bob} l3,-7 l3,6 l4,-8 l3,7 l4,-7 l3,8", fill="#2e323e", sw=2.2)
    o += ellipse(34, 26 - bob, 9, 3.5, "#ffffff", stroke=None, op=0.25, rot=-10)
    # head
    o += path(f"M20,{24 - bob} Q8,{22 - bob} 6,{34 - bob} Q4,{44 - bob} 14,{48 - bob} Q24,{50 - bob} 26,{38 - bob} Z", fill=fur, sw=SW)
    o += ellipse(6, 39 - bob, 5.5, 6.5, "#e89a8a", sw=2.4)
    o += circle(4.5, 37 - bob, 1.1, OL, stroke=None) + circle(4.5, 41 - bob, 1.1, OL, stroke=None)
    o += path(f"M10,{46 - bob} Q6,{44 - bob} 4,{50 - bob} Q9,{49 - bob} 12,{48 - bob}", fill="#fff6dc", sw=1.8)
    o += path(f"M18,{22 - bob} l2,-9 l5,8 Z", fill="#5d6374", sw=2)
    o += eye(15, 31 - bob, 4.2, brow=1.3)
    o += path(f"M58,{32 - bob} q6,-2 3,-7", stroke=OL, sw=2.2)
    return o


def crab(doc, i, n):
    """enemy4: a big red crab waving its claws."""
    ph = 2 * math.pi * i / n
    shell = doc.lin("#ff8a5a", "#c0301c")
    o = ""
    for k, x in enumerate((16, 24, 40, 48)):
        a = 4 * math.sin(ph + k * 1.5)
        side = -1 if x < 32 else 1
        o += path(f"M{x},48 Q{x + side * 8},{50 + a} {x + side * 7 + a},64", stroke=OL, sw=5.5)
        o += path(f"M{x},48 Q{x + side * 8},{50 + a} {x + side * 7 + a},64", stroke="#d84a2a", sw=3)
    o += path("M8,42 Q8,26 32,26 Q56,26 56,42 Q56,54 32,54 Q8,54 8,42 Z", fill=shell, sw=SW)
    o += ellipse(24, 33, 9, 3.5, "#ffffff", stroke=None, op=0.4, rot=-8)
    o += path("M18,48 Q32,53 46,48", stroke="#8a1f10", sw=2)
    # claws, raised and snapping
    for cx, cy, s in ((8, 16, -1), (56, 18, 1)):
        lift = 3 * math.sin(ph + (0 if s < 0 else 1.6))
        cy2 = cy + lift
        o += path(f"M{cx + (6 if s < 0 else -6)},38 Q{cx},{cy2 + 14} {cx},{cy2 + 8}", stroke=OL, sw=6.5)
        o += path(f"M{cx + (6 if s < 0 else -6)},38 Q{cx},{cy2 + 14} {cx},{cy2 + 8}", stroke="#e2552f", sw=3.5)
        op = 10 + 8 * (0.5 + 0.5 * math.sin(ph * 2))
        o += g(path("M0,0 Q-8,-4 -7,-13 Q-2,-16 2,-8 Z", fill=shell, sw=2.4) +
               path("M1,-2 Q9,-6 8,-14 Q3,-15 0,-8 Z", fill=shell, sw=2.4), tx=cx, ty=cy2 + 8, rot=s * op * 0.6)
    # eye stalks
    for ex in (24, 38):
        o += line(ex, 28, ex - 2, 16, OL, 4.5) + line(ex, 28, ex - 2, 16, "#e2552f", 2)
        o += eye(ex - 2, 14, 4.2, brow=1.1)
    o += path("M26,43 Q32,40 38,43", stroke=OL, sw=2.2)
    return o


def frog(doc, i, n):
    """mjump1: a hopping frog; 60 x 80, feet on the frame bottom at rest, hops up to 15 px."""
    hop = [0, 5, 11, 15, 11, 5][i]
    stretch = [0.9, 1.05, 1.1, 1.0, 1.05, 1.0][i]
    skin = doc.lin("#b6f05c", "#3f8a22")
    base = 80 - hop
    o = ""
    o += ellipse(30, 78, 16 - hop * 0.5, 2.5, "#000000", stroke=None, op=0.18)
    # legs: folded on the ground, stretched in the air
    if hop == 0:
        o += ellipse(14, base - 8, 11, 8, skin, sw=SW) + ellipse(46, base - 8, 11, 8, skin, sw=SW)
        o += path(f"M4,{base - 2} l10,0 M40,{base - 2} l14,0", stroke=OL, sw=4)
    else:
        o += path(f"M18,{base - 14} L10,{base - 2} L4,{base + 4}", stroke=OL, sw=8) + path(f"M18,{base - 14} L10,{base - 2} L4,{base + 4}", stroke="#6fcf3a", sw=4.5)
        o += path(f"M42,{base - 14} L50,{base - 2} L56,{base + 4}", stroke=OL, sw=8) + path(f"M42,{base - 14} L50,{base - 2} L56,{base + 4}", stroke="#6fcf3a", sw=4.5)
    h = 42 * stretch
    top = base - 8 - h
    o += path(f"M8,{f(base - 10)} Q4,{f(top + 12)} 30,{f(top)} Q56,{f(top + 12)} 52,{f(base - 10)} Q46,{f(base - 2)} 30,{f(base - 2)} Q14,{f(base - 2)} 8,{f(base - 10)} Z", fill=skin, sw=SW)
    o += path(f"M16,{f(base - 12)} Q30,{f(top + 34)} 44,{f(base - 12)} Q30,{f(base - 6)} 16,{f(base - 12)} Z", fill="#fff0b0", stroke=None)
    for sx, sy in ((40, top + 22), (44, top + 30), (20, top + 26)):
        o += circle(sx, sy, 2.6, "#2f7a22", stroke=None)
    # eyes on top of the head
    o += circle(19, top + 4, 8.5, skin, sw=SW) + circle(40, top + 4, 8.5, skin, sw=SW)
    o += eye(18, top + 4, 5.5, brow=1.2) + eye(39, top + 4, 5.5, brow=1.2)
    o += path(f"M14,{f(top + 18)} Q30,{f(top + 26)} 46,{f(top + 17)}", stroke=OL, sw=2.6)
    o += path(f"M6,{f(base - 22)} l-4,-6 M10,{f(base - 20)} l-6,-2", stroke=OL, sw=2.5) if hop > 0 else ""
    return o


def mushroom(doc, i, n):
    """mjump2: an angry bouncing toadstool (squashes on landing)."""
    sq = [(1.12, 0.85, 0), (0.97, 1.04, 5), (0.94, 1.08, 9), (0.98, 1.02, 4)][i]
    sx, sy, hop = sq
    base = 65 - hop
    cap = doc.lin("#ff7a6a", "#b81e2a")
    o = ellipse(31, 63, 17 - hop * 0.5, 2.5, "#000000", stroke=None, op=0.18)
    sw_ = 22 * sx
    stem_h = 21 * sy
    o += path(f"M{f(31 - sw_ / 2)},{f(base - 2)} Q{f(31 - sw_ / 2 - 2)},{f(base - stem_h)} {f(31 - sw_ / 2 + 3)},{f(base - stem_h - 4)} L{f(31 + sw_ / 2 - 3)},{f(base - stem_h - 4)} Q{f(31 + sw_ / 2 + 2)},{f(base - stem_h)} {f(31 + sw_ / 2)},{f(base - 2)} Z",
              fill=doc.lin("#fff6dc", "#d9b98a"), sw=SW)
    # feet
    o += ellipse(31 - sw_ / 2 + 2, base - 2, 6, 3, "#d9b98a", sw=2) + ellipse(31 + sw_ / 2 - 2, base - 2, 6, 3, "#d9b98a", sw=2)
    ct = base - stem_h - 27 * sy
    cw = 26 * sx
    o += path(f"M{f(31 - cw)},{f(base - stem_h + 2)} Q{f(31 - cw - 2)},{f(ct)} 31,{f(ct)} Q{f(31 + cw + 2)},{f(ct)} {f(31 + cw)},{f(base - stem_h + 2)} Q31,{f(base - stem_h - 6)} {f(31 - cw)},{f(base - stem_h + 2)} Z",
              fill=cap, sw=SW)
    for dx, dy, r in ((-14, 10, 4.5), (2, 5, 5.5), (16, 11, 4), (-4, 17, 3)):
        o += ellipse(31 + dx * sx, ct + dy * sy, r * sx, r * sy * 0.85, "#fff6f0", stroke=None)
    ey = base - stem_h * 0.55
    o += eye(25, ey - 2, 4, brow=1.2) + eye(36, ey - 2, 4, brow=1.2)
    o += path(f"M24,{f(ey + 6)} Q30,{f(ey + 3)} 37,{f(ey + 6)}", stroke=OL, sw=2.2)
    return o


def treeman(doc, i, n, mossy=False):
    """forestman / forestman1: a walking tree-man (60 x 55)."""
    ph = 2 * math.pi * i / n
    bob = 1.2 * abs(math.sin(ph))
    # olive and silver bark: the monkeys' browns stay theirs alone
    bark = doc.lin("#a6ad6a", "#4f5a2a") if not mossy else doc.lin("#b4b6c4", "#5c5e70")
    limb = "#6e7838" if not mossy else "#7c7e90"
    o = ""
    # root legs
    for k, x in enumerate((22, 38)):
        dx = 5 * math.sin(ph + (math.pi if k else 0))
        o += path(f"M{x},44 Q{x + dx * 0.5},50 {x + dx},54", stroke=OL, sw=8) + path(f"M{x},44 Q{x + dx * 0.5},50 {x + dx},54", stroke=limb, sw=4.5)
    # crown of leaves (behind the head)
    leaf = doc.lin("#9be35a", "#2f7a22") if not mossy else doc.lin("#ffb347", "#b84a14")
    o += path(blob(32, 12 - bob, 24, 11, n=12, amp=0.14, phase=ph * 0.1), fill=leaf, sw=SW)
    # trunk body
    o += path(f"M16,{46 - bob} Q12,{24 - bob} 20,{12 - bob} L44,{12 - bob} Q52,{24 - bob} 46,{46 - bob} Z", fill=bark, sw=SW)
    o += path(f"M24,{16 - bob} Q22,{28 - bob} 26,{40 - bob} M40,{18 - bob} Q42,{30 - bob} 38,{42 - bob}", stroke="#3a4020" if not mossy else "#44465a", sw=1.8)
    # arms (branches) swinging
    a = 8 * math.sin(ph)
    o += path(f"M18,{28 - bob} Q8,{26 - bob + a * 0.3} {4},{34 - bob + a * 0.6}", stroke=OL, sw=7) + path(f"M18,{28 - bob} Q8,{26 - bob + a * 0.3} {4},{34 - bob + a * 0.6}", stroke=limb, sw=3.5)
    o += path(f"M46,{28 - bob} Q56,{24 - bob - a * 0.3} {57},{32 - bob - a * 0.6}", stroke=OL, sw=7) + path(f"M46,{28 - bob} Q56,{24 - bob - a * 0.3} {57},{32 - bob - a * 0.6}", stroke=limb, sw=3.5)
    o += ellipse(4, 35 - bob + a * 0.6, 4, 3, leaf, sw=1.6)
    if mossy:
        o += path(f"M14,{44 - bob} Q18,{36 - bob} 26,{40 - bob} Q36,{34 - bob} 48,{44 - bob} Z", fill="#6fa83a", sw=2)
        o += ellipse(44, 4 - bob, 6, 3.5, "#e2452a", sw=1.8) + rect(43, 5 - bob, 2.5, 4, "#fff6dc", stroke=None)
    o += eye(25, 24 - bob, 4.6, brow=1.2) + eye(38, 24 - bob, 4.2, brow=1.2)
    o += path(f"M24,{35 - bob} Q31,{31 - bob} 38,{35 - bob} Q31,{38 - bob} 24,{35 - bob} Z", fill="#2a140a", sw=1.8)
    o += path(f"M27,{34 - bob} l2,2 l2,-2.5 l2,2.5 l2,-2", stroke="#fff6dc", sw=1.4)
    return o


def walker_strip(fn, w, h, n, **kw):
    d = Doc(w, h, n)
    for i in range(n):
        d.frame(i, fn(d, i, n, **kw))
    return d


def invis():
    d = Doc(64, 70)
    d.frame(0, rect(0, 0, 64, 70, "#ffffff", stroke=None, op=0))
    return d


# ---- knock-outs ----------------------------------------------------------------------------

def ko_cloud(w, h, n):
    """edestroy1: a dizzy fight cloud, a tumbling star-eyed ball, stars circling (loops)."""
    d = Doc(w, h, n)
    cloud = d.lin("#ffffff", "#c9c2d6")
    for i in range(n):
        ph = 2 * math.pi * i / n
        cx, cy = w / 2, h / 2 + 4
        o = path(blob(cx, cy, 26, 20, n=12, amp=0.16, phase=ph / 6), fill=cloud, sw=SW)
        # tumbling critter in the cloud
        o += g(circle(0, 0, 12, d.lin("#c06ad8", "#4a1f66"), sw=SW) +
               poly(star_pts(-4.5, -2, 4.5, 1.8, 5), "#ffe23a", stroke=OL, sw=1.2) +
               poly(star_pts(5, -2, 4.5, 1.8, 5), "#ffe23a", stroke=OL, sw=1.2) +
               path("M-5,6 Q0,3 5,6", stroke=OL, sw=2) + line(-9, 9, -15, 14, OL, 3.5) + line(9, 9, 15, 14, OL, 3.5),
               tx=cx, ty=cy, rot=360 * i / n)
        for k in range(3):
            a = ph + k * 2 * math.pi / 3
            sx, sy = cx + 24 * math.cos(a), 12 + 6 * math.sin(a)
            o += poly(star_pts(sx, sy, 5.5, 2.2, 5, rot=-90 + 40 * i), "#ffe23a", stroke=OL, sw=1.4)
        d.frame(i, o)
    return d


def ko_burst(w, h, n, bits):
    """edestroy2 / fdestroy: an impact star and bits flying out, one burst over n frames."""
    d = Doc(w, h, n)
    for i in range(n):
        t = i / (n - 1)
        cx, cy = w / 2, h / 2
        o = ""
        s = 10 + 18 * math.sin(min(1, t * 1.6) * math.pi / 2) * (1 - 0.6 * t)
        if t < 0.75:
            o += poly(star_pts(cx, cy, s, s * 0.5, 8, rot=-90 + 10 * i), "#fff3a0", stroke=OL, sw=2.4, op=1 - t * 0.8)
            o += poly(star_pts(cx, cy, s * 0.55, s * 0.3, 8, rot=-70 + 10 * i), "#ffffff", stroke=None, op=1 - t)
        for k, (col, shape) in enumerate(bits):
            a = -math.pi / 2 + (k - (len(bits) - 1) / 2) * 0.75
            dist = 6 + 19 * t
            bx = cx + dist * math.cos(a) * 1.1
            by = cy + dist * math.sin(a) + 16 * t * t
            o += g(shape(d, col), tx=bx, ty=by, rot=90 * t * (1 if k % 2 else -1) * 4, sx=1 - 0.3 * t)
        d.frame(i, o)
    return d


def leaf_bit(d, col):
    return path("M-7,0 Q0,-7 7,0 Q0,7 -7,0 Z", fill=col, sw=1.8) + line(-6, 0, 6, 0, OL, 1.2)


def bark_bit(d, col):
    return poly([(-6, -4), (5, -5), (7, 3), (-4, 5)], col, sw=1.8) + line(-3, -2, 3, 2, "#4a2810", 1.2)


def star_bit(d, col):
    return poly(star_pts(0, 0, 6, 2.5, 5), col, stroke=OL, sw=1.4)


# ---- air hazards ---------------------------------------------------------------------------

def hang_monkey(d, i, n):
    """enemyhang: a villain monkey hanging from a vine, swinging."""
    ang = 5 * math.sin(2 * math.pi * i / n)
    fur = d.lin("#8a8aa0", "#3e3e52")
    body = ""
    body += path("M35,0 Q37,14 35,30", stroke=OL, sw=6) + path("M35,0 Q37,14 35,30", stroke="#5a9a2a", sw=3)
    body += ellipse(40, 8, 5, 2.5, "#6fcf3a", sw=1.4) + ellipse(31, 18, 5, 2.5, "#6fcf3a", sw=1.4)
    # arm up to the vine
    body += path("M35,30 L32,46", stroke=OL, sw=8) + path("M35,30 L32,46", stroke="#5e5e74", sw=4.5)
    body += circle(35, 30, 4.5, "#e8c8a0", sw=2)
    # body, legs, tail
    body += path("M46,72 Q58,74 57,62 Q56,54 60,50", stroke=OL, sw=6) + path("M46,72 Q58,74 57,62 Q56,54 60,50", stroke="#5e5e74", sw=3)
    body += ellipse(36, 66, 13, 15, fur, sw=SW)
    body += ellipse(35, 69, 7, 9, "#d8c0a0", stroke=None)
    body += path("M28,78 L24,88 M42,78 L46,88", stroke=OL, sw=7) + path("M28,78 L24,88 M42,78 L46,88", stroke="#5e5e74", sw=4)
    body += path("M24,64 Q14,62 12,72", stroke=OL, sw=7) + path("M24,64 Q14,62 12,72", stroke="#5e5e74", sw=4)
    # head with a bandit mask
    body += circle(22, 50, 5, fur, sw=2) + circle(49, 48, 5, fur, sw=2)
    body += circle(35, 48, 13, fur, sw=SW)
    body += ellipse(33, 52, 9, 7, "#e8c8a0", sw=2)
    body += path("M22,44 Q35,38 48,44 L47,50 Q35,46 23,50 Z", fill="#c0301c", sw=1.8)
    body += eye(29, 46, 3.4, brow=1.4) + eye(39, 46, 3.4, brow=1.4)
    body += path("M27,56 Q33,60 39,55", fill="#ffffff", sw=1.8)
    return g(body, rot=ang, cx=35, cy=0)


def dragonfly(d, i, n):
    ph = 2 * math.pi * i / n
    o = ""
    wing = d.lin("#e8fbff", "#7fd0f0")
    flap = 22 * math.sin(ph)
    for base_x, ln, sgn in ((40, 30, 1), (50, 26, 1)):
        o += g(ellipse(base_x, 14, 7, ln / 2, wing, sw=2, op=0.85), rot=-30 - flap * 0.8 + (8 if base_x == 50 else 0), cx=base_x, cy=26)
    # body segments (tail to the right)
    o += path("M44,30 Q70,28 86,31 Q70,35 44,34 Z", fill=d.lin("#5fe0d0", "#1b6a8a", 0, 0, 0, 1), sw=2.6)
    for x in (54, 62, 70, 78):
        o += line(x, 29, x, 34, "#124a66", 1.4)
    o += ellipse(36, 31, 11, 8, d.lin("#7ff0ff", "#1b6a8a"), sw=SW)
    o += circle(20, 30, 9, d.lin("#5fe0d0", "#1b6a8a"), sw=SW)
    o += circle(16, 27, 6, "#ff5a4a", sw=2) + circle(15, 25.5, 2, "#ffffff", stroke=None)
    o += path("M17,31 L21,34", stroke=OL, sw=2.2)
    o += path("M12,34 Q10,40 14,41 M18,37 Q18,42 22,42", stroke=OL, sw=2)
    o += path("M10,24 L20,22", stroke=OL, sw=3)
    for k, (bx, ln) in enumerate(((28, 28), (40, 24))):
        o += g(ellipse(bx, 42, 6.5, ln / 2, wing, sw=2, op=0.85), rot=30 + flap + (6 if k else 0), cx=bx, cy=32)
    legs = "M30,38 l-4,8 M36,39 l0,9 M42,38 l4,8"
    o += path(legs, stroke=OL, sw=2)
    return o


def build(emit):
    # Placement decides fairness. Every enemy's feet are on its frame's bottom edge at rest; the origin
    # puts them on the ground at the enemy's ground height (upper ground top at 515) and on a platform
    # ledge, whose surface is 15 px above the row's y, for an enemy laid 80 px above the row. The hit
    # box's left edge sits at the stomp zone's x offset, so the zone covers the body from 14 px behind
    # its front; the boxes must match the enemy table in src/world/enemies.cpp.
    emit("enemy1", walker_strip(beetle, 62, 65, 4), (4, 14, 58, 63), origin=(16, 0))
    emit("enemy2", walker_strip(snake, 62, 65, 4), (6, 8, 60, 63), origin=(16, 0))
    emit("enemy3", walker_strip(boar, 62, 65, 4), (2, 14, 59, 63), origin=(-15, 0))
    emit("enemy4", walker_strip(crab, 62, 65, 4), (4, 10, 60, 63), origin=(11, 0))
    # The frog stands on a ledge like the others (feet 65 below its y); laid on the ground at y 420 it
    # hops 30 px above the ground.
    emit("mjump1", walker_strip(frog, 60, 80, 6), (6, 29, 54, 78), origin=(-2, 15))
    emit("mjump2", walker_strip(mushroom, 62, 65, 4), (6, 16, 56, 63), origin=(-7, 0))
    # The tree-men stand 10 px lower on a ledge than on the ground: their roots meet both within 5 px.
    emit("forestman", walker_strip(treeman, 60, 55, 4), (8, 4, 52, 53), origin=(25, -5))
    emit("forestman1", walker_strip(treeman, 60, 55, 4, mossy=True), (8, 4, 52, 53), origin=(10, -5))
    emit("invis", invis(), (14, 10, 64, 70), comment="stomp zone: drawn fully transparent")
    emit("edestroy1", ko_cloud(62, 65, 8), (0, 0, 62, 65))
    emit("edestroy2", ko_burst(62, 65, 9, [("#6fcf3a", leaf_bit), ("#ffe23a", star_bit), ("#8a5428", bark_bit),
                                           ("#ffe23a", star_bit), ("#6fcf3a", leaf_bit)]), (0, 0, 62, 65))
    emit("fdestroy", ko_burst(60, 55, 10, [("#a6ad6a", bark_bit), ("#9be35a", leaf_bit), ("#6e7838", bark_bit),
                                            ("#6fcf3a", leaf_bit), ("#a6ad6a", bark_bit), ("#9be35a", leaf_bit)]), (0, 0, 60, 55))
    emit("enemyhang", walker_strip(hang_monkey, 70, 90, 4), (14, 34, 56, 88))
    emit("dragonfly", walker_strip(dragonfly, 90, 60, 4), (8, 16, 84, 46))
