"""The six landscape themes of the main background, each one wrap-around panorama."""
import math
import random

from pano import Pano
from artkit import n, Scenery
path, circle, rect, poly = Scenery.path, Scenery.circle, Scenery.rect, Scenery.poly
from shapes import (cloud, palm_silhouette, pine_silhouette, round_tree, mesa, sailboat, star,
                    firefly, small_leaf, leaf_d, bush)

PERIOD = 1660
JOINS = (835, 5)


def sky(top, bottom, y1, y0=0):
    def draw(svg, off, w):
        svg.add(rect(0, 0, w, 600, fill=svg.lin([(0, top), (1, bottom)], 0, y0, 0, y1, user=True)))
    return draw


def clouds(pano, count, y_lo, y_hi, s_lo, s_hi, avoid=(), **kw):
    """Clouds at random spots, kept clear of the u positions in avoid."""
    if pano.gold:
        return
    placed = []
    for u in pano.spots(count, s_hi, min_gap=s_hi * 2.4):
        if any(abs(u - a) < s_hi + 120 for a in avoid):
            continue
        y = pano.rng.uniform(y_lo, y_hi)
        s = pano.rng.uniform(s_lo, s_hi)
        placed.append((u, s + 4, lambda x, y=y, s=s: cloud(x, y, s, **kw)))
    pano.add_objects(placed)


def bushes(pano, knots, count, w_lo, w_hi, h_lo, h_hi, light, dark, line, dy=6, gap=None):
    placed = []
    for u in pano.spots(count, w_hi / 2, min_gap=gap or w_lo * 0.8):
        w = pano.rng.uniform(w_lo, w_hi)
        h = pano.rng.uniform(h_lo, h_hi)
        base = pano.y_at(knots, u) + dy
        seed = pano.rng.random()
        placed.append((u, w / 2 + 3, lambda x, w=w, h=h, base=base, seed=seed:
                       bush(x, base, w, h, light, dark, line, random.Random(seed))))
    pano.add_objects(placed)


def jungle(pano):
    r = pano.rng
    pano.add_raw(sky('#5fc4f0', '#dff6ff', 430))
    clouds(pano, 10, 80, 200, 38, 66)
    far = pano.ridge(290, 60, (110, 190), join_y=300)
    pano.add_ridge(far, '#a6dcc6', '#8ac8b0', 240, shade='#7fbca5', shade_dy=14, line='#6fae98')
    # a waterfall down the far hills
    wf_u = 1240
    wy = pano.y_at(far, wf_u) + 8

    def waterfall(x):
        return '\n'.join([
            path(f'M{n(x - 9)} {n(wy)} L{n(x + 9)} {n(wy)} L{n(x + 12)} 400 L{n(x - 12)} 400 Z', fill='#e8fbff',
                 stroke='#9fd3e6', sw=2),
            path(f'M{n(x - 3)} {n(wy + 10)} L{n(x - 3)} 390', stroke='#b9e6f5', sw=3),
            path(f'M{n(x + 5)} {n(wy + 30)} L{n(x + 5)} 396', stroke='#b9e6f5', sw=2)])
    pano.add_objects([(wf_u, 14, waterfall)])
    mid = pano.ridge(365, 20, (45, 80), join_y=368)
    pano.add_ridge(mid, '#79c766', '#56a451', 330, shade='#5aa84f', shade_dy=16, line='#3f8a44')
    bushes(pano, mid, 14, 40, 80, 18, 30, '#6cba5e', '#5aa84f', '#3f8a44', dy=10)
    mpalms = []
    for u in pano.spots(7, 40, min_gap=150):
        h = r.uniform(70, 100)
        base = pano.y_at(mid, u) + 30
        lean = r.uniform(-0.25, 0.25)
        mpalms.append((u, h * 0.6, lambda x, h=h, base=base, lean=lean:
                       palm_silhouette(x, base, h, '#5aa84f', lean, line='#3f8a44', sw=2)))
    pano.add_objects(mpalms)
    near = pano.ridge(442, 14, (35, 60), join_y=444)
    palms = []
    for u in pano.spots(5, 75, min_gap=260):
        h = r.uniform(120, 160)
        lean = r.choice((-1, 1)) * r.uniform(0.12, 0.3)
        palms.append((u, h * 0.75, lambda x, h=h, lean=lean:
                      palm_silhouette(x, 470, h, '#3c914a', lean, line='#2b6a35', sw=2.5)))
    pano.add_objects(palms)
    pano.add_ridge(near, '#46a04f', '#2c6c39', 420, shade='#37843f', shade_dy=14, line='#2b6a35', line_w=3)
    bushes(pano, near, 16, 60, 110, 30, 50, '#52ad55', '#3d9146', '#2b6a35', dy=8)
    bushes(pano, near, 12, 70, 120, 26, 40, '#3f9a4a', '#33803d', '#2b6a35', dy=48)
    ferns = []
    for u in pano.spots(10, 30, min_gap=110):
        y = pano.y_at(near, u) + 6
        ferns.append((u, 30, lambda x, y=y: '\n'.join(
            path(leaf_d(x, y, a, 30, 6, droop=6), fill='#4fae55', stroke='#2b6a35', sw=2)
            for a in (-150, -115, -65, -30))))
    pano.add_objects(ferns)



