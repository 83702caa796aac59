#!/usr/bin/env python3
# Azimuth pattern catalogue of the QVX-Series Part Number Builder: every pattern's
# relative field (0..1) versus azimuth is defined below, and from it this tool writes
# data/Patterns.tbl (name | description | catalogue note | directivity, CR LF lines) and
# images/<name>.gif, a 125 x 125 polar plot per pattern (0 degrees at the top, clockwise).
# Run from anywhere: python3 tools/genpatterns.py   (needs Python 3 and ImageMagick `convert`).
# The output is deterministic; rerun it after changing a pattern and commit the results.
# python3 tools/genpatterns.py --check  only verifies that the delivered tables, pictures
# and the sample price list agree with each other (exit status 1 and a message if not).

import math
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA_DIR = os.path.join(ROOT, "data")
IMAGES_DIR = os.path.join(ROOT, "images")

SIZE = 125            # picture width and height, pixels
CENTRE = 62           # pixel centres sit on whole coordinates: 0..124, middle 62
RADIUS = 57           # radius of relative field 1.0
STEPS = 360           # curve points, one per degree

WHITE = "#FFFFFF"
GRID = "#C8C8C8"      # inner circles and radials
RIM = "#8C8C8C"       # circle of relative field 1.0
FILL = "#DCE4F5"      # area inside the pattern
CURVE = "#000080"     # the pattern itself


# ---------------------------------------------------------------- shapes
# Each shape takes the azimuth in radians (0 = main direction, clockwise) and
# returns the relative field; every shape reaches 1.0 at its maximum.

def omni(_t):
    return 1.0


def oval(ratio):
    # ellipse-like: 1.0 front and back, `ratio` at the sides
    return lambda t: math.sqrt(math.cos(t) ** 2 + (ratio * math.sin(t)) ** 2)


def peanut(waist, power):
    # two lobes, front and back, narrowed to `waist` at the sides
    return lambda t: waist + (1.0 - waist) * abs(math.cos(t)) ** power


def cardioid(rear, power=1.0):
    # single broad lobe; `rear` is the field straight behind
    return lambda t: rear + (1.0 - rear) * ((1.0 + math.cos(t)) / 2.0) ** power


def skull(rear):
    # broad front with full shoulders, a shallow notch each side of the back
    def f(t):
        front = ((1.0 + math.cos(t)) / 2.0) ** 0.45
        notch = 1.0 - 0.18 * math.sin(2.0 * t) ** 2 * (math.cos(t) < 0)
        return rear + (1.0 - rear) * front * notch
    return f


def lobes(count, floor, power):
    # `count` equal lobes, one of them at 0 degrees, `floor` between them
    return lambda t: floor + (1.0 - floor) * ((1.0 + math.cos(count * t)) / 2.0) ** power


def directional(beamwidth_deg, rear):
    # main beam at 0 degrees with the given half-power beamwidth, `rear` behind
    quarter = math.radians(beamwidth_deg) / 4.0
    n = math.log((math.sqrt(0.5) - rear) / (1.0 - rear)) / math.log(math.cos(quarter))
    return lambda t: rear + (1.0 - rear) * abs(math.cos(t / 2.0)) ** n


# name, description, shape; the order is the order of Patterns.tbl
PATTERNS = [
    ("OM",    "Omnidirectional",                             omni),
    ("OV3",   "Oval, 3 dB side reduction",                   oval(math.sqrt(0.5))),
    ("PN2",   "Peanut, 2-lobe",                              peanut(0.30, 2.0)),
    ("C10",   "Cardioid, 10 dB front-to-back",               cardioid(10 ** (-10 / 20))),
    ("C10R",  "Cardioid, reduced rear",                      cardioid(10 ** (-20 / 20), 1.2)),
    ("SK",    "Skull",                                       skull(0.40)),
    ("SKR",   "Skull, reduced rear",                         skull(0.12)),
    ("T3",    "Trilobe, 3-lobe",                             lobes(3, 0.45, 0.8)),
    ("CL4",   "Cloverleaf, 4-lobe",                          lobes(4, 0.55, 0.8)),
    ("D120",  "Directional, 120 deg beamwidth",              directional(120, 0.20)),
    ("D120R", "Directional, 120 deg, reduced rear",          directional(120, 0.07)),
    ("D90",   "Directional, 90 deg beamwidth",               directional(90, 0.18)),
    ("D90R",  "Directional, 90 deg, reduced rear",           directional(90, 0.06)),
    ("D60R",  "Directional, 60 deg, reduced rear",           directional(60, 0.05)),
]


