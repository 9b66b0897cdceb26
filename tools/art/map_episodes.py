#!/usr/bin/env python3
"""Writes the map's episode art, assets/sprites/map/episode_NN.svg: one tile per episode that
repeats up the road (700 x 625 pixels; every shape is drawn again one tile above and below, so
the tiles meet without a seam)."""
import math
import pathlib
import random

W, H = 700, 625
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/sprites/map"


def tree(x, y, s, c):
    return (f'<rect x="{x-5*s:.1f}" y="{y:.1f}" width="{10*s:.1f}" height="{26*s:.1f}" rx="{3*s:.1f}" fill="{c[2]}"/>'
            f'<circle cx="{x:.1f}" cy="{y-8*s:.1f}" r="{24*s:.1f}" fill="{c[0]}"/>'
            f'<circle cx="{x-14*s:.1f}" cy="{y+2*s:.1f}" r="{15*s:.1f}" fill="{c[0]}"/>'
            f'<circle cx="{x+14*s:.1f}" cy="{y+2*s:.1f}" r="{15*s:.1f}" fill="{c[0]}"/>'
            f'<circle cx="{x-7*s:.1f}" cy="{y-16*s:.1f}" r="{9*s:.1f}" fill="{c[1]}"/>')


def fruit_tree(x, y, s, c):
    dots = ''.join(f'<circle cx="{x+dx*s:.1f}" cy="{y+dy*s:.1f}" r="{4*s:.1f}" fill="{c[3]}"/>'
                   for dx, dy in ((-12, -4), (8, -14), (14, 4), (-2, 6), (-16, 10)))
    return tree(x, y, s, c) + dots


def pine(x, y, s, c):
    return (f'<rect x="{x-4*s:.1f}" y="{y+18*s:.1f}" width="{8*s:.1f}" height="{14*s:.1f}" fill="{c[2]}"/>'
            f'<path d="M{x:.1f} {y-34*s:.1f} L{x+26*s:.1f} {y+22*s:.1f} H{x-26*s:.1f} Z" fill="{c[0]}"/>'
            f'<path d="M{x:.1f} {y-34*s:.1f} L{x+18*s:.1f} {y+4*s:.1f} H{x-18*s:.1f} Z" fill="{c[1]}"/>')


def bush(x, y, s, c):
    return (f'<circle cx="{x-12*s:.1f}" cy="{y:.1f}" r="{12*s:.1f}" fill="{c[0]}"/>'
            f'<circle cx="{x+12*s:.1f}" cy="{y:.1f}" r="{12*s:.1f}" fill="{c[0]}"/>'
            f'<circle cx="{x:.1f}" cy="{y-8*s:.1f}" r="{14*s:.1f}" fill="{c[0]}"/>'
            f'<circle cx="{x-4*s:.1f}" cy="{y-13*s:.1f}" r="{5*s:.1f}" fill="{c[1]}"/>')


def flower(x, y, s, c):
    petals = ''.join(f'<circle cx="{x+7*s*math.cos(a):.1f}" cy="{y+7*s*math.sin(a):.1f}" r="{5*s:.1f}" fill="{c[3]}"/>'
                     for a in (i * 2 * math.pi / 5 for i in range(5)))
    return petals + f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{4*s:.1f}" fill="#FFE45C"/>'


def rock(x, y, s, c):
    return (f'<path d="M{x-22*s:.1f} {y+10*s:.1f} Q{x-20*s:.1f} {y-14*s:.1f} {x:.1f} {y-16*s:.1f} '
            f'Q{x+24*s:.1f} {y-12*s:.1f} {x+22*s:.1f} {y+10*s:.1f} Z" fill="{c[0]}"/>'
            f'<path d="M{x-12*s:.1f} {y-6*s:.1f} Q{x-6*s:.1f} {y-13*s:.1f} {x+4*s:.1f} {y-12*s:.1f}" '
            f'stroke="{c[1]}" stroke-width="{4*s:.1f}" fill="none" stroke-linecap="round"/>')


