"""Writes the front-end and online images of Tavik Run (SVG) and their manifests.

Run from anywhere: python3 tools/art/ui/make_ui.py
The screens are laid out on the tap areas and print points the game uses; coordinates below are
image pixels (run-room overlays have their origin at image (200, 0): image x = room x + 200).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artkit import (arc_path, arrow_icon, banana, banana_bunch, bird_glyph, board, button, cart_icon, clock_icon,
                    coin_banana, cross_icon, dark, dim, f, flag_icon, gear_icon, house_icon, join, jungle_backdrop,
                    leaf, light, OL, pip_row, plate, play_icon, retry_icon, round_button, shadow, share_icon,
                    speaker_icon, star_icon, star_pts, SW, title_ribbon, trophy_icon, UiDoc as Doc, upload_icon, Ui)
circ, ell, g, line, path, poly, rect = Ui.circ, Ui.ell, Ui.g, Ui.line, Ui.path, Ui.poly, Ui.rect
from figures import item, monkey, monkey_head

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
IMG = os.path.join(ROOT, "assets", "images")

IMAGES = {"frontend": [], "online": []}
LABELS = {"frontend": [], "online": []}
AREAS = {}    # image name -> [(x1, y1, x2, y2)] tap areas / print spots, for previews
PRINTS = {}   # image name -> [(x, y, sample text, font, size)] numbers the game prints
DOCS = {}


def emit(group, name, d, ox=0, oy=0, box=None, file=None):
    file = file or f"{group}/{name}.svg"
    path_ = os.path.join(IMG, file)
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as fh:
        fh.write(d.text())
    box = box or (0, 0, d.w, d.h)
    IMAGES[group].append((name, file, d.w, d.h, d.frames, ox, oy, box))
    DOCS[name] = (group, file, d)


def alias(group, name, of, ox=0, oy=0, box=None):
    """A second image name drawn from the same SVG file."""
    _, file, d = DOCS[of]
    box = box or (0, 0, d.w, d.h)
    IMAGES[group].append((name, file, d.w, d.h, d.frames, ox, oy, box))
    DOCS[name] = (group, file, d)


def cap(group, name, x, y, text, size=24, font="font0", col="ffffff", align="c", shadow_col="3b2412", sh=2):
    """A caption with a soft dark drop so it reads on any colour."""
    if shadow_col:
        LABELS[group].append((name, x + sh, y + sh, font, size, shadow_col, align, text))
    LABELS[group].append((name, x, y, font, size, col, align, text))


FE, ON = "frontend", "online"
GREEN, ORANGE, RED, BLUE, SKY, PURPLE, GOLD, TEAL = ("#4fbf2f", "#f5961d", "#e23b2e", "#3b7fe0", "#2fb5ee", "#8e55c9",
                                                      "#f4c21f", "#1fae9a")


# ================================================================= HUD

def hud():
    # Two pills of one size, one above the other at the screen's left edge, clear of the runner's
    # column (screen x 200 on). The rooms place them so that both numbers print at image (45, 38):
    # `score1` prints at (x + 45, y + 38), `distance` at (x - 25, y + 23) with its origin at (70, 15).
    for name, icon, ox, oy in (("score1", "banana", 0, 0), ("distance", "flag", 70, 15)):
        d = Doc(190, 80)
        d.add(rect(4, 31, 186, 46, 23, "#0a0502", 0, 0.35), rect(2, 28, 186, 46, 23, "#1d120a", SW),
              rect(5, 31, 180, 40, 20, "none", 1.5, 1, "#f7d774"), circ(25, 51, 17, "#3a2414", 2, 1, "#f7d774"))
        d.add(banana(d, 25, 53, 0.3, -20) if icon == "banana" else flag_icon(d, 27, 52, 0.3))
        emit(FE, name, d, ox, oy)
        PRINTS[name] = [(45, 38, "1234567", "font1", 34)]

    # revive gauge: a ring that empties in six steps, green to red
    d = Doc(60, 60, 6)
    cols = ["#5cd33a", "#9bd52c", "#e4cf22", "#f5a21d", "#f0661d", "#e23b2e"]
    for i in range(6):
        left = 6 - i
        c = join(circ(31, 33, 26, "#0a0502", 0, 0.35), circ(30, 30, 26, "#1d120a", SW),
                 path(arc_path(30, 30, 18, 0, 359.9), "none", 9, 1, "#3a2a1e"))
        if left == 6:
            c += circ(30, 30, 18, "none", 9, 1, cols[i])
        else:
            c += path(arc_path(30, 30, 18, 0, 360 * left / 6), "none", 9, 1, cols[i])
        for k in range(6):
            a = math.radians(k * 60 - 90)
            c += circ(30 + 18 * math.cos(a), 30 + 18 * math.sin(a), 1.6, "#1d120a", 0, 0.8)
        c += path("M30 38 C20 31 18 26 21 22 C24 18 29 20 30 24 C31 20 36 18 39 22 C42 26 40 31 30 38 Z", "#ff5a6a", 2)
        d.frame(i, c)
    emit(FE, "meter", d)

    d = Doc(50, 50)
    d.add(round_button(d, 24, 24, 21, ORANGE), rect(15, 13, 7, 22, 2, "#ffffff", 2.5), rect(27, 13, 7, 22, 2, "#ffffff", 2.5))
    emit(FE, "pause", d, 25, 20)

    d = Doc(100, 30)
    d.add(plate(3, 3, 94, 24, edge="#f7d774"), banana(d, 22, 15, 0.26, -20))
    emit(FE, "banana20_label", d)
    cap(FE, "banana20_label", 60, 4, "+20", 20, "font1", "ffe14d")

    d = Doc(50, 38)
    d.add(plate(2, 2, 46, 33, r=12))
    emit(FE, "score_badge", d)
    PRINTS["score_badge"] = [(8, 0, "12", "font1", 30)]


ITEM_BUTTONS = [("boost_button", "booster", ORANGE), ("zx_button", "double", GOLD), ("magnet_button", "magnet", BLUE),
                ("glider_button", "glider", SKY), ("bike_button", "bike", "#e8742a"), ("bigmonkey_button", "bigmonkey", PURPLE),
                ("car_button", "car", "#2fa84a"), ("rhino_button", "rhino", "#7a8a9a"), ("bird_button", "bird", TEAL)]


def item_buttons():
    for name, it, col in ITEM_BUTTONS:
        d = Doc(50, 50)
        d.add(round_button(d, 24, 24, 22, col), circ(24, 24, 16, "#ffffff", 0, 0.22), item(d, it, 24, 25, 36))
        emit(FE, name, d)


# ================================================================= revive offer and game over

def nevergiveup():
    d = Doc(840, 600)
    d.add(jungle_backdrop(d), board(d, 140, 92, 510, 352))
    d.add(title_ribbon(d, 395, 62, 240, 48, "#e8542f"))
    d.add(round_button(d, 565, 154, 36, RED), cross_icon(d, 565, 153, 0.6))
    # banana count, printed at (314, 194)
    d.add(plate(298, 186, 176, 48), banana(d, 276, 209, 0.42, -25))
    # the gauge's socket: the meter counts down in it, and it stays empty once the time is up
    d.add(circ(212, 284, 31, "#0a0502", 0, 0.4), circ(210, 280, 31, "#1d120a", SW),
          circ(210, 280, 18, "none", 9, 1, "#3a2a1e"), circ(210, 280, 26, "none", 1.5, 0.6, "#f7d774"))
    # the revive button fills its area (242..536 x 252..354) with a shield and heart
    d.add(button(d, 248, 258, 282, 90, GREEN, 24))
    d.add(path("M298 274 L326 283 C326 316 315 331 298 340 C281 331 270 316 270 283 Z", d.lin("#bfe9ff", "#3b8fe0"), SW),
          path("M298 322 C285 311 281 305 285 298 C289 292 295 294 298 300 C301 294 307 292 311 298 C315 305 311 311 298 322 Z", "#ff5a6a", 2))
    # the price in bananas, printed at (354, 380)
    d.add(plate(340, 372, 160, 48), banana(d, 322, 396, 0.34, -25))
    d.add(banana_bunch(d, 570, 398, 0.36))
    emit(FE, "nevergiveup", d, 200, 0)
    cap(FE, "nevergiveup", 395, 69, "Never give up!", 30, "font1", "ffffff")
    cap(FE, "nevergiveup", 386, 152, "Your bananas", 22, "font0", "ffe7a8")
    cap(FE, "nevergiveup", 420, 282, "Revive", 46, "font1", "ffffff")
    cap(FE, "nevergiveup", 236, 383, "Price", 24, "font0", "ffe7a8", "l")
    AREAS["nevergiveup"] = [(242, 252, 536, 354), (522, 116, 608, 192)]
    PRINTS["nevergiveup"] = [(314, 194, "1234567", "font0", 30), (354, 380, "240", "font0", 30), ("meter", 180, 250)]


def oops():
    d = Doc(840, 600)
    d.add(jungle_backdrop(d))
    # side plank that carries the promo tiles
    d.add(rect(49, 78, 122, 460, 18, "#0a0502", 0, 0.4),
          rect(44, 72, 122, 460, 18, d.lin("#c98a4b", "#7a4520"), SW),
          rect(54, 82, 102, 440, 12, "#3a2414", 2, 0.55))
    for y in (84, 250, 426):
        d.add(rect(56, y, 108, 108, 10, "#1d120a", 0, 0.35))
    # the board reaches below the screen's edge, so the submit and board buttons stand inside it
    d.add(board(d, 196, 14, 568, 612))
    d.add(title_ribbon(d, 480, 26, 250, 50, "#e8542f"))
    d.add(monkey_head(d, 1, 704, 110, 72))
    # the first promo tile's state, printed at (600, 102), beside a small copy of the tile
    d.add(app_art(d, "vellomir", 540, 100, 40, 34), circ(609, 118, 20, "#1d120a", SW, 0.9),
          circ(609, 118, 16, "none", 1.5, 1, "#f7d774"))
    # results side by side: bananas printed at (260, 220), distance at (540, 252)
    d.add(rect(224, 158, 212, 116, 16, "#0a1a10", 2, 0.55, "#7fb08a"), banana(d, 262, 182, 0.3, -25))
    d.add(plate(250, 210, 172, 48))
    d.add(rect(508, 190, 222, 116, 16, "#0a1a10", 2, 0.55, "#7fb08a"), flag_icon(d, 552, 214, 0.32))
    d.add(plate(530, 242, 176, 48))
    # retry fills its area (464..700 x 326..390); home and shop below it
    d.add(button(d, 468, 330, 228, 56, GREEN, 18), retry_icon(d, 522, 357, 0.4))
    d.add(button(d, 458, 410, 74, 56, "#f07a2a", 16), house_icon(d, 495, 437, 0.42))
    d.add(button(d, 552, 418, 140, 48, ORANGE, 14), cart_icon(d, 582, 441, 0.34))
    # share fills its area (508..726 x 500..562); the tweet button stands on its right part,
    # where one tap does both
    d.add(button(d, 512, 504, 210, 54, BLUE, 16), share_icon(d, 536, 530, 0.36))
    d.add(button(d, 620, 508, 58, 52, SKY, 14), bird_glyph(d, 649, 533, 0.46))
    # the board button (the list's own button has no picture, so it is painted here)
    d.add(button(d, 382, 542, 96, 48, PURPLE, 14), trophy_icon(d, 402, 566, 0.36))
    emit(FE, "oops", d, 200, 0)
    cap(FE, "oops", 480, 33, "Game Over", 38, "font1")
    cap(FE, "oops", 344, 168, "Bananas", 22, "font0", "ffe7a8")
    cap(FE, "oops", 630, 200, "Distance", 22, "font0", "ffe7a8")
    cap(FE, "oops", 610, 339, "Retry", 34, "font1")
    cap(FE, "oops", 636, 428, "Shop", 22, "font0")
    cap(FE, "oops", 580, 518, "Share", 20, "font0")
    cap(FE, "oops", 444, 555, "Board", 19, "font0")
    AREAS["oops"] = [(454, 406, 536, 470), (548, 414, 696, 470), (464, 326, 700, 390), (508, 500, 726, 562),
                     (616, 506, 682, 564), (380, 540, 480, 592)]
    PRINTS["oops"] = [(260, 220, "1234567", "font0", 30), (540, 252, "4321", "font0", 30), (600, 102, "1", "font0", 30),
                      ("list", 290, 500, 160, 460), ("submitscore", 246, 570), ("dunskart", 60, 88), ("banana20_label", 60, 155),
                      ("harrowvint", 60, 254), ("banana20_label", 60, 320), ("lumbrisk", 60, 430), ("banana20_label", 60, 495)]


# ================================================================= shop

SHOP_ITEMS = {
    1: [("booster", "Booster", 100, 174, 244, 180, 358), ("double", "Double", 400, 162, 252, 406, 564),
        ("magnet", "Magnet", 200, 324, 398, 182, 352), ("bike", "Bike", 600, 290, 392, 388, 570)],
    2: [("glider", "Glider", 800, 170, 258, 190, 364), ("bigmonkey", "Big|monkey", 1200, 168, 234, 396, 564),
        ("rhino", "Rhino", 1000, 310, 384, 178, 366), ("car", "Car", 1500, 290, 390, 416, 562)],
    3: [("bird", "Bird", 2000, 208, 310, 208, 430)],
}
CHAR_AREA = {1: (566, 704, 218, 386), 2: (566, 704, 164, 396), 3: (566, 704, 164, 400)}
TIME_AREA = {1: (440, 530, 242, 364), 2: (440, 530, 164, 394), 3: (440, 530, 164, 398)}


def price_tag(d, cx, y, w=66):
    return join(plate(cx - w / 2 + 8, y, w - 8, 26, r=13), coin_banana(d, cx - w / 2 + 10, y + 13, 12))


def card(d, x1, x2, y1, y2, col="#f6e4b8"):
    x, y, w, h = x1 + 4, y1 + 4, x2 - x1 - 8, y2 - y1 - 8
    return join(shadow(x, y, w, h, 14), rect(x, y, w, h, 14, d.lin(light(col, 0.4), dark(col, 0.12)), SW),
                rect(x + 5, y + 5, w - 10, h * 0.4, 10, "#ffffff", 0, 0.25))


def treasure(d, cx, cy):
    """An open chest full of bananas (page decoration)."""
    wood = d.lin("#c98a4b", "#6a3a14")
    return join(
        ell(cx, cy + 44, 110, 14, "#0a0502", 0, 0.35),
        path(f"M{cx - 80} {cy - 14} L{cx - 70} {cy - 60} L{cx + 70} {cy - 60} L{cx + 80} {cy - 14} Z", wood, SW),
        banana(d, cx - 40, cy - 16, 0.5, -30), banana(d, cx + 30, cy - 20, 0.5, 25), banana(d, cx - 5, cy - 28, 0.55, 0),
        banana(d, cx + 50, cy - 8, 0.4, 60), banana(d, cx - 60, cy - 4, 0.4, -60),
        rect(cx - 84, cy - 14, 168, 56, 8, wood, SW), rect(cx - 84, cy - 14, 168, 12, 4, "#f4c21f", SW),
        rect(cx - 12, cy - 8, 24, 26, 4, d.lin("#fff39a", "#d89400"), SW), circ(cx, cy + 4, 3.5, OL, 0),
        rect(cx - 84, cy + 28, 168, 10, 4, "#f4c21f", SW * 0.8),
        poly(star_pts(cx + 90, cy - 60, 10, 4), "#ffffff", 1.5), poly(star_pts(cx - 96, cy - 40, 7, 3), "#fff39a", 1.5))


def powerups():
    d = Doc(840, 1800)
    for p in (1, 2, 3):
        oy = 600 * (p - 1)
        parts = [jungle_backdrop(d), board(d, 150, 112, 612, 482)]
        parts.append(title_ribbon(d, 455, 110, 170, 44, "#e8542f"))
        parts.append(pip_row(d, 690, 150, 3, p, 7, 18))
        for it, label, price, x1, x2, y1, y2 in SHOP_ITEMS[p]:
            cx = (x1 + x2) / 2
            parts.append(card(d, x1, x2, y1, y2))
            size = min(x2 - x1 - 16, 76)
            parts.append(circ(cx, (y1 + y2) / 2 - 6, size * 0.5, "#ffffff", 0, 0.5))
            parts.append(item(d, it, cx, (y1 + y2) / 2 - 6, size))
            parts.append(price_tag(d, cx, y2 - 38, min(x2 - x1 - 8, 74)))
            lines = label.split("|")
            for i, t in enumerate(lines):
                cap(FE, "powerups", cx, oy + y1 + 10 + i * 15, t, 15, "font0", "5a3414", "c", None)
            small = x2 - x1 < 70 and price >= 1000
            cap(FE, "powerups", cx + 10, oy + y2 - (35 if small else 37), str(price), 15 if small else 18, "font0", "ffe7a8", "c", None)
        # character choice
        x1, x2, y1, y2 = CHAR_AREA[p]
        parts.append(card(d, x1, x2, y1, y2, "#ffc94a"))
        cy = (y1 + y2) / 2 + 6
        parts.append(monkey_head(d, 2, (x1 + x2) / 2 - 34, cy - 4, 52) + monkey_head(d, 3, (x1 + x2) / 2 + 34, cy - 4, 52)
                     + monkey_head(d, 1, (x1 + x2) / 2, cy + 8, 60))
        cap(FE, "powerups", (x1 + x2) / 2, oy + y1 + 12, "Characters", 18, "font0", "5a3414", "c", None)
        # duration page
        x1, x2, y1, y2 = TIME_AREA[p]
        parts.append(card(d, x1, x2, y1, y2, "#9fd8ff"))
        parts.append(clock_icon(d, (x1 + x2) / 2, (y1 + y2) / 2 + 8, 0.62 if p == 1 else 0.8))
        cap(FE, "powerups", (x1 + x2) / 2, oy + y1 + 12, "Durations", 15, "font0", "1d3a5a", "c", None)
        # banana count plate (digits printed at y 470)
        parts.append(plate(476, 462, 218, 46) + coin_banana(d, 456, 485, 17))
        if p == 3:
            parts.append(treasure(d, 300, 520))
        d.add(g("".join(parts), 0, oy))
        cap(FE, "powerups", 455, oy + 116, "Shop", 30, "font1")
    emit(FE, "powerups", d, 200, 0)
    areas = []
    for p in (1, 2, 3):
        oy = 600 * (p - 1)
        for it, label, price, x1, x2, y1, y2 in SHOP_ITEMS[p]:
            areas.append((x1, y1 + oy, x2, y2 + oy))
        for a in (CHAR_AREA[p], TIME_AREA[p]):
            areas.append((a[0], a[2] + oy, a[1], a[3] + oy))
    AREAS["powerups"] = areas
    PRINTS["powerups"] = [(x, 470 + oy, "9", "font0", 30) for oy in (0, 600, 1200) for x in (490, 536, 574, 620, 660)] + \
        [(n, x, y + oy) for oy in (0, 600, 1200) for n, x, y in (("arrow1", 104, 194), ("arrow2", 104, 518), ("run", 550, 522))]


def arrows():
    for name, ang, col in (("arrow1", -90, GOLD), ("arrow2", 90, GOLD), ("arrow3", 180, GOLD), ("arrow4", 0, GOLD)):
        d = Doc(56, 58)
        d.add(round_button(d, 27, 31, 24, col), arrow_icon(d, 27, 30, 0.42, ang))
        emit(FE, name, d)
    d = Doc(56, 58)
    d.add(round_button(d, 27, 31, 24, ORANGE), arrow_icon(d, 27, 30, 0.42, 180))
    emit(FE, "arrow5", d)

    d = Doc(150, 66)
    d.add(button(d, 2, 2, 144, 60, GREEN, 20), play_icon(d, 34, 31, 0.5))
    emit(FE, "run", d)
    cap(FE, "run", 92, 14, "Run", 36, "font1")


def chars():
    d = Doc(2520, 600)
    areas = [(192, 598, 136, 514), (1036, 1442, 124, 514), (1880, 2274, 126, 514)]
    prices = ["Free", "1000", "2000"]
    spots = ["#ffd66b", "#ff9b7a", "#8fc4ff"]
    for k in range(3):
        ox = 840 * k
        x1, x2, y1, y2 = areas[k]
        x1 -= ox
        x2 -= ox
        parts = [jungle_backdrop(d), board(d, 168, 22, 572, 566)]
        parts.append(title_ribbon(d, 455, 34, 210, 46, "#e8542f"))
        cx = (x1 + x2) / 2
        parts.append(shadow(x1 + 4, y1 + 4, x2 - x1 - 8, y2 - y1 - 8, 16))
        parts.append(rect(x1 + 4, y1 + 4, x2 - x1 - 8, y2 - y1 - 8, 16, d.lin("#2f6a4c", "#143a26", 0, 0, 0, 1), SW))
        parts.append(ell(cx, y1 + 190, 180, 170, d.rad([(0, spots[k], 0.85), (0.6, spots[k], 0.35), (1, spots[k], 0)]), 0))
        parts.append(rect(x1 + 4, y1 + 4, x2 - x1 - 8, y2 - y1 - 8, 16, "none", SW))
        parts.append(ell(cx, y2 - 62, 120, 18, "#0a0502", 0, 0.35))
        parts.append(monkey(d, k + 1, 1.38, {"al": (-105, -45), "ar": (40, -30), "mouth": "grin"}, cx, y2 - 60))
        parts.append(plate(cx - 70, y2 - 52, 140, 36, r=18))
        if k:
            parts.append(coin_banana(d, cx - 52, y2 - 34, 15))
        parts.append(pip_row(d, 437, 566, 3, k + 1, 7, 18))
        d.add(g("".join(parts), ox, 0))
        cap(FE, "chars", ox + 455, 40, "Characters", 30, "font1")
        cap(FE, "chars", ox + cx + (8 if k else 0), y2 - 48, prices[k], 26, "font1", "ffe14d")
        cap(FE, "chars", ox + cx, y1 + 12, "Tap to choose", 20, "font0", "ffe7a8")
    emit(FE, "chars", d, 200, 0)
    AREAS["chars"] = [(a[0], a[2], a[1], a[3]) for a in areas]
    PRINTS["chars"] = [(n, x + 840 * k, y) for k in range(3) for n, x, y in (("arrow3", 105, 300), ("arrow4", 655, 300), ("arrow5", 170, 40))]


# ================================================================= duration page

SLOTS = [("booster", 144, 210, 152, 242, 235, 195, 500), ("magnet", 150, 214, 254, 330, 235, 285, 1000),
         ("double", 148, 222, 344, 412, 235, 370, 1500), ("star", 138, 228, 422, 500, 235, 460, 2000),
         ("glider", 132, 226, 520, 590, 235, 555, 500), ("bigmonkey", 432, 498, 178, 270, 520, 235, 2500),
         ("bike", 426, 486, 284, 366, 520, 330, 1500), ("car", 414, 510, 388, 456, 520, 425, 2500),
         ("bird", 426, 498, 474, 570, 520, 530, 1000)]


def boostertime():
    d = Doc(840, 600)
    d.add(jungle_backdrop(d), board(d, 112, 26, 640, 572, leaves=False))
    d.add(title_ribbon(d, 430, 38, 220, 46, "#e8542f"))
    d.add(button(d, 126, 48, 72, 62, ORANGE, 18), arrow_icon(d, 161, 78, 0.42, 180))
    d.add(plate(628, 110, 110, 46), coin_banana(d, 612, 133, 18))
    for i, (it, x1, x2, y1, y2, mx, my, price) in enumerate(SLOTS):
        cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
        d.add(card(d, x1, x2, y1, y2, "#f6e4b8"))
        sz = min(x2 - x1, y2 - y1) - 12
        d.add(star_icon(d, cx, cy, sz / 90) if it == "star" else item(d, it, cx, cy, sz))
        if i == 1:    # magnet with its banana companion
            d.add(banana(d, cx + sz * 0.32, cy + sz * 0.3, 0.2, -20))
        if i == 5:    # big monkey and rhino share one level
            d.add(item(d, "rhino", cx + sz * 0.3, cy + sz * 0.3, sz * 0.5))
        # level track (the mark is laid on it) and the price of the next level
        d.add(rect(mx - 6, my - 16, 98, 32, 16, "#1d120a", 2, 0.7, "#8a6a50"), pip_row(d, mx + 12, my, 4, 0, 8, 22))
        d.add(plate(mx + 18, my + 18, 78, 24, r=12), coin_banana(d, mx + 20, my + 30, 11))
        cap(FE, "boostertime", mx + 62, my + 19, str(price), 17, "font0", "ffe7a8", "c", None)
    emit(FE, "boostertime", d, 200, 0)
    cap(FE, "boostertime", 430, 44, "Durations", 30, "font1")
    AREAS["boostertime"] = [(122, 44, 202, 114)] + [(s[1], s[3], s[2], s[4]) for s in SLOTS]
    PRINTS["boostertime"] = [(638, 118, "12345", "font1", 34)] + [("timeshow", s[5], s[6]) for s in SLOTS]
    # level marks: 1 to 4 lit pips laid on the track
    for lv, name in enumerate(("timeshow", "btime2", "btime3", "btime4"), 1):
        dm = Doc(92, 28)
        dm.add(pip_row(dm, 12, 14, lv, lv, 8, 22))
        emit(FE, name, dm, 0, 14)


# ================================================================= pause, settings, credits

def settings():
    d = Doc(840, 600)
    d.add(jungle_backdrop(d), board(d, 36, 120, 716, 460))
    d.add(title_ribbon(d, 440, 132, 220, 48, "#e8542f"))
    d.add(round_button(d, 397, 403, 36, GREEN), play_icon(d, 400, 402, 0.5))
    d.add(round_button(d, 523, 402, 36, BLUE), speaker_icon(d, 520, 402, 0.5))
    d.add(button(d, 56, 440, 118, 72, ORANGE, 18), cart_icon(d, 90, 476, 0.42))
    d.add(button(d, 514, 498, 170, 60, PURPLE, 18))
    d.add(monkey_head(d, 1, 300, 256, 96), monkey_head(d, 2, 460, 242, 96), monkey_head(d, 3, 620, 256, 96))
    emit(FE, "settings", d, 200, 0)
    cap(FE, "settings", 440, 138, "Paused", 34, "font1")
    cap(FE, "settings", 397, 310, "Resume", 22, "font0", "ffe7a8")
    cap(FE, "settings", 523, 310, "Sound", 22, "font0", "ffe7a8")
    cap(FE, "settings", 140, 461, "Shop", 24, "font0")
    cap(FE, "settings", 599, 512, "Credits", 28, "font1")
    AREAS["settings"] = [(356, 365, 438, 442), (480, 362, 566, 442), (50, 434, 180, 518), (508, 492, 690, 564)]
    PRINTS["settings"] = [("musicoff", 524, 406)]

    d = Doc(840, 600)
    d.add(dim(d), board(d, 30, 96, 700, 486))
    d.add(title_ribbon(d, 380, 108, 240, 48, "#e8542f"))
    d.add(button(d, 56, 440, 118, 72, ORANGE, 18), arrow_icon(d, 92, 476, 0.4, 180))
    d.add(button(d, 514, 498, 170, 60, PURPLE, 18))
    d.add(rect(356, 356, 250, 140, 20, "#0d2418", 2, 0.55, "#7fb08a"))
    d.add(monkey_head(d, 1, 220, 236, 96), monkey_head(d, 2, 380, 224, 96), monkey_head(d, 3, 540, 236, 96))
    emit(FE, "settings2", d, 200, 0)
    cap(FE, "settings2", 380, 114, "Settings", 34, "font1")
    cap(FE, "settings2", 481, 322, "Share the game", 22, "font0", "ffe7a8")
    cap(FE, "settings2", 134, 461, "Back", 24, "font0")
    cap(FE, "settings2", 599, 512, "Credits", 28, "font1")
    AREAS["settings2"] = [(50, 434, 180, 518), (508, 492, 690, 564)]
    PRINTS["settings2"] = [("facebook_button", 380, 380), ("tweet", 512, 410), ("musicoff", 524, 406)]

    d = Doc(44, 44)
    d.add(circ(22, 22, 19, "#ffffff", 0, 0.9), circ(22, 22, 17, "none", 6, 1, OL), circ(22, 22, 17, "none", 4, 1, RED),
          line(10, 34, 34, 10, OL, 8), line(10, 34, 34, 10, RED, 5))
    emit(FE, "musicoff", d, 22, 22)

    d = Doc(840, 600)
    d.add(jungle_backdrop(d, op=0.5), board(d, 150, 96, 640, 490))
    d.add(rect(200, 150, 540, 380, 18, "#0d2418", 0, 0.4))
    d.add(banana_bunch(d, 250, 200, 0.55), banana_bunch(d, 690, 200, 0.55))
    d.add(monkey(d, 1, 0.5, {"al": (-150, 0), "ar": (150, 0), "mouth": "open"}, 250, 560),
          monkey(d, 3, 0.5, {"al": (-60, 40), "ar": (150, 0), "mouth": "open"}, 690, 560),
          monkey(d, 2, 0.36, {"al": (-150, 0), "ar": (150, 0), "mouth": "open"}, 470, 568))
    emit(FE, "credits", d, 200, 0)
    rows = [(130, "Tavik Run", 52, "font1", "ffe14d"), (196, "Game design", 22, "font0", "ffe7a8"),
            (220, "The Tavik Run team", 26, "font0", "ffffff"), (262, "Art", 22, "font0", "ffe7a8"),
            (286, "Jungle Art Crew", 26, "font0", "ffffff"), (328, "Sound and music", 22, "font0", "ffe7a8"),
            (352, "Banana Beat Band", 26, "font0", "ffffff"), (394, "Code", 22, "font0", "ffe7a8"),
            (418, "The Vine Coders", 26, "font0", "ffffff")]
    for y, t, sz, fnt, col in rows:
        cap(FE, "credits", 470, y, t, sz, fnt, col)
    cap(FE, "credits", 470, 454, "Thanks for playing!", 24, "font1", "ffffff")
    PRINTS["credits"] = [("close", 655, 25), ("close", 455, 25)]

    d = Doc(56, 56)
    d.add(round_button(d, 27, 27, 24, RED), cross_icon(d, 27, 26, 0.44))
    emit(FE, "close", d)


# ================================================================= online: scoreboard, share, promo tiles, exit

def online_buttons():
    # laid at y 570, 30 px above the screen's bottom edge: the button and its shadow end inside it
    d = Doc(124, 30)
    d.add(button(d, 2, 1, 116, 23, GREEN, 11), upload_icon(d, 18, 12, 0.24))
    emit(ON, "submitscore", d)
    cap(ON, "submitscore", 70, 2, "Submit", 17, "font0")

    d = Doc(160, 48)
    d.add(button(d, 2, 2, 154, 42, GREEN, 16), upload_icon(d, 26, 23, 0.36))
    emit(ON, "updatescore", d)
    cap(ON, "updatescore", 98, 13, "Update score", 18, "font0")

    d = Doc(840, 600)
    d.add(dim(d), board(d, 220, 40, 540, 540))
    d.add(title_ribbon(d, 470, 58, 270, 50, PURPLE))
    d.add(trophy_icon(d, 300, 86, 0.55))
    d.add(rect(270, 146, 440, 360, 16, "#0a1a10", 2, 0.75, "#7fb08a"))
    for r in range(6):
        y = 160 + 60 * r
        d.add(rect(280, y - 6, 420, 46, 10, "#ffffff", 0, 0.06 if r % 2 else 0.1))
        d.add(circ(258 + 0, y + 16, 0, "none", 0))
    for r, col in enumerate(("#f4c21f", "#c8d0d8", "#d98a4a")):
        d.add(circ(262, 176 + 60 * r, 11, d.lin(light(col, 0.3), dark(col, 0.2)), 2))
    d.add(round_button(d, 677, 32, 31, RED), cross_icon(d, 677, 31, 0.5))
    emit(ON, "leaderboard", d, 200, 0)
    cap(ON, "leaderboard", 470, 66, "High scores", 34, "font1")
    cap(ON, "leaderboard", 470, 526, "Best runners of the jungle", 22, "font0", "ffe7a8")
    AREAS["leaderboard"] = [(642, 0, 712, 64)]
    PRINTS["leaderboard"] = [("list", 290, 500, 160, 460)]

    d = Doc(84, 84)
    d.add(round_button(d, 40, 40, 36, GOLD), star_icon(d, 40, 39, 0.62))
    emit(ON, "star", d)

    d = Doc(84, 84)
    d.add(round_button(d, 40, 40, 36, BLUE), share_icon(d, 40, 39, 0.56))
    emit(ON, "facebook_button", d)

    d = Doc(70, 70)
    d.add(round_button(d, 33, 33, 30, SKY), bird_glyph(d, 33, 34, 0.62))
    emit(ON, "twitter", d)
    alias(ON, "tweet", "twitter")


def app_art(d, app, x, y, w, h):
    """The invented icon scene of one of the maker's apps, filling the box."""
    cx, cy = x + w / 2, y + h / 2
    s = min(w, h) / 100
    if app == "vellomir":      # hot-air balloon puzzle
        bg = d.lin("#9fe0ff", "#3b9be0", 0, 0, 0, 1)
        art = join(ell(-30, 30, 22, 10, "#ffffff", 0, 0.9), ell(34, 24, 18, 8, "#ffffff", 0, 0.8),
                   path("M0 -40 C26 -40 32 -14 18 4 L8 16 L-8 16 L-18 4 C-32 -14 -26 -40 0 -40 Z",
                        d.lin("#ff9a6a", "#d0312a"), SW / s),
                   path("M0 -40 C10 -30 10 0 4 16 L-4 16 C-10 0 -10 -30 0 -40 Z", "#f7c528", SW / s * 0.6),
                   line(-7, 16, -5, 26, OL, 2 / s), line(7, 16, 5, 26, OL, 2 / s),
                   rect(-8, 24, 16, 12, 3, "#a8662f", SW / s * 0.8))
    elif app == "zandorix":    # space rocket
        bg = d.lin("#7a5ad8", "#2a1a6a", 0, 0, 0, 1)
        art = join(circ(30, -26, 14, d.lin("#ffd36a", "#e07a1a"), SW / s * 0.8), ell(30, -26, 22, 5, "none", 2.5 / s, 1, "#ffe7a8", -20),
                   *[circ(px, py, 2.2, "#ffffff", 0) for px, py in ((-36, -30), (-20, 24), (36, 20), (-40, 8), (12, -40))],
                   g(join(path("M0 -36 C14 -22 14 8 8 22 L-8 22 C-14 8 -14 -22 0 -36 Z", d.lin("#ffffff", "#b8c4d0"), SW / s),
                          circ(0, -6, 6, d.lin("#e6fbff", "#3b9be0"), SW / s * 0.7),
                          path("M-8 10 L-18 26 L-8 22 Z M8 10 L18 26 L8 22 Z", "#e23b2e", SW / s * 0.7),
                          path("M-6 22 L0 38 L6 22 Z", "#ffb31a", SW / s * 0.6)), -4, 2, 1, 30))
    elif app == "morklestan":  # castle
        bg = d.lin("#a8e07a", "#3f9a3a", 0, 0, 0, 1)
        stone = d.lin("#e8e0d0", "#9a8a78")
        art = join(ell(0, 38, 44, 8, "#2f7a2a", 0, 0.8),
                   path("M-34 36 L-34 -6 L-28 -6 L-28 -12 L-22 -12 L-22 -6 L-16 -6 L-16 -12 L-10 -12 L-10 36 Z", stone, SW / s * 0.8),
                   path("M10 36 L10 -12 L16 -12 L16 -6 L22 -6 L22 -12 L28 -12 L28 -6 L34 -6 L34 36 Z", stone, SW / s * 0.8),
                   path("M-14 36 L-14 -22 L14 -22 L14 36 Z", stone, SW / s * 0.8),
                   poly([(-18, -22), (0, -44), (18, -22)], "#d0312a", SW / s * 0.8),
                   path("M-7 36 L-7 20 C-7 12 7 12 7 20 L7 36 Z", "#5a3a1a", SW / s * 0.6),
                   line(0, -44, 0, -52, OL, 2 / s), poly([(0, -52), (12, -49), (0, -46)], "#f7c528", 1.5 / s))
    else:                      # frondelle: frog on a lily pad
        bg = d.lin("#7ae0d0", "#1f8a8a", 0, 0, 0, 1)
        art = join(ell(0, 24, 40, 14, d.lin("#8fe06a", "#2f8f2e"), SW / s * 0.8),
                   path("M0 24 L18 14", "none", 3 / s, 1, "#2f7a2a"),
                   ell(0, 6, 26, 20, d.lin("#a8f07a", "#3fa535"), SW / s),
                   circ(-13, -12, 9, d.lin("#a8f07a", "#3fa535"), SW / s), circ(13, -12, 9, d.lin("#a8f07a", "#3fa535"), SW / s),
                   circ(-13, -13, 4.5, "#ffffff", 0), circ(13, -13, 4.5, "#ffffff", 0),
                   circ(-12, -12, 2.4, OL, 0), circ(14, -12, 2.4, OL, 0),
                   path("M-12 8 C-6 14 6 14 12 8", "none", SW / s * 0.8),
                   circ(30, -32, 6, "#ff7aa8", SW / s * 0.6), circ(30, -32, 2, "#fff39a", 0))
    return join(rect(x, y, w, h, min(w, h) * 0.18, bg, SW), g(art, cx, cy, s),
                rect(x + 4, y + 4, w - 8, h * 0.3, min(w, h) * 0.14, "#ffffff", 0, 0.18),
                rect(x, y, w, h, min(w, h) * 0.18, "none", SW))


