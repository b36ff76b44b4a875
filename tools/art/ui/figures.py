"""Item pictures and the monkey figure shared by the shop, the item buttons, the menus and the dancers."""
import math

from artkit import OL, SW, dark, f, join, light, banana, Ui
circ, ell, g, line, path, poly, rect = Ui.circ, Ui.ell, Ui.g, Ui.line, Ui.path, Ui.poly, Ui.rect

# ---------------------------------------------------------------- item pictures, 100 x 100 box around (0, 0)


def _w(s):
    return SW / s


def item_booster(d, s):
    w = _w(s)
    return join(
        path("M-40 30 C-30 22 -22 24 -16 16 L-4 28 C-12 34 -10 42 -20 50 C-20 40 -30 36 -40 30 Z", d.lin("#fff27a", "#ff7a1a"), w),
        path("M-30 24 C-24 22 -20 22 -16 18 L-8 26 C-12 30 -12 34 -16 40 C-18 32 -24 28 -30 24 Z", "#ffffff", 0, 0.7),
        path("M-14 14 C-4 -18 18 -36 40 -40 C36 -18 18 4 -14 14 Z", d.lin("#ff8a7a", "#c0281c"), w),
        path("M-14 14 L-26 0 L-12 -6 Z", "#2f6fd8", w), path("M-14 14 L0 26 L6 12 Z", "#2f6fd8", w),
        circ(14, -14, 8, d.lin("#e6fbff", "#5ab0e8"), w),
        path("M-6 0 C4 -16 16 -26 30 -32", "none", 4, 0.5, "#ffffff"),
    )


def item_double(d, s):
    w = _w(s)
    return join(
        banana(d, -8, 8, 0.78, -40, SW / s * 0.78),
        banana(d, 8, 0, 0.78, 20, SW / s * 0.78),
        poly([(30, -44), (34, -32), (46, -30), (36, -22), (40, -10), (30, -18), (20, -10), (24, -22), (14, -30), (26, -32)],
             "#ffffff", w * 0.7),
        poly([(-36, -40), (-33, -33), (-26, -32), (-32, -28), (-30, -20), (-36, -25), (-42, -20), (-40, -28), (-46, -32), (-39, -33)],
             "#fff39a", w * 0.6),
    )


def item_magnet(d, s):
    w = _w(s)
    red = d.lin("#ff7a6a", "#b8201a")
    return join(
        path("M-34 20 L-34 -6 C-34 -46 34 -46 34 -6 L34 20 L14 20 L14 -6 C14 -20 -14 -20 -14 -6 L-14 20 Z", red, w),
        rect(-34, 16, 20, 20, 2, d.lin("#ffffff", "#9aa8b4"), w), rect(14, 16, 20, 20, 2, d.lin("#ffffff", "#9aa8b4"), w),
        path("M-26 -10 C-26 -30 -10 -36 4 -36", "none", 5, 0.5, "#ffffff"),
        line(-44, 44, -36, 36, "#fff39a", 5), line(-24, 48, -24, 40, "#fff39a", 5),
        line(44, 44, 36, 36, "#fff39a", 5), line(24, 48, 24, 40, "#fff39a", 5),
    )


def _wheel(d, cx, cy, r, w):
    return join(circ(cx, cy, r, "#2a2a30", w), circ(cx, cy, r * 0.5, d.lin("#ffffff", "#9aa8b4"), w * 0.8),
                circ(cx, cy, r * 0.15, OL, 0))


def item_bike(d, s):
    w = _w(s)
    return join(
        _wheel(d, -28, 22, 18, w), _wheel(d, 30, 22, 18, w),
        path("M-28 22 L-8 -6 L22 -6 L30 22", "none", 7 + 2 * w), path("M-28 22 L-8 -6 L22 -6 L30 22", "none", 7, 1, "#9aa8b4"),
        path("M-24 -2 C-20 -20 10 -22 22 -10 L28 6 L-4 10 Z", d.lin("#ffb347", "#e0601a"), w),
        path("M-30 -12 L-4 -14 L-6 -4 L-30 -4 Z", "#3b3b44", w),
        line(22, -10, 30, -28, OL, 6 + 2 * w), line(22, -10, 30, -28, "#9aa8b4", 6),
        line(26, -30, 38, -30, OL, 6 + 2 * w), line(26, -30, 38, -30, "#3b3b44", 6),
        circ(34, -14, 6, "#fff39a", w * 0.8),
        path("M-14 -16 C-4 -20 8 -18 14 -12", "none", 3.5, 0.6, "#ffffff"),
    )


