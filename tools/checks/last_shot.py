#!/usr/bin/env python3
"""Plays the first level with pictures asked for but no period, and checks that its last frame was saved: a run that
ends on a won level, not on a frame count, still leaves the picture of where it stopped."""

import pathlib
import sys
import tempfile

from playtest_run import arguments, play


def main():
    args = arguments(__doc__)
    with tempfile.TemporaryDirectory() as shots:
        play(args, "--levels", "1", "--shots", shots)
        pictures = sorted(path.name for path in pathlib.Path(shots).glob("*.png"))
    if len(pictures) != 1:
        sys.exit(f"expected the last frame alone, found {pictures}")
    print(f"saved {pictures[0]}")


if __name__ == "__main__":
    main()
