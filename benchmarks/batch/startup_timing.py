#!/usr/bin/env python3
"""Whole-process wall time of the batch tools as a user starts them: usage text, calc, check, report, draw.

    startup_timing.py [--runs N] BIN_DIR [OTHER_BIN_DIR]

With a second folder (another build of the same programs) the two are run alternately, one run each
in turn, so that the load of a shared machine falls on both alike. Prints the median wall time and
the median processor time (user and system, which a busy machine disturbs less) of every command. A run that exits with another code than expected, or that prints on the error
output where a normal run prints nothing, fails the script: that is checked, the times are not.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def commands(bin_dir, out_dir):
    examples = os.path.join(bin_dir, "examples")
    halvren = os.path.join(bin_dir, "halvren-batch")
    dovrane = os.path.join(bin_dir, "dovrane-batch")
    pelmarin = os.path.join(bin_dir, "pelmarin-batch")
    # (name, argv, expected exit code, error output must be empty)
    return [
        ("halvren-batch (usage)", [halvren], 1, False),
        ("dovrane-batch (usage)", [dovrane], 1, False),
        ("pelmarin-batch (usage)", [pelmarin], 1, False),
        ("halvren-batch calc oval", [halvren, "calc", os.path.join(examples, "oval.hvd")], 0, True),
        ("dovrane-batch calc braced_sheet_pile",
         [dovrane, "calc", os.path.join(examples, "braced_sheet_pile.qd2")], 0, True),
        ("pelmarin-batch check closed_sheet_pile",
         [pelmarin, "check", os.path.join(examples, "closed_sheet_pile.ksd")], 0, True),
        ("halvren-batch report oval",
         [halvren, "report", os.path.join(examples, "oval.hvd"), "--pdf", os.path.join(out_dir, "h.pdf")], 0, True),
        ("dovrane-batch report braced_sheet_pile",
         [dovrane, "report", os.path.join(examples, "braced_sheet_pile.qd2"), "--pdf",
          os.path.join(out_dir, "d.pdf")], 0, True),
        ("halvren-batch checksheet oval",
         [halvren, "checksheet", os.path.join(examples, "oval.hvd"), "--xlsx", os.path.join(out_dir, "h.xlsx")], 0, True),
        ("pelmarin-batch draw closed_sheet_pile",
         [pelmarin, "draw", os.path.join(examples, "closed_sheet_pile.ksd"), "--dxf", os.path.join(out_dir, "p.dxf")],
         0, True),
    ]


def run_once(argv, expected, quiet):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    with tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=err, env=env)
        _, status, usage = os.wait4(child.pid, 0)
        elapsed = (time.perf_counter() - start) * 1000.0
        child.returncode = os.waitstatus_to_exitcode(status)
        err.seek(0)
        stderr = err.read()
    cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
    problem = None
    if child.returncode != expected:
        problem = "exit code %d, expected %d" % (child.returncode, expected)
    elif quiet and stderr:
        problem = "printed on the error output"
    if problem:
        problem += ": " + " ".join(argv) + "\n" + stderr.decode("utf-8", "replace")
    return elapsed, cpu, problem


def main():
    args = sys.argv[1:]
    runs = 15
    if len(args) >= 2 and args[0] == "--runs":
        runs = int(args[1])
        args = args[2:]
    if not 1 <= len(args) <= 2:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    with tempfile.TemporaryDirectory() as out:
        builds = [commands(os.path.abspath(b), out) for b in args]
        print("%-40s" % "ms (wall / processor)" +
              "".join("%24s" % os.path.basename(os.path.dirname(os.path.dirname(os.path.abspath(b)))) for b in args))
        for i in range(len(builds[0])):
            walls = [[] for _ in builds]
            cpus = [[] for _ in builds]
            for _ in range(runs):
                for b, build in enumerate(builds):
                    name, argv, expected, quiet = build[i]
                    # An older build to compare with may not have every program yet.
                    if b > 0 and not os.path.exists(argv[0]):
                        continue
                    elapsed, cpu, problem = run_once(argv, expected, quiet)
                    if problem:
                        print(problem, file=sys.stderr)
                        failed = True
                    walls[b].append(elapsed)
                    cpus[b].append(cpu)
            print("%-40s" % builds[0][i][0] +
                  "".join("%14.1f / %7.1f" % (statistics.median(w), statistics.median(c)) if w else "%24s" % "-"
                          for w, c in zip(walls, cpus)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