def tuft(x, y, s, c):
    return (f'<path d="M{x-8*s:.1f} {y:.1f} Q{x-6*s:.1f} {y-10*s:.1f} {x-10*s:.1f} {y-16*s:.1f} '
            f'M{x:.1f} {y:.1f} Q{x:.1f} {y-12*s:.1f} {x+2*s:.1f} {y-20*s:.1f} '
            f'M{x+8*s:.1f} {y:.1f} Q{x+7*s:.1f} {y-10*s:.1f} {x+12*s:.1f} {y-15*s:.1f}" '
            f'stroke="{c[1]}" stroke-width="{3*s:.1f}" fill="none" stroke-linecap="round"/>')


def palm(x, y, s, c):
    leaves = ''.join(f'<ellipse cx="{x+3*s+18*s*math.cos(a):.1f}" cy="{y-40*s+8*s*math.sin(a):.1f}" rx="{18*s:.1f}" ry="{6*s:.1f}" '
                     f'transform="rotate({math.degrees(a):.0f} {x+3*s+18*s*math.cos(a):.1f} {y-40*s+8*s*math.sin(a):.1f})" fill="{c[0]}"/>'
                     for a in (math.radians(d) for d in (200, 250, 300, 340, 20)))
    return (f'<path d="M{x:.1f} {y+20*s:.1f} Q{x-6*s:.1f} {y-10*s:.1f} {x+3*s:.1f} {y-40*s:.1f}" '
            f'stroke="{c[2]}" stroke-width="{7*s:.1f}" fill="none" stroke-linecap="round"/>' + leaves)


def starfish(x, y, s, c):
    pts = []
    for i in range(10):
        r = (14 if i % 2 == 0 else 6) * s
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f'{x+r*math.cos(a):.1f},{y+r*math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{c[3]}"/>'


def wave(x, y, s, c):
    return (f'<path d="M{x-30*s:.1f} {y:.1f} q{7.5*s:.1f} {-8*s:.1f} {15*s:.1f} 0 t{15*s:.1f} 0 t{15*s:.1f} 0 t{15*s:.1f} 0" '
            f'stroke="{c[1]}" stroke-width="{4*s:.1f}" fill="none" stroke-linecap="round"/>')


def cactus(x, y, s, c):
    return (f'<rect x="{x-7*s:.1f}" y="{y-34*s:.1f}" width="{14*s:.1f}" height="{50*s:.1f}" rx="{7*s:.1f}" fill="{c[0]}"/>'
            f'<path d="M{x-7*s:.1f} {y-4*s:.1f} H{x-16*s:.1f} V{y-20*s:.1f}" stroke="{c[0]}" stroke-width="{9*s:.1f}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M{x+7*s:.1f} {y-10*s:.1f} H{x+16*s:.1f} V{y-26*s:.1f}" stroke="{c[0]}" stroke-width="{9*s:.1f}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M{x-2*s:.1f} {y-28*s:.1f} V{y+10*s:.1f}" stroke="{c[1]}" stroke-width="{3*s:.1f}"/>')


def dune(x, y, s, c):
    return f'<path d="M{x-50*s:.1f} {y:.1f} Q{x:.1f} {y-22*s:.1f} {x+50*s:.1f} {y:.1f} Z" fill="{c[1]}"/>'


def snowflake(x, y, s, c):
    arms = ''.join(f'<path d="M{x:.1f} {y:.1f} L{x+10*s*math.cos(a):.1f} {y+10*s*math.sin(a):.1f}" stroke="{c[3]}" stroke-width="{2.5*s:.1f}" stroke-linecap="round"/>'
                   for a in (i * math.pi / 3 for i in range(6)))
    return arms


def snow_pine(x, y, s, c):
    return pine(x, y, s, c) + (f'<path d="M{x:.1f} {y-34*s:.1f} L{x+9*s:.1f} {y-16*s:.1f} Q{x:.1f} {y-12*s:.1f} {x-9*s:.1f} {y-16*s:.1f} Z" fill="#FFFFFF"/>')


