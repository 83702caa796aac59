#!/usr/bin/env python3
"""The command line's figures (tools/bench.sh runs it), one line each,
"name value unit":

- cli_reprice_1000_ms: `qvx-cli reprice --format csv FOLDER` over 1,000
  configurations, copies of tests/data/typical.qvx with varied channels,
  powers, antennas, patterns and tilts (the same 1,000 every run: a fixed
  seed), wall time of the whole process, median of 5;
- cli_reprice_rss_ratio: the peak resident memory (the child's ru_maxrss,
  as VmHWM) of that run beside that of `reprice` of the typical file
  alone (cli_reprice_1_rss_mib, cli_reprice_1000_rss_mib);
- cli_startup_ratio: `qvx-cli show typical.qvx` beside qvx-core-floor (a bare
  QtCore program), each started 30 times, alternating, wall time of the
  process, medians (cli_startup_ms, cli_floor_startup_ms).

Usage: cli_bench.py BIN_DIR (the folder of qvx-cli, qvx-core-floor, data/).
"""
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def table(path):
    with open(path, encoding="latin-1") as f:
        rows = [line.rstrip("\r\n").split("|") for line in f if line.strip()]
    return rows[1:]


def configurations(bin_dir, count):
    """count variations of the typical configuration (format 1, as it is)."""
    typical = json.load(open(os.path.join(ROOT, "tests/data/typical.qvx"), encoding="utf-8"))
    data = os.path.join(bin_dir, "data")
    channels = table(os.path.join(data, "uschannels.tbl"))
    antennas = table(os.path.join(data, "Antennas.tbl"))
    matches = table(os.path.join(data, "AntennaPatternMatches.tbl"))
    # Runs of three adjacent channels within 30 MHz.
    runs = [channels[i:i + 3] for i in range(len(channels) - 2)
            if float(channels[i + 2][2]) - float(channels[i][1]) <= 30]
    rng = random.Random(18)
    for n in range(count):
        c = json.loads(json.dumps(typical))
        run = rng.choice(runs)
        c["channels"] = [row[0] for row in run]
        rows = []
        for i, row in enumerate(run):
            if i == 0 and rng.random() < 0.5:
                rows.append({"channel": row[0], "format": "Analog",
                             "peakVisualPower": str(rng.randrange(1000, 6000, 250)),
                             "auralPercent": str(rng.choice([10, 15, 20])), "digitalAveragePower": ""})
            else:
                rows.append({"channel": row[0], "format": "Digital", "peakVisualPower": "",
                             "auralPercent": "", "digitalAveragePower": str(rng.randrange(200, 1500, 50))})
        c["channelPowers"] = rows
        power, polarization, series = rng.choice(antennas)[:3]
        c["antenna"] = {"power": power, "polarization": polarization, "series": series}
        patterns = [m[2] for m in matches if m[0] == power and m[1] == polarization] or ["OM"]
        c["pattern"] = rng.choice(patterns)
        c["beamTilt"] = rng.choice([0.5, 0.75, 1.0, 1.25, 1.5, 2.0])
        yield "config-%04d.qvx" % n, c


def run(arguments):
    start = time.perf_counter()
    done = subprocess.run(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = (time.perf_counter() - start) * 1000
    if done.returncode not in (0, 1):
        sys.exit("%s failed with status %d" % (" ".join(arguments), done.returncode))
    return elapsed


def peak_rss_kib(arguments):
    """The child's own peak resident memory (Linux: ru_maxrss in KiB)."""
    child = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode not in (0, 1):
        sys.exit("%s failed with status %d" % (" ".join(arguments), child.returncode))
    return usage.ru_maxrss


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    cli = os.path.join(bin_dir, "qvx-cli")
    floor = os.path.join(bin_dir, "qvx-core-floor")
    work = tempfile.mkdtemp(prefix="qvx-cli-bench-")
    try:
        folder = os.path.join(work, "configurations")
        os.mkdir(folder)
        for name, c in configurations(bin_dir, 1000):
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                json.dump(c, f, indent=4)
        typical = os.path.join(work, "typical.qvx")
        shutil.copy(os.path.join(ROOT, "tests/data/typical.qvx"), typical)

        reprice = [cli, "reprice", "--format", "csv", folder]
        run(reprice)  # warms the file cache
        ms = statistics.median(run(reprice) for _ in range(5))
        print("cli_reprice_1000_ms %.1f ms" % ms)

        one = peak_rss_kib([cli, "reprice", "--format", "csv", typical])
        many = peak_rss_kib(reprice)
        print("cli_reprice_1_rss_mib %.1f MiB" % (one / 1024))
        print("cli_reprice_1000_rss_mib %.1f MiB" % (many / 1024))
        print("cli_reprice_rss_ratio %.3f x" % (many / one))

        show = [cli, "show", typical]
        bare = [floor, "show", typical]
        run(show)
        run(bare)
        cli_ms, floor_ms = [], []
        for _ in range(30):
            floor_ms.append(run(bare))
            cli_ms.append(run(show))
        cli_median = statistics.median(cli_ms)
        floor_median = statistics.median(floor_ms)
        print("cli_floor_startup_ms %.2f ms" % floor_median)
        print("cli_startup_ms %.2f ms" % cli_median)
        print("cli_startup_ratio %.3f x" % (cli_median / floor_median))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