PROMO = [("dunskart", "vellomir"), ("harrowvint", "zandorix"), ("lumbrisk", "morklestan")]


def promo_tiles():
    for kind, app in PROMO:
        for on in (False, True):
            d = Doc(100, 60)
            if on:
                d.add(rect(1, 1, 98, 58, 14, "#fff39a", 0, 0.9))
            d.add(app_art(d, app, 4, 4, 92, 52))
            d.add(rect(8, 40, 84, 16, 6, "#0a0502", 0, 0.5))
            if on:
                d.add(rect(2.5, 2.5, 95, 55, 13, "none", 4, 1, "#ffd21a"))
                d.add(poly(star_pts(10, 10, 8, 3.5), "#ffffff", 1.5), poly(star_pts(92, 50, 6, 2.5), "#ffffff", 1.2))
                d.add(circ(80, 16, 14, d.lin("#7ae04a", "#2f9a2a"), 2.5))
            name = kind + ("_on" if on else "")
            emit(ON, name, d)
            cap(ON, name, 50 if not on else 44, 41, app.capitalize(), 13, "font0", "ffffff", "c", None)
            if on:
                cap(ON, name, 80, 8, "+20", 13, "font1", "ffffff", "c", "1a4a10", 1)


EXIT_TILES = [("frondelle", 38, 198, 46, 248), ("vellomir", 406, 590, 62, 284), ("zandorix", 200, 364, 208, 428),
              ("morklestan", 636, 806, 208, 428)]