# ---------------------------------------------------------------- figures

def samples(shape, count=3600):
    return [shape(2.0 * math.pi * i / count) for i in range(count)]


def directivity(shape):
    # azimuth directivity: peak power over mean power around the horizon
    values = samples(shape)
    peak = max(values)
    mean_power = sum(v * v for v in values) / len(values)
    return peak * peak / mean_power


def catalogue_note(shape):
    values = samples(shape)
    low = min(values) / max(values)
    fb = 20.0 * math.log10(shape(0.0) / shape(math.pi))
    return "Min field %.2f, F/B %.1f dB" % (low, fb)


def directivity_text(shape):
    d = directivity(shape)
    return "%.2f (%.1f dB)" % (d, 10.0 * math.log10(d))


def check_shapes():
    for name, _desc, shape in PATTERNS:
        if not name.isalnum():
            sys.exit("pattern name is not a plain file name: %r" % name)
        values = samples(shape)
        if abs(max(values) - 1.0) > 1e-6 or min(values) < 0.0:
            sys.exit("pattern %s: field must lie in 0..1 and reach 1.0" % name)
    names = [p[0] for p in PATTERNS]
    if len(set(names)) != len(names):
        sys.exit("pattern names repeat")


# ---------------------------------------------------------------- drawing

def point(rel, t):
    r = RADIUS * rel
    return CENTRE + r * math.sin(t), CENTRE - r * math.cos(t)


def fmt(x):
    return ("%.2f" % x).rstrip("0").rstrip(".")


