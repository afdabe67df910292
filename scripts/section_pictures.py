#!/usr/bin/env python3
"""Writes the section pictures of the section design dialog into data/.

Each picture is a small labelled sketch of a support kind's cross-section
(net outline black, support blue, bolts green, dimensions red with the names
of the dialog's values: B1, H1, H30, R1, ...) or of a conveyor style.  The
files are 8-bit run-length encoded Windows bitmaps, a few kilobytes each.

    python3 scripts/section_pictures.py [output folder, default data/]

Uses only the standard library, so the pictures can be made again anywhere.
"""

import math
import os
import struct
import sys

W, H = 200, 150
WHITE, BLACK, BLUE, RED, GREY, GREEN = range(6)
PALETTE = [(255, 255, 255), (0, 0, 0), (0, 0, 200), (200, 0, 0), (150, 150, 150), (0, 140, 0)]

# 5 x 7 glyphs of the label characters.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "f": ["00110", "01000", "11100", "01000", "01000", "01000", "01000"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
}


class Sketch:
    def __init__(self):
        self.px = [[WHITE] * W for _ in range(H)]

    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dx in range(width):
                for dy in range(width):
                    self.dot(x + dx - width // 2, y + dy - width // 2, c)

    def path(self, pts, c, width=1):
        for (a, b) in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], c, width)

    def text(self, s, x, y, c=RED):
        for ch in s:
            rows = GLYPHS[ch]
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == "1":
                        self.dot(x + i, y + j, c)
            x += 6

    def rle8(self):
        """The pixel rows, bottom-up, run-length encoded (BI_RLE8)."""
        out = bytearray()
        for y in range(H - 1, -1, -1):
            row = self.px[y]
            x = 0
            while x < W:
                run = 1
                while x + run < W and run < 255 and row[x + run] == row[x]:
                    run += 1
                out += bytes((run, row[x]))
                x += run
            out += b"\x00\x00"  # end of line
        out[-2:] = b"\x00\x01"  # end of bitmap
        return bytes(out)

    def save(self, path):
        data = self.rle8()
        palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in PALETTE)
        offset = 14 + 40 + len(palette)
        header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 1, len(data), 2835, 2835, len(PALETTE), 0)
        with open(path, "wb") as f:
            f.write(header + info + palette + data)


# Section frame to pixels: x across (0 on the axis), y up from the floor, mm.
K = 0.032
OX, OY = 92, 116


def P(x, y):
    return (OX + x * K, OY - y * K)


