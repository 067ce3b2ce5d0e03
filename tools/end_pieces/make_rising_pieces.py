#!/usr/bin/env python3
"""Writes the rising end pieces, assets/level_end/rising_*.json. Every run gives the same files.

Each win of an end moves on to the next piece of its family, so each rung asks a little more than the one before:

- Classic and long walls, rungs 1 to 15: row i (from 0) of rung n stands `start * 1.12^(n - 1) * growth^i` sturdy,
  rounded, where classic walls start at 5 and grow by 1.35 a row, and long ones start at 9 and grow by 1.26. The
  first rows give way to a weak gun and the last ones ask far more, so that how far a run gets tells how well it
  went. Row i pays `(40 + 8i) * (1 + 0.08n)` coins, rounded: the short rows' pay, 8% more for every rung. The rows
  hold most of what a walls end pays and the car behind them the rest, so that a run stopped a row or two short still
  takes home a good part of a win, as a treasure run that misses its chest does. The last rung, 16, repeats for good;
  its rows outgrow the gun and are written out below.
- Treasure fields, rungs 4 to 10, which follow the hoard: the chest stands further out with each rung, the rows of
  stacks spread evenly between the first row and the chest, and the farther rows need larger battery totals. Where
  the chest stands and which stacks each row holds are written out below.

Every walls end, the rising ones and those written by hand, places the stops of its layout of rows, which this
writes too, as assets/end_sequence/stops_*.json: see `stops_piece`.

    make_rising_pieces.py            writes the pieces
    make_rising_pieces.py --check    writes nothing, and fails naming every piece that differs from what it would write,
                                     and every walls end that places other stops than those of its rows
"""

import argparse
import json
import math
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
    last_amounts: tuple  # the rows of the last rung, which the formula doesn't make

    @property
    def rows(self):
        return len(self.last_amounts)

    @property
    def car(self):
        """Where the win car stands."""
        return ROWS_START + self.rows * self.spacing + CAR_PAST_LAST_ROW


CLASSIC = Walls("walls", "classic", "eight rows", 5, 1.35, 6, (43, 67, 104, 162, 251, 389, 602, 933))
LONG = Walls("long", "long", "nine far-apart rows", 9, 1.26, 8, (58, 87, 130, 196, 294, 440, 660, 991, 1486))

# Where each rung of the treasure field puts its chest, and the stacks of each row, nearest first. The last row
# flanks the chest. A chest comes in at 2.5 m a second and each battery level buys 2.5 s, so the first three fields'
# chests, each a little further out than the last, ask a battery total of 5 and the rest a total of 6, always with at
# least half a second to spare, while a total one less leaves the chest a few metres out: a run that takes the road's
# batteries as they come falls just short, one that shoots a few of them up first brings the chest in. The farther
# rows of gold wait for the richest.
STACK, STACK_2, STACK_4, STACK_7 = "money/end_stack", "money/end_stack_2", "money/end_stack_4", "money/end_stack_7"
RICH_10, RICH_14 = "level_end/rich_stack_10", "level_end/rich_stack_14"
FIELDS = {
    4: (31.5, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_10]),
    5: (32.5, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_10]),
    6: (33.5, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_14]),
    7: (37.5, [STACK, STACK_2, STACK_4, STACK_7, RICH_10, RICH_14, RICH_14]),
    8: (38.5, [STACK, STACK_2, STACK_4, RICH_10, RICH_14, RICH_14, RICH_14]),
    9: (39.5, [STACK, STACK_2, STACK_4, RICH_10, RICH_14, RICH_14, RICH_14]),
    10: (40.5, [STACK, STACK_2, STACK_4, RICH_10, RICH_14, RICH_14, RICH_14]),
}
FIRST_ROW = 8
# The chest stands this far past where the even spacing of the rows would put its row.
CHEST_GAP = 2
WIDE_ROW, NARROW_ROW, CHEST_ROW = [-2.5, 0, 2.5], [-1.5, 1.5], [-2.5, 2.5]


def amount(walls, rung, row):
    if rung == RUNGS:
        return walls.last_amounts[row]
    return round(walls.start * RUNG_GROWTH ** (rung - 1) * walls.growth ** row)


