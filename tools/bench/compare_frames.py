#!/usr/bin/env python3
"""Plays the same levels with two builds of the play-test and prints each level's frame times side by side.

Each run starts from a fresh save and is pinned to one core. The builds take turns, A then B, then B then A, for a
few rounds, so that whatever else the machine is doing weighs on both alike. For each level won it prints the median
over the rounds of each build's `frameMsP50` and `frameMsP99` (the game's own work in a frame, no drawing) and their
ratio B / A. It is a benchmark: it never fails on a figure.
"""

import argparse
import os
import pathlib
import statistics
import sys
import tempfile

# The play-test's checks already run it and read its lines.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "checks"))
from playtest_run import levels, run  # noqa: E402


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     usage="%(prog)s A B [options] [-- options of both play-tests]")
    parser.add_argument("a", help="the play-test to compare against, such as an earlier build's")
    parser.add_argument("b", help="the play-test to measure")
    parser.add_argument("--levels", type=int, default=15, help="levels to win in each run (default: 15)")
    parser.add_argument("--player", default="greedy", help="greedy, idle or monkey (default: greedy)")
    parser.add_argument("--remote", help='a file of remote values, such as {"DefaultLevelEnd": 2}')
    parser.add_argument("--rounds", type=int, default=5, help="runs of each build (default: 5)")
    parser.add_argument("--core", type=int, help="the core to run on (default: the last one this may use)")
    own, passed = sys.argv[1:], []
    if "--" in own:
        own, passed = own[:own.index("--")], own[own.index("--") + 1:]
    arguments = parser.parse_args(own)
    arguments.options = passed
    return arguments


def play(arguments, playtest):
    """The lines of one run, one for each level won, from a fresh save."""
    with tempfile.TemporaryDirectory() as data:
        command = ["taskset", "--cpu-list", str(arguments.core), playtest, "--levels", str(arguments.levels),
                   "--player", arguments.player, "--data-dir", data]
        if arguments.remote:
            command += ["--remote", arguments.remote]
        command += arguments.options
        return levels(run(command))


def medians(runs, field):
    """For each level, the median over the runs of its `field`, for the levels that every run won."""
    count = min(len(run) for run in runs)
    return [statistics.median(run[index][field] for run in runs) for index in range(count)]


def ratio(a, b):
    return b / a if a > 0 else float("nan")


def main():
    arguments = parse_arguments()
    if arguments.core is None:
        arguments.core = max(os.sched_getaffinity(0))
    runs = {"a": [], "b": []}
    for round_index in range(arguments.rounds):
        order = ("a", "b") if round_index % 2 == 0 else ("b", "a")
        for build in order:
            runs[build].append(play(arguments, getattr(arguments, build)))

    levels = [line["level"] for line in runs["a"][0]]
    p50 = {build: medians(runs[build], "frameMsP50") for build in runs}
    p99 = {build: medians(runs[build], "frameMsP99") for build in runs}
    print(f"A: {arguments.a}\nB: {arguments.b}")
    print(f"{arguments.levels} levels, {arguments.player}, remote {arguments.remote or 'none'}, "
          f"core {arguments.core}, median of {arguments.rounds} rounds; times in ms")
    print(f"{'level':>5} {'p50 A':>7} {'p50 B':>7} {'B/A':>6}   {'p99 A':>7} {'p99 B':>7} {'B/A':>6}")
    worst = {"p50": 0.0, "p99": 0.0}
    for index in range(min(len(p50["a"]), len(p50["b"]))):
        row = f"{levels[index]:>5}"
        for name, times in (("p50", p50), ("p99", p99)):
            a, b = times["a"][index], times["b"][index]
            worst[name] = max(worst[name], ratio(a, b))
            row += f" {a:7.3f} {b:7.3f} {ratio(a, b):6.2f}  "
        print(row.rstrip())
    print(f"highest B/A: p50 {worst['p50']:.2f}, p99 {worst['p99']:.2f}")


if __name__ == "__main__":
    main()
