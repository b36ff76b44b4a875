"""The runner art's palettes and the monkey figure (the shapes come from the art kit).

The monkey is built from a pose (limb angles, lean, expression) so that every strip of a
character (run, jump, roll, death, rides) comes from one figure and keeps its colours.
Output is plain SVG that the game's rasteriser reads (no text, use, css, filters or clips).
"""
import math

from artkit import FIGURE_SW as SW, OUTLINE as OUT, Runner, add, dirv, f, rot_pt
circle, ellipse, path, tube = Runner.circle, Runner.ellipse, Runner.path, Runner.tube
EYE = "#2a170a"

FUR = dict(base="#8a5a2b", light="#b07a42", dark="#66401c")
FACE = dict(base="#f2c890", light="#fde3b8", dark="#d6a468")
GOLD = dict(base="#f6c12c", light="#ffe27a", dark="#cf8e16")

CHARS = {
    1: dict(key="c1", suit=None, gloves=None, boots=None, cape=None, goggles=False, mask=None,
            accent=dict(base="#f39a1e", light="#ffc45a", dark="#c46a0e"),
            accent2=dict(base="#58b947", light="#8ad86f", dark="#3a8a2e")),
    2: dict(key="c2", suit=dict(base="#d9312b", light="#f6634f", dark="#a51f1d"),
            gloves=dict(base="#f6c12c", light="#ffe27a", dark="#cf8e16"),
            boots=dict(base="#a51f1d", light="#d9312b", dark="#7a1214"),
            cape=dict(base="#b8191f", light="#e23a36", dark="#7c0f14"), goggles=False,
            mask=dict(base="#a51f1d", dark="#7a1214"),
            accent=dict(base="#d9312b", light="#f6634f", dark="#a51f1d"),
            accent2=dict(base="#f6c12c", light="#ffe27a", dark="#cf8e16")),
    3: dict(key="c3", suit=dict(base="#2f6ad9", light="#5f93f2", dark="#1f45a0"),
            gloves=dict(base="#f6c12c", light="#ffe27a", dark="#cf8e16"),
            boots=dict(base="#f6c12c", light="#ffe27a", dark="#cf8e16"),
            cape=None, goggles=True, mask=None,
            accent=dict(base="#2f6ad9", light="#5f93f2", dark="#1f45a0"),
            accent2=dict(base="#f6c12c", light="#ffe27a", dark="#cf8e16")),
}


def char_tones(c):
    ch = CHARS[c]
    tones = dict(fur=FUR, face=FACE, gold=GOLD, acc=ch["accent"], acc2=ch["accent2"])
    tones["suit"] = ch["suit"] or FUR
    tones["glove"] = ch["gloves"] or FACE
    tones["boot"] = ch["boots"] or FACE
    if ch["cape"]:
        tones["cape"] = ch["cape"]
    return tones


# ---------------------------------------------------------------- the monkey

DEFAULT_POSE = dict(
    hip=(30.0, 48.0), lean=12.0, head_tilt=0.0,
    fleg=(0.0, 15.0), bleg=(0.0, 15.0),          # (thigh angle, knee bend backwards)
    farm=(20.0, 60.0), barm=(-20.0, 60.0),       # (upper arm angle, elbow bend forwards)
    tail=0.0, cape=0.0, mouth="smile", eyes="open", brows=True,
)


def limb_points(root, a1, bend, l1, l2, arm=False):
    knee = add(root, dirv(a1, l1))
    a2 = a1 + bend if arm else a1 - bend
    end = add(knee, dirv(a2, l2))
    return knee, end, a2