def lollipop(x, y, s, c):
    return (f'<rect x="{x-2.5*s:.1f}" y="{y:.1f}" width="{5*s:.1f}" height="{30*s:.1f}" fill="#FFFFFF"/>'
            f'<circle cx="{x:.1f}" cy="{y-4*s:.1f}" r="{17*s:.1f}" fill="{c[0]}"/>'
            f'<path d="M{x:.1f} {y-4*s:.1f} m{-11*s:.1f} 0 a{11*s:.1f} {11*s:.1f} 0 1 1 {11*s:.1f} {11*s:.1f} a{6*s:.1f} {6*s:.1f} 0 1 1 {-6*s:.1f} {-6*s:.1f}" stroke="{c[3]}" stroke-width="{4*s:.1f}" fill="none"/>')


def candy(x, y, s, c):
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{12*s:.1f}" ry="{8*s:.1f}" fill="{c[3]}"/>'
            f'<path d="M{x-12*s:.1f} {y:.1f} l{-8*s:.1f} {-7*s:.1f} v{14*s:.1f} Z M{x+12*s:.1f} {y:.1f} l{8*s:.1f} {-7*s:.1f} v{14*s:.1f} Z" fill="{c[0]}"/>')


def leaf(x, y, s, c):
    a = (x * 7 + y * 3) % 180
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{9*s:.1f}" ry="{4.5*s:.1f}" transform="rotate({a:.0f} {x:.1f} {y:.1f})" fill="{c[3]}"/>')


def ember(x, y, s, c):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{4*s:.1f}" fill="{c[3]}"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{8*s:.1f}" fill="{c[3]}" fill-opacity="0.25"/>')


def lava(x, y, s, c):
    return (f'<path d="M{x-28*s:.1f} {y:.1f} Q{x-20*s:.1f} {y-9*s:.1f} {x:.1f} {y-6*s:.1f} Q{x+22*s:.1f} {y-10*s:.1f} {x+28*s:.1f} {y:.1f} Q{x:.1f} {y+9*s:.1f} {x-28*s:.1f} {y:.1f} Z" fill="{c[3]}"/>')


def lavender(x, y, s, c):
    out = ''
    for dx in (-8, 0, 8):
        out += f'<path d="M{x+dx*s:.1f} {y:.1f} V{y-28*s:.1f}" stroke="{c[1]}" stroke-width="{2.5*s:.1f}"/>'
        for k in range(4):
            out += f'<ellipse cx="{x+dx*s:.1f}" cy="{y-(18+k*5)*s:.1f}" rx="{3*s:.1f}" ry="{2.5*s:.1f}" fill="{c[3]}"/>'
    return out


def twinkle(x, y, s, c):
    return (f'<path d="M{x:.1f} {y-9*s:.1f} Q{x+1.5*s:.1f} {y-1.5*s:.1f} {x+9*s:.1f} {y:.1f} Q{x+1.5*s:.1f} {y+1.5*s:.1f} {x:.1f} {y+9*s:.1f} '
            f'Q{x-1.5*s:.1f} {y+1.5*s:.1f} {x-9*s:.1f} {y:.1f} Q{x-1.5*s:.1f} {y-1.5*s:.1f} {x:.1f} {y-9*s:.1f} Z" fill="{c[3]}"/>')


def coral(x, y, s, c):
    return (f'<path d="M{x:.1f} {y+16*s:.1f} V{y-6*s:.1f} M{x:.1f} {y+4*s:.1f} Q{x-14*s:.1f} {y:.1f} {x-14*s:.1f} {y-18*s:.1f} '
            f'M{x:.1f} {y-2*s:.1f} Q{x+12*s:.1f} {y-6*s:.1f} {x+13*s:.1f} {y-22*s:.1f} M{x:.1f} {y-6*s:.1f} V{y-24*s:.1f}" '
            f'stroke="{c[3]}" stroke-width="{6*s:.1f}" fill="none" stroke-linecap="round"/>')


