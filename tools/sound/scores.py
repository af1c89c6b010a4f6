"""The music. A bar is a line of `pitch:beats` (r is a rest, + joins a chord); bars are separated by |."""

import re
from dataclasses import dataclass, field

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
    # The level of each section, as (bars, dB at its start, dB at its end), under the loudest the score plays.
    sections: list[tuple[int, float, float]] = field(default_factory=list)


def figure(chords, pattern):
    """The pattern once for each chord: {0} is its bass note, {1} to {3} its tones."""
    return "|".join(pattern.format(*CHORDS[name].split()) for name in chords.split())


def repeat(bar, times):
    return "|".join([bar] * times)


def rest(bars):
    return repeat("r:4", bars)


def line(*sections):
    return "|".join(sections)


def octave_up(bars):
    return re.sub(r"([A-G]#?)(\d)", lambda note: note[1] + str(int(note[2]) + 1), bars)


PAD = "{1}+{2}+{3}:4"
BROKEN = "{0}:.5 {1}:.5 {2}:.5 {3}:.5 {2}:.5 {1}:.5 {2}:.5 {3}:.5"

# The shop's own tune: the title, the films and the defeat all come from it.
TUNE = "E5:1.5 D5:.5 C5:1 E5:1|A4:3 r:.5 G4:.5|C5:1 D5:1 E5:1 G5:1|D5:3 r:1"
ANSWER = "E5:1.5 G5:.5 A5:1 G5:1|F5:1.5 E5:.5 C5:2|D5:1 E5:.5 D5:.5 B4:1 G#4:1|A4:3 r:1"
TUNE_CHORDS = "Am F C G Am F E Am"

# The title: the tune, the flute's answer to it, a music box alone, and the tune again with the two of them.
TITLE_CHORDS = TUNE_CHORDS + " F G Em Am Dm G C E"
TITLE_INTERLUDE = "Dm Am F C Dm Am F E"
TITLE_RETURN = TUNE_CHORDS
FLUTE_ANSWER = ("A5:1.5 G5:.5 A5:1 C6:1|B5:1.5 A5:.5 G5:2|G5:1 E5:1 G5:1 B5:1|A5:3 r:.5 G5:.5"
                "|F5:1.5 E5:.5 D5:1 F5:1|G5:1.5 A5:.5 D5:2|E5:1 D5:.5 C5:.5 E5:2|B4:3 r:1")
MUSIC_BOX_TUNE = ("A5:2 F5:1 D5:1|E5:2 C5:1 A4:1|C5:1 F5:1 A5:1 G5:1|E5:3 r:1"
                  "|F5:1.5 E5:.5 D5:1 F5:1|E5:1.5 D5:.5 C5:2|A4:1 C5:1 F5:1 E5:1|B4:1 E5:1 G#5:2")
TITLE = Score(80, [
    Voice(HARMONICA, line(TUNE, ANSWER, rest(16), rest(4), ANSWER), 66, 58),
    Voice(FLUTE, line(rest(8), FLUTE_ANSWER, rest(8), TUNE, rest(4)), 74, 70),
    Voice(MUSIC_BOX, line(figure(TITLE_CHORDS, "r:3 {2}:.5 {3}:.5"), MUSIC_BOX_TUNE, rest(8)), 56, 92),
    Voice(NYLON, line(figure(TITLE_CHORDS, BROKEN), rest(8), figure(TITLE_RETURN, "{0}:1 {2}:.5 {3}:.5 {1}:1 {3}:.5 {2}:.5")),
          68, 42),
    Voice(PIANO, line(rest(16), figure(TITLE_INTERLUDE, "{1}:1 {2}:1 {3}:1 {2}:1"), rest(8)), 62, 50),
    Voice(STRINGS, figure(TITLE_CHORDS + " " + TITLE_INTERLUDE + " " + TITLE_RETURN, PAD), 42, 80),
    Voice(UPRIGHT_BASS, line(figure(TITLE_CHORDS, "{0}:2.5 {0}:1.5"), figure(TITLE_INTERLUDE, "{0}:4"),
                             figure(TITLE_RETURN, "{0}:1.5 {0}:.5 {1}:1 {0}:1")), 66),
], sections=[(8, -3.5, -0.5), (8, -4, -2), (8, -2, -0.5), (8, -1, -3)])