def item_glider(d, s):
    w = _w(s)
    return join(
        path("M-46 6 L0 -38 L46 6 C24 -2 -24 -2 -46 6 Z", d.lin("#ffe066", "#f08a1a"), w),
        path("M-23 -16 L0 -38 L0 -4 C-12 -4 -22 -2 -31 1 Z", "#e8542f", 0, 0.85),
        path("M23 -16 L0 -38 L0 -4 C12 -4 22 -2 31 1 Z", "#2f9fe0", 0, 0.85),
        path("M-46 6 L0 -38 L46 6 C24 -2 -24 -2 -46 6 Z", "none", w),
        line(0, -4, 0, 26, OL, 3 * w / 1.5 + 1), line(-16, 26, 16, 26, OL, 5 + w), line(-16, 26, 16, 26, "#9aa8b4", 5),
        line(-30, 2, -16, 26, OL, 1.6 * w / 1.5 + 0.5), line(30, 2, 16, 26, OL, 1.6 * w / 1.5 + 0.5),
        path("M-36 0 C-20 -8 -8 -12 0 -30", "none", 3, 0.5, "#ffffff"),
        line(-48, 30, -34, 30, "#ffffff", 4, 0.7), line(-44, 40, -26, 40, "#ffffff", 4, 0.5),
    )


def item_bigmonkey(d, s):
    w = _w(s)
    fur = d.lin("#6a6270", "#2e2834")
    skin = d.lin("#b9a898", "#7c6a5c")
    return join(
        circ(-34, -4, 12, fur, w), circ(34, -4, 12, fur, w),
        path("M-34 10 C-40 -30 -20 -46 0 -46 C20 -46 40 -30 34 10 C30 36 -30 36 -34 10 Z", fur, w),
        path("M-24 -6 C-26 -24 -10 -26 0 -18 C10 -26 26 -24 24 -6 C30 10 24 30 0 30 C-24 30 -30 10 -24 -6 Z", skin, w),
        path("M-24 -20 C-12 -28 12 -28 24 -20", "none", 6 + w, 1, "#2e2834"),
        ell(-10, -10, 5, 6, "#ffffff", w * 0.6), ell(10, -10, 5, 6, "#ffffff", w * 0.6),
        circ(-9, -9, 2.6, OL, 0), circ(11, -9, 2.6, OL, 0),
        ell(-5, 6, 3, 2.4, OL, 0), ell(5, 6, 3, 2.4, OL, 0),
        path("M-14 18 C-6 24 6 24 14 18", "none", w),
        path("M-22 -34 C-14 -40 -4 -42 4 -42", "none", 4, 0.4, "#ffffff"),
    )


def item_car(d, s):
    w = _w(s)
    body = d.lin("#7fe07a", "#23a040")
    return join(
        path("M-46 18 L-46 2 C-46 -4 -40 -8 -34 -8 L-24 -8 L-14 -28 C-12 -32 -8 -34 -4 -34 L20 -34 C26 -34 28 -32 32 -26 L40 -10 "
             "C46 -8 48 -4 48 2 L48 18 Z", body, w),
        path("M-10 -10 L-2 -28 L8 -28 L8 -10 Z", d.lin("#e6fbff", "#6ab8e8"), w * 0.8),
        path("M14 -10 L14 -28 L24 -28 L32 -10 Z", d.lin("#e6fbff", "#6ab8e8"), w * 0.8),
        rect(-46, 4, 94, 6, 2, "#ffffff", 0, 0.35),
        circ(42, 0, 4, "#fff39a", w * 0.6),
        _wheel(d, -24, 20, 14, w), _wheel(d, 26, 20, 14, w),
    )


