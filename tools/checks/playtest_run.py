"""What the play-test's checks share: the program and its options from the command line, and runs of it."""

import argparse
import json
import subprocess
import sys


def arguments(description, declare=None):
    """The play-test program, and the options every run of it is given, such as --assets DIR. `declare` adds a
    check's own options to the parser; on the command line they come before the program."""
    parser = argparse.ArgumentParser(description=description)
    if declare:
        declare(parser)
    parser.add_argument("playtest", help="the play-test program")
    parser.add_argument("options", nargs=argparse.REMAINDER, help="passed on to it, such as --assets DIR")
    return parser.parse_args()


def command(args, *options, playtest=None):
    """The command line of a run with `options` and the command line's own, of `playtest` or the given program."""
    return [str(playtest or args.playtest), *map(str, options), *args.options]


def levels(printed):
    """The level lines that a run printed, as objects."""
    return [json.loads(line) for line in printed.splitlines() if line.strip()]


def run(line):
    """Runs the command `line` and returns what it printed; a failed run ends the check with the command and what it
    said."""
    played = subprocess.run(line, capture_output=True, text=True, check=False)
    if played.returncode != 0:
        sys.exit(f"{' '.join(line)} failed:\n{played.stderr}")
    return played.stdout


def play(args, *options):
    """Runs the play-test with `options` and the command line's own, and returns what it printed."""
    return run(command(args, *options))


def verdict(faults, passed):
    """Ends the check with its faults, one a line, or prints what it found sound."""
    if faults:
        sys.exit("\n".join(faults))
    print(passed)