def reward(rung, row):
    return round((40 + 8 * row) * (1 + 0.08 * rung))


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
// a little further out, so that the same battery total leaves it less time to spare.
"""
LAST_FIELD_COMMENT = """\
// The last of the rising treasure fields, which repeats for good once reached: its chest stands furthest
// out, and its far rows of gold wait for the richest batteries.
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
        "sequencePrefab": "{WALL}",
        "highScoreFlagPrefab": "end_sequence/flag",
        "highScoreFlagOffset": [3.65, 0, -1.5],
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
    "pop": {{"type": "AnimatorState", "path": "Progress/Bar", "state": "pop", "connections": "0 -> car"}},
    "stops": {{"type": "Piece", "piece": "end_sequence/stops_{walls.rows}x{walls.spacing}"}}
  }}
}}
"""


# The layouts of rows that the walls ends build: (rows, spacing). The first rungs of each family are written by hand.
STOP_LAYOUTS = [(6, 6), (5, 6), (12, 6), (10, 6), (CLASSIC.rows, CLASSIC.spacing), (LONG.rows, LONG.spacing)]
# Rows stand this far past the end line, plus one spacing; a wall's touch reaches this far in front of it. The win
# car stands far enough past the last row that the word of a stop at any row stands between the car and the row's
# figures it doesn't cover: see `word_place`.
ROWS_START, TOUCH_REACH, CAR_PAST_LAST_ROW = 2, 1.9, 20
LANES = [-2.4, 0, 2.4]
# A wall's touch stands on its middle, a graze narrower on each side than its block, so that it meets the runner
# exactly where his shots, which leave from his middle, hit the block: the wall that stops him is always one he has been
# shooting at, never the one beside the column he is clearing. One who passes beside a block, his own lane's wall
# fallen, brushes past its rounded edge by up to the graze without being stopped, while one who runs into it head-on,
# or steers into it from beside it, stops against it no further in than that graze, as a wall stands him where his
# move first brought him into its touch.
BLOCK_WIDTH, BODY_RADIUS, SHOT_RADIUS = 2.1, 0.42, 0.15
GRAZE = BODY_RADIUS - SHOT_RADIUS
TOUCH_WIDTH = BLOCK_WIDTH - 2 * GRAZE


@dataclass(frozen=True)
class StopSpan:
    """A span of the runner's middle across the road, from `low` to `high`, in front of a wall or over a gap."""
    low: float
    high: float
    at: float  # where across the road it stands: its lane's wall, or its gap, where a head-on stop knocks
    over_gap: bool


# The spans of his middle across the road, one stop zone for each, narrowed by the radius of his body so that he
# stands in one zone at a time: in front of each lane's wall the span where only that wall can meet him, and over each
# gap between two walls a span, as narrow as his body lets a zone be, where he meets the block beside the gap on one
# side or the other. A runner who steers into a wall from beside it always stops in a gap's span, within a
# step of where its touch first meets him, on either side of the gap's middle.
GAP_HALF = BODY_RADIUS + 0.01
GAPS = [(LANES[i] + LANES[i + 1]) / 2 for i in range(len(LANES) - 1)]
STOP_SPANS = ([StopSpan(-3.5, GAPS[0] - GAP_HALF, LANES[0], False)]
              + [span for i, gap in enumerate(GAPS) for span in (
                  StopSpan(gap - GAP_HALF, gap + GAP_HALF, gap, True),
                  StopSpan(gap + GAP_HALF, GAPS[i + 1] - GAP_HALF if i + 1 < len(GAPS) else 3.5, LANES[i + 1],
                           False))])
