#!/usr/bin/env python3
"""Plays two levels with the greedy player and a large balance, and checks that it spends it on every upgrade: the
gun's as the first run starts, the run's as it ends, and each of a menu's upgrades about as far as the others."""

import tempfile

from playtest_run import arguments, levels, play, verdict


def main():
    args = arguments(__doc__)
    with tempfile.TemporaryDirectory() as data:
        printed = play(args, "--levels", "2", "--coins", "5000", "--data-dir", data)
    first, second = (line["upgrades"] for line in levels(printed))

    faults = []
    for line, upgrades, names in (
        (1, first, ["Power", "Fire Rate"]),
        (2, second, ["Power", "Fire Rate", "Income", "Range"]),
    ):
        bought = [upgrades.get(name, 0) for name in names]
        if min(bought) == 0:
            faults.append(f"level {line} started with {upgrades}: not every one of {names} was bought")
    for pair in (("Power", "Fire Rate"), ("Income", "Range")):
        if abs(second[pair[0]] - second[pair[1]]) > 1:
            faults.append(f"the coins went unevenly over {pair}: {second}")
    verdict(faults, f"bought {second}")


if __name__ == "__main__":
    main()
