"""Wrap-around landscape panoramas, cut into the background tiles and bonus backdrops.

A panorama is a landscape that repeats every `period` pixels. A background pair shows one
period of 1660: its first tile shows 0..840 and the partner, laid 830 further right, 830..1670,
which runs back into the first tile. The partner may land a few pixels off, so around the two
joins (835 and 1665) every skyline runs level and no object stands there: the overlap of the
two images then looks the same whatever the exact spacing.
"""
import math
import random

from artkit import Svg, Scenery
path, smooth_d, sharp_d = Scenery.path, Scenery.smooth_d, Scenery.sharp_d


def cdist(a, b, period):
    d = (a - b) % period
    return min(d, period - d)


class Pano:
    def __init__(self, period, joins=(), join_half=95, seed=1):
        self.period = period
        self.joins = list(joins)
        self.join_half = join_half
        self.rng = random.Random(seed)
        self.layers = []  # callables (svg, offset, width)
        self.scale = period / 1660.0  # object counts are given per 1660 px of landscape
        self.gold = False  # bonus version: no sun, moon or clouds

    def free(self, u, half):
        return all(cdist(u, j, self.period) > self.join_half - 25 + half for j in self.joins)

    def spots(self, count, half, lo=0, hi=None, min_gap=0, tries=400):
        """Random positions in [lo, hi) away from the joins and from each other."""
        hi = self.period if hi is None else hi
        count = max(1, round(count * self.scale))
        out = []
        for _ in range(tries):
            if len(out) >= count:
                break
            u = self.rng.uniform(lo, hi)
            if self.free(u, half) and all(cdist(u, o, self.period) >= min_gap for o in out):
                out.append(u)
        return sorted(out)

    # ----- skylines -----
    def ridge(self, ybase, amp, step, join_y=None, kind='smooth'):
        """Knots of a skyline over one period. kind: smooth, peaks (alternate high/low) or mesa."""
        P, rng = self.period, self.rng
        knots = []
        u = rng.uniform(0, step[1])
        hi = True
        while u < P:
            if kind == 'peaks':
                y = ybase - amp * rng.uniform(0.55, 1.0) if hi else ybase + amp * rng.uniform(0.1, 0.45)
                hi = not hi
                knots.append((u, y))
            elif kind == 'mesa':
                top = ybase - amp * rng.uniform(0.3, 1.0)
                w = rng.uniform(step[0], step[1])
                knots += [(u, ybase + amp * 0.2), (u + 10, top), (u + 10 + w, top),
                          (u + 22 + w, ybase + amp * rng.uniform(0.0, 0.3))]
                u += w + 22
            else:
                knots.append((u, ybase + amp * rng.uniform(-1, 1)))
            u += rng.uniform(*step)
        knots = [k for k in knots if k[0] < P]
        if self.joins:
            jy = ybase if join_y is None else join_y
            keep = [k for k in knots if all(cdist(k[0], j, P) > self.join_half + 40 for j in self.joins)]
            for j in self.joins:
                for d in (-self.join_half, -self.join_half / 2, 0, self.join_half / 2, self.join_half):
                    keep.append(((j + d) % P, jy))
            knots = keep
        return sorted(knots)

    def cut(self, knots, offset, width, margin=320):
        """Knots of the wrap-around skyline that fall inside one image, in image coordinates."""
        P = self.period
        out = []
        k0 = math.floor((offset - margin) / P) - 1
        k1 = math.ceil((offset + width + margin) / P) + 1
        for k in range(k0, k1 + 1):
            for u, y in knots:
                x = u + k * P - offset
                if -margin <= x <= width + margin:
                    out.append((x, y))
        return sorted(out)

    def y_at(self, knots, u):
        P = self.period
        ext = self.cut(knots, 0, P, margin=P)
        u %= P
        for (x0, y0), (x1, y1) in zip(ext, ext[1:]):
            if x0 <= u <= x1:
                return y0 + (y1 - y0) * (u - x0) / (x1 - x0 or 1)
        return ext[0][1]

    def add_ridge(self, knots, top, bottom, ytop, line=None, shade=None, shade_dy=12, kind="smooth",
                  line_w=2.5, rim=None):
        """A filled skyline layer with a lit rim and a darker body below it."""
        mk = sharp_d if kind != 'smooth' else smooth_d

        def draw(svg, off, w):
            pts = self.cut(knots, off, w)
            fill = svg.lin([(0, top), (1, bottom)], 0, ytop, 0, 600, user=True)
            svg.add(path(mk(pts, close_to=640), fill=fill))
            if shade:
                sp = [(x, y + shade_dy) for x, y in pts]
                sf = svg.lin([(0, shade, 0.0), (0.12, shade, 0.85), (1, shade, 0.9)],
                             0, ytop + shade_dy, 0, 600, user=True)
                svg.add(path(mk(sp, close_to=640), fill=sf))
            if rim:
                rp = [(x, y + 2.5) for x, y in pts]
                svg.add(path(mk(rp), stroke=rim, sw=2, sop=0.7))
            svg.add(path(mk(pts), stroke=line, sw=line_w))
        self.layers.append(draw)

    def add_objects(self, placed):
        """placed: list of (u, half_width, fn(x) -> svg text) drawn wherever u falls in an image."""
        P = self.period

        def draw(svg, off, w):
            for u, half, fn in placed:
                k0 = math.floor((off - half - u) / P)
                k1 = math.ceil((off + w + half - u) / P)
                for k in range(k0, k1 + 1):
                    x = u + k * P - off
                    if x + half > 0 and x - half < w:
                        svg.add(fn(x))
        self.layers.append(draw)

    def add_raw(self, fn):
        """fn(svg, off, w): layer drawn as is (bands that do not change left to right)."""
        self.layers.append(fn)

    def render(self, off, w, h=600):
        svg = Svg(w, h)
        for layer in self.layers:
            layer(svg, off, w)
        return svg.text()
