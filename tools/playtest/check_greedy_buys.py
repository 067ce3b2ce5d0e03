#!/usr/bin/env python3
"""Plays two levels with the greedy player and a large balance, and checks that it spends it on every upgrade: the
gun's as the first run starts, the run's as it ends, and each of a menu's upgrades about as far as the others."""

import argparse
import json
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the play-test program")
    parser.add_argument("options", nargs=argparse.REMAINDER, help="passed on to it, such as --assets DIR")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as data:
        command = [args.playtest, "--levels", "2", "--coins", "5000", "--data-dir", data, *args.options]
        played = subprocess.run(command, capture_output=True, text=True, check=False)
    if played.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{played.stderr}")
    first, second = (json.loads(line)["upgrades"] for line in played.stdout.splitlines())

    faults = []
    for line, upgrades, names in (
        (1, first, ["Power", "Fire Rate"]),
        (2, second, ["Power", "Fire Rate", "Income", "Range"]),
    ):
        levels = [upgrades.get(name, 0) for name in names]
        if min(levels) == 0:
            faults.append(f"level {line} started with {upgrades}: not every one of {names} was bought")
    for pair in (("Power", "Fire Rate"), ("Income", "Range")):
        if abs(second[pair[0]] - second[pair[1]]) > 1:
            faults.append(f"the coins went unevenly over {pair}: {second}")
    if faults:
        sys.exit("\n".join(faults))
    print(f"bought {second}")


if __name__ == "__main__":
    main()
