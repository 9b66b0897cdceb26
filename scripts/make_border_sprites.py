#!/usr/bin/env python3
"""Writes the 15 board-edge sprites to assets/sprites/borders/.

Each sprite is one unit square centred on a grid point (a cell corner, an edge midpoint or a cell
centre). Its index says which of the four quarters around the point belong to existing cells; the
sprite draws the rim that runs just outside those quarters. Sprites of neighbouring points overlap
and draw the same opaque rim there, so any board shape gets one continuous frame.
"""
from pathlib import Path

SIZE = 100
MID = SIZE / 2
RIM = 11  # whole rim width in pixels (100 px to a unit)
INNER = 7  # the light inner line
OUTER_COLOR = "#4C5C9E"
INNER_COLOR = "#C5D2FA"

# Quarters: (name, sx, sy) with svg y pointing down.
UL, UR, LL, LR = "UL", "UR", "LL", "LR"
QUARTERS = {UL: (-1, -1), UR: (1, -1), LL: (-1, 1), LR: (1, 1)}
HORIZONTAL = {UL: UR, UR: UL, LL: LR, LR: LL}
VERTICAL = {UL: LL, LL: UL, UR: LR, LR: UR}
DIAGONAL = {UL: LR, LR: UL, UR: LL, LL: UR}

# Sprite index -> the quarters that exist.
SPRITES = [
    {UR}, {UL, UR}, {UL}, {UR, LR}, {UL, UR, LL, LR}, {UL, LL}, {LR}, {LL, LR}, {LL},
    {LR, UL}, {UR, LL}, {UL, UR, LR}, {UL, UR, LL}, {UR, LL, LR}, {UL, LL, LR},
]


def rect(x0, y0, x1, y1, color):
    x, y = min(x0, x1), min(y0, y1)
    return (f'<rect x="{x:g}" y="{y:g}" width="{abs(x1 - x0):g}" height="{abs(y1 - y0):g}" '
            f'fill="{color}"/>')


def pie(sx, sy, radius, color):
    sweep = 1 if sx * sy > 0 else 0
    return (f'<path d="M{MID:g} {MID:g} L{MID + radius * sx:g} {MID:g} '
            f'A{radius:g} {radius:g} 0 0 {sweep} {MID:g} {MID + radius * sy:g} Z" fill="{color}"/>')


def rim_shapes(existing, width, color):
    shapes = []
    for quarter, (sx, sy) in QUARTERS.items():
        if quarter in existing:
            continue
        beside = HORIZONTAL[quarter] in existing
        above_below = VERTICAL[quarter] in existing
        if beside:
            shapes.append(rect(MID, MID, MID + width * sx, MID + MID * sy, color))
        if above_below:
            shapes.append(rect(MID, MID, MID + MID * sx, MID + width * sy, color))
        if DIAGONAL[quarter] in existing and not beside and not above_below:
            shapes.append(pie(sx, sy, width, color))
    return shapes


def sprite(existing):
    shapes = rim_shapes(existing, RIM, OUTER_COLOR) + rim_shapes(existing, INNER, INNER_COLOR)
    body = "\n".join(f"  {shape}" for shape in shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n{body}\n</svg>\n')


def main():
    out = Path(__file__).resolve().parent.parent / "assets" / "sprites" / "borders"
    out.mkdir(parents=True, exist_ok=True)
    for index, existing in enumerate(SPRITES):
        (out / f"border_{index:02d}.svg").write_text(sprite(existing))


if __name__ == "__main__":
    main()