def exit_screen():
    d = Doc(840, 600)
    d.add(jungle_backdrop(d), board(d, 14, 20, 812, 572))
    for app, x1, x2, y1, y2 in EXIT_TILES:
        x, y, w, h = x1 + 6, y1 + 6, x2 - x1 - 12, y2 - y1 - 12
        d.add(shadow(x, y, w, h, 20), app_art(d, app, x, y, w, h - 34))
        d.add(rect(x, y + h - 30, w, 30, 10, "#1d120a", SW, 0.9))
        d.add(poly(star_pts(x + w - 16, y + 16, 10, 4.5), "#fff39a", 1.8))
    d.add(button(d, 136, 540, 76, 34, RED, 12))
    d.add(button(d, 602, 537, 78, 42, GREEN, 14))
    d.add(monkey(d, 1, 0.42, {"al": (-150, 10), "ar": (60, -50), "mouth": "open", "tilt": 6}, 500, 520))
    emit(ON, "exit", d)
    for app, x1, x2, y1, y2 in EXIT_TILES:
        cap(ON, "exit", (x1 + x2) / 2, y2 - 6 - 30 + 3, app.capitalize(), 22, "font0")
    cap(ON, "exit", 174, 546, "Quit", 22, "font0")
    cap(ON, "exit", 641, 545, "Resume", 22, "font0")
    cap(ON, "exit", 310, 470, "Try our other games!", 24, "font1", "ffe7a8")
    cap(ON, "exit", 400, 546, "Leaving the jungle?", 22, "font0", "ffffff")
    AREAS["exit"] = [(a[1], a[3], a[2], a[4]) for a in EXIT_TILES] + [(132, 538, 216, 576), (598, 534, 684, 582)]


