#!/usr/bin/env python3
"""Proposes, tunes and measures levels with the headless bot.

  levelgen.py --levels 43-450          propose a board for each slot, tune it, write levels/NNNN.json
  levelgen.py --retune 1-10            keep a level's board and goals, tune its moves and stars
  levelgen.py --measure                play every level on fixed seeds: levels/difficulty.csv and .png

Needs a release build (cmake --preset release && cmake --build --preset release): it runs
tools/levelc to compile candidates and tools/autoplay to play them, in parallel processes.
"""

import argparse
import csv
import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = ROOT / "levels"
TOTAL_LEVELS = 450
# Levels whose file move count is the player's move count (no five taken off).
EXCLUDED_LEVELS = {249, 260, 279, 304, 308, 318, 326, 330, 340}
EPISODES = [(e * 20 + 1, e * 20 + 20) for e in range(10)] + [(201, 240), (241, 320), (321, 400),
                                                             (401, 450)]
# Win rate at the first and the last level of an episode; a kind's first level is kept easy.
EASIEST, HARDEST, ARRIVAL = 0.85, 0.30, 0.70
FLOOR, MAX_DROP = 0.10, 0.25
FIRST_STEPS = 5
MIN_MOVES, MAX_MOVES = 8, 45
# A kept board (a tutorial's) may need more moves than a generated one is given.
MAX_KEPT_MOVES = 85
TUNE_SEEDS = 32
MEASURE_SEEDS = 60
# The machine is shared: the bot never runs in more processes than this.
MAX_JOBS = 6

# A tutorial's text panel stands over the board's middle column: these kinds' first levels are
# narrower than nine.
ARRIVAL_WIDTHS = {21: 8, 71: 7, 101: 8, 161: 8, 201: 8, 351: 7}
# Cube colours 1..6; coloured crates and balloons of colour c.
COLOURED_CRATE = {1: 110, 2: 113, 3: 124, 4: 127, 5: 130, 6: 133}
COLOURED_BALLOON = {c: 103 + c for c in range(1, 7)}
CUBE_GOALS = {1: "yellowcubegoal", 2: "redcubegoal", 3: "bluecubegoal", 4: "greencubegoal",
              5: "purplecubegoal", 6: "orangecubegoal"}
# Tiles that stand still and keep what is above from falling past: every cell below one is a
# hole or another such tile.
STILL = {69, 136, 138, 103, 93, 94}
TWO_BY_TWO = {69, 72, 121, 136, 138}

# Kinds only special items (or a slow dance of hits) break: fewer of them on a board, and a goal
# for part of them.
HARD = {"metal crate", "pinata", "giant pinata", "diamond", "oyster", "jelly", "honey",
        "giant duck"}
# What a slot falls back on when its boards keep beating the bot: kinds any blast beside breaks.
EASY = {"crate", "balloon", "bubble", "light bulb", "coloured crate", "frame", "coloured balloon",
        "watermelon", "easter egg", "duck"}
# kind: the tile the generator places, the goal it counts for and how many goal units one holds.
KINDS = {
    "crate": (65, "crategoal", 1),
    "duck": (41, "duckgoal", 1),
    "bubble": (None, "bubblegoal", 1),
    "giant duck": (121, "giantduckgoal", 1),
    "balloon": (63, "balloongoal", 1),
    "fish": (93, "bubblegoal", 2),
    "coloured crate": (None, "coloredcrategoal", 1),
    "light bulb": (64, "lightbulbgoal", 1),
    "metal crate": (92, "metalcrategoal", 1),
    "frame": (46, "framegoal", 1),
    "pinata": (62, "pinatagoal", 1),
    "can toss": (69, "cangoal", 9),
    "coloured balloon": (None, "coloredballoongoal", 1),
    "jelly": (123, "jellygoal", 1),
    "giant pinata": (72, "giantpinatagoal", 1),
    "watermelon": (91, "watermelongoal", 1),
    "soda": (138, "sodagoal", 5),
    "oyster": (90, "oystergoal", 1),
    "honey": (95, "honeygoal", 1),
    "magic hat": (103, "carrotgoal", 3),
    "easter egg": (71, "easteregggoal", 1),
    "diamond": (96, "diamondgoal", 1),
}
NAME_WORDS = ["Meadow", "Harbour", "Orchard", "Lantern", "Ridge", "Garden", "Valley", "Brook",
              "Market", "Summit", "Hollow", "Grove", "Dune", "Canyon", "Reef", "Glade", "Cove",
              "Terrace", "Bridge", "Tower", "Square", "Fountain", "Spiral", "Maze"]
