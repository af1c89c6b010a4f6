"""The music. A bar is a line of `pitch:beats` (r is a rest, + joins a chord); bars are separated by |."""

from dataclasses import dataclass

PIANO, ELECTRIC_PIANO, MUSIC_BOX, VIBES, MARIMBA, HARMONICA, NYLON, MUTED_GUITAR = 0, 4, 10, 11, 12, 22, 24, 28
DRIVEN_GUITAR, UPRIGHT_BASS, PICKED_BASS, CELLO, PIZZICATO, TIMPANI, STRINGS = 29, 32, 34, 42, 45, 47, 49
HORN, BRASS, CLARINET, FLUTE, DRUMS = 60, 61, 71, 73, None
KICK, RIM, SNARE, HAT, LOW_TOM, HIGH_TOM, CRASH, SHAKER = "C2", "C#2", "D2", "F#2", "F2", "B2", "C#3", "A#4"

# Bass note, then three chord tones upwards.
CHORDS = {
    "Am": "A2 A3 C4 E4", "F": "F2 A3 C4 F4", "C": "C3 G3 C4 E4", "G": "G2 G3 B3 D4", "Dm": "D2 A3 D4 F4",
    "E": "E2 G#3 B3 E4", "Em": "E2 G3 B3 E4", "Bb": "A#2 A#3 D4 F4", "Gm": "G2 G3 A#3 D4", "A": "A2 A3 C#4 E4",
    "C7": "C3 G3 A#3 E4", "D7": "D2 A3 C4 F#4",
}


@dataclass
class Voice:
    instrument: int | None
    bars: str
    velocity: int = 80
    pan: int = 64


@dataclass
class Score:
    tempo: int
    voices: list[Voice]
    loops: bool = True
    swing: float = 0  # how late the off-beat eighths come, in beats


def figure(chords, pattern):
    """The pattern once for each chord: {0} is its bass note, {1} to {3} its tones."""
    return "|".join(pattern.format(*CHORDS[name].split()) for name in chords.split())


def repeat(bar, times):
    return "|".join([bar] * times)


PAD = "{1}+{2}+{3}:4"
BROKEN = "{0}:.5 {1}:.5 {2}:.5 {3}:.5 {2}:.5 {1}:.5 {2}:.5 {3}:.5"

# The shop's own tune: the title, the films and the defeat all come from it.
TUNE = "E5:1.5 D5:.5 C5:1 E5:1|A4:3 r:.5 G4:.5|C5:1 D5:1 E5:1 G5:1|D5:3 r:1"
ANSWER = "E5:1.5 G5:.5 A5:1 G5:1|F5:1.5 E5:.5 C5:2|D5:1 E5:.5 D5:.5 B4:1 G#4:1|A4:3 r:1"
TUNE_CHORDS = "Am F C G Am F E Am"

TITLE_CHORDS = TUNE_CHORDS + " F G Em Am Dm G C E"
TITLE = Score(80, [
    Voice(HARMONICA, f"{TUNE}|{ANSWER}|" + repeat("r:4", 8), 66, 58),
    Voice(FLUTE, repeat("r:4", 8) + "|A5:1.5 G5:.5 A5:1 C6:1|B5:1.5 A5:.5 G5:2|G5:1 E5:1 G5:1 B5:1|A5:3 r:.5 G5:.5"
          "|F5:1.5 E5:.5 D5:1 F5:1|G5:1.5 A5:.5 D5:2|E5:1 D5:.5 C5:.5 E5:2|B4:3 r:1", 74, 70),
    Voice(MUSIC_BOX, figure(TITLE_CHORDS, "r:3 {2}:.5 {3}:.5"), 48, 92),
    Voice(NYLON, figure(TITLE_CHORDS, BROKEN), 68, 42),
    Voice(STRINGS, figure(TITLE_CHORDS, PAD), 40, 80),
    Voice(UPRIGHT_BASS, figure(TITLE_CHORDS, "{0}:2.5 {0}:1.5"), 66),
])

SHOP_VERSE, SHOP_BRIDGE = "F Dm Gm C7 F Dm C7 F", "Bb Bb Am Dm Gm D7 Gm C7"
SHOP_CHORDS = f"{SHOP_VERSE} {SHOP_BRIDGE} {SHOP_VERSE}"
SHOP_TUNE = ("A4:.5 C5:.5 F5:1 E5:.5 F5:.5 A5:1|F5:1 D5:1 r:.5 A4:.5 C5:.5 D5:.5|A#4:.5 D5:.5 G5:1 F5:.5 D5:.5 A#4:1|C5:2 r:1 G4:1"
             "|A4:.5 C5:.5 F5:1 G5:.5 A5:.5 C6:1|A5:1 F5:1 r:.5 D5:.5 F5:.5 A5:.5|G5:1 E5:.5 C5:.5 D5:1 E5:1|F5:2 r:2")
