"""The party record: a swinging sleigh-bell tune in G major, in the form A A B A."""
from catalogue import MUSIC, sound
from score import (BASS, CELESTA, CHIMES, DRUMS, FLUTE, GLOCKENSPIEL, GUITAR, HORNS, PIZZICATO,
                   STRINGS, Score, accompany)

OPENING = """
    D5:.5 G5:.5 B5:.5 A5:.5 G5 D5 | E5:.5 G5:.5 B5 G5:2            |
    C6:.5 B5:.5 A5:.5 G5:.5 E5 A5 | F#5:.5 E5:.5 F#5:.5 A5:.5 D5:2 |
    D5:.5 G5:.5 B5:.5 A5:.5 G5 B5 | C6:.5 E6:.5 D6:.5 C6:.5 G5 E5  |"""
QUESTION = OPENING + "C#5:.5 E5:.5 A5 G5 E5 | F#5 A5 D5 r"
ANSWER = OPENING + "A5:.5 B5:.5 C6 F#5 A5 | G5:3 r"
QUESTION_CHORDS = "G Em Am7 D7 G C A7 D7"
ANSWER_CHORDS = "G Em Am7 D7 G C D7 G"

BRIDGE = """
    E4:1.5 G4:.5 C5:2 | C5 A4 G4 Eb4 | D4:1.5 G4:.5 B4:2   | B4 G#4 E4 D4 |
    C4:1.5 E4:.5 A4:2 | G4 B4 G4 E4  | E4:1.5 G4:.5 A4 C#5 | D5:2 C5 A4"""
BRIDGE_CHORDS = "C Cm6 G E7 Am7 Em A7 D7"
PEAL = "G4:4 | r:4 | D5:2 G4:2 | r:4 | E4:4 | r:4 | A4:2 E4:2 | D4:4"

# Two bass notes, then the chord.
VOICINGS = {
    "G": "G2 D2 G3 B3 D4", "Em": "E2 B1 G3 B3 E4", "Am7": "A2 E2 G3 C4 E4", "D7": "D2 A2 F#3 C4 D4",
    "C": "C2 G2 G3 C4 E4", "A7": "A2 E2 G3 C#4 E4", "Cm6": "C2 G2 A3 C4 Eb4", "E7": "E2 B1 G#3 B3 D4",
}
SLEIGH_BELLS = "B5 B5:.5 B5:.5 B5 B5:.5 B5:.5"  # B5 is the drum kit's key for them


@sound("Christmass", MUSIC, loop=True, min_seconds=30)
def christmas():
    score = Score(tempo=138, beats_in_bar=4, swing=0.62)
    chords = " ".join((QUESTION_CHORDS, ANSWER_CHORDS, BRIDGE_CHORDS, ANSWER_CHORDS))
    arch = (78, 86, 92, 78)

    celesta = score.part(CELESTA, level=0, pan=0.15)
    for bar, line in ((1, QUESTION), (9, ANSWER), (25, ANSWER)):
        celesta.play(bar, line, arch)

    flute = score.part(FLUTE, level=-2, pan=-0.25, sustained=True)
    for bar in (9, 25):
        flute.play(bar, ANSWER, arch, hold=0.85)

    score.part(GLOCKENSPIEL, level=-7, pan=0.4).play(25, ANSWER, arch)
    score.part(HORNS, level=0.5, pan=-0.15, sustained=True).play(17, BRIDGE, (74, 80, 78, 90), hold=0.97)
    score.part(CHIMES, level=-7, pan=0.35).play(17, PEAL, (72, 82))

    strings = score.part(STRINGS, level=-8, sustained=True)
    strings.play(17, accompany(f"{BRIDGE_CHORDS} {ANSWER_CHORDS}", VOICINGS, "{2}+{3}+{4}:4"),
                 (58, 70, 66, 56), octave=1)

    off_beats = accompany(chords, VOICINGS, "r {2}+{3}+{4} r {2}+{3}+{4}")
    score.part(GUITAR, level=-8, pan=-0.45).play(1, off_beats, (66, 72, 64, 76), hold=0.6)
    score.part(PIZZICATO, level=-8, pan=0.3).play(1, off_beats, (64, 72, 60, 76))
    score.part(BASS, level=-4).play(1, accompany(chords, VOICINGS, "{0}:2 {1}:2"), (84, 90), hold=0.8)
    score.part(DRUMS, level=-9).play(1, "|".join([SLEIGH_BELLS] * 32), (70, 76, 62, 82))

    return score.loop(bars=32, decay=1.6, wet=0.28)