# ================================================================= menus

def menus():
    for name, col, ch in (("play", GREEN, 1), ("play1", "#e2402e", 2), ("play2", "#2e6fd8", 3)):
        d = Doc(300, 120)
        d.add(button(d, 4, 4, 290, 108, col, 34))
        d.add(rect(14, 80, 270, 20, 10, "#000000", 0, 0.12))
        d.add(circ(50, 58, 34, "#ffffff", 0, 0.25), play_icon(d, 53, 58, 0.62))
        d.add(monkey_head(d, ch, 264, 34, 46))
        emit(FE, name, d)
        cap(FE, name, 166, 30, "Play", 60, "font1", "ffffff", "c", dark(col, 0.45)[1:], 4)

    d = Doc(130, 70)
    d.add(button(d, 3, 3, 122, 62, ORANGE, 20), circ(34, 33, 19, "#ffffff", SW))
    emit(FE, "help", d)
    cap(FE, "help", 34, 15, "?", 30, "font1", "e0601a", "c", None)
    cap(FE, "help", 82, 22, "Help", 22, "font0")

    d = Doc(130, 70)
    # one caption size on both menu buttons: a smaller gear leaves "Settings" the room it needs
    d.add(button(d, 3, 3, 122, 62, PURPLE, 20), gear_icon(d, 26, 33, 0.34))
    emit(FE, "settings1", d)
    cap(FE, "settings1", 80, 22, "Settings", 22, "font0")

    # large character picture: the brown monkey on a mossy rock, waving
    d = Doc(520, 520)
    d.add(ell(250, 478, 210, 34, "#0a0502", 0, 0.3),
          path("M60 470 C70 420 140 404 250 404 C360 404 430 420 440 470 C440 500 60 500 60 470 Z", d.lin("#a8a090", "#5a5248"), SW),
          path("M70 462 C90 424 160 414 250 414 C340 414 410 424 430 462 C380 446 300 440 250 440 C200 440 120 446 70 462 Z",
               d.lin("#8fe06a", "#3f9a3a"), SW),
          leaf(d, 80, 440, 70, 200, "#3fa535"), leaf(d, 420, 440, 70, -20, "#5cc33a"))
    d.add(monkey(d, 1, 1.72, {"al": (-60, -95), "ar": (30, -50), "mouth": "grin", "tilt": -4, "tail": -6}, 250, 428))
    emit(FE, "character", d)

    d = Doc(200, 160)
    d.add(path("M96 0 C94 30 100 50 96 72", "none", 9, 1, OL), path("M96 0 C94 30 100 50 96 72", "none", 5, 1, "#5a9a2a"),
          leaf(d, 96, 24, 30, 20, "#5cc33a"), leaf(d, 96, 44, 26, 160, "#3fa535"))
    d.add(monkey(d, 2, 0.62, {"al": (176, 10), "ar": (120, 30), "ll": (-30, 40), "lr": (40, -30), "mouth": "open", "tilt": 8}, 110, 152))
    emit(FE, "smallchar", d)

    d = Doc(330, 200)
    d.add(shadow(14, 24, 302, 150, 40, 4, 8),
          path("M14 70 C14 40 40 24 70 24 L260 24 C290 24 316 40 316 70 L316 130 C316 160 290 174 260 174 L70 174 C40 174 14 160 14 130 Z",
               d.lin("#c98a4b", "#7a4520"), SW),
          path("M28 74 C28 50 46 38 72 38 L258 38 C284 38 302 50 302 74 L302 126 C302 150 284 160 258 160 L72 160 C46 160 28 150 28 126 Z",
               d.lin("#2a7a4a", "#123a24"), SW),
          # the corner leaves stay inside the image, so none is cut at its edge
          leaf(d, 26, 46, 42, 250, "#3fa535"), leaf(d, 30, 42, 38, 285, "#5cc33a"),
          leaf(d, 304, 156, 42, 70, "#3fa535"), leaf(d, 300, 160, 36, 108, "#5cc33a"),
          banana(d, 290, 30, 0.5, 30), banana(d, 40, 172, 0.42, -20))
    emit(FE, "tavikrun", d)
    cap(FE, "tavikrun", 165, 44, "Tavik", 64, "font1", "ffd21a", "c", "3b2412", 4)
    cap(FE, "tavikrun", 165, 102, "Run", 56, "font1", "ffffff", "c", "3b2412", 4)