# The day: a verse on the vibraphone, a bridge on the clarinet, the verse on the marimba, a quieter song of the guitar's,
# the bridge on the vibraphone, the verse on the clarinet, and four bars that lead round to the start.
SHOP_VERSE, SHOP_BRIDGE, SHOP_SONG, SHOP_TURN = "F Dm Gm C7 F Dm C7 F", "Bb Bb Am Dm Gm D7 Gm C7", "Dm Bb F C Dm Bb Gm C", \
    "Bb C7 F C7"
SHOP_CHORDS = " ".join((SHOP_VERSE, SHOP_BRIDGE, SHOP_VERSE, SHOP_SONG, SHOP_BRIDGE, SHOP_VERSE, SHOP_TURN))
SHOP_TUNE = ("A4:.5 C5:.5 F5:1 E5:.5 F5:.5 A5:1|F5:1 D5:1 r:.5 A4:.5 C5:.5 D5:.5|A#4:.5 D5:.5 G5:1 F5:.5 D5:.5 A#4:1|C5:2 r:1 G4:1"
             "|A4:.5 C5:.5 F5:1 G5:.5 A5:.5 C6:1|A5:1 F5:1 r:.5 D5:.5 F5:.5 A5:.5|G5:1 E5:.5 C5:.5 D5:1 E5:1|F5:2 r:2")
SHOP_BRIDGE_TUNE = ("D5:1.5 F5:.5 D5:1 C5:1|A#4:2 r:.5 A#4:.5 C5:.5 D5:.5|C5:1.5 E5:.5 C5:1 A4:1|F4:2 A4:2"
                    "|G4:1 A#4:1 D5:1 F5:1|F#5:1.5 D5:.5 A4:1 C5:1|A#4:1 D5:1 G5:1 F5:1|E5:1 D5:1 C5:1 r:1")
SHOP_BRIDGE_AGAIN = ("D5:1 F5:1 A#5:1.5 A5:.5|G5:2 F5:1 D5:1|E5:1.5 C5:.5 E5:1 A5:1|F5:2 r:1 A4:1"
                     "|A#4:1 D5:1 G5:1 A#5:1|A5:1.5 F#5:.5 D5:1 C5:1|A#4:.5 C5:.5 D5:1 G5:1 F5:1|E5:2 G5:2")
SHOP_SONG_TUNE = ("D5:1 F5:1 A5:1.5 G5:.5|F5:2 D5:1 r:1|C5:1 F5:1 A5:1 C6:1|A#5:2 G5:1 r:1"
                  "|A5:1 G5:.5 F5:.5 D5:1 F5:1|D5:1.5 F5:.5 A#5:2|G5:1 F5:1 D5:1 A#4:1|C5:2 E5:1 G5:1")
