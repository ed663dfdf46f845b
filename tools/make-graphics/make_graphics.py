#!/usr/bin/env python3
"""Draw the pictures and alarm sounds of the installation folder.

Pictures are built from filled polygons on a supersampled canvas and written
as uncompressed 24-bit BMP files into data/Graphics/; the two alarm sounds are
written as 16-bit mono PCM WAV files into data/Sound/.  Standard library only,
and the output is the same on every run.
"""

import math
import struct
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GRAPHICS_DIR = ROOT / "data" / "Graphics"
SOUND_DIR = ROOT / "data" / "Sound"

FACE = (240, 240, 240)
WHITE = (255, 255, 255)

GREEN = (46, 160, 67)
GREEN_DARK = (25, 105, 40)
AMBER = (236, 160, 20)
AMBER_DARK = (170, 105, 0)
RED = (210, 40, 40)
RED_DARK = (140, 20, 20)
BLUE = (40, 95, 180)
BLUE_DARK = (20, 55, 120)
ICE = (90, 175, 235)
ICE_DARK = (30, 110, 185)
GREY = (150, 150, 150)
GREY_DARK = (105, 105, 105)
GREY_LIGHT = (195, 195, 195)
INK = (45, 45, 45)
FLAME_OUTER = (230, 60, 20)
FLAME_MID = (250, 140, 20)
FLAME_CORE = (255, 225, 70)
STEEL = (85, 95, 110)
STEEL_LIGHT = (140, 150, 165)
YELLOW = (250, 205, 40)
YELLOW_DARK = (190, 120, 10)


# --- canvas ---------------------------------------------------------------