def bubble(x, y, s, c):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{6*s:.1f}" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="{2*s:.1f}"/>')


def fish(x, y, s, c):
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{14*s:.1f}" ry="{8*s:.1f}" fill="{c[0]}"/>'
            f'<path d="M{x+12*s:.1f} {y:.1f} l{10*s:.1f} {-8*s:.1f} v{16*s:.1f} Z" fill="{c[0]}"/>'
            f'<circle cx="{x-7*s:.1f}" cy="{y-2*s:.1f}" r="{2*s:.1f}" fill="#1A1A2E"/>')


def mushroom(x, y, s, c):
    return (f'<rect x="{x-6*s:.1f}" y="{y-6*s:.1f}" width="{12*s:.1f}" height="{22*s:.1f}" rx="{4*s:.1f}" fill="#F3E6D0"/>'
            f'<path d="M{x-22*s:.1f} {y-4*s:.1f} Q{x-20*s:.1f} {y-30*s:.1f} {x:.1f} {y-30*s:.1f} Q{x+20*s:.1f} {y-30*s:.1f} {x+22*s:.1f} {y-4*s:.1f} Z" fill="{c[3]}"/>'
            f'<circle cx="{x-8*s:.1f}" cy="{y-16*s:.1f}" r="{3.5*s:.1f}" fill="#FFFFFF"/>'
            f'<circle cx="{x+8*s:.1f}" cy="{y-20*s:.1f}" r="{3*s:.1f}" fill="#FFFFFF"/>'
            f'<circle cx="{x+12*s:.1f}" cy="{y-9*s:.1f}" r="{2.5*s:.1f}" fill="#FFFFFF"/>')


def tower(x, y, s, c):
    return (f'<rect x="{x-14*s:.1f}" y="{y-30*s:.1f}" width="{28*s:.1f}" height="{46*s:.1f}" fill="{c[0]}"/>'
            f'<path d="M{x-18*s:.1f} {y-30*s:.1f} L{x:.1f} {y-58*s:.1f} L{x+18*s:.1f} {y-30*s:.1f} Z" fill="{c[3]}"/>'
            f'<rect x="{x-5*s:.1f}" y="{y-2*s:.1f}" width="{10*s:.1f}" height="{18*s:.1f}" rx="{5*s:.1f}" fill="{c[2]}"/>'
            f'<rect x="{x-4*s:.1f}" y="{y-22*s:.1f}" width="{8*s:.1f}" height="{9*s:.1f}" rx="{4*s:.1f}" fill="{c[2]}"/>'
            f'<path d="M{x:.1f} {y-58*s:.1f} V{y-70*s:.1f} L{x+10*s:.1f} {y-66*s:.1f} L{x:.1f} {y-62*s:.1f}" fill="{c[3]}" stroke="{c[2]}" stroke-width="{1.5*s:.1f}"/>')


def sparkle_coin(x, y, s, c):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{8*s:.1f}" fill="#FFC93C" stroke="#B7790A" stroke-width="{2*s:.1f}"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{4*s:.1f}" fill="none" stroke="#E29D14" stroke-width="{1.5*s:.1f}"/>')


