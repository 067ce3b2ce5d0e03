#!/usr/bin/env python3
"""Writes the rising end pieces, assets/level_end/rising_*.json. Every run gives the same files.

Each win of an end moves on to the next piece of its family, so each rung asks a little more than the one before:

- Classic and long walls, rungs 1 to 15: row i (from 0) of rung n stands `start * 1.12^(n - 1) * growth^i` sturdy,
  rounded, where classic walls start at 8.75 and grow by 1.22 a row, and long ones start at 15.75 and grow by 1.15.
  Row i pays `(6 + 3i) * (1 + 0.08n)` coins, rounded: the short rows' pay, 8% more for every rung. The last rung,
  16, repeats for good; its rows outgrow the gun and are written out below, as is one row of classic rung 5 that
  stands one below the formula.
- Treasure fields, rungs 4 to 10, which follow the hoard: the chest stands further out with each rung, the rows of
  stacks spread evenly between the first row and the chest, and the farther rows need larger battery totals. Where
  the chest stands and which stacks each row holds are written out below.

    make_rising_pieces.py            writes the pieces
    make_rising_pieces.py --check    writes nothing, and fails naming every piece that differs from what it would write
"""

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

RUNGS = 16
RUNG_GROWTH = 1.12


@dataclass(frozen=True)
class Walls:
    name: str  # in the file names
    family: str  # in the comments
    rows_said: str  # how the comments count the rows
    start: float  # how sturdy the first row of rung 1 is
    growth: float  # from one row to the next
    spacing: int  # between rows
    car: int  # where the win car stands
    last_amounts: tuple  # the rows of the last rung, which the formula doesn't make

    @property
    def rows(self):
        return len(self.last_amounts)


CLASSIC = Walls("walls", "classic", "eight rows", 8.75, 1.22, 6, 58, (43, 67, 104, 162, 251, 389, 602, 933))
LONG = Walls("long", "long", "nine far-apart rows", 15.75, 1.15, 8, 82, (58, 87, 130, 196, 294, 440, 660, 991, 1486))

# Rows that stand apart from the formula, as shipped: (walls, rung, row from 0) -> amount. The formula gives 30.501.
AMOUNT_EXCEPTIONS = {("walls", 5, 4): 30}

# Where each rung of the treasure field puts its chest, and the stacks of each row, nearest first. The last row
# flanks the chest.
STACK, STACK_2, STACK_4, STACK_7 = "money/end_stack", "money/end_stack_2", "money/end_stack_4", "money/end_stack_7"
RICH_10, RICH_14 = "level_end/rich_stack_10", "level_end/rich_stack_14"
FIELDS = {
    4: (54, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_10]),
    5: (60, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_10]),
    6: (64, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_14]),
    7: (70, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_14]),
    8: (74, [STACK, STACK_2, STACK_4, RICH_10, RICH_14, RICH_14, RICH_14]),
    9: (80, [STACK, STACK_2, STACK_4, RICH_10, RICH_14, RICH_14, RICH_14]),
    10: (90, [STACK, STACK_2, STACK_4, RICH_10, RICH_14, RICH_14, RICH_14]),
}
FIRST_ROW = 8
# The chest stands this far past where the even spacing of the rows would put its row.
CHEST_GAP = 2
WIDE_ROW, NARROW_ROW, CHEST_ROW = [-2.5, 0, 2.5], [-1.5, 1.5], [-2.5, 2.5]


def amount(walls, rung, row):
    if rung == RUNGS:
        return walls.last_amounts[row]
    formula = round(walls.start * RUNG_GROWTH ** (rung - 1) * walls.growth ** row)
    return AMOUNT_EXCEPTIONS.get((walls.name, rung, row), formula)


def reward(rung, row):
    return round((6 + 3 * row) * (1 + 0.08 * rung))


WALLS_COMMENT = """\
// Rising {family} walls, rung {rung}: {rows}. Each win of a {family} end moves on to the next rung, a
// tenth or so sturdier, through the authored levels and on into the endless run.
"""
LAST_WALLS_COMMENT = """\
// The last of the rising {family} walls, which repeats for good once reached: {rows}, each half as sturdy
// again as the one before, which outgrow the gun far faster than it grows, so how far a run gets keeps telling
// how strong the gun has become.
"""
FIELD_COMMENT = """\
// Rising treasure field, rung {rung}: each chest opened moves on to the next rung, whose chest stands
// further out, so that it takes more charged batteries to buy the time for it to come in.
"""
LAST_FIELD_COMMENT = """\
// The last of the rising treasure fields, which repeats for good once reached: the chest stands so far
// out that only the richest batteries buy the time for it to come in.
"""


WALLS_UPGRADES_DELAY_COMMENT = "A beat to see where the run ended, and how, before the upgrades open."


def run_upgrades(delay, delay_comment=None):
    """The fields of a level's end that opens the run's upgrades `delay` seconds after the run ends, as they stand in
    its component."""
    said = f"      // {delay_comment}\n" if delay_comment else ""
    return f"""\
      "incrementalMenuRef": "menus/run_upgrades",
      "incrementalItemSet": "items/run_upgrades",
      "incomeValue": {{"index": 0, "value": 0.2}},
      "rangeValue": {{"index": 1, "value": 0.1}},
{said}      "incrementalMenuOpenDelay": {delay}"""