def mvg(shape):
    curve = " ".join("%s,%s" % tuple(map(fmt, point(shape(2.0 * math.pi * i / STEPS),
                                                       2.0 * math.pi * i / STEPS)))
                     for i in range(STEPS))
    out = []
    out.append("fill '%s' stroke none polygon %s" % (FILL, curve))
    out.append("fill none stroke '%s' stroke-width 1" % GRID)
    for deg in range(0, 180, 30):
        t = math.radians(deg)
        x1, y1 = point(1.0, t)
        x2, y2 = point(1.0, t + math.pi)
        out.append("line %s,%s %s,%s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)))
    for rel in (0.25, 0.5, 0.75):
        out.append("circle %d,%d %d,%s" % (CENTRE, CENTRE, CENTRE, fmt(CENTRE - RADIUS * rel)))
    out.append("stroke '%s' circle %d,%d %d,%d" % (RIM, CENTRE, CENTRE, CENTRE, CENTRE - RADIUS))
    # small mark at 0 degrees, outside the rim
    out.append("stroke '%s' stroke-width 2 line %d,%d %d,%d"
               % (RIM, CENTRE, CENTRE - RADIUS - 1, CENTRE, CENTRE - RADIUS - 4))
    out.append("fill none stroke '%s' stroke-width 1.6 stroke-linejoin round polygon %s"
               % (CURVE, curve))
    return "\n".join(out) + "\n"


def draw(name, shape):
    # the drawing goes on the command line: ImageMagick policies often forbid "@file"
    gif_path = os.path.join(IMAGES_DIR, name + ".gif")
    subprocess.run(
        ["convert", "-size", "%dx%d" % (SIZE, SIZE), "xc:%s" % WHITE,
         "-draw", mvg(shape),
         "+dither", "-colors", "64", "-strip",
         "GIF:" + gif_path],
        check=True)


# ---------------------------------------------------------------- table

def write_table():
    lines = ["Pattern|Description|Note|Directivity"]
    for name, desc, shape in PATTERNS:
        lines.append("%s|%s|%s|%s" % (name, desc, catalogue_note(shape), directivity_text(shape)))
    with open(os.path.join(DATA_DIR, "Patterns.tbl"), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("ascii"))


# ---------------------------------------------------------------- consistency check

def read_rows(path):
    with open(path, "rb") as f:
        raw = f.read()
    if b"\r\n" not in raw or raw.replace(b"\r\n", b"").count(b"\n") or not raw.endswith(b"\r\n"):
        fail("%s: every line must end in CR LF" % path)
    try:
        text = raw.decode("ascii")
    except UnicodeDecodeError:
        fail("%s: not plain ASCII" % path)
    return [[f.strip() for f in line.split("|")] for line in text[:-2].split("\r\n")]


def fail(message):
    sys.exit("check failed: " + message)


def check_files():
    d = lambda n: os.path.join(DATA_DIR, n)

    for name in ("uschannels.tbl", "eurochannels.tbl", "australianchannels.tbl"):
        rows = read_rows(d(name))[1:]
        last = 0
        for row in rows:
            if len(row) < 3 or not all(f.isdigit() for f in row[:3]):
                fail("%s: bad channel row %r" % (name, row))
            lo, hi = int(row[1]), int(row[2])
            if not (last <= lo < hi):
                fail("%s: channel %s out of frequency order" % (name, row[0]))
            last = hi

    patterns = {}
    for row in read_rows(d("Patterns.tbl"))[1:]:
        if len(row) < 4 or not row[0].isalnum() or not row[3]:
            fail("Patterns.tbl: bad row %r" % row)
        patterns[row[0]] = row
    for name in patterns:
        gif = os.path.join(IMAGES_DIR, name + ".gif")
        if not os.path.isfile(gif):
            fail("no picture for pattern " + name)
        with open(gif, "rb") as f:
            head = f.read(10)
        if head[:6] != b"GIF89a" and head[:6] != b"GIF87a":
            fail(gif + " is not a GIF file")
        if (head[6] | head[7] << 8, head[8] | head[9] << 8) != (SIZE, SIZE):
            fail("%s is not %d x %d pixels" % (gif, SIZE, SIZE))

    antennas = set()
    for row in read_rows(d("Antennas.tbl"))[1:]:
        if len(row) != 8 or row[0] not in ("Low", "Medium", "High") \
                or row[1] not in ("Circular", "Horizontal"):
            fail("Antennas.tbl: bad row %r" % row)
        for f in (row[3], row[4], row[5], row[6], row[7]):
            try:
                float(f)
            except ValueError:
                fail("Antennas.tbl: %r is not a number in %r" % (f, row))
        if row[5] not in ("0", "0.25", "0.50", "0.75", "1.00"):
            fail("Antennas.tbl: unusual standard beam tilt %r" % row[5])
        antennas.add((row[0], row[1], row[2]))

    offered = {}
    for row in read_rows(d("AntennaPatternMatches.tbl"))[1:]:
        if len(row) < 3 or row[2] not in patterns:
            fail("AntennaPatternMatches.tbl: unknown pattern in %r" % row)
        offered.setdefault((row[0], row[1]), []).append(row[2])
    for power, pol, _series in antennas:
        names = offered.get((power, pol), [])
        if len(names) < 3 or not any(n.endswith("R") for n in names):
            fail("%s %s antennas need three patterns, one of them reduced rear" % (power, pol))

    headings = ("^Low Power, Circularly Polarized^",
                "^Low Power, Horizontally Polarized^",
                "^Low Power, Horizontally Polarized, Reduced Rear^",
                "^Medium Power, Circularly Polarized^",
                "^Medium Power, Horizontally Polarized^",
                "^Medium Power, Horizontally Polarized, Reduced Rear^")
    rows = read_rows(os.path.join(ROOT, "samples", "M_RUR.dat"))
    seen = []
    for i, row in enumerate(rows):
        if row[0] not in headings:
            continue
        seen.append(row[0])
        if i + 6 >= len(rows):
            fail("M_RUR.dat: heading %r too close to the end" % row[0])
        for price_row in rows[i + 1:i + 7]:
            if len(price_row) < 6 or price_row[0] in headings:
                fail("M_RUR.dat: %r is not a price line" % price_row)
            code = price_row[2]
            p = code.find("-")
            key = ("Low" if code[p - 1] == "L" else "Medium",
                   "Circular" if code[p + 1] == "C" else "Horizontal",
                   code[:p - 1])
            if key not in antennas:
                fail("M_RUR.dat: model code %s names no antenna" % code)
            if code.endswith("R") != row[0].endswith("Reduced Rear^"):
                fail("M_RUR.dat: model code %s under the wrong heading" % code)
            float(price_row[5])
    if sorted(seen) != sorted(headings):
        fail("M_RUR.dat: every heading must appear once")

    for name, desc, shape in PATTERNS:
        row = patterns.get(name)
        if row is None or row[1] != desc or row[3] != directivity_text(shape):
            fail("Patterns.tbl is out of date for %s; rerun the tool" % name)
    print("data, pictures and sample price list agree")


def main():
    check_shapes()
    if sys.argv[1:] == ["--check"]:
        check_files()
        return
    os.makedirs(DATA_DIR, exist_ok=True)
    os.makedirs(IMAGES_DIR, exist_ok=True)
    write_table()
    for name, _desc, shape in PATTERNS:
        draw(name, shape)
    print("wrote data/Patterns.tbl and %d pictures in images/" % len(PATTERNS))


if __name__ == "__main__":
    main()