def menu_backdrop():
    d = Doc(840, 600)
    d.add(rect(0, 0, 840, 600, 0, d.lin("#7fd8ff", "#d8f6ff", 0, 0, 0, 1), 0))
    d.add(circ(700, 110, 60, d.rad([(0, "#fffbd0", 1), (0.6, "#ffe98a", 1), (1, "#ffe98a", 0)]), 0))
    for i, (x, y, s) in enumerate(((120, 90, 1), (420, 60, 0.8), (640, 170, 0.7))):
        d.add(g(join(ell(0, 0, 60, 22, "#ffffff", 0, 0.9), ell(-30, -10, 30, 20, "#ffffff", 0, 0.9), ell(20, -16, 34, 24, "#ffffff", 0, 0.9)), x, y, s))
    # far hills and trees
    d.add(path("M0 330 C120 260 220 300 320 270 C440 230 560 300 680 250 C760 220 820 250 840 240 L840 600 L0 600 Z", "#8fcf7a", 0))
    for x in range(-20, 880, 70):
        h = 120 + (x * 37) % 60
        d.add(line(x, 420, x + 6, 420 - h, "#6a8a4a", 8))
        d.add(circ(x + 6, 420 - h, 30 + (x % 3) * 6, "#5fae4a", 0))
    d.add(path("M0 400 C140 360 260 390 420 370 C580 350 700 390 840 360 L840 600 L0 600 Z", d.lin("#4caf3a", "#2f7a2a", 0, 0, 0, 1), 0))
    # near trunks and vines
    for x, w_ in ((30, 44), (790, 50)):
        d.add(rect(x - w_ / 2, -10, w_, 620, 12, d.lin("#a8743d", "#5a3414", 0, 0, 1, 0), SW))
    for x in (70, 300, 560, 760):
        d.add(path(f"M{x} -5 C{x - 20} 80 {x + 20} 140 {x} 200", "none", 8, 1, "#2f7a2a"))
        d.add(leaf(d, x, 120, 34, 30, "#5cc33a"), leaf(d, x + 2, 170, 30, 150, "#3fa535"))
    d.add(path("M0 520 C200 490 420 520 620 500 C720 490 800 510 840 500 L840 600 L0 600 Z", d.lin("#6a4a2a", "#3a2414", 0, 0, 0, 1), 0))
    for x in range(0, 840, 60):
        d.add(leaf(d, x, 520, 50, -120 + (x * 7) % 60, "#3fa535"), leaf(d, x + 30, 530, 44, -60 - (x * 11) % 50, "#2f8f2e"))
    d.add(path("M-20 0 C60 40 140 30 220 0 Z", "#2f8f2e", 0), path("M600 0 C700 50 780 40 860 0 Z", "#2f8f2e", 0))
    for x in range(0, 860, 48):
        d.add(leaf(d, x, -6, 56, 70 + (x * 13) % 40, "#3fa535"))
    emit(FE, "menu_backdrop", d)