WALL = "end_sequence/wall"
# A runner running on through the zone where a runner coming head-on halts crosses it, with his body, in about 0.14 s;
# one stopped in it stays. It is deep enough that one whom a slow frame carried on into the touch still stops in it.
STOP_DEPTH, STOP_SECONDS, KICK_SECONDS = 0.5, 0.2, 0.32
# A runner who steers into a wall's lane from beside it, past where a runner coming at it head-on halts, stops
# wherever its touch first meets him, down to the back of the wall. Deep zones behind the thin one catch him there:
# two of them, each of which he would cross, running on past a fallen wall, in about a quarter of a second, so that
# its timer, waiting longer, still shows the row well before the first level's result comes over the run. Over a gap
# their knock stands in the gap, beside him where he stands, at his shoulder against the block he meets (see
# `deep_parts`). Whichever timer of a row goes off first stops all the others, so that a stop knocks one wall once.
WALL_DEPTH, DEEP_START, DEEP_PARTS, DEEP_SECONDS = 1.8, 0.45, "ab", 0.38
# The walls' camera, as the levels place it.
WALLS_CAMERA, WALLS_CAMERA_ANGLE = (0, 10, -11), 27
# The kick holds the camera over the road's middle, whichever lane stopped him, rather than a share of his side offset
# as the walls' camera follows: so the best-row flag on the road's edge shows whole while he stands at its row in the
# far lane, and stands out of sight, rather than cut in two by the screen's edge, once he stops a row past it.
KICK_SIDE = 0
# The kick throws the camera this much forward and down, and pitches it down a little more.
KICK_FORWARD, KICK_DOWN, KICK_PITCH = 1.0, 0.5, 2
# The knock on the wall's face, above the runner's head.
BUMP_HEIGHT = 1.6
# What the word of a stop must keep clear of, as the kicked camera sees it: the top of the figures, which lean back on
# the walls' top front edges, of the row ahead, or of the row that stopped the run when no row is ahead; and the near
# end of the car, which stands this far in front of its place. A figure's top stands this high and this far in front
# of its wall's middle. The word's ribbon reaches this far above and below its place, at the size it pops to, and
# stands this many degrees clear of each.
FIGURE_TOP, FIGURE_TOP_FRONT, CAR_NEAR_END = 2.65, 0.5, 1.52
RIBBON_ABOVE, RIBBON_BELOW, WORD_CLEARANCE = 0.69, 1.19, 0.6


# The last row's word is longer than the others, and is set smaller to stay on its ribbon.
LONG_WORD_SIZE = 0.68


def word_place(row, rows, spacing):
    """Where the word of a stop at `row` stands: (height, distance along the road).

    From the kicked camera, it stands between the car, above it on the screen, and below it the figures of the row
    ahead, or those of the row that stopped the run when it is the last: as near the camera as that gap lets it, so
    that it reads large, and no nearer than half a metre short of the row's middle, so that it never hangs over the
    runner."""
    z = ROWS_START + (row + 1) * spacing
    camera_y = WALLS_CAMERA[1] - KICK_DOWN
    camera_z = z - TOUCH_REACH - BODY_RADIUS / 2 + WALLS_CAMERA[2] + KICK_FORWARD

    def below(height, at):
        return math.degrees(math.atan2(camera_y - height, at - camera_z))

    car = ROWS_START + rows * spacing + CAR_PAST_LAST_ROW
    highest = below(0, car - CAR_NEAR_END) + WORD_CLEARANCE
    figures = z + spacing if row < rows - 1 else z
    lowest = below(FIGURE_TOP, figures - FIGURE_TOP_FRONT) - WORD_CLEARANCE
    at = z - 0.5
    while True:
        distance = at - camera_z
        top = camera_y - distance * math.tan(math.radians(highest))
        bottom = camera_y - distance * math.tan(math.radians(lowest))
        if top - bottom >= RIBBON_ABOVE + RIBBON_BELOW:
            middle = (top - RIBBON_ABOVE + bottom + RIBBON_BELOW) / 2
            return round(middle, 2), round(at, 2)
        if at > car:
            raise ValueError(f"no room for the word of row {row + 1} of {rows} between its car and its row ahead")
        at += 0.1


def stop_word(row, rows):
    """The word over a row, the text settings it overrides, and the line under it."""
    if row == rows - 1:
        return "SO CLOSE!", f', "fontSize": {LONG_WORD_SIZE:g}', f"ROW {rows} OF {rows}"
    return f"ROW {row + 1}", "", f"OF {rows}"


@dataclass(frozen=True)
class DeepPart:
    name: str
    slice: int  # which of the deep zones' slices of the wall's depth it fills, from the front
    left: float  # where the zone stands across the road
    right: float
    knock: float | None  # where across the road its stop knocks, at its own depth, when not on the wall's face


