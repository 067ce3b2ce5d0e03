#!/usr/bin/env python3
"""Plays a level of the game, then a sample scene on the same data directory, and checks that the sample kept its
progress apart: the game's save and its backup are byte for byte as the game left them, and the sample saved in its
own folder under scenes/."""

import pathlib
import sys
import tempfile

from playtest_run import arguments, play, verdict

GAME_SAVE = ("Progress/data", "Progress/data_bak")
SAMPLE = "samples/economy"


def contents(path):
    return path.read_bytes() if path.is_file() else None


def main():
    args = arguments(__doc__)
    with tempfile.TemporaryDirectory() as folder:
        data = pathlib.Path(folder)
        play(args, "--levels", "1", "--data-dir", data)
        game_save = {name: contents(data / name) for name in GAME_SAVE}
        if missing := [name for name, saved in game_save.items() if saved is None]:
            sys.exit(f"the game's level left no {' and no '.join(missing)}")
        # Granted coins are saved at once, so the sample writes its progress within a few frames.
        play(args, "--scene", SAMPLE, "--frames", "30", "--coins", "7", "--data-dir", data)

        faults = [f"the sample changed the game's {name}" for name, saved in game_save.items()
                  if contents(data / name) != saved]
        own_save = pathlib.Path("scenes", SAMPLE, GAME_SAVE[0])
        if contents(data / own_save) is None:
            faults.append(f"the sample left no save in {own_save}")
    verdict(faults, f"the game's save stayed as it was, and the sample saved in {own_save}")


if __name__ == "__main__":
    main()