def item_rhino(d, s):
    w = _w(s)
    hide = d.lin("#c8ccd4", "#6c7480")
    return join(
        path("M-44 -4 C-46 -26 -20 -36 4 -32 C20 -30 30 -24 38 -14 C46 -8 48 4 44 14 C40 24 24 28 14 26 "
             "C4 34 -20 34 -30 26 C-40 20 -44 10 -44 -4 Z", hide, w),
        path("M30 -16 C34 -34 40 -44 46 -48 C46 -36 46 -24 42 -12 Z", d.lin("#fffbe8", "#d8c8a0"), w),
        path("M14 -26 C16 -34 20 -38 24 -40 C24 -32 24 -28 22 -24 Z", "#f0e6c8", w * 0.8),
        path("M-30 -26 C-36 -40 -30 -44 -22 -34 Z", hide, w),
        ell(6, -10, 4, 5, OL, 0), circ(5, -12, 1.4, "#ffffff", 0),
        ell(36, 10, 3, 4, OL, 0),
        path("M18 18 C24 22 30 20 34 18", "none", w * 0.8),
        path("M-34 -10 C-30 -22 -16 -28 -2 -28", "none", 4, 0.5, "#ffffff"),
    )


def item_bird(d, s):
    w = _w(s)
    wing = d.lin("#c08a50", "#6a3a14")
    return join(
        path("M-6 -2 C-20 -30 -40 -38 -50 -40 C-44 -28 -40 -20 -36 -14 C-42 -12 -44 -8 -44 -4 C-30 -6 -18 -4 -6 4 Z", wing, w),
        path("M4 -2 C14 -32 34 -42 48 -44 C42 -30 38 -22 32 -16 C38 -14 42 -10 42 -6 C28 -8 16 -4 6 6 Z", wing, w),
        path("M-14 4 C-12 -8 8 -10 16 0 C22 8 16 22 0 24 C-10 26 -22 30 -30 34 C-24 24 -18 14 -14 4 Z", d.lin("#b07a40", "#5a3010"), w),
        path("M6 -10 C8 -22 22 -24 28 -14 C32 -8 28 0 20 2 C14 2 8 -2 6 -10 Z", d.lin("#ffffff", "#d8d8d8"), w),
        path("M28 -14 L40 -10 L30 -4 Z", "#ffc21a", w * 0.8),
        circ(20, -12, 2.6, OL, 0),
    )


ITEMS = {
    "booster": item_booster, "double": item_double, "magnet": item_magnet, "bike": item_bike, "glider": item_glider,
    "bigmonkey": item_bigmonkey, "car": item_car, "rhino": item_rhino, "bird": item_bird,
}


def item(d, name, cx, cy, size):
    """Item picture `name` about `size` px wide centred on (cx, cy)."""
    s = size / 100
    return g(ITEMS[name](d, s), cx, cy, s)


# ---------------------------------------------------------------- the monkey figure

FUR, FACE = "#8a5a2b", "#f2c890"
CHARS = {
    1: dict(suit=None),
    2: dict(suit="#d0312a", trim="#f7c528", cape="#a81e1e", goggles=False),
    3: dict(suit="#2e6fd8", trim="#f1c40f", cape=None, goggles=True),
}


def _dir(a):
    r = math.radians(a)
    return math.sin(r), math.cos(r)


def _limb(p0, a1, l1, a2, l2):
    dx, dy = _dir(a1)
    p1 = (p0[0] + dx * l1, p0[1] + dy * l1)
    dx, dy = _dir(a1 + a2)
    p2 = (p1[0] + dx * l2, p1[1] + dy * l2)
    return p1, p2


def _hose(p0, p1, p2, col, width, w):
    dpath = f"M{f(p0[0])} {f(p0[1])} Q{f(p1[0])} {f(p1[1])} {f(p2[0])} {f(p2[1])}"
    return path(dpath, "none", width + 2 * w, 1, OL) + path(dpath, "none", width, 1, col)