def deep_parts(span, left, right):
    """The deep zones of the stop zone of `span`, from `left` to `right` across the road, one for each slice of the
    wall's depth. Only one who steered into a block from beside it stands that far in over a gap, so there the knock
    stands in the gap at his depth, by his shoulder and the side of the block he meets, rather than on the face of the
    wall behind him. Which of the two blocks he met, where his middle is doesn't say: stopped from either side, he
    stands astride the gap's middle."""
    knock = span.at if span.over_gap else None
    return [DeepPart(part, index, left, right, knock if index else None) for index, part in enumerate(DEEP_PARTS)]


def stopped(bump, name, row):
    """What a timer that goes off for a runner stopped at lane `name` of row `row` sets going: the knock `bump`, the
    row's word and the camera's kick, which its second time lets go of."""
    return f'"0 -> {bump}", "0 -> word{row}.2", "0 -> kick{name}.1", "1 -> kick{name}.2"'


def stops_piece(rows, spacing):
    """The stop of a run at each row of walls: which row, and against which block, from where the runner stands still.

    The wall that stops him does it from code, which tells nothing else. So a thin zone stands where his body comes
    to rest in front of each wall, and a timer that his entering starts and his leaving stops goes off only for a
    runner who stays: it knocks the wall, throws the camera forward for a moment and shows how far the run got. Deep
    zones behind it do the same, later, for a runner stopped nearer the wall, and whichever timer goes off first
    stops the others. A runner who leaves a zone after all, as one may whom a long frame kept in it past the timer,
    takes the camera and the word back with him."""
    entries = []
    for row in range(rows):
        z = ROWS_START + (row + 1) * spacing
        # He halts once his body meets the touch, within a step of it: the zone's middle is half his body short of
        # the touch, so that he stops inside it.
        stand = z - TOUCH_REACH - BODY_RADIUS / 2
        word, settings, line = stop_word(row, rows)
        height, at = word_place(row, rows, spacing)
        entries.append(
            f'    "word{row}": {{"type": "PrefabSpawner", "position": [0, {height:g}, {at:g}], '
            f'"res": {{"template": "end_sequence/stop_word", "children": {{"Word": {{"Text": {{"text": "{word}"{settings}}}}}, '
            f'"Line": {{"Text": {{"text": "{line}"}}}}}}}}}}')
        deep_front, deep_back = stand + DEEP_START, z + WALL_DEPTH / 2
        spans = {f"{row}_{index}": span for index, span in enumerate(STOP_SPANS)}
        parts = {name: deep_parts(span, span.low + BODY_RADIUS, span.high - BODY_RADIUS)
                 for name, span in spans.items()}
        # A runner may stand in the split deep zones of a gap and in the zones of the span beside it at once, so every
        # timer of a row stops all the others.
        timers = [timer for name in spans
                  for timer in [f"wait{name}"] + [f"hold{name}{part.name}" for part in parts[name]]]
        stops_others = {timer: ", ".join(f'"0 -> {other}.1"' for other in timers if other != timer) for timer in timers}
        for name, span in spans.items():
            # A head-on knock stands on the face of the wall he stands before, or on the gap, at the edge he meets.
            x = span.at
            left, right = span.low + BODY_RADIUS, span.high - BODY_RADIUS
            camera = (KICK_SIDE, WALLS_CAMERA[1] - KICK_DOWN, stand + WALLS_CAMERA[2] + KICK_FORWARD)
            leaving = f'"1 -> kick{name}.2", "1 -> word{row}.3"'
            entries += [
                f'    "at{name}": {{"type": "Collider3D", "position": [{(left + right) / 2:g}, 0, {stand:g}], '
                f'"shape": {{"shape": "Box", "points": [[0, 1, 0], [{right - left:g}, 2, {STOP_DEPTH}]]}}, "layerMask": 256, '
                f'"connections": ["0 -> wait{name}.0", "1 -> wait{name}.1", {leaving}]}}',
                f'    "wait{name}": {{"type": "Timer", "times": [{STOP_SECONDS}, {KICK_SECONDS}], '
                f'"connections": [{stopped(f"bump{name}", name, row)}, {stops_others[f"wait{name}"]}]}}',
            ]
            depth = (deep_back - deep_front) / len(DEEP_PARTS)
            for part in parts[name]:
                hold = f"hold{name}{part.name}"
                # A zone beside the blocks knocks in the gap at its own depth; the others knock the wall's face.
                bump = f"bump{name}" if part.knock is None else f"bump{name}{part.name}"
                middle = deep_front + (part.slice + 0.5) * depth
                entries += [
                    f'    "in{name}{part.name}": {{"type": "Collider3D", '
                    f'"position": [{(part.left + part.right) / 2:g}, 0, {middle:g}], '
                    f'"shape": {{"shape": "Box", "points": [[0, 1, 0], '
                    f'[{part.right - part.left:g}, 2, {depth:g}]]}}, "layerMask": 256, '
                    f'"connections": ["0 -> {hold}.0", "1 -> {hold}.1", {leaving}]}}',
                    f'    "{hold}": {{"type": "Timer", "times": [{DEEP_SECONDS}, '
                    f'{DEEP_SECONDS + KICK_SECONDS - STOP_SECONDS:g}], '
                    f'"connections": [{stopped(bump, name, row)}, {stops_others[hold]}]}}',
                ]
                if part.knock is not None:
                    entries.append(f'    "{bump}": {{"type": "Effect", "effect": "effects/wall_bump", '
                                   f'"position": [{part.knock:g}, {BUMP_HEIGHT}, {middle:g}]}}')
            entries += [
                f'    "bump{name}": {{"type": "Effect", "effect": "effects/wall_bump", '
                f'"position": [{x:g}, {BUMP_HEIGHT}, {z - 1:g}]}}',
                f'    "kick{name}": {{"type": "BasicCamera", "priority": 1, "position": [{camera[0]:g}, {camera[1]:g}, '
                f'{camera[2]:g}], "rotation": [{WALLS_CAMERA_ANGLE + KICK_PITCH}, 0, 0], '
                f'"data": {{"moveForce": [400, 400, 400], "angularMoveForce": 60}}}}',
            ]
    # A spawner shows what it places; the words wait hidden from the level's start.
    hides = ", ".join(f'"0 -> word{row}.3"' for row in range(rows))
    entries.append(f'    "hide": {{"type": "MapEvent", "connections": [{hides}]}}')
    body = ",\n".join(entries)
    return f"""\
// Generated by tools/end_pieces/make_rising_pieces.py, which explains it: the stops of a run at {rows} rows of walls,
// {spacing} apart. A zone where the runner comes to rest in front of each wall and each gap between two, others behind
// it down to the wall's back for a runner who steers into a wall from beside it, and for each a timer that goes off
// only when he stays there, knock the wall he meets, kick the camera and show how far the run got.
{{
  "type": "Piece",
  "components": {{
{body}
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
      "connections": "0 -> pull",
      "res": "level_end/level_end",
{run_upgrades(3.7)}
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
    // Where magnet shots pull the gold in to: the line at the runner's feet that makes it his.
    "pull": {{"type": "Point", "parent": "take"}},
    "mark": {{"type": "PrefabSpawner", "res": "level_end/chest_line", "position": [0, 0, 5]}},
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


# What the script writes, as (folder, file name pattern), each under the game's content.
WRITTEN = [("level_end", "rising_*.json"), ("end_sequence", "stops_*.json")]


def pieces():
    """Every piece this writes, by its path under the game's content."""
    made = {}
    for walls in (CLASSIC, LONG):
        for rung in range(1, RUNGS + 1):
            made[f"level_end/rising_{walls.name}_{rung:02}.json"] = walls_piece(walls, rung)
    for rung in FIELDS:
        made[f"level_end/rising_field_{rung:02}.json"] = field_piece(rung)
    for rows, spacing in STOP_LAYOUTS:
        made[f"end_sequence/stops_{rows}x{spacing}.json"] = stops_piece(rows, spacing)
    return made


