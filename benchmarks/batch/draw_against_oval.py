#!/usr/bin/env python3
"""The processor time the batch tool takes to draw a crowded project, as a multiple of drawing the oval example.

    draw_against_oval.py [--runs N] BUILD_DIR

Draws (as DXF) the oval example, the nine-level oval at 1:200 and Pelmarin's deep seven-level shaft at 1:200,
one run of each in turn so that the load of a shared machine falls on all alike, and prints each one's median
processor time and its ratio to the oval's. This is the time a user waits for a sheet, start-up and catalogues
included; the drawing benchmarks' times_oval counter holds the sheet's layout alone against the oval's.
"""
import os
import statistics
import sys
import tempfile

from startup_timing import run_once


def main():
    args = sys.argv[1:]
    runs = 9
    if len(args) >= 2 and args[0] == "--runs":
        runs = int(args[1])
        args = args[2:]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(args[0])
    bin_dir = os.path.join(build, "bin")
    data = os.path.join(build, "testdata")
    sheets = [
        ("oval example", "halvren", os.path.join(bin_dir, "examples", "oval.hvd")),
        ("oval_nine_levels 1:200", "halvren", os.path.join(data, "halvren", "corpus", "oval_nine_levels.hvd")),
        ("deep_seven_levels 1:200", "pelmarin", os.path.join(data, "benchmarks", "deep_seven_levels_1to200.ksd")),
    ]
    failed = False
    cpus = [[] for _ in sheets]
    with tempfile.TemporaryDirectory() as out:
        for _ in range(runs):
            for i, (_, program, project) in enumerate(sheets):
                argv = [os.path.join(bin_dir, program + "-batch"), "draw", project, "--dxf", os.path.join(out, "d.dxf")]
                _, cpu, problem = run_once(argv, 0, False)
                if problem:
                    print(problem, file=sys.stderr)
                    failed = True
                cpus[i].append(cpu)
    oval = statistics.median(cpus[0])
    print("%-28s %12s %10s" % ("draw (processor ms)", "median", "× oval"))
    for (name, _, _), times in zip(sheets, cpus):
        print("%-28s %12.1f %10.2f" % (name, statistics.median(times), statistics.median(times) / oval))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