def monkey(c, pose, prefix):
    """SVG of character c in `pose` (frame coordinates of a 66 x 66 runner frame)."""
    ch = CHARS[c]
    p = dict(DEFAULT_POSE)
    p.update(pose)
    g = lambda name: "url(#%s%s)" % (prefix, name)
    hip = p["hip"]
    lean = p["lean"]
    body_c = add(hip, rot_pt((1.0, -6.5), (0, 0), lean))
    shoulder = add(hip, rot_pt((3.0, -13.5), (0, 0), lean))
    neck = add(hip, rot_pt((4.0, -16.5), (0, 0), lean))
    head_c = add(hip, rot_pt((7.0, -25.5), (0, 0), lean * 0.6))
    head_c = add(head_c, p.get("head_off", (0, 0)))
    suit = ch["suit"]
    limb_col = suit or FUR
    foot_col = ch["boots"] or FACE
    hand_col = ch["gloves"] or FACE
    out = []

    # tail, from the lower back, curling up behind
    tw = p["tail"]
    t0 = add(hip, (-7, -3))
    tail_pts = [t0, (t0[0] - 8, t0[1] + 2 + tw), (t0[0] - 15, t0[1] - 5 + tw * 1.5),
                (t0[0] - 14, t0[1] - 14 + tw), (t0[0] - 8, t0[1] - 16 + tw * 0.6), (t0[0] - 6, t0[1] - 11 + tw * 0.5)]
    tail_pts = [rot_pt(q, hip, p.get("tail_rot", 0)) for q in tail_pts]

    out.append(tube(tail_pts, 4.2, FUR["base"], curve=True))

    def leg(limb, shade, root):
        a1, bend = limb
        knee, ankle, a2 = limb_points(root, a1, bend, 8.6, 8.4)
        col = limb_col["dark"] if shade else limb_col["base"]
        s = tube([root, knee, ankle], 6.2, col)
        fc = foot_col["dark"] if shade else foot_col["base"]
        fv = dirv(a2 + 90, 3.0)  # forward along the foot
        fcen = add(ankle, fv)
        s += ellipse(fcen[0], fcen[1] + 0.6, 5.6, 3.4, fc, rot=-(a2))
        return s, ankle

    def arm(limb, shade, root):
        a1, bend = limb
        elbow, wrist, a2 = limb_points(root, a1, bend, 8.0, 7.0, arm=True)
        col = limb_col["dark"] if shade else limb_col["base"]
        s = tube([root, elbow, wrist], 5.2, col)
        hc = hand_col["dark"] if shade else hand_col["base"]
        s += circle(wrist[0], wrist[1], 3.4, hc)
        return s


    # the cape flows back from the shoulders, over the tail and behind the body
    if ch["cape"]:
        cw = p["cape"]
        lift = p.get("cape_lift", 0.0)
        a = add(neck, (-4, -2))
        b = add(neck, (4, 0))
        # it streams out behind, level with the shoulders, and ends in a notched hem: a cape, not a pack
        t1 = (a[0] - 31, a[1] - 3 - lift + cw)
        t2 = (a[0] - 25, a[1] + 8 - lift * 0.6 - cw * 0.5)
        t3 = (a[0] - 16, a[1] + 15 - lift * 0.3 + cw * 0.4)
        d = ("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(b[0]), f(b[1]), f(a[0] - 10), f(a[1] - 7), f(t1[0] + 12), f(t1[1] - 6), f(t1[0]), f(t1[1]),
            f(t1[0] + 9 + cw * 0.4), f(t1[1] + 3), f(t2[0]), f(t2[1]),
            f(t2[0] + 8), f(t2[1] + 1 + cw * 0.3), f(t3[0]), f(t3[1]),
            f(b[0] - 4), f(b[1] + 10), f(b[0]), f(b[1])))
        out.append(path(d, g("cape")))
        out.append(path("M%s %s Q%s %s %s %s" % (f(a[0] - 3), f(a[1] + 3), f(a[0] - 12), f(a[1] + 8 - lift * 0.4),
                                                  f(t2[0] + 4), f(t2[1] - 1)), "none", stroke=ch["cape"]["dark"], sw=1.6))
        out.append(path("M%s %s Q%s %s %s %s" % (f(a[0] - 1), f(a[1] + 6), f(a[0] - 6), f(a[1] + 14 - lift * 0.2),
                                                  f(t3[0] + 1), f(t3[1] - 2)), "none", stroke=ch["cape"]["dark"], sw=1.4))

    broot = add(hip, (-2.5, 0.5))
    froot = add(hip, (2.0, 0.5))
    s, _ = leg(p["bleg"], True, broot)
    out.append(s)
    out.append(arm(p["barm"], True, add(shoulder, (-2.5, 0.5))))

    # body
    out.append(ellipse(body_c[0], body_c[1], 10.6, 11.8, g("suit"), rot=lean))
    if not suit:
        bp = add(body_c, rot_pt((3.2, 2.0), (0, 0), lean))
        out.append(ellipse(bp[0], bp[1], 6.0, 8.0, g("face"), rot=lean, stroke=None))
    else:
        belt_a = add(hip, rot_pt((-9.5, -3.0), (0, 0), lean))
        belt_b = add(hip, rot_pt((10.0, -3.0), (0, 0), lean))
        out.append(tube([belt_a, belt_b], 2.6, GOLD["base"], ow=2.6 + 2.0))
        em = add(body_c, rot_pt((3.5, -3.5), (0, 0), lean))
        if c == 2:
            out.append(circle(em[0], em[1], 4.3, g("gold"), sw=1.6))
            out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                f(em[0] - 2.6), f(em[1] - 1.6), f(em[0] - 0.5), f(em[1] + 3.5), f(em[0] + 2.8), f(em[1] - 1.8),
                f(em[0] - 0.2), f(em[1] + 1.2), f(em[0] - 2.6), f(em[1] - 1.6)), "#d9312b", sw=0.9))
        else:
            d = "M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
                f(em[0] - 4.5), f(em[1] - 3), f(em[0]), f(em[1] + 0.5), f(em[0] + 4.5), f(em[1] - 3),
                f(em[0] + 4.5), f(em[1] + 0.6), f(em[0]), f(em[1] + 4.2), f(em[0] - 4.5), f(em[1] + 0.6))
            out.append(path(d, GOLD["base"], sw=1.4))

    s, _ = leg(p["fleg"], False, froot)
    out.append(s)

    if p.get("arms_behind"):
        out.append(arm(p["farm"], False, add(shoulder, (1.5, 0.5))))
    out.append(head(c, head_c, p, g))
    if ch["cape"]:
        # the cape's collar over the neck
        a = add(neck, (-6, -2))
        b = add(neck, (4, 0))
        out.append(path("M%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(neck[0] - 1), f(neck[1] + 4), f(b[0]), f(b[1])),
                        "none", stroke=OUT, sw=5.2))
        out.append(path("M%s %s Q%s %s %s %s" % (f(a[0]), f(a[1]), f(neck[0] - 1), f(neck[1] + 4), f(b[0]), f(b[1])),
                        "none", stroke=ch["cape"]["base"], sw=2.4))
    if not p.get("arms_behind"):
        out.append(arm(p["farm"], False, add(shoulder, (1.5, 0.5))))
    return "".join(out)