def walls_piece(walls, rung):
    lines = ",\n".join(
        f'          {{"count": 3, "amount": {amount(walls, rung, row)}, "spaceBetweenCollectables": 2.4, '
        f'"forwardDistance": {walls.spacing}, "reward": {reward(rung, row)}}}'
        for row in range(walls.rows))
    comment = LAST_WALLS_COMMENT if rung == RUNGS else WALLS_COMMENT
    return comment.format(family=walls.family, rows=walls.rows_said, rung=rung) + f"""{{
  "type": "Piece",
  "components": {{
    "seq": {{
      "type": "RunnerEndSequence",
      "sequenceData": {{
        "type": "EndSequenceData",
        "collectablePrefab": "money/coin_drop",
        "sequencePrefab": "end_sequence/wall",
        "highScoreFlagPrefab": "end_sequence/flag",
        "highScoreFlagOffset": [3.4, 0, 1.5],
        "startOffset": [0, 0, 2],
        "lines": [
{lines}
        ]
      }},
      "endRes": "end_sequence/rows",
      "connections": "0 -> car.0",
{run_upgrades(2.2, WALLS_UPGRADES_DELAY_COMMENT)}
    }},
    "car": {{"type": "PrefabSpawner", "res": "end_sequence/win_car", "position": [0, 0, {walls.car}]}},
    // Coming to the walls brings their camera and pops the car's bar of rows up to its full size.
    "look": {{
      "type": "Collider3D",
      "shape": {{"shape": "Box", "points": [[0, 1.5, 0], [8, 3, 1]]}},
      "isTrigger": true,
      "mode": "AcceptCollider",
      "layerMask": 256,
      "activation": "OneTime",
      "position": [0, 0, -4],
      "connections": ["0 -> seq.0", "0 -> pop"]
    }},
    "pop": {{"type": "AnimatorState", "path": "Progress/Bar", "state": "pop", "connections": "0 -> car"}}
  }}
}}
"""


def field_stacks(chest, stacks):
    step = (chest - FIRST_ROW - CHEST_GAP) / (len(stacks) - 1)
    entries = []
    for row, res in enumerate(stacks):
        if row == len(stacks) - 1:
            lanes, z = CHEST_ROW, f"{chest}"
        else:
            lanes, z = WIDE_ROW if row % 2 == 0 else NARROW_ROW, f"{FIRST_ROW + row * step:.1f}"
        entries += [f'        "s{row}_{lane}": {{"res": "{res}", "position": [{x}, 0, {z}]}}'
                    for lane, x in enumerate(lanes)]
    return ",\n".join(entries)


def field_piece(rung):
    chest, stacks = FIELDS[rung]
    comment = LAST_FIELD_COMMENT if rung == max(FIELDS) else FIELD_COMMENT
    return comment.format(rung=rung) + f"""{{
  "type": "Piece",
  "components": {{
    "end": {{
      "type": "LevelEnd",
      "res": "level_end/level_end",
{run_upgrades(2)}
    }},
    "line": {{
      "type": "Collider3D",
      "shape": {{"shape": "Box", "points": [[0, 1.5, 0], [8, 3, 1]]}},
      "isTrigger": true,
      "mode": "AcceptCollider",
      "layerMask": 256,
      "activation": "OneTime",
      "connections": "0 -> end.0"
    }},
    "take": {{"type": "PrefabSpawner", "res": "level_end/acquire_line", "position": [0, 0, 1.5]}},
    "chestZone": {{
      "type": "Collider3D",
      "shape": {{"shape": "Box", "points": [[0, 1, 0], [8, 2, 1]]}},
      "isTrigger": true,
      "mode": "AcceptTrigger",
      "position": [0, 0, 4.5],
      "connections": "0 -> treasure.5"
    }},
    "treasure": {{"type": "Money", "res": "money/treasure", "isLevelEnd": true, "position": [0, 0, {chest}]}},
    "stacks": {{
      "type": "Money",
      "isLevelEnd": true,
      "each": {{
{field_stacks(chest, stacks)}
      }}
    }}
  }}
}}
"""


def pieces():
    """Every rising piece by its file name."""
    made = {}
    for walls in (CLASSIC, LONG):
        for rung in range(1, RUNGS + 1):
            made[f"rising_{walls.name}_{rung:02}.json"] = walls_piece(walls, rung)
    for rung in FIELDS:
        made[f"rising_field_{rung:02}.json"] = field_piece(rung)
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parents[2] / "assets",
                        help="the game's content (the checkout's assets/ by default)")
    parser.add_argument("--check", action="store_true", help="only check that the pieces are as this writes them")
    args = parser.parse_args()

    folder = args.assets / "level_end"
    made = pieces()
    if not args.check:
        for name, text in made.items():
            (folder / name).write_text(text, newline="\n")
        return 0

    script = Path(__file__).name
    faults = []
    for name, text in made.items():
        path = folder / name
        if not path.is_file():
            faults.append(f"{name} is missing")
        elif path.read_bytes() != text.encode():
            faults.append(f"{name} differs from what {script} writes")
    faults += [f"{path.name} is not one that {script} writes" for path in sorted(folder.glob("rising_*.json"))
               if path.name not in made]
    for fault in faults:
        print(f"level_end/{fault}", file=sys.stderr)
    if faults:
        print("Change the formula or its data in the script and run it again, rather than editing a piece.",
              file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
