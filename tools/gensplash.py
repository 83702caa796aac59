#!/usr/bin/env python3
# Splash and about picture of the QVX-Series Part Number Builder: a night sky in
# navy, a lattice transmitting tower on a dark ridge with its signal radiating from
# the top, and the program's name and version. Writes ui/resources/splash.png,
# 299 x 199 pixels, the exact client area of the splash window (ui/splash.cpp).
# Run from anywhere: python3 tools/gensplash.py   (needs Python 3, ImageMagick
# `convert` and the DejaVu fonts). The output is deterministic; rerun it after
# changing the picture and commit the result.
# The left part of the picture carries the title above the OK button; the right
# part holds the tower, which the credits panel covers when it is shown.

import math
import os
import random
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "ui", "resources", "splash.png")

WIDTH, HEIGHT = 299, 199

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONT_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
FONT = os.path.join(FONT_DIR, "DejaVuSans.ttf")

SKY_TOP = "#06102A"
SKY_BOTTOM = "#27508F"
RIDGE_BACK = "#0D1D40"
RIDGE_FRONT = "#050B1C"
STEEL = "#C9D3E6"
STEEL_DARK = "#8D9BB8"
SIGNAL = (150, 200, 255)   # radiating arcs, drawn with falling opacity
BEACON = "#FF3B30"
ACCENT = "#F2B233"          # thin rule under the title
TEXT = "#FFFFFF"
TEXT_SOFT = "#B9CBEA"

# tower: centre line, foot on the ridge, top of the lattice, tip of the mast
TOWER_X = 236
TOWER_FOOT = 176
TOWER_TOP = 52
MAST_TIP = 24
FOOT_HALF = 19
TOP_HALF = 2.5
SECTIONS = 8


def leg(y, side):
    # x of the left (-1) or right (+1) leg at height y
    t = (TOWER_FOOT - y) / (TOWER_FOOT - TOWER_TOP)
    return TOWER_X + side * (FOOT_HALF + (TOP_HALF - FOOT_HALF) * t)


def f(v):
    return "%.2f" % v


def ridge(points, colour):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return ["-fill", colour, "-stroke", "none", "-draw", "polygon " + pts]


def ridge_points(base, swell, phase, bumps):
    pts = [(0, HEIGHT)]
    for i in list(range(0, WIDTH, 6)) + [WIDTH]:
        y = base
        for amp, period, shift in bumps:
            y += amp * math.sin((i + shift + phase) / period)
        y -= swell * max(0.0, 1.0 - abs(i - TOWER_X) / 90.0)
        pts.append((i, y))
    pts.append((WIDTH, HEIGHT))
    return pts


def stars():
    rng = random.Random(1995)
    cmds = []
    for _ in range(46):
        x = rng.uniform(2, WIDTH - 2)
        y = rng.uniform(2, 130)
        # keep the title area calm
        if x < 170 and 20 < y < 118:
            continue
        a = rng.uniform(0.25, 0.85)
        r = 0.45 if rng.random() < 0.8 else 0.8
        cmds += ["-fill", "rgba(255,255,255,%.2f)" % a,
                 "-draw", "circle %s,%s %s,%s" % (f(x), f(y), f(x + r), f(y))]
    return cmds


def glow():
    # soft light around the tip of the mast
    cmds = []
    for r, a in ((34, 0.04), (24, 0.06), (15, 0.08), (8, 0.12)):
        cmds += ["-fill", "rgba(120,170,255,%.2f)" % a, "-stroke", "none",
                 "-draw", "circle %d,%d %d,%d" % (TOWER_X, MAST_TIP + 6, TOWER_X + r, MAST_TIP + 6)]
    return cmds


def signal_arcs():
    cmds = ["-fill", "none", "-strokewidth", "1.6"]
    cx, cy = TOWER_X, MAST_TIP + 6
    for i, r in enumerate((11, 20, 29, 38, 47)):
        a = 0.85 - i * 0.16
        cmds += ["-stroke", "rgba(%d,%d,%d,%.2f)" % (SIGNAL + (a,))]
        for a0, a1 in ((-38, 38), (142, 218)):
            cmds += ["-draw", "arc %d,%d %d,%d %d,%d" % (cx - r, cy - r, cx + r, cy + r, a0, a1)]
    return cmds


