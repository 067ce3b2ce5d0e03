#!/usr/bin/env python3
"""Plays the shipped game with the play-test's players: every level and some endless ones, each level end, at 30, 60
and 120 frames a second, idle and at random. Each run starts from a fresh save and must finish its levels without
an error, and a run played twice must play the same. A longer run must hold its objects and memory steady, and with
--sanitized a monkey plays under the sanitizers. Prints a line for each check, and the command and the output of each
run that fails; fails if any check does."""

import difflib
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

from playtest_run import arguments, command, levels

#: Far longer than any run takes, so that only a hang reaches it.
RUN_TIMEOUT = 600
#: What a level line tells that varies from run to run of the same game.
TIMES = ("loadMs", "frameMsP50", "frameMsP99", "rssKb")
#: How much of a failure's output is shown, from its end.
SHOWN_LINES = 40


class Checks:
    """Runs the play-test from fresh saves in the folder `work`, and counts the checks that pass and fail."""

    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.runs = 0
        self.passed = 0
        self.failed = 0

    def remote_values(self, level_end):
        """A file of remote values that picks that level end."""
        file = self.work / f"level-end-{level_end}.json"
        file.write_text(json.dumps({"DefaultLevelEnd": level_end}) + "\n")
        return file

    def play(self, label, wanted, *options, playtest=None, environment=None):
        """One run from a fresh save, which must win `wanted` levels. Gives the level lines it printed."""
        self.runs += 1
        data = self.work / f"run-{self.runs}" / "data"
        data.mkdir(parents=True)
        run = command(self.args, "--levels", wanted, "--data-dir", data, *options, playtest=playtest)
        started = time.monotonic()
        failure = None
        try:
            played = subprocess.run(run, capture_output=True, text=True, timeout=RUN_TIMEOUT, check=False,
                                    env={**os.environ, **(environment or {})})
            printed, log = played.stdout, played.stderr
            if played.returncode != 0:
                failure = f"exit status {played.returncode}"
        except subprocess.TimeoutExpired as timeout:
            # What it printed by then comes as bytes, whatever the run was asked for.
            printed, log = ((output or b"").decode(errors="replace") for output in (timeout.stdout, timeout.stderr))
            failure = f"out of time after {RUN_TIMEOUT} s"
        seconds = f"{time.monotonic() - started:.1f} s"

        try:
            lines = levels(printed)
        except json.JSONDecodeError as error:
            lines = []
            failure = failure or f"a line is not JSON: {error}"
        if not failure and len(lines) != wanted:
            failure = f"won {len(lines)} levels of {wanted}"
        if failure:
            output = [*log.splitlines(), *printed.splitlines()][-SHOWN_LINES:]
            self.fails(label, f"{failure}, {seconds}", [f"command: {' '.join(run)}", *(f"| {line}" for line in output)])
        else:
            self.passes(label, f"{summary(lines)}, {seconds}")
        return lines

    def same_game(self, first, again):
        """Fails unless both runs played the same."""
        differences = list(difflib.unified_diff(game_lines(first), game_lines(again), "first", "again", lineterm=""))
        if differences:
            self.fails("played again", "the lines differ", (f"| {line}" for line in differences[-SHOWN_LINES:]))
        else:
            self.passes("played again", "the same lines")

    def steady(self, lines, authored):
        """Fails if the run's endless levels keep starting with new numbers of objects, which replaying the same
        authored levels can't give, or if its memory grew by more than a tenth from its 10th level to its last."""
        if len(lines) < 10:
            return self.fails("held steady", f"too few levels to tell: {len(lines)}")
        counts = sorted({line["objects"] for line in lines if line["level"] > authored})
        tenth, last = lines[9]["rssKb"], lines[-1]["rssKb"]
        if len(counts) > authored:
            self.fails("held steady", f"the endless levels started with {counts} objects")
        elif last > tenth * 1.1:
            self.fails("held steady", f"memory grew from {tenth} to {last} kB")
        else:
            self.passes("held steady", f"{len(counts)} counts of objects, memory {tenth} -> {last} kB")

    def passes(self, label, verdict):
        self.passed += 1
        print(f"{label:<30} {verdict}", flush=True)

    def fails(self, label, reason, details=()):
        self.failed += 1
        print(f"{label:<30} FAILED: {reason}", flush=True)
        for line in details:
            print(f"  {line}", flush=True)


def summary(lines):
    """The levels won and how the coins went."""
    return (f"levels {lines[0]['level']}-{lines[-1]['level']}, coins {lines[0]['coinsBefore']} -> "
            f"{lines[-1]['coins']}, earned {sum(line['earned'] for line in lines)}, "
            f"frames {sum(line['frames'] for line in lines)}")


def game_lines(lines):
    """The lines without what varies from run to run."""
    return [json.dumps({key: value for key, value in line.items() if key not in TIMES}) for line in lines]


def authored_levels(args):
    """How many levels the content has: those of the assets given to the play-test, or of the repository's."""
    assets = pathlib.Path(__file__).resolve().parents[2] / "assets"
    for index, option in enumerate(args.options):
        if option == "--assets" and index + 1 < len(args.options):
            assets = pathlib.Path(args.options[index + 1])
        elif option.startswith("--assets="):
            assets = pathlib.Path(option.removeprefix("--assets="))
    return sum(1 for _ in (assets / "levels").rglob("level_*.json"))


def main():
    args = arguments(__doc__, lambda parser: parser.add_argument(
        "--sanitized", metavar="PLAYTEST", help="the play-test built with the sanitizers, for a monkey to play"))
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work:
        checks = Checks(args, pathlib.Path(work))
        checks.play("greedy, 60 fps", 18)
        for end in range(4):
            checks.play(f"greedy, level end {end}", 5, "--remote", checks.remote_values(end))
        checks.play("greedy, 30 fps", 4, "--fps", 30)
        checks.play("greedy, 120 fps", 4, "--fps", 120)
        checks.play("idle", 18, "--player", "idle")
        checks.play("monkey, seed 1", 3, "--player", "monkey", "--seed", 1)
        monkey = checks.play("monkey, seed 2", 3, "--player", "monkey", "--seed", 2)
        checks.same_game(monkey, checks.play("monkey, seed 2, again", 3, "--player", "monkey", "--seed", 2))
        checks.steady(checks.play("greedy, long", 40), authored_levels(args))
        if args.sanitized:
            checks.play("monkey, sanitized", 2, "--player", "monkey", "--seed", 3, playtest=args.sanitized,
                        environment={"ASAN_OPTIONS": "detect_leaks=1"})
    print(f"Played for {time.monotonic() - started:.0f} s; {checks.passed} checks passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