SHOP = Score(104, [
    Voice(VIBES, f"{SHOP_TUNE}|" + repeat("r:4", 16), 84, 56),
    Voice(CLARINET, repeat("r:4", 8) + "|D5:1.5 F5:.5 D5:1 C5:1|A#4:2 r:.5 A#4:.5 C5:.5 D5:.5|C5:1.5 E5:.5 C5:1 A4:1|F4:2 A4:2"
          "|G4:1 A#4:1 D5:1 F5:1|F#5:1.5 D5:.5 A4:1 C5:1|A#4:1 D5:1 G5:1 F5:1|E5:1 D5:1 C5:1 r:1|"
          + figure(SHOP_VERSE, "{3}:2 {2}:2"), 62, 74),
    Voice(MARIMBA, repeat("r:4", 16) + f"|{SHOP_TUNE}", 88, 54),
    Voice(ELECTRIC_PIANO, figure(SHOP_CHORDS, "r:1 {1}+{2}+{3}:.5 r:1 {1}+{2}+{3}:1 r:.5"), 54, 86),
    Voice(UPRIGHT_BASS, figure(SHOP_CHORDS, "{0}:1.5 {0}:.5 {1}:1 {0}:1"), 80),
    Voice(DRUMS, repeat(f"{KICK}+{SHAKER}:.5 {SHAKER}:.5 {RIM}+{SHAKER}:.5 {SHAKER}:.5 " * 2, 24), 44),
], swing=0.13)

BATTLE_CHORDS = "Dm Dm Bb C Dm Dm Gm A " * 2 + "Bb C Am Dm Gm Bb A A"
BATTLE_TUNE = ("D4:1.5 A4:1.5 G4:.5 F4:.5|E4:.5 F4:.5 D4:3|F4:1.5 A#4:1.5 A4:.5 G4:.5|G4:.5 A4:.5 E4:3"
               "|D4:1.5 A4:1.5 C5:1|D5:2 C5:1 A4:1|A#4:1.5 A4:.5 G4:1 A#4:1|A4:3 r:1")
BEAT = f"{KICK}+{HAT}:.5 {HAT}:.5 {SNARE}+{HAT}:.5 {KICK}:.5 {HAT}:.5 {KICK}+{HAT}:.5 {SNARE}+{HAT}:.5 {HAT}:.5"
FILL = f"{KICK}:.5 {SNARE}:.5 {SNARE}:.5 {SNARE}:.5 {HIGH_TOM}:.5 {HIGH_TOM}:.5 {LOW_TOM}:.5 {LOW_TOM}:.5"
BATTLE = Score(138, [
    Voice(HORN, f"{BATTLE_TUNE}|{BATTLE_TUNE}|" + repeat("r:4", 8), 104, 56),
    Voice(DRIVEN_GUITAR, repeat("r:4", 8) + f"|{BATTLE_TUNE}|" + repeat("r:4", 8), 68, 84),
    Voice(BRASS, repeat("r:4", 16) + "|D5:1.5 C5:.5 A#4:1 D5:1|E5:1.5 D5:.5 C5:2|C5:1 E5:1 A5:1 G5:1|F5:1.5 E5:.5 D5:2"
          "|D5:1.5 E5:.5 F5:1 G5:1|F5:1.5 E5:.5 D5:1 F5:1|E5:4|C#5:2 A4:1 r:1", 86, 60),
    Voice(PIZZICATO, figure(BATTLE_CHORDS, "{1}:.5 {3}:.5 {2}:.5 {1}:.5 {3}:.5 {2}:.5 {3}:.5 {2}:.5"), 76, 34),
    Voice(STRINGS, figure(BATTLE_CHORDS, PAD), 56, 90),
    Voice(PICKED_BASS, figure(BATTLE_CHORDS, "{0}:.5 " * 8), 84),
    Voice(TIMPANI, figure(BATTLE_CHORDS, "{0}:1.5 {0}:2.5"), 74),
    Voice(DRUMS, repeat(repeat(BEAT, 7) + "|" + FILL, 3), 76),
    Voice(DRUMS, repeat(f"{CRASH}:4|" + repeat("r:4", 7), 3), 70),
])

DEFEAT = Score(92, [
    Voice(PIANO, "E5:1 D5:.5 C5:.5 B4:1 G#4:1|A4:4", 76),
    Voice(STRINGS, "A3+D4+F4:2 G#3+B3+E4:2|A3+C4+E4:4", 62),
    Voice(CELLO, "D3:2 E2:2|A2:4", 78),
    Voice(TIMPANI, "D2:2 E2:2|A2:4", 84),
], loops=False)


def film(lead, accompaniment):
    """Twenty seconds: the quiet before, the night it broke, and the lights coming on."""
    chords = "Am F Dm E F G C"
    return Score(92, [
        Voice(lead, "E5:1.5 D5:.5 C5:1 E5:1|A4:3 r:1|r:4|r:3 B4:1|C5:1 D5:1 E5:1 A5:1|G5:2 D5:2|E5:4", 78),
        Voice(accompaniment, figure("Am F", BROKEN) + "|r:4|r:4|" + figure("F G", BROKEN) + "|" + figure("C", PAD), 62, 44),
        Voice(STRINGS, figure(chords, PAD), 54, 84),
        Voice(CELLO, figure(chords, "{0}:4"), 66),
        Voice(TIMPANI, "r:4|r:4|D2:1.5 D2:.5 D2:2|E2:1.5 E2:.5 E2:1 E2:1|F2:4|r:4|r:4", 96),
    ], loops=False)


SCORES = {
    "Music/背景BGM": TITLE,
    "Music/超市营业中背景音效": SHOP,
    "Music/战斗BGM": BATTLE,
    "Music/战斗失败": DEFEAT,
    "Films/IntroMan": film(HARMONICA, NYLON),
    "Films/IntroGirl": film(FLUTE, PIANO),
}