def dance_backdrop():
    d = Doc(840, 600)
    d.add(rect(0, 0, 840, 600, 0, d.lin("#2a1050", "#120620", 0, 0, 0, 1), 0))
    cols = ["#ff5a8a", "#5ad8ff", "#ffe14d", "#8aff6a", "#c07aff"]
    for i, x in enumerate(range(60, 840, 180)):
        c = cols[i % len(cols)]
        d.add(poly([(x - 10, 30), (x + 10, 30), (x + 160 - i * 40, 520), (x - 20 - i * 30, 520)], c, 0, 0.16))
        d.add(rect(x - 18, 14, 36, 24, 6, "#3a3a44", SW), circ(x, 36, 9, c, 2))
    d.add(rect(0, 0, 840, 20, 0, "#2a2a34", 0), line(0, 20, 840, 20, OL, 4))
    # curtains
    for side in (0, 1):
        x0 = 0 if side == 0 else 840
        sgn = 1 if side == 0 else -1
        d.add(path(f"M{x0} 0 L{x0 + sgn * 120} 0 C{x0 + sgn * 90} 200 {x0 + sgn * 110} 380 {x0 + sgn * 70} 600 L{x0} 600 Z",
                   d.lin("#d0312a", "#6a1010"), SW))
        for k in range(1, 4):
            d.add(path(f"M{x0 + sgn * 30 * k} 0 C{x0 + sgn * 24 * k} 200 {x0 + sgn * 28 * k} 400 {x0 + sgn * 18 * k} 600", "none", 3, 0.5, "#4a0808"))
    d.add(path("M0 0 L840 0 L840 60 C700 90 560 50 420 80 C280 50 140 90 0 60 Z", d.lin("#e8423a", "#8a1414", 0, 0, 0, 1), SW))
    d.add(ell(420, 520, 380, 70, d.lin("#c98a4b", "#6a3a14", 0, 0, 0, 1), SW))
    d.add(ell(420, 505, 330, 50, d.lin("#e0a868", "#a8662f", 0, 0, 0, 1), 2))
    d.add(ell(420, 500, 160, 28, d.rad([(0, "#fff8c0", 0.8), (1, "#fff8c0", 0)]), 0))
    for i in range(14):
        x = 40 + i * 60
        d.add(poly(star_pts(x, 140 + (i * 53) % 160, 6, 2.5), "#ffffff", 0, 0.7))
    emit(FE, "dance_backdrop", d)