class Canvas:
    """An RGB picture drawn at a finer grid and averaged down on output.

    Coordinates are in output pixels, y pointing down; a pixel's area runs
    from (x, y) to (x + 1, y + 1).
    """

    def __init__(self, size, background, supersample=4):
        self.size = size
        self.ss = supersample
        self.fine = size * supersample
        self.buf = bytearray(bytes(background) * (self.fine * self.fine))

    def fill(self, contours, colour):
        """Fill the union of closed contours by the non-zero winding rule.

        A contour running the other way round cuts a hole.
        """
        edges = [(a, b) for points in contours
                 for a, b in zip(points, points[1:] + points[:1]) if a[1] != b[1]]
        if not edges:
            return
        ys = [p[1] for points in contours for p in points]
        first = max(0, int(min(ys) * self.ss))
        last = min(self.fine - 1, int(max(ys) * self.ss) + 1)
        for row in range(first, last + 1):
            self._fill_row(row, edges, bytes(colour))

    def _fill_row(self, row, edges, colour):
        y = (row + 0.5) / self.ss
        crossings = []
        for (x0, y0), (x1, y1) in edges:
            if (y0 <= y < y1) or (y1 <= y < y0):
                x = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                crossings.append((x, 1 if y1 > y0 else -1))
        crossings.sort()
        winding = 0
        for (x, direction), (x_next, _) in zip(crossings, crossings[1:] + [(0, 0)]):
            winding += direction
            if winding:
                self._span(row, x, x_next, colour)

    def _span(self, row, x0, x1, colour):
        start = max(0, math.ceil(x0 * self.ss - 0.5))
        end = min(self.fine, math.ceil(x1 * self.ss - 0.5))
        if end > start:
            base = row * self.fine * 3
            self.buf[base + start * 3:base + end * 3] = colour * (end - start)

    def pixels(self):
        """Rows of (r, g, b), top row first, averaged over the fine grid."""
        n = self.ss * self.ss
        rows = []
        for y in range(self.size):
            row = []
            for x in range(self.size):
                total = [0, 0, 0]
                for fy in range(y * self.ss, (y + 1) * self.ss):
                    base = (fy * self.fine + x * self.ss) * 3
                    chunk = self.buf[base:base + self.ss * 3]
                    for channel in range(3):
                        total[channel] += sum(chunk[channel::3])
                row.append(tuple((t + n // 2) // n for t in total))
            rows.append(row)
        return rows


# --- geometry ---------------------------------------------------------------

def ellipse_points(cx, cy, rx, ry, start=0.0, end=2 * math.pi, steps=72):
    """Points along an ellipse; angle 0 points right, growing clockwise."""
    count = max(2, int(steps * abs(end - start) / (2 * math.pi)) + 1)
    return [(cx + rx * math.cos(start + (end - start) * i / (count - 1)),
             cy + ry * math.sin(start + (end - start) * i / (count - 1)))
            for i in range(count)]


def circle_points(cx, cy, r):
    return ellipse_points(cx, cy, r, r)[:-1]


def dial(cx, cy, r, hours):
    """Point on a clock dial, 'hours' counted clockwise from twelve."""
    angle = hours / 12 * 2 * math.pi
    return cx + r * math.sin(angle), cy - r * math.cos(angle)


def rounded_rect_points(x0, y0, x1, y1, r):
    if r <= 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    quarter = math.pi / 2
    corners = [(x1 - r, y0 + r, -quarter), (x1 - r, y1 - r, 0.0),
               (x0 + r, y1 - r, quarter), (x0 + r, y0 + r, 2 * quarter)]
    points = []
    for cx, cy, start in corners:
        points += ellipse_points(cx, cy, r, r, start, start + quarter, 24)
    return points


def cubic(p0, p1, p2, p3, steps=16):
    """Points of a cubic Bezier curve, without its start point."""
    points = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1 - t
        points.append(tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                            for a, b, c, d in zip(p0, p1, p2, p3)))
    return points


def path(start, *curves):
    """A closed outline from a start point and (control, control, end) triples."""
    points = [start]
    for c1, c2, end in curves:
        points += cubic(points[-1], c1, c2, end)
    return points[:-1]


def place(points, x, y, w, h):
    """Map points of the unit square into the box (x, y, w, h)."""
    return [(x + px * w, y + py * h) for px, py in points]


# --- drawing primitives -----------------------------------------------------

def polygon(canvas, points, colour):
    canvas.fill([points], colour)


def disc(canvas, cx, cy, r, colour):
    canvas.fill([circle_points(cx, cy, r)], colour)


def ring(canvas, cx, cy, r_outer, r_inner, colour):
    canvas.fill([circle_points(cx, cy, r_outer), circle_points(cx, cy, r_inner)[::-1]], colour)


def box(canvas, x0, y0, x1, y1, colour, radius=0.0):
    canvas.fill([rounded_rect_points(x0, y0, x1, y1, radius)], colour)


def stroke(canvas, points, width, colour, closed=False):
    """A polyline of the given width with round joins and caps."""
    half = width / 2
    if closed:
        points = points + points[:1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            continue
        nx, ny = -(y1 - y0) / length * half, (x1 - x0) / length * half
        canvas.fill([[(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                      (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]], colour)
    for x, y in points:
        disc(canvas, x, y, half, colour)


def outlined(canvas, points, fill, edge, width):
    polygon(canvas, points, fill)
    stroke(canvas, points, width, edge, closed=True)


def arrow_head(canvas, tip, direction, length, colour):
    """A filled triangle whose point sits at 'tip', pointing along 'direction'."""
    dx, dy = direction
    norm = math.hypot(dx, dy)
    dx, dy = dx / norm, dy / norm
    bx, by = tip[0] - dx * length, tip[1] - dy * length
    half = length * 0.6
    polygon(canvas, [tip, (bx - dy * half, by + dx * half), (bx + dy * half, by - dx * half)], colour)


GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "°": ["###", "#.#", "###", "...", "..."],
}


def text(canvas, x, y, string, scale, colour):
    """Blocky text from a 3x5 cell font, one cell gap between characters."""
    for char in string:
        for row, line in enumerate(GLYPHS[char]):
            for col, cell in enumerate(line):
                if cell == "#":
                    box(canvas, x + col * scale, y + row * scale,
                        x + (col + 1) * scale, y + (row + 1) * scale, colour)
        x += 4 * scale


# --- motifs -----------------------------------------------------------------

FLAME = path((0.56, 0.0),
             ((0.66, 0.22), (1.0, 0.38), (0.97, 0.68)),
             ((0.95, 0.9), (0.75, 1.0), (0.5, 1.0)),
             ((0.25, 1.0), (0.03, 0.88), (0.04, 0.64)),
             ((0.05, 0.46), (0.16, 0.36), (0.22, 0.2)),
             ((0.3, 0.34), (0.34, 0.4), (0.38, 0.44)),
             ((0.4, 0.28), (0.5, 0.16), (0.56, 0.0)))


def flame(canvas, x, y, w, h, colours=(FLAME_OUTER, FLAME_MID, FLAME_CORE)):
    """A flame in the box (x, y, w, h), with nested inner tongues."""
    outer, mid, core = colours
    polygon(canvas, place(FLAME, x, y, w, h), outer)
    polygon(canvas, place(FLAME, x + 0.17 * w, y + 0.32 * h, 0.66 * w, 0.66 * h), mid)
    if core:
        polygon(canvas, place(FLAME, x + 0.32 * w, y + 0.6 * h, 0.36 * w, 0.38 * h), core)


def snowflake(canvas, cx, cy, r, width, colour):
    for arm in range(6):
        angle = math.pi / 2 + arm * math.pi / 3
        ux, uy = math.cos(angle), math.sin(angle)
        stroke(canvas, [(cx, cy), (cx + ux * r, cy + uy * r)], width, colour)
        root = (cx + ux * r * 0.55, cy + uy * r * 0.55)
        for side in (-1, 1):
            twig = angle + side * math.pi / 4
            stroke(canvas, [root, (root[0] + math.cos(twig) * r * 0.34,
                                   root[1] + math.sin(twig) * r * 0.34)], width, colour)


def clock(canvas, cx, cy, r, rim, rim_colour, hand_colour, ticks=True):
    """A white clock face at ten past ten."""
    disc(canvas, cx, cy, r, rim_colour)
    disc(canvas, cx, cy, r - rim, WHITE)
    inner = r - rim
    if ticks:
        for hour in range(12):
            length = 0.22 if hour % 3 == 0 else 0.12
            stroke(canvas, [dial(cx, cy, inner * 0.85, hour),
                            dial(cx, cy, inner * (0.85 - length), hour)],
                   max(1.0, inner * 0.07), GREY_DARK)
    hand = max(1.5, r * 0.12)
    stroke(canvas, [(cx, cy), dial(cx, cy, inner * 0.5, 10)], hand, hand_colour)
    stroke(canvas, [(cx, cy), dial(cx, cy, inner * 0.72, 2)], hand * 0.8, hand_colour)
    disc(canvas, cx, cy, hand * 0.8, hand_colour)


def badge(canvas, cx, cy, r, fill, edge):
    disc(canvas, cx, cy, r, edge)
    disc(canvas, cx, cy, r - max(1.0, r * 0.08), fill)


def play_triangle(cx, cy, r):
    """A right-pointing triangle centred on its area, 'r' from centre to tip."""
    return [(cx - r * 0.5, cy - r * 0.87), (cx + r, cy), (cx - r * 0.5, cy + r * 0.87)]


def pause_bars(canvas, cx, cy, h, colour):
    w, gap = h * 0.3, h * 0.16
    for x0 in (cx - gap - w, cx + gap):
        box(canvas, x0, cy - h / 2, x0 + w, cy + h / 2, colour, w * 0.2)


def skip(canvas, cx, cy, size, colour, backwards):
    """Two triangles against a bar: |<< or >>|."""
    s = -1 if backwards else 1
    half = size / 2
    tri = size * 0.42
    for start in (-half, -half + tri):
        x0 = cx + s * start
        polygon(canvas, [(x0, cy - half * 0.8), (x0 + s * tri, cy), (x0, cy + half * 0.8)], colour)
    bar = cx + s * (-half + 2 * tri)
    box(canvas, min(bar, bar + s * size * 0.14), cy - half * 0.8,
        max(bar, bar + s * size * 0.14), cy + half * 0.8, colour)


def plus(canvas, cx, cy, size, thickness, colour):
    box(canvas, cx - size / 2, cy - thickness / 2, cx + size / 2, cy + thickness / 2, colour)
    box(canvas, cx - thickness / 2, cy - size / 2, cx + thickness / 2, cy + size / 2, colour)


def pot(canvas, body, shine, label=None):
    """A brewing kettle with handles, its body from y 14 to 40."""
    box(canvas, 3, 16, 12, 21, body, 2)
    box(canvas, 52, 16, 61, 21, body, 2)
    box(canvas, 12, 13, 52, 40, body, 4)
    box(canvas, 9, 10, 55, 14, body, 1.5)
    box(canvas, 16, 17, 19, 36, shine, 1.5)
    if label:
        text(canvas, 19, 21, label, 2, WHITE)


def hob(canvas, colour):
    box(canvas, 6, 58, 58, 62, colour, 1.5)


def bubbles(canvas):
    for cx, cy, r in ((22, 5.5, 3.2), (33, 3.5, 2.5), (43, 6, 3.2), (28, 8.2, 1.6), (38, 8.6, 1.4)):
        ring(canvas, cx, cy, r, r - 1.1, ICE_DARK)


def bell_outline(cx, top, w, h):
    """A bell, widest at its lip, 'top' being the crown."""
    right = path((0.5, 0.0),
                 ((0.72, 0.0), (0.8, 0.18), (0.8, 0.45)),
                 ((0.8, 0.7), (0.88, 0.8), (1.0, 0.88)),
                 ((1.0, 0.94), (1.0, 1.0), (0.5, 1.0)))
    right.append((0.5, 1.0))
    left = [(1 - x, y) for x, y in reversed(right)]
    return place(right + left[1:-1], cx - w / 2, top, w, h)


def bell(canvas, cx, top, w, h, fill, edge, width):
    disc(canvas, cx, top + h + width * 0.6, w * 0.12, edge)
    disc(canvas, cx, top - width * 0.5, w * 0.09, edge)
    outlined(canvas, bell_outline(cx, top, w, h), fill, edge, width)


def rays(canvas, cx, cy, colour, width):
    for side in (-1, 1):
        for angle, inner, outer in ((-0.55, 24, 30), (0.0, 25, 31.5), (0.55, 24, 30)):
            ux, uy = side * math.cos(angle), math.sin(angle)
            stroke(canvas, [(cx + ux * inner, cy + uy * inner), (cx + ux * outer, cy + uy * outer)],
                   width, colour)


def stirrer(canvas, motor, motor_edge, metal):
    box(canvas, 23, 2, 41, 15, motor_edge, 2.5)
    box(canvas, 24.5, 3.5, 39.5, 13.5, motor, 1.5)
    box(canvas, 27, 15, 37, 18, motor_edge, 1)
    box(canvas, 30.5, 18, 33.5, 44, metal)
    blade = [(0, 0.35), (1, 0), (1, 1), (0, 0.65)]
    polygon(canvas, place(blade, 33, 38, 16, 12), metal)
    polygon(canvas, place([(1 - x, y) for x, y in blade], 15, 38, 16, 12), metal)
    disc(canvas, 32, 44, 3.5, metal)


def motion_arcs(canvas, colour):
    for start, end in ((0.15 * math.pi, 0.85 * math.pi), (1.15 * math.pi, 1.85 * math.pi)):
        arc = ellipse_points(32, 44, 27, 12, start, end, 96)
        stroke(canvas, arc[:-3], 2.6, colour)
        tip, before = arc[-1], arc[-4]
        arrow_head(canvas, tip, (tip[0] - before[0], tip[1] - before[1]), 7, colour)


def coil_point(t):
    """A helix of four turns seen slightly from above; t runs from 0 to 1."""
    phi = t * 4 * 2 * math.pi
    return 26 + 15 * math.sin(phi), 13 + 34 * t + 5 * math.cos(phi), math.cos(phi)


def coil(canvas, back, front, edge):
    samples = [coil_point(i / 400) for i in range(401)]
    for facing, colour in ((False, back), (True, front)):
        for (x0, y0, z0), (x1, y1, _) in zip(samples, samples[1:]):
            if (z0 > 0) == facing:
                stroke(canvas, [(x0, y0), (x1, y1)], 4.6, edge)
        for (x0, y0, z0), (x1, y1, _) in zip(samples, samples[1:]):
            if (z0 > 0) == facing:
                stroke(canvas, [(x0, y0), (x1, y1)], 2.6, colour)
    first, last = samples[0], samples[-1]
    for (x, y, _), y_end in ((first, 2), (last, 61)):
        stroke(canvas, [(x, y), (x, y_end)], 4.6, edge)
        stroke(canvas, [(x, y), (x, y_end)], 2.6, front)


def drop(canvas, cx, cy, r, colour, edge):
    """A water drop, 'cy' the centre of its round part."""
    points = [(cx + r * math.sin(t) * math.sin(t / 2), cy - 1.6 * r * math.cos(t) + 0.6 * r)
              for t in (i * 2 * math.pi / 64 for i in range(64))]
    outlined(canvas, points, colour, edge, 1.2)


def alarm_clock(canvas, cx, cy, r, accent, hand):
    for side in (-1, 1):
        stroke(canvas, [(cx + side * r * 0.55, cy + r * 0.75), (cx + side * r * 0.85, cy + r * 1.1)],
               max(1.4, r * 0.18), INK)
        bell_x, bell_y = dial(cx, cy, r * 0.95, side * 1.5)
        disc(canvas, bell_x, bell_y, r * 0.42, accent)
    clock(canvas, cx, cy, r, max(1.3, r * 0.16), accent, hand, ticks=False)


# --- pictures ---------------------------------------------------------------
# Every picture function draws onto a fresh canvas of its size.

def automatik_aktiv(c):
    badge(c, 48, 38, 34, GREEN, GREEN_DARK)
    polygon(c, play_triangle(51, 38, 20), WHITE)


def automatik_pause(c):
    badge(c, 48, 38, 34, AMBER, AMBER_DARK)
    pause_bars(c, 48, 38, 34, WHITE)


def automatik_inaktiv(c):
    badge(c, 48, 38, 34, GREY, GREY_DARK)
    box(c, 33, 23, 63, 53, WHITE, 3)


def automatik_timer(c):
    clock(c, 48, 38, 34, 6, BLUE, BLUE_DARK)
    disc(c, 48, 38, 3, BLUE)


def feuer(c):
    flame(c, 5, 2, 22, 28)


def eis(c):
    snowflake(c, 16, 16, 13.5, 2.6, ICE_DARK)


def uhr(c):
    clock(c, 16, 16, 14, 2.5, INK, INK)


def feuer_kl(c):
    flame(c, 2, 0.5, 12, 15, (FLAME_OUTER, FLAME_MID, None))


def eis_kl(c):
    snowflake(c, 8, 8, 7.4, 1.4, ICE_DARK)


def uhr_kl(c):
    ring(c, 8, 8, 7.5, 5.9, INK)
    box(c, 7, 3.5, 9, 9, INK)
    box(c, 7, 7, 12, 9, INK)


def feuer_ein(c):
    pot(c, STEEL, STEEL_LIGHT)
    for x in (12, 26, 40):
        flame(c, x, 42, 12, 16)
    hob(c, INK)


def feuer_dauerein(c):
    bubbles(c)
    pot(c, STEEL, STEEL_LIGHT, "100°")
    for x in (7, 23, 39):
        flame(c, x, 41, 18, 18)
    hob(c, INK)


def feuer_aus(c):
    pot(c, GREY, GREY_LIGHT)
    hob(c, GREY)


def ruehrwerk_ein(c):
    motion_arcs(c, BLUE)
    stirrer(c, GREEN, GREEN_DARK, STEEL)


def ruehrwerk_aus(c):
    stirrer(c, GREY_LIGHT, GREY, GREY)


def kuehlung_ein(c):
    coil(c, (120, 175, 225), (40, 120, 210), BLUE_DARK)
    drop(c, 52, 44, 4.5, ICE, ICE_DARK)
    drop(c, 54, 25, 3.5, ICE, ICE_DARK)
    drop(c, 48, 56, 3.0, ICE, ICE_DARK)


def kuehlung_aus(c):
    coil(c, GREY_LIGHT, GREY, GREY_DARK)


def alarm_ein(c):
    rays(c, 32, 30, RED, 3)
    bell(c, 32, 8, 36, 40, YELLOW, RED, 2.6)


def alarm_aus(c):
    bell(c, 32, 8, 36, 40, GREY_LIGHT, GREY, 2.6)


def btn_start(c):
    outlined(c, play_triangle(11, 12, 9.5), GREEN, GREEN_DARK, 1.4)


def btn_pause(c):
    pause_bars(c, 12, 12, 18, AMBER_DARK)
    pause_bars(c, 12, 12, 15.5, AMBER)


def btn_stop(c):
    box(c, 3.5, 3.5, 20.5, 20.5, RED_DARK, 2)
    box(c, 5, 5, 19, 19, RED, 1.2)


def btn_back(c):
    skip(c, 12, 12, 19, BLUE, backwards=True)


def btn_forward(c):
    skip(c, 12, 12, 19, BLUE, backwards=False)


def btn_plus(c):
    plus(c, 12, 12, 19, 5.5, BLUE_DARK)
    plus(c, 12, 12, 16.5, 3, BLUE)


def btn_minus(c):
    box(c, 2.5, 9.25, 21.5, 14.75, BLUE_DARK)
    box(c, 3.75, 10.5, 20.25, 13.5, BLUE)


def btn_timer(c):
    alarm_clock(c, 12, 13, 8, RED, INK)


def btn_open(c):
    back = [(2, 5), (9, 5), (11, 7.5), (19, 7.5), (19, 20), (2, 20)]
    front = [(5.5, 11), (22.5, 11), (19, 20), (2, 20)]
    outlined(c, back, (215, 160, 50), YELLOW_DARK, 1.2)
    outlined(c, front, (250, 205, 90), YELLOW_DARK, 1.2)


def btn_save(c):
    outlined(c, [(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)], BLUE, BLUE_DARK, 1.2)
    box(c, 7, 3.5, 16, 9, GREY_LIGHT)
    box(c, 12.5, 4.5, 14.5, 8, BLUE_DARK)
    box(c, 6, 13, 18, 20.5, WHITE, 0.8)
    for y in (15.2, 17.8):
        box(c, 8, y, 16, y + 0.9, GREY)


def btn_add(c):
    box(c, 1.5, 2.5, 18.5, 17.5, GREY_DARK)
    box(c, 2.5, 3.5, 17.5, 16.5, WHITE)
    box(c, 2.5, 3.5, 17.5, 6.5, GREY_LIGHT)
    for y in (6.5, 11.5):
        box(c, 2.5, y, 17.5, y + 1, GREY_DARK)
    box(c, 9.5, 3.5, 10.5, 16.5, GREY_DARK)
    disc(c, 17, 17, 6.5, GREEN_DARK)
    disc(c, 17, 17, 5.4, GREEN)
    plus(c, 17, 17, 7.5, 2.2, WHITE)


def btn_apply(c):
    check = [(3.5, 12.5), (9.5, 18.5), (20.5, 5.5)]
    stroke(c, check, 5.5, GREEN_DARK)
    stroke(c, check, 3.5, GREEN)


def btn_discard(c):
    for line in ([(5, 5), (19, 19)], [(19, 5), (5, 19)]):
        stroke(c, line, 5.5, RED_DARK)
    for line in ([(5, 5), (19, 19)], [(19, 5), (5, 19)]):
        stroke(c, line, 3.5, RED)


PICTURES = [
    ("Automatik-aktiv.bmp", 96, automatik_aktiv),
    ("Automatik-pause.bmp", 96, automatik_pause),
    ("Automatik-inaktiv.bmp", 96, automatik_inaktiv),
    ("Automatik-timer.bmp", 96, automatik_timer),
    ("Feuer.bmp", 32, feuer),
    ("Eis.bmp", 32, eis),
    ("Uhr.bmp", 32, uhr),
    ("feuer_kl.bmp", 16, feuer_kl),
    ("eis_kl.bmp", 16, eis_kl),
    ("uhr_kl.bmp", 16, uhr_kl),
    ("Feuer-ein.bmp", 64, feuer_ein),
    ("Feuer-dauerein.bmp", 64, feuer_dauerein),
    ("Feuer-aus.bmp", 64, feuer_aus),
    ("Ruehrwerk-ein.bmp", 64, ruehrwerk_ein),
    ("Ruehrwerk-aus.bmp", 64, ruehrwerk_aus),
    ("Kuehlung-ein.bmp", 64, kuehlung_ein),
    ("Kuehlung-aus.bmp", 64, kuehlung_aus),
    ("Alarm-ein.bmp", 64, alarm_ein),
    ("Alarm-aus.bmp", 64, alarm_aus),
    ("btn-start.bmp", 24, btn_start),
    ("btn-pause.bmp", 24, btn_pause),
    ("btn-stop.bmp", 24, btn_stop),
    ("btn-back.bmp", 24, btn_back),
    ("btn-forward.bmp", 24, btn_forward),
    ("btn-plus.bmp", 24, btn_plus),
    ("btn-minus.bmp", 24, btn_minus),
    ("btn-timer.bmp", 24, btn_timer),
    ("btn-open.bmp", 24, btn_open),
    ("btn-save.bmp", 24, btn_save),
    ("btn-add.bmp", 24, btn_add),
    ("btn-apply.bmp", 24, btn_apply),
    ("btn-discard.bmp", 24, btn_discard),
]


def background_for(size):
    """The grid cells are white; everything else sits on the window face."""
    return WHITE if size == 16 else FACE


def render(size, draw):
    canvas = Canvas(size, background_for(size), supersample=8 if size <= 32 else 4)
    draw(canvas)
    return canvas.pixels()


# --- files ------------------------------------------------------------------

def bmp_bytes(rows):
    """An uncompressed 24-bit BMP, rows given top first."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    padding = bytes(stride - width * 3)
    data = b"".join(b"".join(bytes((b, g, r)) for r, g, b in row) + padding
                    for row in reversed(rows))
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data),
                              2835, 2835, 0, 0)
    return file_header + info_header + data


RATE = 22050


def tone(freq, seconds, volume, harmonics=(1.0,)):
    """Samples of a tone with short fades at both ends so it starts and stops without a click."""
    count = int(RATE * seconds)
    fade = min(int(RATE * 0.01), count // 2)
    scale = volume / sum(harmonics)
    samples = []
    for i in range(count):
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * i / RATE)
                    for k, a in enumerate(harmonics))
        samples.append(value * scale * envelope)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def brewer_call():
    """Two friendly falling tones, ding-dong."""
    return (tone(880, 0.34, 0.6, (1.0, 0.25)) + silence(0.06)
            + tone(660, 0.36, 0.6, (1.0, 0.25)) + silence(0.04))


def supervision_alarm():
    """Eight quick, harsh beeps."""
    beep = tone(1760, 0.06, 0.7, (1.0, 0.0, 0.3, 0.0, 0.15)) + silence(0.04)
    return beep * 8


def write_wav(target, samples):
    frames = b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(str(target), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    GRAPHICS_DIR.mkdir(parents=True, exist_ok=True)
    SOUND_DIR.mkdir(parents=True, exist_ok=True)
    for name, size, draw in PICTURES:
        (GRAPHICS_DIR / name).write_bytes(bmp_bytes(render(size, draw)))
    write_wav(SOUND_DIR / "alarm.wav", brewer_call())
    write_wav(SOUND_DIR / "alarm2.wav", supervision_alarm())
    print(f"wrote {len(PICTURES)} pictures to {GRAPHICS_DIR} and 2 sounds to {SOUND_DIR}")


if __name__ == "__main__":
    main()