NAME_ADJ = ["Sunny", "Quiet", "Busy", "Twisting", "Bright", "Hidden", "Windy", "Golden", "Misty",
            "Crowded", "Lucky", "Tricky", "Gentle", "Stormy", "Frosty", "Rosy", "Silver", "Wild"]


def episode_of(level):
    for number, (first, last) in enumerate(EPISODES, start=1):
        if first <= level <= last:
            return number, first, last
    return len(EPISODES), EPISODES[-1][0], EPISODES[-1][1]


def target_rate(level, arrivals):
    _, first, last = episode_of(level)
    share = (level - first) / max(1, last - first)
    rate = EASIEST - (EASIEST - HARDEST) * share
    if level <= FIRST_STEPS:
        # The first taps, rockets, bombs and disco balls are nearly always won.
        rate = max(rate, 0.95 - 0.03 * (level - 1))
    return max(rate, ARRIVAL) if level in arrivals else rate


class Tools:
    def __init__(self, build):
        self.levelc = build / "tools" / "levelc" / "levelc"
        self.autoplay = build / "tools" / "autoplay" / "autoplay"
        self.assets = build / "assets"
        for tool in (self.levelc, self.autoplay):
            if not tool.exists():
                sys.exit(f"levelgen: {tool} is missing; build the release preset first")
        self.scratch = Path(tempfile.mkdtemp(prefix="velmora-levelgen-"))
        # The build's assets, with a Stages folder of our own for the candidates.
        for entry in self.assets.iterdir():
            if entry.name != "Stages":
                (self.scratch / entry.name).symlink_to(entry)
        (self.scratch / "Stages").mkdir()

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def introductions(self):
        out = subprocess.run([self.levelc, "--introductions"], check=True, capture_output=True,
                             text=True).stdout
        return json.loads(out)

    def compile(self, level, source):
        """Compiles a source into the scratch assets; the refusal text, or None."""
        out = self.scratch / "Stages" / f"{level:04d}_stage"
        done = subprocess.run([self.levelc, "--compile", source, "--out", out],
                              capture_output=True, text=True)
        return None if done.returncode == 0 else done.stderr.strip()

    def play(self, level, seeds, jobs):
        """(won, moves, score) per seed, played in at most `jobs` processes at once."""
        def one(seed):
            done = subprocess.run([self.autoplay, "--level", str(level), "--seed", str(seed),
                                   "--assets-dir", self.scratch],
                                  capture_output=True, text=True)
            for line in done.stdout.splitlines():
                if line.startswith(f"level {level} seed {seed}:"):
                    words = line.split()
                    outcome = words[4]
                    moves = int(words[6])
                    score = int(words[9])
                    return outcome == "won", moves, score, outcome
            return False, 0, 0, "crashed"
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            return list(pool.map(one, seeds))


def write_source(path, level):
    text = json.dumps(level, indent=2)
    # Board rows stay one line each, ids right-aligned as in the hand-made files.
    path.write_text(text + "\n")


def board_rows(grid):
    return [" ".join(f"{tile:3d}" for tile in row) for row in reversed(grid)]