def snow_caps(pano, knots, frac, col, line):
    """White caps on the peaks of a 'peaks' skyline."""
    P = pano.period
    ks = sorted(knots)
    placed = []
    for i, (u, y) in enumerate(ks):
        a = ks[i - 1]
        b = ks[(i + 1) % len(ks)]
        au = a[0] if a[0] < u else a[0] - P
        bu = b[0] if b[0] > u else b[0] + P
        if not (y < a[1] - 25 and y < b[1] - 25):
            continue
        if not pano.free(u, 0):
            continue
        lx, ly = u + (au - u) * frac, y + (a[1] - y) * frac
        rx, ry = u + (bu - u) * frac, y + (b[1] - y) * frac
        def fn(x, u=u, y=y, lx=lx, ly=ly, rx=rx, ry=ry):
            dx = x - u
            pts = [(u, y), (rx, ry)]
            m = 5
            for j in range(1, m):
                t = j / m
                px = rx + (lx - rx) * t
                py = ry + (ly - ry) * t + (9 if j % 2 else -3)
                pts.append((px, py))
            pts.append((lx, ly))
            pts = [(px + dx, py) for px, py in pts]
            shade = [(u + dx, y), (rx + dx, ry), (rx + dx - (rx - u) * 0.35, ry + 4), (u + dx + 2, y + (ry - y) * 0.5)]
            return '\n'.join([poly(pts, fill=col, stroke=line, sw=2),
                              poly(shade, fill='#c9d9ee', op=0.8)])
        placed.append((u, max(u - lx, rx - u) + 4, fn))
    pano.add_objects(placed)


def snowy(pano):
    r = pano.rng
    pano.add_raw(sky('#7ec3ef', '#eef8ff', 420))
    clouds(pano, 5, 80, 170, 40, 65, shade='#dce9f5', line='#b3cde3')
    far = pano.ridge(240, 95, (80, 130), join_y=300, kind='peaks')
    pano.add_ridge(far, '#c4d4ee', '#aebfe0', 140, shade='#a3b5da', shade_dy=10, line='#8ea3cc', kind='sharp')
    snow_caps(pano, far, 0.38, '#ffffff', '#a9bcdc')
    mid = pano.ridge(330, 55, (70, 110), join_y=365, kind='peaks')
    pano.add_ridge(mid, '#9db6dc', '#869fc8', 260, shade='#7f98c2', shade_dy=10, line='#6b84b0', kind='sharp')
    snow_caps(pano, mid, 0.32, '#f6fbff', '#8aa2c8')
    near = pano.ridge(440, 14, (50, 90), join_y=442)
    pines = []
    for u in pano.spots(18, 30, min_gap=55):
        h = r.uniform(60, 110)
        base = pano.y_at(near, u) + 10
        pines.append((u, h * 0.45, lambda x, h=h, base=base:
                      pine_silhouette(x, base, h, '#5f86ad', snow='#eef6ff', line='#4a6f96')))
    pano.add_objects(pines)
    pano.add_ridge(near, '#eaf2fc', '#c8d9ee', 420, shade='#d6e3f3', shade_dy=18, line='#9db7d6', line_w=3)
    bushes(pano, near, 12, 60, 120, 16, 28, '#ffffff', '#e1ecf8', '#9db7d6', dy=40)