# base, patch, (big motifs), (small motifs), colours: [main, highlight, trunk/dark, accent, base]
THEMES = [
    ("#7CC653", "#8ED463", (tree, bush, tree), (flower, tuft, flower), ["#3E9A3A", "#6CC25A", "#7A4E2A", "#FF6F91"]),
    ("#F1D58E", "#F7E2A8", (palm, rock), (starfish, wave, starfish), ["#3FA34D", "#FFFFFF", "#A0703C", "#FF8A5C"]),
    ("#3F8A4C", "#4A9958", (pine, tree, pine), (bush, tuft, flower), ["#215F33", "#2F7A40", "#5C3A1E", "#F7E25A"]),
    ("#E9A857", "#F0BA6E", (cactus, rock), (dune, tuft, rock), ["#4E9A45", "#D99240", "#8A5A2E", "#FFD07A"]),
    ("#DDEEF8", "#EEF7FC", (snow_pine, rock), (snowflake, snowflake, tuft), ["#2F7F6A", "#3E9A80", "#6A4A30", "#FFFFFF"]),
    ("#F6B7D2", "#FAC9DF", (lollipop, lollipop), (candy, candy, flower), ["#FF5C8A", "#FFFFFF", "#C2185B", "#7ED3F7"]),
    ("#D9823B", "#E39450", (fruit_tree, tree), (leaf, leaf, tuft), ["#B5471E", "#E0652E", "#6A3B1C", "#FFCB47"]),
    ("#3FC1C0", "#58CFCD", (palm, rock), (wave, fish, bubble), ["#2D9F4E", "#BFF4F1", "#8A6234", "#FF9F68"]),
    ("#7E3B32", "#8F4739", (rock, rock), (lava, ember, ember), ["#4A2622", "#A35C4E", "#2E1614", "#FF7A2E"]),
    ("#A98BD4", "#B89DDD", (tree, bush), (lavender, lavender, tuft), ["#6E4FA8", "#8F6EC9", "#5C3F2A", "#6B3FC0"]),
    ("#283A6B", "#31467D", (pine, rock), (twinkle, twinkle, twinkle), ["#18264A", "#233563", "#121B33", "#FFF4B0", "#283A6B"]),
    ("#2E86B8", "#3895C6", (coral, coral), (fish, bubble, bubble), ["#FFB347", "#7FD3F0", "#1D5F85", "#FF6F8E"]),
    ("#6C5B7B", "#7A6889", (mushroom, tree), (mushroom, tuft, ember), ["#45734A", "#5B8F60", "#4A3A2A", "#E84A5F"]),
    ("#E8C35A", "#F0D27A", (tower, tree), (sparkle_coin, flower, tuft), ["#F4EAD0", "#FFFFFF", "#8C6A3A", "#D6336C"]),
]


def place(rng, big):
    side = rng.random() < 0.5
    if big:
        x = rng.uniform(40, 140) if side else rng.uniform(560, 660)
    else:
        x = rng.uniform(20, 680)
    return x, rng.uniform(0, H)


def episode(index, theme):
    base, patch, bigs, smalls, colours = theme
    if len(colours) < 5:
        colours = colours + [base]
    rng = random.Random(1000 + index)
    shapes = []
    for _ in range(7):  # soft patches of lighter ground
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        shapes.append((y, f'<ellipse cx="{x:.1f}" cy="{{y}}" rx="{rng.uniform(60, 140):.0f}" ry="{rng.uniform(30, 60):.0f}" fill="{patch}"/>'))
    for _ in range(8):
        x, y = place(rng, big=True)
        s = rng.uniform(0.9, 1.4)
        shapes.append((y, (bigs[rng.randrange(len(bigs))], x, s)))
    for _ in range(16):
        x, y = place(rng, big=False)
        s = rng.uniform(0.7, 1.1)
        shapes.append((y, (smalls[rng.randrange(len(smalls))], x, s)))
    body = []
    for y, shape in sorted(shapes, key=lambda item: item[0]):
        for dy in (-H, 0, H):
            if isinstance(shape, str):
                body.append(shape.replace("{y}", f"{y + dy:.1f}"))
            else:
                draw, x, s = shape
                body.append(draw(x, y + dy, s, colours))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
           f'  <rect width="{W}" height="{H}" fill="{base}"/>\n  ' + "\n  ".join(body) + "\n</svg>\n")
    (OUT / f"episode_{index:02}.svg").write_text(svg)


if __name__ == "__main__":
    for i, theme in enumerate(THEMES, start=1):
        episode(i, theme)