class Proposal:
    """A board for one slot: cells grid[y][x] (y = 0 the bottom row), bubbles, frames, goals."""

    def __init__(self, rng, width, height, colours):
        self.rng = rng
        self.width, self.height = width, height
        self.colours = colours
        self.grid = [[0] * width for _ in range(height)]
        self.fixed = set()  # cells an item or a hole claims
        self.bubbles = []
        self.frames = []
        self.goals = {}
        self.kinds = []

    def free(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and (x, y) not in self.fixed

    def put(self, x, y, tile):
        self.grid[y][x] = tile
        self.fixed.add((x, y))

    def count(self, goal, amount):
        self.goals[goal] = self.goals.get(goal, 0) + amount

    def hole_below(self, x, y):
        for below in range(y):
            if (x, below) not in self.fixed:
                self.put(x, below, 0)

    def place(self, kind, cells):
        """Puts the kind on the cells it can take of `cells`; the units placed."""
        tile, goal, per = KINDS[kind]
        placed = 0
        for x, y in cells:
            if kind == "bubble":
                if (x, y) in self.fixed and self.grid[y][x] == 0:
                    continue
                if [x, y] not in self.bubbles:
                    self.bubbles.append([x, y])
                    placed += 1
                continue
            if kind == "frame":
                if not self.free(x, y):
                    continue
                if self.rng.random() < 0.5:
                    self.put(x, y, tile)
                else:
                    self.frames.append([x, y])
                    self.put(x, y, self.rng.choice(self.colours))
                placed += 1
                continue
            if kind == "coloured crate":
                if not self.free(x, y):
                    continue
                self.put(x, y, COLOURED_CRATE[self.rng.choice(self.colours)])
                placed += 1
                continue
            if kind == "coloured balloon":
                if not self.free(x, y):
                    continue
                self.put(x, y, COLOURED_BALLOON[self.rng.choice(self.colours)])
                placed += 1
                continue
            if tile in TWO_BY_TWO:
                square = [(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)]
                if not all(self.free(cx, cy) for cx, cy in square):
                    continue
                for cx, cy in square:
                    self.put(cx, cy, 9)
                self.put(x, y, tile)
                if tile in STILL:
                    self.hole_below(x, y)
                    self.hole_below(x + 1, y)
                placed += 1
                continue
            if not self.free(x, y):
                continue
            self.put(x, y, tile + (self.rng.randrange(5) if kind == "duck" else 0))
            if tile in STILL:
                self.hole_below(x, y)
            placed += 1
        if placed:
            self.count(goal, placed * per)
            self.kinds.append(kind)
        return placed

    def fill(self):
        for y in range(self.height):
            for x in range(self.width):
                if (x, y) not in self.fixed:
                    self.grid[y][x] = self.rng.choice(self.colours)


def pattern_cells(rng, kind, width, height, amount):
    """Cells for `amount` units of a kind in one of a few tidy, mirrored patterns."""
    tile = KINDS[kind][0]
    if tile in STILL:
        # Stand on the bottom row, spread out.
        step = 2 if tile in TWO_BY_TWO else 1
        xs = list(range(0, width - step + 1, step + 1))
        rng.shuffle(xs)
        return [(x, 0) for x in sorted(xs[:amount])]
    if kind == "giant duck":
        # Low on the board, one row above the floor, with room to come down.
        xs = list(range(0, width - 1, 3))
        rng.shuffle(xs)
        return [(x, 1) for x in sorted(xs[:amount])]
    if kind == "duck":
        top = height - 1
        xs = list(range(0, width - 1, 2 if tile in TWO_BY_TWO else 1))
        rng.shuffle(xs)
        return [(x, top) for x in sorted(xs[:amount])]
    if tile in TWO_BY_TWO:
        spots = [(x, y) for y in range(0, height - 1, 3) for x in range(0, width - 1, 3)]
        rng.shuffle(spots)
        return spots[:amount]
    shape = rng.choice(["rows", "columns", "mirror", "ring", "checker"])
    cells = []
    if shape == "rows":
        rows = rng.sample(range(height - 2), k=min(height - 2, max(1, amount // width + 1)))
        cells = [(x, y) for y in sorted(rows) for x in range(width)]
    elif shape == "columns":
        cols = rng.sample(range(width), k=min(width, max(1, amount // (height - 2) + 1)))
        cells = [(x, y) for x in sorted(cols) for y in range(height - 2)]
    elif shape == "ring":
        x0, y0 = rng.randrange(2), rng.randrange(2)
        x1, y1 = width - 1 - rng.randrange(2), height - 3
        cells = [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)
                 if x in (x0, x1) or y in (y0, y1)]
    elif shape == "checker":
        cells = [(x, y) for y in range(height - 2) for x in range(width) if (x + y) % 2 == 0]
        rng.shuffle(cells)
    else:
        half = [(x, y) for y in range(height - 2) for x in range((width + 1) // 2)]
        rng.shuffle(half)
        for x, y in half:
            cells.append((x, y))
            if width - 1 - x != x:
                cells.append((width - 1 - x, y))
    if shape in ("rows", "columns", "ring"):
        # Keep the pattern whole but no larger than asked.
        middle = max(0, (len(cells) - amount) // 2)
        cells = cells[middle:middle + amount]
    return cells[:amount]


def propose(level, allowed, arrival, rng, strength):
    """A board for the slot. `strength` (0.5..1.5) scales the goal amounts."""
    if arrival and arrival["cells"]:
        width = ARRIVAL_WIDTHS.get(level, 9)
        height = 9
    else:
        width = rng.choice([7, 8, 9, 9])
        height = rng.choice([7, 8, 9, 9])
    # The bot finds few large groups among five colours: most boards keep to four.
    ncolours = 4 if level < 120 else rng.choice([4, 4, 5]) if level < 300 else rng.choice([4, 5])
    colours = sorted(rng.sample(range(1, 7), ncolours))
    board = Proposal(rng, width, height, colours)
    kinds = []
    if arrival:
        kind = arrival["kind"]
        kinds.append(kind)
        cells = [tuple(cell) for cell in arrival["cells"]]
        if arrival["rule"] == "some":
            cells = sorted(rng.sample(cells, min(len(cells), 8)), key=lambda c: (c[1], c[0]))
        elif arrival["rule"] == "masters" or KINDS[kind][0] in TWO_BY_TWO:
            cells = masters_of(cells)
        board.place(kind, cells)
        goal = KINDS[kind][1]
        # Every tutorial cell holds the kind; an easier start asks for fewer of them.
        board.goals[goal] = max(1, round(board.goals[goal] * min(1.0, strength)))
    newest = [k for k in allowed if k not in kinds]
    extra = 0 if arrival else rng.choice([1, 1, 2, 2, 3] if level > 60 else [1, 1, 2])
    if newest and extra:
        recent = newest[-3:]
        picks = [rng.choice(recent)]
        while len(picks) < extra and len(picks) < len(newest):
            pick = rng.choice(newest)
            if pick not in picks:
                picks.append(pick)
        for kind in picks:
            tile = KINDS[kind][0]
            big = tile in TWO_BY_TWO or tile in STILL
            base = rng.randint(1, 3) if big else rng.randint(4, 10)
            if kind in HARD:
                base = max(1, base // 2)
            amount = max(1, round(base * strength))
            if board.place(kind, pattern_cells(rng, kind, width, height, amount)) and kind in HARD:
                goal = KINDS[kind][1]
                board.goals[goal] = max(1, round(board.goals[goal] * 0.7))
    # A few special items to start from, now and then; a kind only they break gets more.
    hard_arrival = arrival is not None and arrival["kind"] in HARD
    if hard_arrival or rng.random() < 0.3:
        for _ in range(rng.randint(6, 9) if hard_arrival else rng.randint(1, 3)):
            x, y = rng.randrange(width), rng.randrange(height)
            if board.free(x, y):
                board.put(x, y, rng.choice([81, 82, 83]))
    board.fill()
    if len(board.goals) < 3 and (not board.goals or rng.random() < 0.6):
        colour = rng.choice(colours)
        board.count(CUBE_GOALS[colour], max(8, round(rng.randint(15, 35) * strength)))
    return board


def masters_of(cells):
    """The bottom-left cells of the 2x2 blocks the cells make up."""
    present = set(cells)
    masters = [(x, y) for x, y in present if (x + 1, y) in present and (x, y + 1) in present
               and (x + 1, y + 1) in present and (x - 1, y) not in present
               and (x, y - 1) not in present] or list(present)
    # Lower ones first: a still item's holes must not take a cell a lower item stands on.
    return sorted(masters, key=lambda cell: (cell[1], cell[0]))


def source_of(level, board, moves, stars, name):
    data = {
        "name": name,
        "moves": moves,
        "stars": stars,
        "goals": [{"name": goal, "count": count} for goal, count in board.goals.items()],
        "board": board_rows(board.grid),
    }
    if board.bubbles:
        data["bubbles"] = board.bubbles
    if board.frames:
        data["frames"] = board.frames
    data["groups"] = [{
        "name": "group1", "ratio": 100, "perTurn": 0, "useForDrop": 1,
        "members": [{"id": colour, "ratio": 1} for colour in board.colours],
    }]
    return data


def file_moves(level, player_moves):
    return player_moves if level in EXCLUDED_LEVELS else player_moves + 5


def stars_from(scores):
    scores = sorted(scores)
    if not scores:
        return [1000, 2000, 3000]

    def at(share):
        return scores[min(len(scores) - 1, int(share * len(scores)))]
    one = max(50, round(at(0.1) * 0.6 / 50) * 50)
    two = max(one + 50, round(at(0.45) / 50) * 50)
    three = max(two + 50, round(at(0.85) / 50) * 50)
    return [one, two, three]


class Tuner:
    def __init__(self, tools, jobs, seeds):
        self.tools, self.jobs, self.seeds = tools, jobs, seeds
        self.work = tools.scratch / "sources"
        self.work.mkdir(exist_ok=True)

    def trial(self, level, data):
        path = self.work / f"{level:04d}.json"
        write_source(path, data)
        refused = self.tools.compile(level, path)
        if refused:
            return None, refused
        return self.tools.play(level, range(1, self.seeds + 1), self.jobs), None

    def tune(self, level, data, target, most=MAX_MOVES):
        """Sets moves and stars of `data` for the target; (data, rate) or (None, why)."""
        probe = dict(data, moves=file_moves(level, most + 5))
        results, refused = self.trial(level, probe)
        if results is None:
            return None, refused
        needed = sorted(moves for won, moves, _, _ in results if won)
        want = max(1, math.ceil(target * len(results)))
        if len(needed) < want:
            return None, f"the bot wins {len(needed)} of {len(results)} even with {most + 5} moves"
        moves = max(MIN_MOVES, needed[want - 1])
        if moves > most:
            return None, f"needs {moves} moves"
        best = None
        for _ in range(4):
            data = dict(data, moves=file_moves(level, moves))
            results, refused = self.trial(level, data)
            wins = [r for r in results if r[0]]
            rate = len(wins) / len(results)
            if best is None or abs(rate - target) < abs(best[1] - target):
                best = (dict(data, stars=stars_from([r[2] for r in wins])), rate)
            if abs(rate - target) <= 0.06 or not wins:
                break
            moves += 1 if rate < target else -1
            if moves < 1:
                break
        return best


def parse_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def allowed_kinds(level, intros):
    return [row["kind"] for row in intros if row["level"] <= level]


def generate(args, tools, intros):
    arrivals = {row["level"]: row for row in intros}
    tuner = Tuner(tools, args.jobs, args.seeds)
    levels = list(parse_range(args.levels))
    started = time.monotonic()
    for done, level in enumerate(levels, start=1):
        target = target_rate(level, arrivals)
        allowed = allowed_kinds(level, intros)
        result, why = None, ""
        # A kind that arrives without tutorial cells is left for a later level to bring in.
        arrival = arrivals.get(level) if arrivals.get(level, {}).get("cells") else None
        strength = 1.0
        for attempt in range(10):
            rng = random.Random(level * 1000 + attempt)
            if attempt == 3:
                strength = max(strength, 0.6)
            kinds = allowed if attempt < 3 else [k for k in allowed if k in EASY]
            board = propose(level, kinds, arrival, rng, strength)
            name = f"{rng.choice(NAME_ADJ)} {rng.choice(NAME_WORDS)}"
            data = source_of(level, board, file_moves(level, 30), [1000, 2000, 3000], name)
            # A kind only special items break may take longer to bring in.
            most = MAX_KEPT_MOVES if arrival and arrival["kind"] in HARD else MAX_MOVES
            tuned = tuner.tune(level, data, target, most)
            if tuned[0] is None:
                why = tuned[1]
                # Too hard for the bot: ask for much less next time.
                strength *= 0.55
            elif result is None or abs(tuned[1] - target) < abs(result[1] - target):
                result = tuned
            if result is not None and abs(result[1] - target) <= 0.10:
                break
        if result is None:
            print(f"\nlevel {level}: no board found (last: {why})", file=sys.stderr)
            continue
        write_source(LEVELS / f"{level:04d}.json", result[0])
        progress(done, len(levels), started,
                 f"level {level}: target {target:.0%}, bot {result[1]:.0%}, "
                 f"{result[0]['moves']} moves")
    print(file=sys.stderr)


def retune(args, tools, intros):
    arrivals = {row["level"]: row for row in intros}
    tuner = Tuner(tools, args.jobs, args.seeds)
    levels = list(parse_range(args.retune))
    started = time.monotonic()
    for done, level in enumerate(levels, start=1):
        path = LEVELS / f"{level:04d}.json"
        data = json.loads(path.read_text())
        target = args.target if args.target is not None else target_rate(level, arrivals)
        result = tuner.tune(level, data, target, MAX_KEPT_MOVES)
        if result[0] is None:
            # A kept board keeps its goals: settle for what the bot can reach on it.
            target = HARDEST + 0.15
            result = tuner.tune(level, data, target, MAX_KEPT_MOVES)
        if result[0] is None:
            print(f"\nlevel {level}: left as it is ({result[1]})", file=sys.stderr)
            continue
        write_source(path, result[0])
        progress(done, len(levels), started,
                 f"level {level}: target {target:.0%}, bot {result[1]:.0%}, "
                 f"{result[0]['moves']} moves")
    print(file=sys.stderr)


def progress(done, total, started, what):
    elapsed = time.monotonic() - started
    left = elapsed / done * (total - done)
    sys.stderr.write(f"\r[{done:3d}/{total}] {elapsed:5.0f} s, about {left:4.0f} s left: "
                     f"{what:<60}")
    sys.stderr.flush()


def measure(args, tools):
    sources = sorted(LEVELS.glob("[0-9][0-9][0-9][0-9].json"))
    kept = {}
    if args.only:
        again = set(parse_range(args.only))
        with open(LEVELS / "difficulty.csv") as table:
            kept = {int(row["level"]): row for row in csv.DictReader(table)
                    if int(row["level"]) not in again}
        sources = [source for source in sources if int(source.stem) in again]
    for source in sources:
        refused = tools.compile(int(source.stem), source)
        if refused:
            sys.exit(f"levelgen: {refused}")
    levels = [int(source.stem) for source in sources]
    seeds = range(1, args.seeds + 1)
    jobs = [(level, seed) for level in levels for seed in seeds]
    wins = {level: 0 for level in levels}
    started = time.monotonic()

    def one(job):
        level, seed = job
        return level, tools.play(level, [seed], 1)[0]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for done, (level, (won, _, _, outcome)) in enumerate(pool.map(one, jobs), start=1):
            if outcome not in ("won", "lost"):
                print(f"\nlevel {level}: the bot's game ended {outcome}", file=sys.stderr)
            wins[level] += won
            if done % 50 == 0 or done == len(jobs):
                progress(done, len(jobs), started, f"level {level}")
    print(file=sys.stderr)
    rows = {level: [level, len(seeds), wins[level], f"{wins[level] / len(seeds):.3f}"]
            for level in levels}
    for level, row in kept.items():
        rows[level] = [level, row["seeds"], row["wins"], row["rate"]]
    with open(LEVELS / "difficulty.csv", "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["level", "seeds", "wins", "rate"])
        for level in sorted(rows):
            writer.writerow(rows[level])
    draw(LEVELS / "difficulty.png", {level: float(row[3]) for level, row in rows.items()})
    print(f"measured {len(levels)} levels on {len(seeds)} seeds in "
          f"{time.monotonic() - started:.0f} s with {args.jobs} processes", file=sys.stderr)


def draw(path, rates):
    """Win rate per level as bars, episodes in alternating shades, lines at 10, 50 and 100 %."""
    bar, height, margin = 4, 400, 20
    width = TOTAL_LEVELS * bar + 2 * margin
    full = height + 2 * margin
    pixels = [[(255, 255, 255)] * width for _ in range(full)]
    for number, (first, last) in enumerate(EPISODES):
        shade = (232, 240, 250) if number % 2 == 0 else (250, 243, 228)
        for x in range(margin + (first - 1) * bar, margin + last * bar):
            for y in range(margin, margin + height):
                pixels[y][x] = shade
    for level, rate in rates.items():
        top = margin + height - round(rate * height)
        colour = (214, 69, 65) if rate < FLOOR else (52, 110, 190)
        for x in range(margin + (level - 1) * bar, margin + level * bar - 1):
            for y in range(top, margin + height):
                pixels[y][x] = colour
    for share, colour in ((0.0, (60, 60, 60)), (FLOOR, (214, 69, 65)), (0.5, (150, 150, 150)),
                          (1.0, (150, 150, 150))):
        y = margin + height - round(share * height)
        for x in range(margin, width - margin):
            pixels[y][x] = colour
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, full, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    path.write_bytes(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", help="slots to propose boards for, like 43-450")
    parser.add_argument("--retune", help="levels whose moves and stars to tune, like 1-10")
    parser.add_argument("--measure", action="store_true", help="rewrite levels/difficulty.csv")
    parser.add_argument("--only", help="with --measure: measure these levels again, like 150-155")
    parser.add_argument("--target", type=float, help="with --retune: this win rate, not the curve's")
    parser.add_argument("--seeds", type=int, help="seeds per level (default 48, 60 to measure)")
    parser.add_argument("--jobs", type=int, default=MAX_JOBS, help="bot processes at once")
    parser.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    args = parser.parse_args()
    args.jobs = max(1, min(args.jobs, MAX_JOBS))
    if args.seeds is None:
        args.seeds = MEASURE_SEEDS if args.measure else TUNE_SEEDS
    if not (args.levels or args.retune or args.measure):
        parser.error("nothing to do: give --levels, --retune or --measure")
    tools = Tools(args.build)
    try:
        intros = tools.introductions()
        if args.retune:
            retune(args, tools, intros)
        if args.levels:
            generate(args, tools, intros)
        if args.measure:
            measure(args, tools)
    finally:
        tools.close()


if __name__ == "__main__":
    main()