def _up(v):
    return max(0.0, v)


DANCE_MOVES = {
    # reins in front, the other hand swinging a lasso overhead, hopping from foot to foot
    "a": lambda t: dict(al=(-25, 115), ar=(132 + 18 * math.sin(2 * t), 25 + 35 * math.sin(2 * t)),
                        ll=(-10 - 40 * _up(math.sin(t)), 70 * _up(math.sin(t))), lr=(10 + 40 * _up(-math.sin(t)), -70 * _up(-math.sin(t))),
                        bob=-16 * abs(math.sin(t)), lean=5 * math.sin(t), tilt=-7 * math.sin(t), tail=14 * math.sin(t),
                        mouth="open", dx=10 * math.sin(t)),
    # arms pumping up in turn, side steps
    "b": lambda t: dict(al=(-95 - 45 * _up(math.sin(t)), -70 + 30 * _up(math.sin(t))), ar=(95 + 45 * _up(-math.sin(t)), 70 - 30 * _up(-math.sin(t))),
                        ll=(-25 + 20 * math.sin(t), 30 * _up(math.sin(t))), lr=(25 + 20 * math.sin(t), -30 * _up(-math.sin(t))),
                        bob=-12 * abs(math.sin(t)), lean=-7 * math.sin(t), tilt=8 * math.sin(t), tail=-12 * math.sin(t),
                        mouth="grin", dx=-14 * math.sin(t)),
}


