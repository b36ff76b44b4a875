"""Bonus backdrops: golden, sparkling versions of the six landscapes.

They scroll fast and overlap each other, so each one is a landscape repeating every 250 px:
two copies laid 250 or 500 px apart show the same picture where they overlap.
"""
import random
import re

import themes
from artkit import mix, Scenery
poly, circle, sparkle = Scenery.poly, Scenery.circle, Scenery.sparkle

PERIOD = 250
# A backdrop is laid every 20 frames at x 500 and moves 25 px a frame: just before the next one
# comes it stands at x 25 and must still reach the view's right edge (x 640); the two opening ones,
# laid 200 and 450 px right of the entry gate as the runner meets it, must reach its left edge (x -200).
REACH = 450  # how far left of its origin a backdrop reaches
WIDTH = 1100

GOLD = [(0.0, '#5a2e05'), (0.3, '#b0650c'), (0.55, '#ec9e1c'), (0.78, '#ffd048'), (1.0, '#fff5c8')]
NIGHT_GOLD = [(0.0, '#21123f'), (0.25, '#4a2a78'), (0.5, '#8c4f8a'), (0.72, '#e0a435'), (1.0, '#fff0b0')]


def ramp(stops, t):
    t = min(1.0, max(0.0, t))
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        if t <= b:
            return mix(ca, cb, (t - a) / (b - a))
    return stops[-1][1]


def goldify(text, stops, keep=0.12, gain=0.95, lift=0.0):
    def sub(m):
        c = m.group(0)
        r, g, b = (int(c[i:i + 2], 16) / 255 for i in (1, 3, 5))
        lum = 0.3 * r + 0.55 * g + 0.15 * b
        return mix(ramp(stops, lum * gain + lift), c, keep)
    return re.sub(r'#[0-9a-fA-F]{6}', sub, text)


def sparkles(seed, night):
    rng = random.Random(seed)
    items = []
    spots = []
    for _ in range(9):
        u = rng.uniform(0, PERIOD)
        y = rng.uniform(30, 500)
        s = rng.choice((5, 7, 9, 12, 16))
        spots.append((u, y, s))
    for u, y, s in spots:
        for k in range(-1, WIDTH // PERIOD + 2):
            x = u + k * PERIOD
            if -s * 3 < x < WIDTH + s * 3:
                items.append(circle(x, y, s * 1.6, fill='#fff8d8', op=0.25))
                items.append(sparkle(x, y, s, fill='#ffffff', op=0.95))
                if s >= 12:
                    items.append(sparkle(x, y, s * 0.45, fill='#ffe27a'))
    return '\n'.join(items)


def backdrop(land):
    p = themes.build(land, period=PERIOD, joins=(), seed=sum(map(ord, land)) + 7)
    p.gold = True
    p.layers = []
    p.rng = random.Random(sum(map(ord, land)) + 7)
    themes.THEMES[land](p)

    def rays(svg, off, w):
        for k in range(-2, w // PERIOD + 3):
            x = k * PERIOD + 60
            svg.add(poly([(x, 0), (x + 70, 0), (x - 90, 600), (x - 190, 600)], fill='#ffffff', op=0.13))
            svg.add(poly([(x + 110, 0), (x + 130, 0), (x + 0, 600), (x - 30, 600)], fill='#ffffff', op=0.1))
    p.layers.insert(1, rays)
    night = land == 'night'
    text = p.render(0, WIDTH)
    text = goldify(text, NIGHT_GOLD, gain=1.5, lift=0.12) if night else goldify(text, GOLD)
    return text.replace('</svg>', sparkles(sum(map(ord, land)), night) + '\n</svg>')