def tower():
    cmds = ["-fill", "none", "-stroke", STEEL_DARK, "-strokewidth", "0.8"]
    ys = [TOWER_FOOT - k * (TOWER_FOOT - TOWER_TOP) / SECTIONS for k in range(SECTIONS + 1)]
    # cross bracing first, so that the legs lie on top of it
    for lo, hi in zip(ys, ys[1:]):
        cmds += ["-draw", "line %s,%s %s,%s" % (f(leg(lo, -1)), f(lo), f(leg(hi, 1)), f(hi)),
                 "-draw", "line %s,%s %s,%s" % (f(leg(lo, 1)), f(lo), f(leg(hi, -1)), f(hi))]
    cmds += ["-stroke", STEEL, "-strokewidth", "1.0"]
    for y in ys[1:]:
        cmds += ["-draw", "line %s,%s %s,%s" % (f(leg(y, -1)), f(y), f(leg(y, 1)), f(y))]
    cmds += ["-strokewidth", "1.6"]
    for side in (-1, 1):
        cmds += ["-draw", "line %s,%s %s,%s" % (f(leg(TOWER_FOOT, side)), f(TOWER_FOOT),
                                                f(leg(TOWER_TOP, side)), f(TOWER_TOP))]
    # the antenna on top: a slim mast with stacked panel bays
    cmds += ["-strokewidth", "1.4",
             "-draw", "line %d,%d %d,%d" % (TOWER_X, TOWER_TOP, TOWER_X, MAST_TIP)]
    cmds += ["-stroke", "none", "-fill", STEEL]
    for k in range(4):
        y = TOWER_TOP - 4 - k * 6
        cmds += ["-draw", "rectangle %s,%d %s,%d" % (f(TOWER_X - 2.6), y - 3, f(TOWER_X + 2.6), y)]
    # beacon
    cmds += ["-fill", "rgba(255,80,60,0.35)",
             "-draw", "circle %d,%s %d,%s" % (TOWER_X, f(MAST_TIP - 1.5), TOWER_X + 4, f(MAST_TIP - 1.5)),
             "-fill", BEACON,
             "-draw", "circle %d,%s %s,%s" % (TOWER_X, f(MAST_TIP - 1.5), f(TOWER_X + 1.7), f(MAST_TIP - 1.5))]
    return cmds


def text(font, size, colour, x, y, words, kerning=0.0):
    return ["-font", font, "-pointsize", str(size), "-fill", colour, "-stroke", "none",
            "-kerning", str(kerning), "-annotate", "+%d+%d" % (x, y), words]


def build_command():
    cmd = ["convert", "-size", "%dx%d" % (WIDTH, HEIGHT), "-density", "72",
           "gradient:%s-%s" % (SKY_TOP, SKY_BOTTOM)]
    cmd += stars()
    cmd += glow()
    cmd += ridge(ridge_points(170, 0, 0, [(5, 23, 10), (3, 9, 4)]), RIDGE_BACK)
    cmd += signal_arcs()
    cmd += tower()
    cmd += ridge(ridge_points(183, 8, 40, [(3, 31, 0), (1.5, 11, 7)]), RIDGE_FRONT)
    # the title stays well left of x = 158, where the credits panel begins
    cmd += text(FONT_BOLD, 21, TEXT, 14, 49, "QVX-Series", -0.3)
    cmd += ["-fill", ACCENT, "-stroke", "none", "-draw", "rectangle 15,57 53,58"]
    cmd += text(FONT, 12, TEXT, 14, 76, "Part Number Builder")
    cmd += text(FONT, 9, TEXT_SOFT, 15, 94, "Version 1.0")
    cmd += ["-strip", "-define", "png:exclude-chunks=date,time", "-depth", "8",
            "PNG24:" + OUT]
    return cmd


def main():
    for font in (FONT, FONT_BOLD):
        if not os.path.exists(font):
            sys.exit("gensplash: font %s is missing (Debian package fonts-dejavu-core)" % font)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    subprocess.run(build_command(), check=True)
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
