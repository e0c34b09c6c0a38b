"""The game's music: a slow waltz in F major.

Bars 1-16 the theme on the piano; 17-32 a second section in D minor for the clarinet;
33-48 the theme on the flute, with the cello answering; 49-56 a music box leads back.
"""
from catalogue import MUSIC, sound
from score import CELLO, CLARINET, FLUTE, HARP, MUSIC_BOX, PIANO, STRINGS, Score, accompany

THEME = """
    C5 A5:1.5 G5:.5       | E5:2 C5           | D5 F5:1.5 E5:.5   | C5:2 A4 |
    Bb4:.5 C5:.5 D5 A5    | G5:1.5 F5:.5 C5   | D5 Bb4 F5         | F5 E5:2 |
    C5 A5:1.5 G5:.5       | E5:2 C#5          | D5:.5 E5:.5 F5 A5 | C6:2 A5 |
    Bb5 A5:.5 F5:.5 D5    | Db5:1.5 F5:.5 G5  | F5:1.5 D5:.5 E5   | F5:3"""
THEME_CHORDS = "F Am/E Dm7 F/C Bbmaj7 F/A Gm7 Csus2  F A7/E Dm F7/C Bbmaj7 Bbm6 C9 F"

ANSWER = """
    A3:3     | G3:2 A3  | F3:2 A3  | A3 G3 F3 | D3 F3 Bb3 | C4:2 A3 | Bb3:3    | G3:2 Bb3 |
    A3:2 C4  | C#4:2 A3 | F3 A3 D4 | Eb4:3    | D4:2 Bb3  | Bb3:3   | G3:2 Bb3 | A3:3"""

SECOND = """
    r:.5 A4:.5 D5:.5 E5:.5 F5:.5 D5:.5   | E5:2 A4          |
    r:.5 F4:.5 Bb4:.5 C5:.5 D5:.5 Bb4:.5 | C5:2 F4          |
    G4 Bb4 D5                            | F5:1.5 E5:.5 D5  | D5 Bb4 G4 | A4:1.5 r:.5 C#5 |
    D5:.5 A4:.5 D5:.5 E5:.5 F5:.5 G5:.5  | A5:2 E5          |
    F5:.5 D5:.5 F5:.5 G5:.5 A5:.5 F5:.5  | G5:1.5 r:.5 D5   |
    C5 F5 A5                             | Ab5:1.5 F5:.5 C5 | Bb4 D5 F5 | E5:2 r"""
SECOND_CHORDS = "Dm Am/C Bbmaj7 F/A Gm7 Dm/F Em7b5 A7  Dm Am/C Bbmaj7 G7/B F/C Dbmaj7 Gm7 C7"

CODA = """
    D5 A5:1.5 F5:.5 | C5:3             | Bb4 F5:1.5 D5:.5 | A4:3 |
    D5 F5 A5        | G5:1.5 F5:.5 Db5 | C5:2 A4          | G4:3"""
CODA_CHORDS = "Bbmaj7 F/A Gm7 Dm/F Bbmaj7 Bbm6 F/C C9"

VOICINGS = {
    "F": "F2 C3 A3 C4 F4", "F/A": "A2 F3 A3 C4 F4", "F/C": "C3 F3 A3 C4 F4",
    "F7/C": "C3 F3 A3 Eb4 F4", "Gm7": "G2 D3 Bb3 D4 F4", "G7/B": "B2 G3 B3 D4 F4",
    "Am/E": "E2 E3 A3 C4 E4", "Am/C": "C3 E3 A3 C4 E4", "A7": "A2 E3 G3 C#4 E4",
    "A7/E": "E2 E3 A3 C#4 G4", "Bbmaj7": "Bb2 F3 A3 D4 F4", "Bbm6": "Bb2 F3 G3 Db4 F4",
    "Csus2": "C3 G3 C4 D4 G4", "C7": "C3 G3 Bb3 E4 G4", "C9": "C3 G3 Bb3 D4 G4",
    "Dbmaj7": "Db3 F3 Ab3 C4 F4", "Dm": "D2 D3 A3 D4 F4", "Dm7": "D2 D3 A3 C4 F4",
    "Dm/F": "F2 D3 A3 D4 F4", "Em7b5": "E2 E3 Bb3 D4 G4",
}
ROCKING = "{0}:.5 {1}:.5 {2} {3}"
FLOWING = "{0}:.5 {1}:.5 {2}:.5 {3}:.5 {4}:.5 {3}:.5"
WALTZ = "{0} {2}+{3} {3}+{4}"
SPARSE = "{0} {1} {2}+{3}"
PAD = "{2}+{3}+{4}:3"


@sound("Melo", MUSIC, loop=True, min_seconds=90)
def melo():
    score = Score(tempo=78, beats_in_bar=3,
                  breaths={8: 0.05, 16: 0.1, 24: 0.04, 32: 0.14, 40: 0.05, 48: 0.12, 55: 0.05, 56: 0.2})

    right_hand = score.part(PIANO, level=1.5, pan=0.1)
    right_hand.play(1, THEME, (62, 66, 61, 72, 57), hold=1.1)

    left_hand = score.part(PIANO, level=-4, pan=-0.1)
    left_hand.play(1, accompany(THEME_CHORDS, VOICINGS, ROCKING), (48, 52, 47, 56, 45), pedal=True)
    left_hand.play(17, accompany(SECOND_CHORDS, VOICINGS, WALTZ), (46, 48, 50, 56, 46), pedal=True)
    left_hand.play(33, accompany(THEME_CHORDS, VOICINGS, "{0}+{1}:3"), (48, 50, 54, 46))
    left_hand.play(49, accompany(CODA_CHORDS, VOICINGS, SPARSE), (46, 48, 42), pedal=True)

    clarinet = score.part(CLARINET, level=-0.5, pan=-0.2, sustained=True)
    clarinet.play(17, SECOND, (60, 66, 64, 78, 60), hold=1.02)

    flute = score.part(FLUTE, level=-0.5, pan=0.2, sustained=True)
    flute.play(33, THEME, (64, 70, 64, 76, 58), hold=1.02)

    cello = score.part(CELLO, level=-6, pan=0.35, sustained=True)
    cello.play(33, ANSWER, (58, 64, 62, 72, 54), hold=1.02)

    harp = score.part(HARP, level=-7, pan=-0.4)
    harp.play(33, accompany(THEME_CHORDS, VOICINGS, FLOWING), (58, 62, 58, 68, 52), pedal=True)

    strings = score.part(STRINGS, level=-10, sustained=True)
    strings.play(17, accompany(SECOND_CHORDS, VOICINGS, PAD), (42, 48, 54, 66, 54))
    strings.play(33, accompany(THEME_CHORDS, VOICINGS, PAD), (42, 40, 50, 64, 44))

    music_box = score.part(MUSIC_BOX, level=-2, pan=0.25)
    music_box.play(49, CODA, (66, 72, 58), octave=1, pedal=True)

    return score.loop(bars=56, decay=2.4, wet=0.4)