def desert(pano):
    r = pano.rng
    pano.add_raw(sky('#6ec3ec', '#ffe1a6', 430))
    clouds(pano, 3, 90, 160, 35, 55, shade='#fbe6cf', line='#e6c4a3')
    far = pano.ridge(335, 30, (120, 200), join_y=340)
    pano.add_ridge(far, '#f3caa0', '#e8b487', 290, shade='#e2aa7c', shade_dy=10, line='#d49a6a')
    placed = []
    for u in pano.spots(6, 120, min_gap=230):
        top = r.uniform(215, 300)
        wt = r.uniform(70, 150)
        wb = wt + r.uniform(50, 90)
        placed.append((u, wb / 2 + 4, lambda x, top=top, wt=wt, wb=wb:
                       mesa(x, 430, top, wt, wb, ['#e19a60', '#d38650', '#eaa86e', '#cc7a48'], '#a9623a', '#f2bd84')))
    pano.add_objects(placed)
    mid = pano.ridge(400, 28, (60, 140), join_y=405, kind='mesa')
    pano.add_ridge(mid, '#d9844d', '#bb6534', 360, shade='#c26c3a', shade_dy=12, line='#9c4f27', kind='sharp')
    near = pano.ridge(462, 10, (70, 120), join_y=463)
    cacti = []
    for u in pano.spots(6, 30, min_gap=200):
        h = r.uniform(45, 70)
        base = pano.y_at(near, u) + 12
        cacti.append((u, 28, lambda x, h=h, base=base: cactus_small(x, base, h)))
    pano.add_objects(cacti)
    pano.add_ridge(near, '#f2be82', '#d9975a', 440, shade='#e3a86b', shade_dy=16, line='#c07a3e', line_w=3)
    bushes(pano, near, 9, 40, 70, 12, 20, '#c9b068', '#b29a55', '#8e7a3c', dy=26)


def cactus_small(x, base, h):
    w = h * 0.2
    col, dark, line = '#86b35a', '#6a9646', '#4f6f33'
    arm_l = (f'M{n(x - w * 0.4)} {n(base - h * 0.42)} L{n(x - w * 1.5)} {n(base - h * 0.42)} '
             f'L{n(x - w * 1.5)} {n(base - h * 0.72)}')
    arm_r = (f'M{n(x + w * 0.4)} {n(base - h * 0.55)} L{n(x + w * 1.5)} {n(base - h * 0.55)} '
             f'L{n(x + w * 1.5)} {n(base - h * 0.85)}')
    body = f'M{n(x)} {n(base)} L{n(x)} {n(base - h + w / 2)}'
    items = []
    for d, sw in ((arm_l, w * 0.8), (arm_r, w * 0.8), (body, w)):
        items.append(path(d, stroke=line, sw=sw + 4, join='round'))
    for d, sw in ((arm_l, w * 0.8), (arm_r, w * 0.8), (body, w)):
        items.append(path(d, stroke=col, sw=sw, join='round'))
    items.append(path(f'M{n(x + w * 0.22)} {n(base - 2)} L{n(x + w * 0.22)} {n(base - h + w * 0.7)}', stroke=dark, sw=w * 0.35))
    return '\n'.join(items)