def read_content(path):
    """A content file, whose comments stand on lines of their own."""
    return json.loads("\n".join(line for line in path.read_text().splitlines() if not line.lstrip().startswith("//")))


def stops_faults(assets):
    """Each walls end whose stops are not those of the rows it builds, or whose car stands elsewhere than they expect:
    a row would stop the run unmarked, a word would give the wrong count, or stand on the car."""
    faults = []
    for path in sorted((assets / "level_end").glob("*.json")):
        components = read_content(path).get("components", {})
        sequence = next((c for c in components.values() if c.get("type") == "RunnerEndSequence"), None)
        if sequence is None:
            continue
        data = sequence["sequenceData"]
        if isinstance(data, str):
            data = read_content(assets / f"{data}.json")
        lines = data["lines"]
        built = sequence.get("winSequenceLineIndex", -1)
        rows = len(lines) if built == -1 else built
        spacings = {line["forwardDistance"] for line in lines[:rows]}
        fits = (len(spacings) == 1 and data["startOffset"][2] == ROWS_START
                and all(line["count"] == len(LANES) for line in lines[:rows]))
        layout = (rows, spacings.pop()) if fits else None
        placed = [c.get("piece") for c in components.values() if c.get("type") == "Piece"]
        wanted = f"end_sequence/stops_{layout[0]}x{layout[1]:g}" if layout else None
        if layout not in STOP_LAYOUTS or placed != [wanted]:
            faults.append(f"level_end/{path.name} places {placed or 'no stops'}, where its rows want "
                          f"{wanted if layout in STOP_LAYOUTS else 'a layout missing from STOP_LAYOUTS'}")
        cars = [c["position"][2] for c in components.values() if c.get("res") == "end_sequence/win_car"]
        if layout and cars != [ROWS_START + rows * layout[1] + CAR_PAST_LAST_ROW]:
            faults.append(f"level_end/{path.name} places its car at {cars}, where its stops' words expect it "
                          f"{CAR_PAST_LAST_ROW:g} past the last row")
    return faults