def head(c, hc, p, g):
    ch = CHARS[c]
    x, y = hc
    r = 14.6
    tilt = p["head_tilt"]
    out = []
    # ear at the back of the head
    ex, ey = rot_pt((x - 13.0, y + 1.0), hc, tilt)
    out.append(circle(ex, ey, 6.0, g("fur")))
    out.append(circle(ex + 0.6, ey + 0.3, 3.4, FACE["dark"], stroke=None))
    # hair tuft
    tx, ty = rot_pt((x - 2, y - r + 1.5), hc, tilt)
    tuft = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(tx - 6), f(ty + 3), f(tx - 5), f(ty - 6), f(tx + 1), f(ty - 5),
        f(tx + 1), f(ty - 2), f(tx + 6), f(ty - 4), f(tx + 4), f(ty + 1), f(tx + 6), f(ty + 3))
    out.append(path(tuft, FUR["dark"]))
    out.append(circle(x, y, r, g("fur")))
    # face mask: outlines of all three shapes first, fills on top make one outlined union
    e1 = rot_pt((x + 3.2, y - 1.5), hc, tilt)
    e2 = rot_pt((x + 10.0, y - 1.5), hc, tilt)
    mz = rot_pt((x + 8.2, y + 6.6), hc, tilt)
    shapes = [("c", e1, 7.2), ("c", e2, 6.2), ("e", mz, (9.2, 6.4))]
    for kind, ctr, rr in shapes:
        if kind == "c":
            out.append(circle(ctr[0], ctr[1], rr, FACE["base"], sw=SW))
        else:
            out.append(ellipse(ctr[0], ctr[1], rr[0], rr[1], FACE["base"], rot=tilt, sw=SW))
    for kind, ctr, rr in shapes:
        if kind == "c":
            out.append(circle(ctr[0], ctr[1], rr - 1.3, FACE["base"], stroke=None))
        else:
            out.append(ellipse(ctr[0], ctr[1], rr[0] - 1.3, rr[1] - 1.3, FACE["base"], rot=tilt, stroke=None))
    out.append(ellipse(mz[0] - 1, mz[1] + 1.6, 6.5, 3.0, FACE["dark"], rot=tilt, stroke=None, extra=' fill-opacity="0.45"'))
    # character 2's eye mask: a band across both eyes, knotted at the back of the head
    if ch["mask"]:
        mk = ch["mask"]
        k1 = rot_pt((x - 12.5, y - 2.6), hc, tilt)
        k2 = rot_pt((x - 19.0, y - 0.5), hc, tilt)
        k3 = rot_pt((x - 18.0, y + 4.5), hc, tilt)
        out.append(path("M%s %s L%s %s L%s %s Z" % (f(k1[0]), f(k1[1]), f(k2[0]), f(k2[1]), f(k3[0]), f(k3[1])),
                        mk["dark"], sw=1.2))
        pts = [rot_pt(q, hc, tilt) for q in ((x - 13.0, y - 4.8), (x + 6.5, y - 7.6), (x + 15.2, y - 5.4),
                                              (x + 15.0, y + 1.0), (x + 6.8, y + 2.0), (x - 12.5, y - 0.6))]
        out.append(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            f(pts[0][0]), f(pts[0][1]), f(pts[1][0]), f(pts[1][1]), f(pts[2][0]), f(pts[2][1]), f(pts[3][0]), f(pts[3][1]),
            f(pts[4][0]), f(pts[4][1]), f(pts[5][0]), f(pts[5][1])), mk["base"], sw=1.3))
    # eyes
    eyes = p["eyes"]
    le = rot_pt((x + 3.6, y - 1.8), hc, tilt)
    re = rot_pt((x + 10.4, y - 1.8), hc, tilt)
    if eyes == "open":
        for (ex2, ey2), rx, ry in ((le, 3.3, 4.3), (re, 2.9, 4.0)):
            out.append(ellipse(ex2, ey2, rx, ry, "#ffffff", rot=tilt, stroke=OUT, sw=1.1))
            out.append(circle(ex2 + 1.0, ey2 + 0.4, 2.0, EYE, stroke=None))
            out.append(circle(ex2 + 1.6, ey2 - 0.6, 0.75, "#ffffff", stroke=None))
    elif eyes == "happy":
        for ex2, ey2 in (le, re):
            out.append(path("M%s %s Q%s %s %s %s" % (f(ex2 - 2.8), f(ey2 + 1), f(ex2), f(ey2 - 3.2), f(ex2 + 2.8), f(ey2 + 1)),
                            "none", stroke=EYE, sw=1.8))
    elif eyes == "dizzy":
        for ex2, ey2 in (le, re):
            d = "M%s %s" % (f(ex2), f(ey2))
            for k in range(1, 14):
                a = k * 0.75
                rr = 0.28 * k
                d += " L%s %s" % (f(ex2 + rr * math.cos(a)), f(ey2 + rr * math.sin(a)))
            out.append(ellipse(ex2, ey2, 3.4, 4.2, "#ffffff", rot=tilt, stroke=OUT, sw=1.1))
            out.append(path(d, "none", stroke=EYE, sw=1.1))
    elif eyes == "shut":
        for ex2, ey2 in (le, re):
            out.append(path("M%s %s L%s %s" % (f(ex2 - 2.6), f(ey2 + 0.5), f(ex2 + 2.6), f(ey2 + 0.5)), "none", stroke=EYE, sw=1.8))
    if p["brows"] and eyes in ("open",):
        for (ex2, ey2), k in ((le, 1), (re, 1)):
            out.append(path("M%s %s L%s %s" % (f(ex2 - 2.8), f(ey2 - 6.2), f(ex2 + 2.4), f(ey2 - 5.2)), "none", stroke=OUT, sw=1.5))
    # goggles (character 3) over the eyes, lenses see-through
    if ch["goggles"]:
        sa = rot_pt((x - 13.5, y - 4.5), hc, tilt)
        sb = rot_pt((x - 1, y - 5.5), hc, tilt)
        out.append(tube([sa, rot_pt((x - 6, y - 6.5), hc, tilt), sb], 2.6, "#1f45a0", ow=5.0))
        for (ex2, ey2), rr in ((le, 5.0), (re, 4.4)):
            out.append(circle(ex2, ey2, rr, "#bdf2ff", stroke=OUT, sw=1.2, extra=' fill-opacity="0.35"'))
            out.append(circle(ex2, ey2, rr, "none", stroke=GOLD["base"], sw=2.0))
            out.append(circle(ex2, ey2, rr + 1.2, "none", stroke=OUT, sw=0.9))
            out.append(path("M%s %s Q%s %s %s %s" % (f(ex2 - rr * 0.6), f(ey2 - rr * 0.1), f(ex2 - rr * 0.5), f(ey2 - rr * 0.6),
                                                      f(ex2 - rr * 0.05), f(ey2 - rr * 0.7)), "none", stroke="#ffffff", sw=1.1))
        bx, by = rot_pt((x + 6.9, y - 2.2), hc, tilt)
        out.append(path("M%s %s L%s %s" % (f(bx - 1.2), f(by), f(bx + 1.2), f(by)), "none", stroke=GOLD["dark"], sw=1.8))
    # nose and mouth
    n = rot_pt((x + 13.4, y + 3.6), hc, tilt)
    out.append(ellipse(n[0], n[1], 1.0, 0.8, EYE, stroke=None))
    out.append(ellipse(n[0] - 2.6, n[1] + 0.2, 1.0, 0.8, EYE, stroke=None))
    m = p["mouth"]
    m0 = rot_pt((x + 5.6, y + 8.4), hc, tilt)
    m1 = rot_pt((x + 10.5, y + 11.2), hc, tilt)
    m2 = rot_pt((x + 15.0, y + 7.6), hc, tilt)
    if m == "smile":
        out.append(path("M%s %s Q%s %s %s %s" % (f(m0[0]), f(m0[1]), f(m1[0]), f(m1[1] + 0.5), f(m2[0]), f(m2[1])),
                        "none", stroke=EYE, sw=1.5))
    elif m == "grin":
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(m0[0]), f(m0[1]), f(m1[0]), f(m1[1] + 4.5), f(m2[0]), f(m2[1]),
                                                     f(m1[0]), f(m1[1] - 1.2), f(m0[0]), f(m0[1]))
        out.append(path(d, "#7a2418", stroke=EYE, sw=1.2))
        t = rot_pt((x + 10.4, y + 12.6), hc, tilt)
        out.append(ellipse(t[0], t[1], 2.4, 1.2, "#ef6a5a", rot=tilt, stroke=None))
    elif m == "o":
        o = rot_pt((x + 10.5, y + 9.6), hc, tilt)
        out.append(ellipse(o[0], o[1], 2.6, 3.0, "#7a2418", rot=tilt, stroke=EYE, sw=1.2))
    elif m == "tongue":
        out.append(path("M%s %s Q%s %s %s %s" % (f(m0[0]), f(m0[1] + 1.5), f(m1[0]), f(m1[1] - 1.2), f(m2[0]), f(m2[1] + 1)),
                        "none", stroke=EYE, sw=1.5))
        t = rot_pt((x + 11.2, y + 11.8), hc, tilt)
        out.append(ellipse(t[0], t[1], 2.2, 3.0, "#ef6a5a", rot=tilt, stroke=EYE, sw=1.0))
    # cheek blush
    ck = rot_pt((x + 1.0, y + 6.5), hc, tilt)
    out.append(ellipse(ck[0], ck[1], 2.4, 1.4, "#f08a70", stroke=None, extra=' fill-opacity="0.55"'))
    return "".join(out)
