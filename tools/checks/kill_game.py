#!/usr/bin/env python3
"""Kills the running game at random moments and restarts it on the same data directory, again and again.

Each run is the play-test tool on one data directory. A run is killed at a random moment; the progress it had saved
by then must be there when the next run starts: the save must read without damage, and the first level the next run
finishes must start with at least the coins of the last level whose save was on the disk before the kill. The idle
player spends nothing, so its coins only grow. A run that ends by itself before its kill is restarted and doesn't
count; if too many do, the kills that were asked for can't be made. Exits with 1 and says why on the first failure.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

#: What the save logs when it finds a file it can't read. A kill must never leave one behind.
DAMAGED_SAVE = "There was a problem reading the save"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("playtest", help="the play-test program")
    parser.add_argument("--kills", type=int, default=200, help="how many runs to kill (default: 200)")
    parser.add_argument("--longest", type=float, default=3.0, help="most seconds before a kill (default: 3)")
    parser.add_argument("--seed", type=int, default=None, help="of the kill moments (default: random)")
    parser.add_argument("--data-dir", help="where the game saves (default: a fresh temporary folder)")
    parser.add_argument("--save", default="Progress/data", help="the save file, in the data directory")
    parser.add_argument("--assets", help="passed on to the game")
    return parser.parse_args()


def save_state(path):
    """What the save and its backup look like on the disk now, to see whether a write has happened since."""
    state = []
    for name in (path, path + "_bak"):
        try:
            info = os.stat(name)
            state.append((info.st_mtime_ns, info.st_size, info.st_ino))
        except FileNotFoundError:
            state.append(None)
    return state


class Run:
    """One run of the game, whose finished levels are read as they come, each with the save's state at that time."""

    def __init__(self, arguments, data_dir, seed):
        command = [arguments.playtest, "--data-dir", data_dir, "--levels", "1000000", "--player", "idle",
                   "--seed", str(seed)]
        if arguments.assets:
            command += ["--assets", arguments.assets]
        self.save = os.path.join(data_dir, arguments.save)
        self.levels = []
        self.errors = []
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.readers = [threading.Thread(target=self.read_levels), threading.Thread(target=self.read_errors)]
        for reader in self.readers:
            reader.start()

    def read_levels(self):
        for line in self.process.stdout:
            self.levels.append((json.loads(line), save_state(self.save)))

    def read_errors(self):
        for line in self.process.stderr:
            self.errors.append(line.rstrip())

    def kill_after(self, seconds):
        """Kills it after `seconds`; false if it had ended by itself."""
        try:
            self.process.wait(timeout=seconds)
            ended = True
        except subprocess.TimeoutExpired:
            self.process.kill()
            ended = False
        self.process.wait()
        for reader in self.readers:
            reader.join()
        return not ended

    def coins_on_disk(self):
        """The coins of the last finished level whose save had been written by the time the run ended."""
        now = save_state(self.save)
        for line, state in reversed(self.levels):
            if state != now:
                return line["coins"]
        return None


def main():
    arguments = parse_arguments()
    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 31)
    moments = random.Random(seed)
    print(f"Killing the game {arguments.kills} times, at moments of seed {seed}.", flush=True)

    with tempfile.TemporaryDirectory() as fresh:
        data_dir = arguments.data_dir or fresh
        saved_coins = None
        kills = finished = 0
        ended_by_itself = []
        for start in range(1, 10 * arguments.kills + 2):
            run = Run(arguments, data_dir, start)
            last = kills == arguments.kills
            killed = run.kill_after(arguments.longest if last else moments.uniform(0, arguments.longest))
            damaged = [error for error in run.errors if DAMAGED_SAVE in error]
            if damaged:
                return fail(f"Start {start} found a damaged save: {damaged[0]}")
            if run.levels and saved_coins is not None and run.levels[0][0]["coinsBefore"] < saved_coins:
                return fail(f"Start {start} began with {run.levels[0][0]['coinsBefore']} coins, but {saved_coins} "
                            "had been saved.")
            if last:
                break
            if killed:
                kills += 1
            elif run.process.returncode != 0:
                ended_by_itself.append(run.errors[-1] if run.errors else "no message")
            finished += len(run.levels)
            if run.levels and save_state(run.save) == [None, None]:
                return fail(f"Run {start} finished a level, and left no save in {run.save}.")
            saved_coins = max(filter(lambda coins: coins is not None, [saved_coins, run.coins_on_disk()]),
                              default=None)
        if ended_by_itself:
            print(f"{len(ended_by_itself)} runs failed by themselves before their kill, the first with: "
                  f"{ended_by_itself[0]}")
        if kills < arguments.kills:
            return fail(f"Only {kills} of {arguments.kills} kills were made: the game kept ending by itself.")
        print(f"No progress was lost in {kills} kills; {finished} levels were finished, and the last saved balance "
              f"was {saved_coins} coins.")
    return 0


def fail(reason):
    print(reason, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