def arc_points(cx, cy, r, a0, a1, n=48):
    return [P(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def dim_h(s, x0, x1, y, label):
    """A horizontal dimension at height y (mm) with its label below."""
    a, b = P(x0, y), P(x1, y)
    s.line(a[0], a[1], b[0], b[1], RED)
    for p in (a, b):
        s.line(p[0], p[1] - 3, p[0], p[1] + 3, RED)
    s.text(label, (a[0] + b[0]) / 2 - 3 * len(label), a[1] + 3)


def dim_v(s, x, y0, y1, label):
    """A vertical dimension at x (mm) with its label to the right."""
    a, b = P(x, y0), P(x, y1)
    s.line(a[0], a[1], b[0], b[1], RED)
    for p in (a, b):
        s.line(p[0] - 3, p[1], p[0] + 3, p[1], RED)
    s.text(label, a[0] + 3, (a[1] + b[1]) / 2 - 3)


def floor(s, half):
    a, b = P(-half - 500, 0), P(half + 500, 0)
    s.line(a[0], a[1], b[0], b[1], GREY)


# ----------------------------------------------------------------- arches

B1 = 3600.0


def semicircle(h30):
    r = B1 / 2
    pts = [P(-r, 0), P(-r, h30)] + arc_points(0, h30, r, math.pi, 0)[1:] + [P(r, 0)]
    return pts, (0, h30, r)


def three_centred(h1, h30):
    # The arch of a rise of a third of the width, as the section geometry builds it.
    f = h1 - h30
    k = f / B1
    phi = 2 * math.atan(2 * k)
    theta = (math.pi - phi) / 2
    s_ = math.sqrt(k * k + 0.25)
    R = B1 * (k * k + s_ / 2 + 0.25) / (2 * k * (s_ + k + 0.5))
    r = B1 * (2 * k * k * s_ + 2 * k * (k * k + 0.25)) / (s_ + k + 0.5)
    cx = B1 / 2 - r
    pts = [P(-B1 / 2, 0), P(-B1 / 2, h30)]
    pts += arc_points(-cx, h30, r, math.pi, math.pi - theta)[1:]
    pts += arc_points(0, h1 - R, R, math.pi / 2 + phi / 2, math.pi / 2 - phi / 2)[1:]
    pts += arc_points(cx, h30, r, theta, 0)[1:]
    pts += [P(B1 / 2, 0)]
    return pts, (0, h1 - R, R), (cx, h30, r)


def segmental(h1, h30):
    f = h1 - h30
    k = f / B1
    R = B1 * (4 * k * k + 1) / (8 * k)
    a = 2 * math.asin(B1 / (2 * R))
    c = h1 - R
    pts = [P(-B1 / 2, 0), P(-B1 / 2, h30)]
    pts += arc_points(0, c, R, math.pi / 2 + a / 2, math.pi / 2 - a / 2)[1:]
    pts += [P(B1 / 2, h30), P(B1 / 2, 0)]
    return pts, (0, c, R)


def offset_outline(pts, d):
    """The polyline moved outward by d pixels (away from the section's centre)."""
    cx, cy = P(0, 1200)
    out = []
    for (x, y) in pts:
        vx, vy = x - cx, y - cy
        n = math.hypot(vx, vy) or 1
        out.append((x + vx / n * d, y + vy / n * d))
    return out


def bolts(s, pts, mode):
    """Bolt mode 0 partial (left half, short), 1 complete, 2 none."""
    if mode == 2:
        return
    cx, cy = P(0, 1200)
    step = max(1, len(pts) // 14)
    for i in range(1, len(pts) - 1, step):
        x, y = pts[i]
        if mode == 0 and x > cx:
            continue
        vx, vy = x - cx, y - cy
        n = math.hypot(vx, vy) or 1
        length = 6 if mode == 0 else 12
        s.line(x, y, x + vx / n * length, y + vy / n * length, GREEN, 2)


def draw_arch(pts, h1, h30, radius, support):
    s = Sketch()
    floor(s, B1 / 2)
    if support == "A":
        s.path(offset_outline(pts, 3), BLUE, 2)
    if support == "U":
        s.path(offset_outline(pts, 3), BLUE, 3)
        # The joints of the set.
        for i in (len(pts) // 3, 2 * len(pts) // 3):
            x, y = offset_outline(pts, 3)[i]
            s.line(x - 2, y - 2, x + 2, y + 2, BLACK, 2)
    s.path(pts, BLACK, 2)
    dim_h(s, -B1 / 2, B1 / 2, -450, "B1")
    dim_v(s, B1 / 2 + 700, 0, h1, "H1")
    dim_v(s, -B1 / 2 - 900, 0, h30, "H30")
    cx, cy, r = radius
    a, b = P(cx, cy), P(cx + r * math.cos(2.2), cy + r * math.sin(2.2))
    s.line(a[0], a[1], b[0], b[1], RED)
    s.text("R1", (a[0] + b[0]) / 2 - 14, (a[1] + b[1]) / 2 - 4)
    return s


def arch_pictures():
    pics = {}
    for code, build in (("SMC", lambda: semicircle(1400)), ("C3", lambda: three_centred(2800, 1600)),
                        ("ARC", lambda: segmental(2600, 1700))):
        made = build()
        pts, radius = made[0], made[1]
        h1 = {"SMC": 3200, "C3": 2800, "ARC": 2600}[code]
        h30 = {"SMC": 1400, "C3": 1600, "ARC": 1700}[code]
        pics[code + "_B"] = draw_arch(pts, h1, h30, radius, "B")
        for mode in range(3):
            s = draw_arch(pts, h1, h30, radius, "A")
            bolts(s, pts, mode)
            pics["%s_A%d" % (code, mode)] = s
        if code != "ARC":
            pics[code + "_U"] = draw_arch(pts, h1, h30, radius, "U")
    return pics


# ------------------------------------------------------------- trapezoids

def trapezoid(inclined):
    s = Sketch()
    b1, b2, h1 = 3400.0, 2400.0, 2800.0
    tilt = 300.0 if inclined else 0.0
    top_r, top_l = (b2 / 2, h1 + tilt / 2), (-b2 / 2, h1 - tilt / 2)
    floor(s, b1 / 2)
    # The I-beam set: cap and legs, thick.
    for a, b in (((b1 / 2, 0), top_r), ((-b1 / 2, 0), top_l), (top_l, top_r)):
        pa, pb = P(*a), P(*b)
        s.line(pa[0], pa[1], pb[0], pb[1], BLUE, 3)
    s.path([P(b1 / 2 - 120, 0), P(top_r[0] - 120, top_r[1] - 120), P(top_l[0] + 120, top_l[1] - 120),
            P(-b1 / 2 + 120, 0)], BLACK, 1)
    dim_h(s, -b1 / 2, b1 / 2, -450, "B1")
    dim_h(s, -b2 / 2, b2 / 2, h1 + 700, "B2")
    dim_v(s, b1 / 2 + 500, 0, h1, "H1")
    if inclined:
        s.text("Af1", P(-300, h1 - 500)[0], P(-300, h1 - 500)[1])
    return s


def right_trapezoid(bolted):
    s = Sketch()
    b1, h1, tilt = 3600.0, 2600.0, 500.0
    pts = [P(-b1 / 2, 0), P(-b1 / 2, h1 - tilt / 2), P(b1 / 2, h1 + tilt / 2), P(b1 / 2, 0)]
    floor(s, b1 / 2)
    if bolted:
        s.path(offset_outline(pts, 3), BLUE, 2)
        for t in (0.2, 0.4, 0.6, 0.8):
            x, y = -b1 / 2 + b1 * t, h1 - tilt / 2 + tilt * t
            a, b = P(x, y), P(x, y + 1100)
            s.line(a[0], a[1], b[0], b[1], GREEN, 2)
        for y in (600, 1500):
            for x, d in ((-b1 / 2, -1100), (b1 / 2, 1100)):
                a, b = P(x, y), P(x + d, y)
                s.line(a[0], a[1], b[0], b[1], GREEN, 2)
    s.path(pts, BLACK, 2)
    dim_h(s, -b1 / 2, b1 / 2, -450, "B1")
    dim_v(s, 0, 0, h1, "H1")
    s.text("Af1", P(500, h1 + 500)[0], P(500, h1 + 500)[1])
    return s


# -------------------------------------------------------------- conveyors

def conveyor(style):
    s = Sketch()
    x0, x1, y0, y1 = 40, 160, 120, 50
    s.line(20, y0, 180, y0, GREY)
    for x in (x0 + 8, x1 - 8):  # the stands
        s.line(x, y0, x, y1 + 25, BLUE, 2)
    if style == 1:  # flat belt
        s.line(x0, y1 + 20, x1, y1 + 20, BLACK, 3)
    elif style == 2:  # troughed belt
        s.path([(x0, y1), (x0 + 30, y1 + 20), (x1 - 30, y1 + 20), (x1, y1)], BLACK, 3)
    elif style == 3:  # belt with a return run below
        s.path([(x0, y1), (x0 + 30, y1 + 20), (x1 - 30, y1 + 20), (x1, y1)], BLACK, 3)
        s.line(x0 + 10, y1 + 45, x1 - 10, y1 + 45, BLACK, 2)
    else:  # scraper chain in a trough
        s.path([(x0, y1 + 5), (x0, y1 + 30), (x1, y1 + 30), (x1, y1 + 5)], BLACK, 3)
        for x in range(x0 + 10, x1, 20):
            s.line(x, y1 + 22, x + 10, y1 + 22, BLACK, 2)
    s.line(x0, 30, x1, 30, RED)
    s.text("W", (x0 + x1) / 2 - 3, 20)
    s.line(185, y0, 185, y1, RED)
    s.text("H", 189, (y0 + y1) / 2 - 3)
    s.text(str(style), 8, 8, BLACK)
    return s


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    pics = arch_pictures()
    pics["TF_0I"] = trapezoid(False)
    pics["TF_I"] = trapezoid(True)
    pics["TV_B"] = right_trapezoid(False)
    pics["TV_A"] = right_trapezoid(True)
    for n in range(1, 5):
        pics["Trans%d" % n] = conveyor(n)
    # The bolted segmental arch is asked for as ARC_A0 when its kind is chosen
    # and as Arc_A0 .. Arc_A2 when its bolt drawing is.
    for mode in range(3):
        pics["Arc_A%d" % mode] = pics["ARC_A%d" % mode]
    del pics["ARC_A1"], pics["ARC_A2"]
    for name, sketch in sorted(pics.items()):
        sketch.save(os.path.join(folder, name + ".bmp"))


if __name__ == "__main__":
    main()
