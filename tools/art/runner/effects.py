"""Roll ball, roll trail, roll button, death tumble, shield and the power-up effects."""
import math

from artkit import OUTLINE as OUT, add, f, rot_pt, Runner
(circle, ellipse, path, line_path, tube, smooth_path, star_path, sparkle, grad_defs, svg_doc, strip) = (
    Runner.circle, Runner.ellipse, Runner.path, Runner.line_path, Runner.tube, Runner.smooth_path, Runner.star_path,
    Runner.sparkle, Runner.grad_defs, Runner.svg_doc, Runner.strip)
from monkey import CHARS, FACE, FUR, GOLD, char_tones, head, monkey, DEFAULT_POSE


def arc_pts(cx, cy, r, a0, a1, n=12):
    """Points on a circle, angles in degrees measured clockwise from +x (screen coordinates)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


# ---------------------------------------------------------------- roll ball (56 x 66, ball at the bottom)

BALL_C = (28.0, 40.0)
BALL_R = 23.0


def ball(c, angle, pre, cx=BALL_C[0], cy=BALL_C[1], R=BALL_R):
    ch = CHARS[c]
    g = lambda n: "url(#%s%s)" % (pre, n)
    suit = ch["suit"] or FUR
    out = [circle(cx, cy + 1.5, R, OUT, stroke=None, extra=' fill-opacity="0.0"')]
    out.append(circle(cx, cy, R, g("suit"), sw=3.0))
    inner = []
    # the cape wrapped round the ball
    if ch["cape"]:
        pts_o = arc_pts(cx, cy, R - 1.5, 95, 235, 10)
        pts_i = arc_pts(cx, cy, R - 10, 235, 95, 10)
        d = line_path(pts_o + pts_i) + " Z"
        inner.append(path(d, ch["cape"]["base"], sw=2.0))
        inner.append(tube(arc_pts(cx, cy, R - 6, 110, 220, 8), 1.4, ch["cape"]["dark"], ow=1.4))
    # tail curling round the back
    tail = arc_pts(cx, cy, R - 4.5, 250, 150, 10) + [(cx - 9, cy + 6), (cx - 6, cy + 1), (cx - 9, cy - 2)]
    inner.append(tube(tail, 4.0, FUR["base"], curve=True))
    # tucked leg and arm along the lower front
    leg_col = suit["dark"]
    inner.append(tube(arc_pts(cx, cy, R - 6.5, 150, 60, 6), 6.2, leg_col, curve=True))
    foot = arc_pts(cx, cy, R - 6.5, 60, 60, 1)[0]
    inner.append(ellipse(foot[0], foot[1], 5.0, 3.3, (ch["boots"] or FACE)["dark"], rot=-30))
    inner.append(tube(arc_pts(cx, cy, R - 9, 120, 35, 6), 5.0, suit["base"], curve=True))
    hand = arc_pts(cx, cy, R - 9, 35, 35, 1)[0]
    inner.append(circle(hand[0], hand[1], 3.2, (ch["gloves"] or FACE)["base"]))
    if ch["suit"]:
        inner.append(tube(arc_pts(cx, cy, R - 2.5, 160, 200, 4), 2.2, GOLD["base"], ow=4.2))
    # head tucked in, face looking forward and down
    hp = dict(DEFAULT_POSE)
    hp.update(eyes="happy", mouth="grin", head_tilt=0, brows=False)
    inner.append('<g transform="translate(%s %s) rotate(25) scale(0.74)">%s</g>' % (
        f(cx + 5.5), f(cy - 6.5), head(c, (0, 0), hp, g)))
    out.append('<g transform="rotate(%s %s %s)">%s</g>' % (f(angle), f(cx), f(cy), "".join(inner)))
    # light from the upper left stays put while the ball turns
    out.append(ellipse(cx - 8, cy - 11, 9, 5, "#ffffff", rot=-35, stroke=None, extra=' fill-opacity="0.28"'))
    shade = line_path(arc_pts(cx, cy, R - 1, -10, 110, 10) + arc_pts(cx - 3, cy - 4, R - 1, 110, -10, 10)) + " Z"
    out.append(path(shade, OUT, stroke=None, extra=' fill-opacity="0.18"'))
    out.append(circle(cx, cy, R, "none", sw=3.0))
    return "".join(out)


def make_roll(c):
    pre = "v%d" % c
    return strip(56, 66, 8, pre, char_tones(c), lambda i: ball(c, 45 * i, pre))


# ---------------------------------------------------------------- roll trail (70 x 66)

def trail_frame(i):
    out = []
    cx, cy, R = 58.0, 40.0, BALL_R  # the ball's place in trail-frame coordinates
    ph = i / 6.0
    # speed streaks hugging the back of the ball
    for k, (r, a0, a1, w, op) in enumerate(((R + 4, 120, 235, 3.2, 0.85), (R + 10, 135, 215, 2.6, 0.65),
                                             (R + 16, 150, 205, 2.0, 0.45))):
        shift = 8 * math.sin(2 * math.pi * (ph + k * 0.23))
        pts = arc_pts(cx, cy, r, a0 + shift, a1 + shift, 10)
        out.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="%s" stroke-linecap="round" stroke-opacity="%s"/>'
                   % (smooth_path(pts), f(w), f(op)))
    # straight whoosh lines further back
    for k, (y, ln) in enumerate(((30, 18), (42, 24), (53, 16))):
        x0 = 10 + ((i * 5 + k * 7) % 14)
        out.append('<path d="M%s %s L%s %s" fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-opacity="0.6"/>'
                   % (f(x0), f(y), f(x0 + ln), f(y)))
    # dust puffs kicked up at the ground, drifting back and growing
    for k in range(4):
        t = (i / 6.0 + k / 4.0) % 1.0
        r = 3.5 + t * 6.5
        x = max(r + 2, 44 - t * 40)
        y = 62 - t * 7
        op = 0.95 * (1 - t) + 0.15
        out.append(circle(x, y, r, "#f0dcb0", stroke="#b38a57", sw=1.6,
                          extra=' fill-opacity="%s" stroke-opacity="%s"' % (f(op), f(op))))
        out.append(circle(x - r * 0.3, y - r * 0.35, r * 0.4, "#fff6dc", stroke=None, extra=' fill-opacity="%s"' % f(op * 0.8)))
    return "".join(out)


def make_trail():
    return svg_doc(70 * 6, 66, [], "\n".join('<g transform="translate(%d,0)">%s</g>' % (70 * i, trail_frame(i))
                                             for i in range(6)))


# ---------------------------------------------------------------- roll button (100 x 100)

def make_button():
    defs = grad_defs("sb", dict(btn=dict(light="#ffd27a", base="#f39a1e", dark="#c2620c")))
    o = []
    shadow = line_path(arc_pts(50, 50, 45.5, 10, 170, 12) + arc_pts(50, 54, 45.5, 170, 10, 12)) + " Z"
    o.append(path(shadow, OUT, stroke=None, extra=' fill-opacity="0.35"'))
    o.append(circle(50, 50, 44, "url(#sbbtn)", sw=3.2, extra=' fill-opacity="0.8"'))
    o.append(circle(50, 50, 37.5, "none", stroke="#fff3cf", sw=2.4, extra=' stroke-opacity="0.6"'))
    o.append(ellipse(42, 25, 22, 9, "#ffffff", rot=-12, stroke=None, extra=' fill-opacity="0.3"'))
    # the rolling ball
    bx, by, br = 52, 60, 14
    for k, (y, ln) in enumerate(((52, 12), (60, 16), (68, 11))):
        o.append(tube([(bx - br - 4 - ln, y), (bx - br - 4, y)], 3.0, "#ffffff", ow=6.6))
    o.append(circle(bx, by, br, "#8a5a2b", sw=3.0))
    o.append(path("M%s %s Q%s %s %s %s" % (f(bx - 9), f(by + 5), f(bx - 1), f(by - 10), f(bx + 10), f(by - 2)),
                  "none", stroke="#f2c890", sw=3.0))
    o.append(path("M%s %s Q%s %s %s %s" % (f(bx - 4), f(by + 10), f(bx + 4), f(by + 2), f(bx + 11), f(by + 5)),
                  "none", stroke="#66401c", sw=2.4))
    o.append(ellipse(bx - 5, by - 6, 4, 2.4, "#ffffff", rot=-30, stroke=None, extra=' fill-opacity="0.45"'))
    # the curved arrow over it, turning clockwise
    arc = arc_pts(bx, by, 24, 200, 320, 12)
    o.append(tube(arc, 5.0, "#ffffff", ow=10.0, curve=True))
    tip = arc[-1]
    a = math.radians(320 + 90)
    fx, fy = math.cos(a), math.sin(a)
    nx, ny = -fy, fx
    head_d = "M%s %s L%s %s L%s %s Z" % (f(tip[0] + fx * 9), f(tip[1] + fy * 9), f(tip[0] + nx * 7.5 - fx * 2),
                                         f(tip[1] + ny * 7.5 - fy * 2), f(tip[0] - nx * 7.5 - fx * 2), f(tip[1] - ny * 7.5 - fy * 2))
    o.append(path(head_d, "#ffffff", sw=3.0))
    o.append(tube(arc[:-1], 5.0, "#ffffff", ow=5.0, curve=True))
    return svg_doc(100, 100, defs, "".join(o))


# ---------------------------------------------------------------- death tumble (66 x 66, 7 frames)

def death_frame(c, i, pre):
    out = []
    pivot = (33.0, 35.0)
    ang = -32.0 * i
    hip = (30.0, 44.0)
    pose = dict(hip=hip, lean=-8, fleg=(48, 55), bleg=(-42, 45), farm=(62, 40), barm=(-160, -20),
                eyes="dizzy", mouth="tongue", brows=False, tail=-5, tail_rot=-25, cape=4, cape_lift=10, head_tilt=-8)
    if i < 2:
        # the impact burst behind the figure
        br = 30 - 6 * i
        out.append(path(star_path(34, 30, br, br * 0.55, 9, -90 + 12 * i), "#fff2a8", stroke="#f6b51c", sw=2.0,
                        extra=' fill-opacity="%s" stroke-opacity="%s"' % (f(0.9 - 0.3 * i), f(0.9 - 0.3 * i))))
    out.append('<g transform="rotate(%s %s %s) translate(%s %s) scale(0.84) translate(%s %s)">%s</g>' % (
        f(ang), f(pivot[0]), f(pivot[1]), f(pivot[0]), f(pivot[1]), f(-pivot[0]), f(-pivot[1]), monkey(c, pose, pre)))
    # stars circling the head
    hc = add(hip, rot_pt((7.0, -25.5), (0, 0), -8 * 0.6))
    hc = (pivot[0] + (hc[0] - pivot[0]) * 0.84, pivot[1] + (hc[1] - pivot[1]) * 0.84)
    hc = rot_pt(hc, pivot, ang)
    top = rot_pt((hc[0], hc[1] - 11), hc, ang)
    for k in range(3):
        a = math.radians(i * 50 + k * 120)
        sx = min(52.0, max(14.0, top[0])) + 11 * math.cos(a)
        sy = min(58.0, max(7.0, top[1])) + 4 * math.sin(a)
        r = 4.6 if math.sin(a) > -0.2 else 3.6
        out.append(path(star_path(sx, sy, r, r * 0.45), GOLD["base"], sw=1.3))
    return "".join(out)


def make_death(c):
    pre = "d%d" % c
    return strip(66, 66, 7, pre, char_tones(c), lambda i: death_frame(c, i, pre))


# ---------------------------------------------------------------- shield (100 x 100, origin 17 17)

def make_power():
    defs = ['<radialGradient id="pwb" cx="50%" cy="50%" r="50%">'
            '<stop offset="0" stop-color="#c8f6ff" stop-opacity="0.04"/>'
            '<stop offset="0.72" stop-color="#8ce6ff" stop-opacity="0.12"/>'
            '<stop offset="0.93" stop-color="#5cd2ff" stop-opacity="0.38"/>'
            '<stop offset="1" stop-color="#3fb8f0" stop-opacity="0.55"/></radialGradient>']
    frames = []
    for i in range(8):
        o = []
        pulse = 0.8 * math.sin(2 * math.pi * i / 8)
        r = 46.5 + pulse
        o.append(circle(50, 50, r, "url(#pwb)", stroke=None))
        o.append(circle(50, 50, r, "none", stroke="#2b8fd6", sw=3.4, extra=' stroke-opacity="0.55"'))
        o.append(circle(50, 50, r - 0.6, "none", stroke="#aef4ff", sw=1.8, extra=' stroke-opacity="0.9"'))
        # a bright band sweeping round the rim
        a0 = 45 * i
        band = arc_pts(50, 50, r - 3.5, a0, a0 + 55, 10)
        o.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-opacity="0.55"/>'
                 % smooth_path(band))
        # fixed gloss at the upper left
        gl = arc_pts(50, 50, r - 8, 198, 252 + 4 * math.sin(2 * math.pi * i / 8), 10)
        o.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round" stroke-opacity="0.8"/>'
                 % smooth_path(gl))
        o.append(circle(27, 30, 2.6, "#ffffff", stroke=None, extra=' fill-opacity="0.85"'))
        for k in range(3):
            a = math.radians(45 * i + 120 * k + 20)
            s = 3.5 + 2.5 * abs(math.sin(math.pi * (i + 2 * k) / 4))
            o.append(sparkle(50 + (r - 1) * math.cos(a), 50 + (r - 1) * math.sin(a), s, "#ffffff", 0.95))
        frames.append('<g transform="translate(%d,0)">%s</g>' % (100 * i, "".join(o)))
    return svg_doc(800, 100, defs, "\n".join(frames))


# ---------------------------------------------------------------- booster flame (110 x 60)

def flame(i, base_x=104.0, cy=42.0, scale=1.0):
    o = []
    jit = [0, 7, 3][i % 3]
    wob = [0, 1.5, -1.5][i % 3]

    def tongue(length, half, col, stroke=None, sw=0.0, op=1.0):
        tip = (base_x - length * scale, cy + wob)
        pts = [(base_x, cy - half * scale), (base_x - length * 0.35 * scale, cy - half * 1.05 * scale + wob),
               (base_x - length * 0.7 * scale, cy - half * 0.6 * scale + wob * 1.5), tip,
               (base_x - length * 0.7 * scale, cy + half * 0.6 * scale + wob), (base_x - length * 0.35 * scale, cy + half * 1.05 * scale),
               (base_x, cy + half * scale)]
        d = smooth_path(pts) + " Z"
        extra = ' fill-opacity="%s"' % f(op) if op < 1 else ""
        return path(d, col, stroke=stroke, sw=sw, extra=extra)
    # whoosh lines
    for k, (y, x0, ln) in enumerate(((cy - 16, 8, 30), (cy + 15, 2, 36), (cy - 24, 30, 20))):
        xs = x0 + ((i * 9 + k * 5) % 12)
        o.append('<path d="M%s %s L%s %s" fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round" stroke-opacity="0.7"/>'
                 % (f(xs), f(y), f(xs + ln), f(y)))
    o.append(tongue(92 + jit, 15, "#ff5a1f", stroke="#b33a0c", sw=2.6))
    o.append(tongue(70 + jit * 0.7, 10.5, "#ffa41c"))
    o.append(tongue(46 + jit * 0.5, 6.5, "#ffe45c"))
    o.append(tongue(24 + jit * 0.3, 3.5, "#fffbe0"))
    for k in range(4):
        sx = base_x - (30 + 18 * k + i * 6) % 90 * scale
        sy = cy + ((-1) ** k) * (8 + (k * 7 + i * 3) % 9)
        o.append(circle(sx, sy, 1.8 + (k % 2), "#fff2a0", stroke="#f08a1c", sw=1.0))
    return "".join(o)


def make_booster():
    return svg_doc(110 * 3, 60, [], "\n".join('<g transform="translate(%d,0)">%s</g>' % (110 * i, flame(i))
                                             for i in range(3)))


# ---------------------------------------------------------------- double bananas badge (50 x 50)

def make_zx():
    defs = grad_defs("zx", dict(gold=GOLD, red=dict(light="#ff7a6a", base="#e23a36", dark="#a51f1d")))
    frames = []
    for i in range(8):
        o = []
        rot = 11.25 * i
        for k in range(8):
            a = math.radians(rot + 45 * k)
            a2 = math.radians(rot + 45 * k + 14)
            d = "M25 25 L%s %s L%s %s Z" % (f(25 + 25 * math.cos(a)), f(25 + 25 * math.sin(a)),
                                             f(25 + 25 * math.cos(a2)), f(25 + 25 * math.sin(a2)))
            o.append(path(d, "#fff2a0", stroke=None, extra=' fill-opacity="0.55"'))
        s = 1 + 0.06 * math.sin(2 * math.pi * i / 8)
        b = []
        b.append(circle(25, 25, 17.5, "url(#zxred)", sw=2.8))
        b.append(circle(25, 25, 13.5, "url(#zxgold)", sw=1.6))
        # "x" as two crossed strokes, "2" as one stroke, white with the dark outline
        b.append(tube([(14.5, 20.5), (21.5, 29.5)], 3.0, "#ffffff", ow=6.2))
        b.append(tube([(21.5, 20.5), (14.5, 29.5)], 3.0, "#ffffff", ow=6.2))
        two = [(25.5, 19.5), (29.5, 16.2), (34, 18.5), (33.2, 23), (26, 30.5), (35.5, 30.5)]
        b.append(tube(two, 3.2, "#ffffff", ow=6.4, curve=True))
        b.append(ellipse(19, 15.5, 5.5, 2.6, "#ffffff", rot=-30, stroke=None, extra=' fill-opacity="0.55"'))
        o.append('<g transform="translate(25 25) scale(%s) translate(-25 -25)">%s</g>' % (f(s), "".join(b)))
        for k in range(3):
            a = math.radians(-60 + 120 * k + 30 * i)
            tw = 2.5 + 2.5 * abs(math.sin(math.pi * (i + 3 * k) / 4))
            o.append(sparkle(25 + 21 * math.cos(a), 25 + 21 * math.sin(a), tw, "#ffffff"))
        frames.append('<g transform="translate(%d,0)">%s</g>' % (50 * i, "".join(o)))
    return svg_doc(400, 50, defs, "\n".join(frames))


# ---------------------------------------------------------------- magnet field (80 x 80, origin 7 7)

def make_magnet():
    frames = []
    for i in range(6):
        o = []
        t = i / 6.0
        # field arcs rolling out in front of the runner
        for k in range(3):
            u = (t + k / 3.0) % 1.0
            r = 24 + 16 * u
            op = 0.85 * (1 - u) + 0.1
            pts = arc_pts(40, 42, r, -48, 48, 10)
            o.append('<path d="%s" fill="none" stroke="#2b8fd6" stroke-width="4.2" stroke-linecap="round" stroke-opacity="%s"/>'
                     % (smooth_path(pts), f(op * 0.6)))
            o.append('<path d="%s" fill="none" stroke="#aef0ff" stroke-width="2.2" stroke-linecap="round" stroke-opacity="%s"/>'
                     % (smooth_path(pts), f(op)))
        # the horseshoe magnet floating above and ahead, opening forward
        m = []
        u = [(73, 6), (64, 5), (58, 11), (60, 19), (66, 21), (73, 20)]
        m.append(tube(u, 6.4, "#e23a36", curve=True))
        m.append(tube([(60.5, 9), (59.5, 13)], 1.6, "#ff8a7a", ow=1.6))
        for y in (5.6, 20.4):
            m.append(tube([(72, y), (77, y)], 6.4, "#e4ecf2"))
        m.append('<path d="M71 3 L71 8.5 M71 17.5 L71 23" fill="none" stroke="%s" stroke-width="1.4"/>' % OUT)
        bob = 1.5 * math.sin(2 * math.pi * t)
        o.append('<g transform="translate(-5 %s) rotate(-12 66 13)">%s</g>' % (f(bob + 1), "".join(m)))
        # little sparks pulled toward the magnet
        for k in range(2):
            a = (t + k * 0.5) % 1.0
            o.append(sparkle(79 - 6 * a, 13 + (k * 2 - 1) * (10 - 8 * a), 2.5, "#ffffff", 1 - a * 0.6))
        frames.append('<g transform="translate(%d,0)">%s</g>' % (80 * i, "".join(o)))
    return svg_doc(480, 80, [], "\n".join(frames))


# ---------------------------------------------------------------- companion bird (45 x 45)

def make_companion():
    tones = dict(blue=dict(light="#7fd0ff", base="#2f9ee8", dark="#1b6db5"),
                 yel=dict(light="#fff1a0", base="#ffd23a", dark="#e0a416"))
    defs = grad_defs("cp", tones)
    frames = []
    wing = [-70, -35, 5, 35, 15, -35]
    for i in range(6):
        o = []
        bob = -1.5 * math.sin(2 * math.pi * i / 6)
        b = []
        # tail feathers
        b.append(path("M12 27 L2 24 L4 29 L1 33 L12 31 Z", "#e23a36", sw=2.0))
        # far wing
        wa = wing[(i + 1) % 6]
        b.append('<g transform="rotate(%s 19 22)">%s</g>' % (f(wa - 10), path("M19 22 Q10 8 3 10 Q8 18 19 25 Z", "#1b6db5", sw=2.0)))
        b.append(ellipse(20, 27, 10.5, 8.5, "url(#cpblue)", rot=-10, sw=2.4))
        b.append(ellipse(23, 30, 6, 4.5, "url(#cpyel)", rot=-10, stroke=None))
        b.append(circle(30, 18, 7.5, "url(#cpblue)", sw=2.4))
        b.append(path("M35 15 Q43 16 41 22 Q38 21 35 21 Z", "#ffa41c", sw=1.8))
        b.append(ellipse(31.5, 16.5, 2.5, 2.8, "#ffffff", stroke=OUT, sw=0.9))
        b.append(circle(32.3, 16.8, 1.4, "#2a170a", stroke=None))
        b.append(path("M26 12 Q25 7 29 6 Q28 9 30 11", "#e23a36", sw=1.4))
        b.append('<g transform="rotate(%s 18 23)">%s</g>' % (f(wa), path("M18 23 Q11 6 1 8 Q6 19 18 28 Z", "url(#cpblue)", sw=2.2)))
        b.append('<g transform="rotate(%s 18 23)">%s</g>' % (f(wa), path("M14 16 Q8 11 4 11", "none", stroke="#1b6db5", sw=1.4)))
        # feet holding a banana basket would be too small: tucked feet
        b.append(path("M19 35 L18 39 M23 35 L23 39", "none", stroke="#ffa41c", sw=1.8))
        o.append('<g transform="translate(22.5 %s) scale(0.9) translate(-22.5 -22.5)">%s</g>' % (f(bob + 23.5), "".join(b)))
        frames.append('<g transform="translate(%d,0)">%s</g>' % (45 * i, "".join(o)))
    return svg_doc(270, 45, defs, "\n".join(frames))


SINGLE = dict(roleeffect=make_trail, swipe_button=make_button, power=make_power, booster1_effect=make_booster,
              zx1_effect=make_zx, magnet1_effect=make_magnet, effect1_companion=make_companion)