def dancers():
    for name, ch, move in (("gangnam1_dancer", 1, "a"), ("room10_dancer", 2, "a"), ("room11_dancer", 3, "b"), ("gangnam2_dancer", 2, "b")):
        d = Doc(260, 300, 12)
        for i in range(12):
            t = 2 * math.pi * i / 12
            p = DANCE_MOVES[move](t)
            dx = p.pop("dx")
            c = ell(130 + dx, 286, 70 - 10 * abs(math.sin(t)), 10, "#0a0502", 0, 0.35)
            c += monkey(d, ch, 1.1, p, 130 + dx, 282)
            if i % 6 < 2:
                c += poly(star_pts(40 + 180 * (i % 2), 60 + 20 * (i % 3), 10, 4), "#fff39a", 2)
            d.frame(i, c)
        emit(FE, name, d, 0, 0, (40, 20, 220, 300))


def help_screen():
    d = Doc(840, 600, 3)
    for fr in range(3):
        c = [rect(0, 0, 840, 600, 0, d.lin("#7fd8ff", "#d8f6ff", 0, 0, 0, 1), 0),
             path("M0 420 C200 380 420 410 620 390 C720 380 800 400 840 390 L840 600 L0 600 Z", d.lin("#4caf3a", "#2f7a2a", 0, 0, 0, 1), 0)]
        for x in range(0, 860, 48):
            c.append(leaf(d, x, -6, 56, 70 + (x * 13) % 40, "#3fa535"))
        c.append(board(d, 40, 190, 760, 390, leaves=False))
        c.append(title_ribbon(d, 420, 186, 240, 46, "#e8542f"))
        # three panels: hold to jump, roll, bananas
        for k, x in enumerate((70, 322, 574)):
            c.append(rect(x, 250, 196, 300, 16, "#0d2418", 2, 0.6 if k != fr else 0.9, "#f7d774" if k == fr else "#7fb08a"))
            c.append(rect(x + 10, 470, 176, 12, 6, d.lin("#a8743d", "#5a3414"), 2))
        # panel 1: the monkey jumps, and jumps again on landing while the touch is held; its highest
        # frame stays clear of the panel's heading
        hgt = (0, 36, 64)[fr]
        c.append(ell(168, 480, 30, 6, "#0a0502", 0, 0.35))
        c.append(monkey(d, 1, 0.5, {"al": (-150, 0), "ar": (150, 0), "ll": (-40, 60), "lr": (40, -60), "mouth": "open"} if hgt
                        else {"mouth": "grin"}, 168, 472 - hgt))
        c.append(g(join(circ(0, 0, 22, "#ffffff", SW, 0.9), circ(0, 0, 12, "#ff7a6a", 2)), 236, 430))
        c.append(path(arc_path(236, 430, 30, 20, 340), "none", 3, 0.8 if fr else 0.3, "#ffffff"))
        # panel 2: the roll button and a rolling monkey
        rx = 380 + fr * 30
        c.append(g(join(circ(0, 0, 26, d.lin("#b07a40", "#5a3414"), SW), path(arc_path(0, 0, 16, 30, 300), "none", 5, 1, "#f2c890")), rx, 444, 1, fr * 120))
        for k in range(3):
            c.append(line(rx - 40 - k * 14, 430 + k * 12, rx - 30 - k * 14, 430 + k * 12, "#ffffff", 4, 0.7))
        c.append(round_button(d, 514, 330, 26, PURPLE) + arrow_icon(d, 514, 330, 0.34, 90))
        # panel 3: bananas, one taken per frame
        for k in range(4):
            bx = 620 + k * 36
            if k >= fr + 1 or fr == 2 and k == 3:
                c.append(banana(d, bx, 400 - (k % 2) * 22, 0.3, -15))
            else:
                c.append(poly(star_pts(bx, 400 - (k % 2) * 22, 12, 5), "#fff39a", 2, 0.9))
        c.append(monkey(d, 1, 0.42, {"al": (-60, -40), "ar": (60, 40), "ll": (-30, 20), "lr": (30, -20)}, 620 + fr * 14, 468))
        # play hot spot 622..680 x 110..164: only the round button is drawn as a button; its caption
        # stands beside it on the sky, so no tap on the words misses
        pulse = (0, 2, 4)[fr]
        c.append(round_button(d, 651, 136, 24 + pulse / 2, GREEN) + play_icon(d, 654, 136, 0.42))
        d.frame(fr, "".join(c))
    emit(FE, "help1", d)
    cap(FE, "help1", 420, 192, "How to play", 32, "font1")
    cap(FE, "help1", 168, 262, "Hold to jump", 26, "font0", "ffe14d")
    cap(FE, "help1", 168, 500, "Keep holding to", 20, "font0", "ffffff")
    cap(FE, "help1", 168, 522, "jump on landing", 20, "font0", "ffffff")
    cap(FE, "help1", 420, 262, "Roll", 26, "font0", "ffe14d")
    cap(FE, "help1", 420, 500, "Hold the roll", 20, "font0", "ffffff")
    cap(FE, "help1", 420, 522, "button to roll", 20, "font0", "ffffff")
    cap(FE, "help1", 672, 262, "Bananas", 26, "font0", "ffe14d")
    cap(FE, "help1", 672, 500, "Grab bananas", 20, "font0", "ffffff")
    cap(FE, "help1", 672, 522, "to shop items", 20, "font0", "ffffff")
    cap(FE, "help1", 536, 122, "Let's go!", 28, "font1", "3b2412", shadow_col="ffffff")
    AREAS["help1"] = [(622, 110, 680, 164)]


# ================================================================= manifests

def write_manifests():
    for group in ("frontend", "online"):
        out = ["# Front-end images: HUD, overlays, shop, menus, help and dance screens. Generated by tools/art/ui/make_ui.py."
               if group == "frontend" else
               "# Online images: scoreboard, share and rate buttons, promo tiles, exit screen. Generated by tools/art/ui/make_ui.py.",
               "# name              file                                  frame_w frame_h frames origin_x origin_y box_x1 box_y1 box_x2 box_y2"]
        for name, file, w, h, n, ox, oy, box in IMAGES[group]:
            out.append(f"{name:<19} {file:<37} {w:>7} {h:>7} {n:>6} {f(ox):>8} {f(oy):>8} " + " ".join(f"{f(b):>6}" for b in box))
        out.append("")
        out.append("# captions: label image x y font size colour align text")
        for name, x, y, fnt, size, col, align, text in LABELS[group]:
            out.append(f"label {name} {f(round(x, 1))} {f(round(y, 1))} {fnt} {size} {col} {align} {text}")
        with open(os.path.join(IMG, f"{group}.manifest"), "w") as fh:
            fh.write("\n".join(out) + "\n")


def main():
    hud()
    item_buttons()
    nevergiveup()
    oops()
    powerups()
    arrows()
    chars()
    boostertime()
    settings()
    online_buttons()
    promo_tiles()
    exit_screen()
    menus()
    menu_backdrop()
    dance_backdrop()
    dancers()
    help_screen()
    write_manifests()


if __name__ == "__main__":
    main()