def monkey(d, char=1, s=1.0, pose=None, cx=0, cy=0, flip=False):
    """A full monkey, feet centred on (cx, cy), about 215*s px tall.

    pose: arm angles (shoulder, elbow) for the left and right arm, leg angles (hip, knee), body bob,
    lean, head tilt, mouth ('smile', 'grin', 'open')."""
    p = dict(al=(-35, 30), ar=(35, -30), ll=(-8, 6), lr=(8, -6), bob=0, lean=0, tilt=0, mouth="grin", tail=0)
    p.update(pose or {})
    w = SW / s
    c = CHARS[char]
    suit = c.get("suit")
    fur_g = d.lin(light(FUR, 0.3), dark(FUR, 0.25))
    face_g = d.lin(light(FACE, 0.3), dark(FACE, 0.12))
    limb_col = suit or FUR
    body_col = d.lin(light(suit, 0.3), dark(suit, 0.25)) if suit else fur_g
    out = []
    by = p["bob"]
    hip = (0, -62 + by)
    # cape behind everything
    if c.get("cape"):
        cw = 10 * math.sin(math.radians(p["tail"] * 2))
        out.append(path(f"M-22 {f(-112 + by)} C-40 {f(-70 + by)} {f(-54 + cw)} {f(-30 + by)} {f(-46 + cw)} {f(-8 + by)} "
                        f"L{f(-10 + cw)} {f(-18 + by)} L{f(10 + cw)} {f(-10 + by)} L{f(46 + cw)} {f(-8 + by)} "
                        f"C{f(54 + cw)} {f(-30 + by)} 40 {f(-70 + by)} 22 {f(-112 + by)} Z",
                        d.lin(light(c["cape"], 0.2), dark(c["cape"], 0.35)), w))
    # tail
    tw = p["tail"]
    out.append(_hose((-14, -66 + by), (-70 - tw, -60 + by), (-62 - tw, -118 + by), FUR, 10, w))
    out.append(_hose((-62 - tw, -118 + by), (-58 - tw, -134 + by), (-44 - tw, -128 + by), FUR, 10, w))
    # legs
    for side, (a1, a2) in ((-1, p["ll"]), (1, p["lr"])):
        h0 = (hip[0] + side * 12, hip[1])
        k, ft = _limb(h0, a1, 32, a2, 30)
        out.append(_hose(h0, k, ft, limb_col, 16, w))
        foot_col = c.get("trim") if char == 3 else (FACE if not suit else dark(suit, 0.35))
        out.append(ell(ft[0] + side * 7, ft[1] + 2, 14, 8, d.lin(light(foot_col, 0.3), dark(foot_col, 0.2)), w))
    # torso
    out.append(ell(0, -90 + by, 31, 37, body_col, w))
    if suit:
        out.append(rect(-30, -70 + by, 60, 9, 4, c["trim"], w * 0.8))
        if char == 2:
            out.append(circ(0, -96 + by, 12, c["trim"], w * 0.8))
            out.append(banana(d, 0, -96 + by, 0.16, -20, 1.4 / 0.16 * 0.6))
        else:
            out.append(path(f"M-8 {f(-126 + by)} L8 {f(-126 + by)} L4 {f(-72 + by)} L-4 {f(-72 + by)} Z", c["trim"], w * 0.7))
    else:
        out.append(ell(0, -84 + by, 19, 24, face_g, w * 0.8))
    out.append(path(f"M-20 {f(-112 + by)} C-14 {f(-120 + by)} -2 {f(-124 + by)} 6 {f(-122 + by)}", "none", 4, 0.45, "#ffffff"))
    # arms
    for side, (a1, a2) in ((-1, p["al"]), (1, p["ar"])):
        sh = (side * 24, -110 + by)
        e, hnd = _limb(sh, a1, 30, a2, 28)
        out.append(_hose(sh, e, hnd, limb_col, 14, w))
        glove = c.get("trim") if char == 3 else ("#ffffff" if char == 2 else FACE)
        out.append(circ(hnd[0], hnd[1], 10, d.lin(light(glove, 0.3), dark(glove, 0.15)), w))
    # head
    head = []
    hy = -152 + by
    for side in (-1, 1):
        head.append(circ(side * 42, hy + 2, 15, fur_g, w))
        head.append(circ(side * 42, hy + 2, 8, FACE, w * 0.7))
    head.append(path(f"M-6 {f(hy - 40)} C-2 {f(hy - 58)} 10 {f(hy - 56)} 12 {f(hy - 48)} C6 {f(hy - 50)} 4 {f(hy - 46)} 6 {f(hy - 40)} Z", fur_g, w))
    head.append(circ(0, hy, 42, fur_g, w))
    head.append(path(f"M-34 {f(hy + 4)} C-38 {f(hy - 22)} -20 {f(hy - 30)} 0 {f(hy - 16)} C20 {f(hy - 30)} 38 {f(hy - 22)} 34 {f(hy + 4)} "
                     f"C38 {f(hy + 34)} -38 {f(hy + 34)} -34 {f(hy + 4)} Z", face_g, w))
    # eyes
    for side in (-1, 1):
        head.append(ell(side * 13, hy - 8, 9, 11, "#ffffff", w * 0.7))
        head.append(circ(side * 13 + 2, hy - 6, 5.5, OL, 0))
        head.append(circ(side * 13 + 0, hy - 9, 2, "#ffffff", 0))
    if c.get("goggles"):
        for side in (-1, 1):
            head.append(circ(side * 14, hy - 26, 10, d.lin("#e6fbff", "#36a8d8"), w * 0.8))
            head.append(circ(side * 14, hy - 26, 10, "none", 4, 1, c["trim"]))
        head.append(path(f"M-38 {f(hy - 22)} C-30 {f(hy - 30)} -26 {f(hy - 28)} -24 {f(hy - 26)}", "none", 5, 1, OL))
        head.append(path(f"M38 {f(hy - 22)} C30 {f(hy - 30)} 26 {f(hy - 28)} 24 {f(hy - 26)}", "none", 5, 1, OL))
        head.append(line(-4, hy - 26, 4, hy - 26, c["trim"], 4))
    if char == 2:
        head.append(path(f"M-30 {f(hy - 12)} C-24 {f(hy - 22)} -4 {f(hy - 20)} 0 {f(hy - 14)} C4 {f(hy - 20)} 24 {f(hy - 22)} 30 {f(hy - 12)} "
                         f"C26 {f(hy)} 4 {f(hy - 2)} 0 {f(hy - 6)} C-4 {f(hy - 2)} -26 {f(hy)} -30 {f(hy - 12)} Z", c["suit"], w * 0.7))
        for side in (-1, 1):
            head.append(ell(side * 13, hy - 10, 6, 5, "#ffffff", 0))
            head.append(circ(side * 13 + 1.5, hy - 9, 3, OL, 0))
    # muzzle
    head.append(ell(0, hy + 14, 20, 13, light(FACE, 0.2), w * 0.7))
    head.append(ell(-4, hy + 8, 2.4, 2, OL, 0) + ell(4, hy + 8, 2.4, 2, OL, 0))
    m = p["mouth"]
    if m == "open":
        head.append(path(f"M-11 {f(hy + 14)} C-10 {f(hy + 28)} 10 {f(hy + 28)} 11 {f(hy + 14)} Z", "#8a1e1e", w * 0.7))
        head.append(ell(0, hy + 22, 5, 3, "#ff7a8a", 0))
    elif m == "grin":
        head.append(path(f"M-12 {f(hy + 14)} C-8 {f(hy + 24)} 8 {f(hy + 24)} 12 {f(hy + 14)} Z", "#ffffff", w * 0.7))
    else:
        head.append(path(f"M-10 {f(hy + 16)} C-4 {f(hy + 22)} 4 {f(hy + 22)} 10 {f(hy + 16)}", "none", w * 0.8))
    head.append(path(f"M-26 {f(hy - 24)} C-18 {f(hy - 36)} -6 {f(hy - 40)} 4 {f(hy - 40)}", "none", 4, 0.4, "#ffffff"))
    headg = f'<g transform="rotate({f(p["tilt"])} 0 {f(hy + 30)})">' + "".join(head) + "</g>"
    if p.get("head_only"):
        return g(g(headg, 0, -hy), cx, cy, s)
    out.append(headg)
    body = "".join(out)
    if p["lean"]:
        body = f'<g transform="rotate({f(p["lean"])} 0 0)">{body}</g>'
    if flip:
        return f'<g transform="translate({f(cx)} {f(cy)}) scale({f(-s)} {f(s)})">{body}</g>'
    return g(body, cx, cy, s)


def monkey_head(d, char, cx, cy, size):
    """Just the head of a character, about `size` px wide, centred."""
    return monkey(d, char, size / 115, {"head_only": True}, cx, cy)