COMP = "r:1 {1}+{2}+{3}:.5 r:1 {1}+{2}+{3}:1 r:.5"
SHAKE = f"{SHAKER}:.5 {SHAKER}:.5 {RIM}+{SHAKER}:.5 {SHAKER}:.5 " * 2
STEP = f"{KICK}+{SHAKER}:.5 {SHAKER}:.5 {RIM}+{SHAKER}:.5 {SHAKER}:.5 " * 2
STROLL = f"{KICK}+{SHAKER}:.5 {SHAKER}:.5 {RIM}+{SHAKER}:.5 {KICK}:.5 {KICK}+{SHAKER}:.5 {SHAKER}:.5 {RIM}+{SHAKER}:.5 {SHAKER}:.5"
SHOP = Score(104, [
    Voice(VIBES, line(SHOP_TUNE, rest(24), SHOP_BRIDGE_AGAIN, rest(12)), 84, 56),
    Voice(CLARINET, line(rest(8), SHOP_BRIDGE_TUNE, figure(SHOP_VERSE, "{3}:2 {2}:2"), rest(8),
                         figure(SHOP_BRIDGE, "r:2 {3}:1 {2}:1"), SHOP_TUNE, rest(4)), 62, 74),
    Voice(MARIMBA, line(rest(16), SHOP_TUNE, rest(16), figure(SHOP_VERSE, "r:.5 {1}:.5 {2}:.5 {3}:.5 r:1 {3}:.5 {2}:.5"),
                        rest(4)), 88, 54),
    Voice(NYLON, line(rest(24), figure(SHOP_SONG, BROKEN), rest(20)), 66, 40),
    Voice(MUSIC_BOX, line(rest(24), SHOP_SONG_TUNE, rest(20)), 60, 86),
    Voice(ELECTRIC_PIANO, line(figure(" ".join((SHOP_VERSE, SHOP_BRIDGE, SHOP_VERSE)), COMP), rest(8),
                               figure(" ".join((SHOP_BRIDGE, SHOP_VERSE, SHOP_TURN)), COMP)), 54, 86),
    Voice(UPRIGHT_BASS, line(figure(" ".join((SHOP_VERSE, SHOP_BRIDGE, SHOP_VERSE)), "{0}:1.5 {0}:.5 {1}:1 {0}:1"),
                             figure(SHOP_SONG, "{0}:3 {1}:1"),
                             figure(" ".join((SHOP_BRIDGE, SHOP_VERSE, SHOP_TURN)), "{0}:1 {1}:1 {0}:1.5 {1}:.5")), 80),
    Voice(DRUMS, line(repeat(SHAKE, 8), repeat(STEP, 16), repeat(SHAKE, 8), repeat(STROLL, 16), repeat(SHAKE, 4)), 44),
], swing=0.13, sections=[(8, -2, -0.5), (8, -2.5, -1), (8, -3, -2), (8, -1, 0), (8, -1.5, 0), (8, -3.5, -2.5),
                           (4, 0, -2)])

# The night: a gathering, the tune on the horn and then the guitar, the brass's call, a hush that builds, the tune on
# everything, the call again, and a tag that leads round to the start. The tag falls away as it goes, to where the thin
# gathering begins, so that the loop comes round without the music seeming to start again.
BATTLE_OPEN, BATTLE_VERSE, BATTLE_CALL = "Dm Dm Bb A", "Dm Dm Bb C Dm Dm Gm A", "Bb C Am Dm Gm Bb A A"
BATTLE_HUSH, BATTLE_TAG = "Gm Gm Dm Dm Bb Bb A A", "Gm A Dm A"
BATTLE_CHORDS = " ".join((BATTLE_OPEN, BATTLE_VERSE, BATTLE_VERSE, BATTLE_CALL, BATTLE_HUSH, BATTLE_VERSE, BATTLE_CALL,
                          BATTLE_TAG))
BATTLE_TUNE = ("D4:1.5 A4:1.5 G4:.5 F4:.5|E4:.5 F4:.5 D4:3|F4:1.5 A#4:1.5 A4:.5 G4:.5|G4:.5 A4:.5 E4:3"
               "|D4:1.5 A4:1.5 C5:1|D5:2 C5:1 A4:1|A#4:1.5 A4:.5 G4:1 A#4:1|A4:3 r:1")
BATTLE_CALL_TUNE = ("D5:1.5 C5:.5 A#4:1 D5:1|E5:1.5 D5:.5 C5:2|C5:1 E5:1 A5:1 G5:1|F5:1.5 E5:.5 D5:2"
                    "|D5:1.5 E5:.5 F5:1 G5:1|F5:1.5 E5:.5 D5:1 F5:1|E5:4|C#5:2 A4:1 r:1")
