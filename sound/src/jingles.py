"""Short musical cues. They keep to F major, so that they sit well over the music."""
from catalogue import HANDLING, JINGLE, sound
from dsp import gate, reverb, samples
from score import CELESTA, CHOIR, GLOCKENSPIEL, HARP, HORNS, PIZZICATO, Score


def cue(score, seconds, decay, wet, attack=0.001):
    """The score in mono, in a hall, faded out by `seconds`."""
    x = reverb(score.render().mean(axis=1), decay, wet)
    return x[:samples(seconds)] * gate(seconds, attack, release=seconds / 2)


@sound("Collect", HANDLING)
def collect():
    """An item is taken: two plucked notes, rising."""
    score = Score(tempo=800, beats_in_bar=4)
    score.part(HARP, level=0).play(1, "C5 G5:3", (80, 96))
    score.part(CELESTA, level=-3).play(1, "C6 G6:3", (70, 90))
    return cue(score, 0.55, decay=0.6, wet=0.2)


@sound("Success", JINGLE)
def success():
    """A room is won or a code accepted: a harp runs up into a bright chord."""
    score = Score(tempo=1000, beats_in_bar=24)
    score.part(HARP, level=0).play(1, "F4 A4 C5 F5 G5 A5 C6:18", (80, 110), pedal=True)
    score.part(CELESTA, level=-1).play(1, "r:6 A5+C6+F6:18", (84, 84))
    return cue(score, 1.7, decay=1.4, wet=0.3)


@sound("Victory", JINGLE)
def victory():
    """A puzzle is beaten: a little fanfare."""
    score = Score(tempo=520, beats_in_bar=12)
    score.part(HORNS, level=0).play(1, "A3+C4 C4+F4 F4+A4 E4+G4:2 F4+A4+C5:7", (96, 108, 108), hold=0.85)
    score.part(GLOCKENSPIEL, level=-5).play(1, "C5 F5 A5 G5:2 C6:7", (76, 90))
    score.part(PIZZICATO, level=-5).play(1, "F3:3 C3:2 F2+F3:7", (90, 100))
    return cue(score, 1.8, decay=1.1, wet=0.28)


@sound("God", JINGLE, swell=True)
def narrator():
    """The narrator arrives: a choir swells and fades."""
    score = Score(tempo=60, beats_in_bar=1)
    score.part(CHOIR, level=0).play(1, "F3+C4+A4+C5+F5+G5", (84, 84), hold=1.15)
    return cue(score, 2.4, decay=2.2, wet=0.55, attack=0.45)
