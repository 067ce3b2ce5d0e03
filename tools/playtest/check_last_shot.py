#!/usr/bin/env python3
"""Plays the first level with pictures asked for but no period, and checks that its last frame was saved: a run that
ends on a won level, not on a frame count, still leaves the picture of where it stopped."""

import argparse
import pathlib
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest", help="the play-test program")
    parser.add_argument("options", nargs=argparse.REMAINDER, help="passed on to it, such as --assets DIR")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as shots:
        command = [args.playtest, "--levels", "1", "--shots", shots, *args.options]
        played = subprocess.run(command, capture_output=True, text=True, check=False)
        if played.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{played.stderr}")
        pictures = sorted(path.name for path in pathlib.Path(shots).glob("*.png"))
    if len(pictures) != 1:
        sys.exit(f"expected the last frame alone, found {pictures}")
    print(f"saved {pictures[0]}")


if __name__ == "__main__":
    main()