def touch_faults(assets):
    """The wall's touch, unless it reaches out as far as the stops expect, is a graze narrower on each side than its
    block and stands on its wall's middle: a wider one stops a runner who only brushes past beside it, and one
    narrower, or off to a side, lets one who steers into it from beside it well inside the block before it stops him."""
    touch = read_content(assets / f"{WALL}.json")["children"]["Touch"]["BoxCollider"]
    width, side, reach = touch["size"][0], touch["center"][0], touch["center"][2] + touch["size"][2] / 2
    faults = []
    if abs(width - TOUCH_WIDTH) > 1e-6:
        faults.append(f"{WALL}: the touch is {width:g} wide, where the stops expect it a graze narrower on each side "
                      f"than the block, {TOUCH_WIDTH:g}")
    if abs(reach - TOUCH_REACH) > 1e-6:
        faults.append(f"{WALL}: the touch reaches {reach:g} in front of the wall, where the stops expect {TOUCH_REACH:g}")
    if abs(side) > 1e-6:
        faults.append(f"{WALL}: the touch stands {side:g} off the wall's middle, where the stops expect it on it")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parents[2] / "assets",
                        help="the game's content (the checkout's assets/ by default)")
    parser.add_argument("--check", action="store_true", help="only check that the pieces are as this writes them")
    args = parser.parse_args()

    made = pieces()
    if not args.check:
        for name, text in made.items():
            (args.assets / name).write_text(text, newline="\n")
        return 0

    script = Path(__file__).name
    faults = []
    for name, text in made.items():
        path = args.assets / name
        if not path.is_file():
            faults.append(f"{name} is missing")
        elif path.read_bytes() != text.encode():
            faults.append(f"{name} differs from what {script} writes")
    for folder, pattern in WRITTEN:
        faults += [f"{folder}/{path.name} is not one that {script} writes"
                   for path in sorted((args.assets / folder).glob(pattern)) if f"{folder}/{path.name}" not in made]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("Change the formula or its data in the script and run it again, rather than editing a piece.",
              file=sys.stderr)
    misplaced = stops_faults(args.assets) + touch_faults(args.assets)
    for fault in misplaced:
        print(fault, file=sys.stderr)
    return 1 if faults or misplaced else 0


if __name__ == "__main__":
    sys.exit(main())