BATTLE_HUSH_TUNE = "D4:2 A#3:2|G3:4|F4:3 E4:1|D4:4|D4:1 F4:1 A#4:2|A#4:2 F4:2|C#4:2 E4:2|A4:4"
BATTLE_TAG_TUNE = "D5:4|C#5:4|D5:2 F5:2|E5:2 C#5:2"
BEAT = f"{KICK}+{HAT}:.5 {HAT}:.5 {SNARE}+{HAT}:.5 {KICK}:.5 {HAT}:.5 {KICK}+{HAT}:.5 {SNARE}+{HAT}:.5 {HAT}:.5"
DRIVE = f"{KICK}+{HAT}:.5 {KICK}:.5 {SNARE}+{HAT}:.5 {HAT}:.5 {KICK}+{HAT}:.5 {KICK}:.5 {SNARE}+{HAT}:.5 {SNARE}:.5"
HALF = f"{KICK}+{HAT}:1 {HAT}:1 {SNARE}+{HAT}:1 {HAT}:1"
GATHER = f"{LOW_TOM}:1 {LOW_TOM}:1 {LOW_TOM}:1 {LOW_TOM}:.5 {HIGH_TOM}:.5"
FILL = f"{KICK}:.5 {SNARE}:.5 {SNARE}:.5 {SNARE}:.5 {HIGH_TOM}:.5 {HIGH_TOM}:.5 {LOW_TOM}:.5 {LOW_TOM}:.5"
ROLL = f"{SNARE}:.25 " * 16
STABS = "{1}+{2}+{3}:1 r:.5 {1}+{2}+{3}:.5 r:2"
BATTLE = Score(138, [
    Voice(HORN, line(rest(4), BATTLE_TUNE, rest(16), BATTLE_HUSH_TUNE, BATTLE_TUNE, rest(8), BATTLE_TAG_TUNE), 104, 56),
    Voice(DRIVEN_GUITAR, line(rest(12), BATTLE_TUNE, rest(16), BATTLE_TUNE, figure(BATTLE_CALL, "{1}+{2}:1.5 {1}+{2}:.5 r:2"),
                              rest(4)), 68, 84),
    Voice(BRASS, line(rest(12), figure(BATTLE_VERSE, STABS), BATTLE_CALL_TUNE, rest(16), BATTLE_CALL_TUNE, BATTLE_TAG_TUNE), 86, 60),
    Voice(STRINGS, line(figure(BATTLE_OPEN, PAD), figure(BATTLE_VERSE + " " + BATTLE_VERSE + " " + BATTLE_CALL, PAD),
                        figure(BATTLE_HUSH, PAD), octave_up(BATTLE_TUNE), figure(BATTLE_CALL + " " + BATTLE_TAG, PAD)),
          56, 90),
    Voice(PIZZICATO, figure(BATTLE_CHORDS, "{1}:.5 {3}:.5 {2}:.5 {1}:.5 {3}:.5 {2}:.5 {3}:.5 {2}:.5"), 76, 34),
    Voice(CELLO, line(rest(28), figure(BATTLE_HUSH, "{0}:4"), rest(20)), 80, 70),
    Voice(PICKED_BASS, line(rest(4), figure(" ".join((BATTLE_VERSE, BATTLE_VERSE, BATTLE_CALL)), "{0}:.5 " * 8),
                            figure(BATTLE_HUSH, "{0}:1.5 {0}:2.5"),
                            figure(" ".join((BATTLE_VERSE, BATTLE_CALL, BATTLE_TAG)), "{0}:.5 " * 8)), 84),
    Voice(TIMPANI, line(figure(BATTLE_OPEN, "{0}:.25 " * 16), figure(" ".join(BATTLE_CHORDS.split()[4:]), "{0}:1.5 {0}:2.5")), 74),
    Voice(DRUMS, line(repeat(GATHER, 3), FILL, repeat(BEAT, 7), FILL, repeat(DRIVE, 7), FILL, repeat(BEAT, 7), FILL,
                      repeat(HALF, 7), ROLL, repeat(DRIVE, 7), FILL, repeat(BEAT, 7), FILL, repeat(BEAT, 3), FILL), 76),
    Voice(DRUMS, line(rest(4), repeat(f"{CRASH}:4|" + rest(7), 3), rest(8), repeat(f"{CRASH}:4|" + rest(3), 4), rest(4)), 70),
], sections=[(4, -3, 0), (8, -1.5, -1), (8, -1, -0.5), (8, -0.5, 0), (8, -6, -1.5), (8, 0, 0), (8, 0, 0), (4, -0.5, -7)])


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
