#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops with sox.

One clip per audio tag goes to assets/sounds/<Tag>.ogg (tags with several clips add <Tag>2,
<Tag>3, ...), one per jingle to assets/sounds/<Stinger>.ogg, and the two music loops to
assets/music/<name>.ogg (the build installs them as Musics/<name>.ogg). The outputs are committed,
so the build never needs sox; run this again after changing a recipe, naming the clips to write
(`make_sounds.py Bubble2 StingerLogo`) or none for all of them: the encoder numbers its streams at
random, so rewriting an unchanged clip still changes its file. Every clip is checked to peak below
0 dBFS, else the script fails.
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOUNDS = ROOT / "assets" / "sounds"
MUSIC = ROOT / "assets" / "music"
RATE = "22050"
EFFECT_QUALITY = "1"  # vorbis -C: small files; effects are short
MUSIC_QUALITY = "0"
PEAK_LIMIT = 0.95  # linear; a clip must peak below this (about -0.45 dBFS)


def note(name):
    """Frequency of a note such as 'A4' or 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


# Recipes: sox effect chains after "-n out.wav synth ...". Each returns the arguments.
def pop(freq, length=0.16):
    return ["synth", f"{length}", "sine", f"{freq * 1.6:.0f}-{freq * 0.6:.0f}",
            "synth", f"{length}", "sine", "amod", "30", "fade", "q", "0.004", f"{length}", f"{length * 0.8:.3f}"]


def chime(freq, length=0.5):
    return ["synth", f"{length}", "sine", f"{freq:.1f}", "sine", f"{freq * 2.01:.1f}",
            "sine", f"{freq * 3.0:.1f}", "fade", "p", "0.005", f"{length}",
            f"{length * 0.9:.3f}"]


def arpeggio(notes, step=0.08, tail=0.35, wave="triangle"):
    """Several chime notes one after another, mixed (built by the caller)."""
    return ("arp", notes, step, tail, wave)


def whoosh(low, high, length=0.35):
    return ["synth", f"{length}", "pinknoise", "sinc", f"{low}-{high}", "fade", "h", f"{length * 0.4:.3f}",
            f"{length}", f"{length * 0.5:.3f}"]


def thud(freq, length=0.25):
    return ["synth", f"{length}", "sine", f"{freq * 2:.0f}-{freq * 0.5:.0f}", "synth", f"{length}",
            "brownnoise", "mix", "fade", "q", "0.002", f"{length}", f"{length * 0.85:.3f}",
            "lowpass", f"{freq * 6:.0f}"]


def zap(start, end, length=0.3, wave="square"):
    return ["synth", f"{length}", wave, f"{start:.0f}-{end:.0f}", "lowpass", "3000",
            "fade", "q", "0.005", f"{length}", f"{length * 0.6:.3f}"]


def boom(cut, length=0.7):
    return ["synth", f"{length}", "brownnoise", "synth", f"{length}", "sine", "mix", "60-30",
            "lowpass", f"{cut}", "fade", "q", "0.003", f"{length}", f"{length * 0.9:.3f}",
            "overdrive", "6"]


def click(freq, length=0.05):
    return ["synth", f"{length}", "sine", f"{freq:.0f}", "fade", "q", "0.001", f"{length}",
            f"{length * 0.8:.3f}"]


def bubble(freq, length=0.14):
    return ["synth", f"{length}", "sine", f"{freq:.0f}-{freq * 2.2:.0f}", "fade", "q", "0.005",
            f"{length}", f"{length * 0.5:.3f}"]


def crack(cut, length=0.2):
    return ["synth", f"{length}", "whitenoise", "lowpass", f"{cut}", "highpass", "300",
            "fade", "q", "0.001", f"{length}", f"{length * 0.9:.3f}"]


def buzz(freq, length=0.2):
    return ["synth", f"{length}", "sawtooth", f"{freq:.0f}", "lowpass", "1200", "fade", "q",
            "0.005", f"{length}", f"{length * 0.3:.3f}"]


# One recipe per clip, in the tag order (None has no clip; ChestCardLand plays UiLifeFill's).
# Variants follow their tag: the blast series climbs a whole tone a step, so consecutive blasts
# differ; balloons and bubbles are picked at random.
RECIPES = {
    "BoosterAnvil": thud(70, 0.45),
    "BoosterBoxing": thud(140, 0.22),
    "BoosterDice": arpeggio(["C5", "E5", "G5", "C6", "E6"], 0.05, 0.2, "sine"),
    "BoosterHammerEnter": whoosh(400, 2500, 0.3),
    "BoosterHammerExit": whoosh(300, 1800, 0.25),
    "BoosterHammerUse": thud(110, 0.3),
    "Bubble": bubble(500),
    "Bubble2": bubble(440, 0.15),
    "Bubble3": bubble(570, 0.13),
    "ChestCardFly": whoosh(800, 4000, 0.3),
    "ChestCardTurn": whoosh(1500, 6000, 0.15),
    "ChestFly": whoosh(300, 3000, 0.5),
    "ClassicExplode": pop(520),
    "ClassicExplode2": pop(520 * 2 ** (2 / 12)),
    "ClassicExplode3": pop(520 * 2 ** (4 / 12)),
    "ClassicExplode4": pop(520 * 2 ** (6 / 12)),
    "ComboBombBomb": boom(900, 0.9),
    "ComboDiscoDisco": arpeggio(["C5", "G5", "C6", "E6", "G6", "C7"], 0.06, 0.5, "sine"),
    "ComboMerge": zap(300, 900, 0.25, "sine"),
    "ComboLineBombExplode": boom(1400, 0.6),
    "ComboLineBombSpin": zap(400, 1600, 0.4, "triangle"),
    "ComboLineBomb": zap(1600, 300, 0.45),
    "Duck": buzz(420, 0.18),
    "EasterEggExplode": crack(5000, 0.25),
    "EasterEggTransform": arpeggio(["E5", "G#5", "B5"], 0.06, 0.3),
    "FireworkExplode1": boom(2500, 0.6),
    "FireworkExplode2": boom(3500, 0.5),
    "FireworkUp1": whoosh(1000, 7000, 0.5),
    "FireworkUp2": whoosh(1500, 8000, 0.45),
    "GoalBannerIn": whoosh(500, 3500, 0.35),
    "GoalBannerOut": whoosh(350, 2500, 0.3),
    "DisableTap": buzz(150, 0.15),
    "ItemBalloon": pop(900, 0.12),
    "ItemBalloon2": pop(800, 0.13),
    "ItemBalloon3": pop(1010, 0.11),
    "ItemCan1": click(1200, 0.1),
    "ItemCan2": click(1000, 0.12),
    "ItemCan3": click(850, 0.14),
    "ItemCanClear": crack(7000, 0.3),
    "ItemCrate1": crack(2500, 0.22),
    "ItemCrate23": crack(1800, 0.18),
    "ItemFrame": crack(4000, 0.15),
    "ItemGiantDuck": buzz(300, 0.3),
    "ItemGiantPinata_1_2": thud(200, 0.2),
    "ItemGiantPinata_3": arpeggio(["G5", "C6", "E6"], 0.05, 0.3),
    "ItemLightbulb1": click(1800, 0.08),
    "ItemLightbulb2": chime(note("A5"), 0.35),
    "ItemMagichat": arpeggio(["D5", "F#5", "A5", "D6"], 0.05, 0.3, "sine"),
    "ItemSpecialBomb": boom(1100, 0.7),
    "ItemSpecialCreate": arpeggio(["C5", "G5", "C6"], 0.05, 0.25, "sine"),
    "ItemSpecialDiscoExplode": arpeggio(["A5", "E6", "A6"], 0.04, 0.4, "sine"),
    "ItemSpecialDiscoRay": zap(2000, 3000, 0.2, "sine"),
    "ItemSpecialRocket": whoosh(600, 5000, 0.55),
    "ItemWaterMelon1": thud(180, 0.2),
    "ItemWaterMelon2": crack(1500, 0.3),
    "ItemFish": bubble(350, 0.2),
    "ItemBubblePlace": bubble(700, 0.1),
    "ItemHoneyBreak": thud(240, 0.18),
    "ItemHoneyExplode": crack(1200, 0.3),
    "ItemDiamond1": chime(note("E6"), 0.3),
    "ItemDiamond2": arpeggio(["B5", "E6", "B6"], 0.04, 0.35, "sine"),
    "JellyBreak": bubble(250, 0.2),
    "JellySpread": bubble(180, 0.25),
    "PinataExplode": arpeggio(["C5", "E5", "G5", "C6"], 0.05, 0.35),
    "RemainingPlace": chime(note("G5"), 0.25),
    "RemainingThrow": whoosh(1200, 6000, 0.2),
    "StarChestOpen1": chime(note("C5"), 0.6),
    "StarChestOpen2": chime(note("E5"), 0.6),
    "StarChestOpen3": arpeggio(["C5", "E5", "G5", "C6"], 0.08, 0.6),
    "UiBuyBooster": arpeggio(["G5", "D6"], 0.07, 0.3),
    "UiBuyCoin": arpeggio(["B5", "E6"], 0.06, 0.3, "sine"),
    "UiClick": click(1000),
    "UiClose": click(650, 0.06),
    "UiGameplayStar1": chime(note("C6"), 0.45),
    "UiGameplayStar2": chime(note("E6"), 0.45),
    "UiGameplayStar3": chime(note("G6"), 0.5),
    "UiGoalComplete": arpeggio(["C5", "E5", "G5"], 0.07, 0.4),
    "UiLevelUnlock": arpeggio(["G4", "C5", "E5", "G5"], 0.07, 0.4),
    "UiLifeFill": chime(note("A5"), 0.3),
    "UiPopupStar1": chime(note("D6"), 0.4),
    "UiPopupStar2": chime(note("F#6"), 0.4),
    "UiPopupStar3": chime(note("A6"), 0.45),
    "OysterOpen": whoosh(200, 1200, 0.3),
    "OysterExplode": crack(3000, 0.3),
    "Soda1": bubble(600, 0.25),
    "MetalCrate": ["synth", "0.35", "sine", "520", "sine", "1370", "sine", "2730", "fade", "q", "0.001", "0.35", "0.3"],
    "Turntable": zap(200, 260, 0.5, "triangle"),
    # The jingles, in their enum order: longer arpeggios, falling for a lost level.
    "StingerBoosterUnlocked": arpeggio(["G5", "B5", "D6", "G6"], 0.07, 0.5, "sine"),
    "StingerLevelComplete": arpeggio(["C5", "E5", "G5", "C6", "E6", "G6", "C7"], 0.09, 0.9),
    "StingerLevelFailed": arpeggio(["E5", "C5", "A4", "F4"], 0.18, 0.7),
    "StingerLevelStart": arpeggio(["C5", "G5", "C6"], 0.1, 0.6),
    "StingerCelebration": arpeggio(["C5", "E5", "G5", "C6", "G5", "C6", "E6", "C7"], 0.07, 0.8,
                                   "sine"),
    "StingerLogo": arpeggio(["F5", "A5", "C6", "F6"], 0.12, 0.9, "sine"),
}

# Music: chord roots (with quality) per bar, bars of BAR seconds, a soft pad and an arpeggio.
BAR = 2.0
MUSIC_LOOPS = {
    "music_gaming": {"bars": [("C4", "maj"), ("A3", "min"), ("F3", "maj"), ("G3", "maj")] * 2,
                     "arp": 8, "wave": "triangle"},
    "music_menu": {"bars": [("F3", "maj"), ("D3", "min"), ("A#3", "maj"), ("C4", "maj")] * 2,
                   "arp": 4, "wave": "sine"},
}
CHORDS = {"maj": (0, 4, 7), "min": (0, 3, 7)}


def sox(*args):
    subprocess.run(["sox", *map(str, args)], check=True, stderr=subprocess.PIPE)


def peak(path):
    out = subprocess.run(["sox", str(path), "-n", "stat"], check=True, capture_output=True,
                         text=True).stderr
    for line in out.splitlines():
        if line.startswith("Maximum amplitude"):
            high = float(line.split(":")[1])
        if line.startswith("Minimum amplitude"):
            low = float(line.split(":")[1])
    return max(abs(high), abs(low))


def render_arp(out, notes, step, tail, wave, tmp):
    parts = []
    for i, name in enumerate(notes):
        part = tmp / f"arp{i}.wav"
        length = tail + step * (len(notes) - 1 - i) * 0.3
        sox("-n", "-r", RATE, "-c", "1", part, "synth", f"{length:.3f}", wave, f"{note(name):.1f}",
            "fade", "q", "0.004", f"{length:.3f}", f"{length * 0.9:.3f}", "pad", f"{step * i:.3f}")
        parts.append(part)
    if len(parts) == 1:
        shutil.copy(parts[0], out)
    else:
        sox("-m", *parts, out)


def shift(root, semis):
    return note(root) * 2 ** (semis / 12)


def render_music(out, spec, tmp):
    bars = []
    for index, (root, quality) in enumerate(spec["bars"]):
        pad = tmp / f"pad{index}.wav"
        tones = []
        for s in CHORDS[quality]:
            tones += ["sine", f"{shift(root, s):.2f}"]
        chord = tmp / f"chord{index}.wav"
        sox("-n", "-r", RATE, "-c", "3", chord, "synth", BAR, *tones, "tremolo", "4", "20",
            "fade", "t", "0.15", BAR, "0.3", "vol", "0.3")
        sox(chord, "-c", "1", pad)
        steps = spec["arp"]
        step = BAR / steps
        notes = []
        pattern = [0, 1, 2, 1, 2, 0, 1, 2]
        for k in range(steps):
            semis = CHORDS[quality][pattern[k % len(pattern)]] + 12
            if k == steps - 1 and steps >= 8:
                semis += 12
            piece = tmp / f"n{index}_{k}.wav"
            sox("-n", "-r", RATE, "-c", "1", piece, "synth", f"{step:.3f}", spec["wave"],
                f"{shift(root, semis):.2f}", "fade", "q", "0.005", f"{step:.3f}",
                f"{step * 0.7:.3f}", "vol", "0.45")
            notes.append(piece)
        melody = tmp / f"mel{index}.wav"
        sox(*notes, melody)
        bass = tmp / f"bass{index}.wav"
        sox("-n", "-r", RATE, "-c", "1", bass, "synth", BAR, "triangle", f"{shift(root, -12):.2f}",
            "fade", "q", "0.01", BAR, "0.6", "vol", "0.5")
        bar = tmp / f"bar{index}.wav"
        sox("-m", pad, melody, bass, bar)
        bars.append(bar)
    joined = tmp / "joined.wav"
    sox(*bars, joined)
    sox(joined, "-C", MUSIC_QUALITY, out, "reverb", "30", "gain", "-n", "-3")


def main():
    wanted = set(sys.argv[1:])
    unknown = wanted - set(RECIPES) - set(MUSIC_LOOPS)
    if unknown:
        sys.exit("make_sounds: no recipe for " + ", ".join(sorted(unknown)))
    if shutil.which("sox") is None:
        sys.exit("make_sounds: sox is missing (scripts/install-deps.sh installs it)")
    SOUNDS.mkdir(parents=True, exist_ok=True)
    MUSIC.mkdir(parents=True, exist_ok=True)
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        tmp = Path(folder)
        for tag, recipe in RECIPES.items():
            if wanted and tag not in wanted:
                continue
            raw = tmp / f"{tag}.wav"
            if isinstance(recipe, tuple):
                _, notes, step, tail, wave = recipe
                render_arp(raw, notes, step, tail, wave, tmp)
            else:
                # A recipe of several tones sounds them on channels of their own, mixed down below.
                tones = sum(1 for arg in recipe if arg in ("sine", "triangle", "square"))
                channels = "3" if recipe[0] == "synth" and tones == 3 else "1"
                sox("-n", "-r", RATE, "-c", channels, raw, *recipe)
            out = SOUNDS / f"{tag}.ogg"
            sox(raw, "-c", "1", "-C", EFFECT_QUALITY, out, "gain", "-n", "-4")
            if peak(out) >= PEAK_LIMIT:
                failures.append(out)
        for name, spec in MUSIC_LOOPS.items():
            if wanted and name not in wanted:
                continue
            out = MUSIC / f"{name}.ogg"
            render_music(out, spec, tmp)
            if peak(out) >= PEAK_LIMIT:
                failures.append(out)
    if failures:
        sys.exit("make_sounds: these clips peak at or above 0 dBFS: " +
                 ", ".join(str(f.relative_to(ROOT)) for f in failures))
    written = len(wanted) if wanted else len(RECIPES) + len(MUSIC_LOOPS)
    print(f"make_sounds: {written} clips written")


if __name__ == "__main__":
    main()
