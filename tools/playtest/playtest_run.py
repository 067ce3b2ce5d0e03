"""What the play-test's checks share: the program and its options from the command line, and a run of it that must
succeed."""

import argparse
import subprocess
import sys


def arguments(description):
    """The play-test program, and the options every run of it is given, such as --assets DIR."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("playtest", help="the play-test program")
    parser.add_argument("options", nargs=argparse.REMAINDER, help="passed on to it, such as --assets DIR")
    return parser.parse_args()


def play(args, *options):
    """Runs the play-test with `options` and the command line's own, and returns what it printed; a failed run ends
    the check with the command and what it said."""
    command = [args.playtest, *options, *args.options]
    played = subprocess.run(command, capture_output=True, text=True, check=False)
    if played.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{played.stderr}")
    return played.stdout