def lake(pano):
    r = pano.rng
    pano.add_raw(sky('#6cc2ef', '#e3f6ff', 390))
    clouds(pano, 6, 85, 190, 40, 70)
    far = pano.ridge(305, 40, (100, 180), join_y=312)
    pano.add_ridge(far, '#b2d9cf', '#9dc9bd', 250, shade='#93c0b4', shade_dy=12, line='#80ae9f')
    mid = pano.ridge(378, 12, (30, 55), join_y=380)
    pano.add_ridge(mid, '#7dba85', '#5f9f6a', 350, shade='#6aa872', shade_dy=10, line='#4f8a5a')
    trees = []
    for u in pano.spots(12, 16, min_gap=60):
        h = r.uniform(28, 44)
        base = pano.y_at(mid, u) + 8
        trees.append((u, 14, lambda x, h=h, base=base:
                      pine_silhouette(x, base, h, '#5c9a66', line='#4a8454')))
    pano.add_objects(trees)

    def water(svg, off, w):
        fill = svg.lin([(0, '#a6e2f5'), (0.25, '#7cccec'), (1, '#3f95cc')], 0, 392, 0, 600, user=True)
        svg.add(rect(0, 392, w, 208, fill=fill))
        svg.add(rect(0, 392, w, 5, fill='#e4f7fd'))
        svg.add(rect(0, 397, w, 2.5, fill='#5aa6c9', op=0.6))
        svg.add(rect(0, 404, w, 10, fill='#6aae8e', op=0.25))
    pano.add_raw(water)
    glints = []
    for u in pano.spots(40, 22, min_gap=18):
        y = r.uniform(418, 560)
        L = r.uniform(14, 34) * (0.6 + (y - 400) / 300)
        glints.append((u, L / 2 + 2, lambda x, y=y, L=L: path(
            f'M{n(x - L / 2)} {n(y)} L{n(x + L / 2)} {n(y)}', stroke='#ffffff', sw=2.5, sop=0.55)))
    pano.add_objects(glints)
    boats = []
    for u in pano.spots(2, 30, min_gap=500):
        y = r.uniform(415, 440)
        boats.append((u, 22, lambda x, y=y: sailboat(x, y, 14)))
    pano.add_objects(boats)

    def island(x):
        return '\n'.join([
            path(f'M{n(x - 70)} 470 Q{n(x - 30)} 448 {n(x + 5)} 450 Q{n(x + 45)} 452 {n(x + 75)} 470 Z',
                 fill='#e9cf95', stroke='#b99a5e', sw=2.5),
            palm_silhouette(x - 10, 458, 80, '#4f9a58', 0.2, line='#2f6d3b', sw=2),
            palm_silhouette(x + 25, 460, 58, '#5aa862', -0.25, line='#2f6d3b', sw=2),
            path(f'M{n(x - 85)} 474 L{n(x + 90)} 474', stroke='#e9f8ff', sw=3, sop=0.8)])
    pano.add_objects([(1210, 92, island)])


def autumn(pano):
    r = pano.rng
    pano.add_raw(sky('#7fc6ee', '#ffe4bb', 420))
    clouds(pano, 5, 85, 180, 40, 65, shade='#f7e3d2', line='#dcbfa8')
    far = pano.ridge(300, 45, (110, 190), join_y=308)
    pano.add_ridge(far, '#e8c8a6', '#dcb48d', 240, shade='#d6aa80', shade_dy=12, line='#c79a6e')
    mid = pano.ridge(372, 18, (40, 70), join_y=374)
    trees = []
    cols = [('#f2b33d', '#d9962e'), ('#e06a32', '#c4522a'), ('#ec8f3a', '#cf7430'), ('#d44a2e', '#b33a26')]
    for u in pano.spots(16, 28, min_gap=55):
        h = r.uniform(55, 85)
        base = pano.y_at(mid, u) + 20
        c, d = r.choice(cols)
        seed = r.random()
        trees.append((u, h * 0.4, lambda x, h=h, base=base, c=c, d=d, seed=seed:
                      round_tree(x, base, h, c, d, '#7a4a2a', random.Random(seed), line='#9a4a24')))
    pano.add_objects(trees)
    pano.add_ridge(mid, '#e58a3e', '#c8682c', 340, shade='#d2742f', shade_dy=14, line='#a8532a')
    near = pano.ridge(445, 14, (35, 60), join_y=446)
    pano.add_ridge(near, '#c0612d', '#80401f', 420, shade='#a9522a', shade_dy=14, line='#7f3b1d', line_w=3)
    bushes(pano, near, 14, 60, 110, 26, 44, '#d8772f', '#bb5f28', '#7f3b1d', dy=10)
    bushes(pano, near, 10, 60, 110, 22, 36, '#b65529', '#9c4824', '#7f3b1d', dy=50)
    leaves = []
    for u in pano.spots(22, 8, min_gap=40):
        y = r.uniform(150, 420)
        a = r.uniform(0, 360)
        c = r.choice(('#f2b33d', '#e06a32', '#d44a2e'))
        leaves.append((u, 10, lambda x, y=y, a=a, c=c: small_leaf(x, y, 11, a, c, '#8e4322')))
    pano.add_objects(leaves)


def night(pano):
    r = pano.rng
    pano.add_raw(sky('#16214d', '#3c5a94', 440))
    stars = []
    for u in pano.spots(46, 6, min_gap=22):
        y = r.uniform(20, 300)
        s = r.uniform(2.5, 6)
        stars.append((u, s + 1, lambda x, y=y, s=s: star(x, y, s, op=0.85)))
    pano.add_objects(stars)
    far = pano.ridge(295, 50, (110, 190), join_y=305)
    pano.add_ridge(far, '#34507e', '#2b4269', 230, shade='#2a416a', shade_dy=12, line='#4f6fa3')
    mid = pano.ridge(368, 18, (45, 80), join_y=370)
    pano.add_ridge(mid, '#275a62', '#1e474e', 330, shade='#214f56', shade_dy=14, line='#3a7a80')
    mpalms = []
    for u in pano.spots(7, 40, min_gap=150):
        h = r.uniform(70, 100)
        base = pano.y_at(mid, u) + 30
        lean = r.uniform(-0.25, 0.25)
        mpalms.append((u, h * 0.6, lambda x, h=h, base=base, lean=lean:
                       palm_silhouette(x, base, h, '#234f56', lean, line='#3a7a80', sw=2)))
    pano.add_objects(mpalms)
    near = pano.ridge(442, 14, (35, 60), join_y=444)
    palms = []
    for u in pano.spots(5, 75, min_gap=260):
        h = r.uniform(120, 160)
        lean = r.choice((-1, 1)) * r.uniform(0.12, 0.3)
        palms.append((u, h * 0.75, lambda x, h=h, lean=lean:
                      palm_silhouette(x, 470, h, '#1d4444', lean, line='#336b66', sw=2.5)))
    pano.add_objects(palms)
    pano.add_ridge(near, '#1e4a48', '#132e30', 420, shade='#183c3c', shade_dy=14, line='#336b66', line_w=3)
    bushes(pano, near, 16, 60, 110, 30, 50, '#22554f', '#1b4442', '#336b66', dy=8)
    fl = []
    for u in pano.spots(14, 14, min_gap=70):
        y = r.uniform(250, 500)
        fl.append((u, 14, y))

    def flies(svg, off, w):
        P = pano.period
        for u, half, y in fl:
            for k in range(math.floor((off - half - u) / P), math.ceil((off + w + half - u) / P) + 1):
                x = u + k * P - off
                if -half < x < w + half:
                    svg.add(firefly(svg, x, y, 2.2))
    pano.add_raw(flies)


# The dark of a drop at the bottom of each main background: where the ground has a gap, the
# landscape fades into it, so a pit reads as a fall and not as a ditch.
DEEP = {'jungle': '#0c2414', 'snowy': '#101c33', 'desert': '#2a1208', 'lake': '#08202e', 'autumn': '#24110a',
        'night': '#05090f'}


def deep_band(colour, top=478, bottom=600):
    def draw(svg, off, w):
        fill = svg.lin([(0, colour, 0), (0.3, colour, 0.45), (0.62, colour, 0.88), (1, colour, 1)],
                       0, top, 0, bottom, user=True)
        svg.add(rect(0, top, w, bottom - top, fill=fill))
    return draw


THEMES = {'jungle': jungle, 'snowy': snowy, 'desert': desert, 'lake': lake, 'autumn': autumn,
          'night': night}


def build(name, period=PERIOD, joins=JOINS, seed=None):
    p = Pano(period, joins, seed=seed if seed is not None else sum(map(ord, name)))
    THEMES[name](p)
    return p
