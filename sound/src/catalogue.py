"""The list of sounds, the level of each kind, and the last steps that every sound goes through."""
from dataclasses import dataclass
from typing import Callable, Optional

import numpy as np

import dsp


@dataclass(frozen=True)
class Kind:
    name: str
    level: float  # LUFS, as the game plays it
    window: Optional[float] = 0.2  # judged by its loudest stretch of this length; None: as a whole


TAP = Kind("tap", -30)  # heard over and over
HANDLING = Kind("handling", -20)
IMPACT = Kind("impact", -18)
BLAST = Kind("blast", -14)
JINGLE = Kind("jingle", -18)
AMBIENCE = Kind("ambience", -26, None)
MUSIC = Kind("music", -20, None)

CEILING_DB = -4  # leaves room for the music and for the encoder's overshoot


@dataclass(frozen=True)
class Sound:
    name: str
    kind: Kind
    recipe: Callable
    volume: float = 1  # the highest volume at which the game plays it
    loop: bool = False
    swell: bool = False  # may start slowly
    min_seconds: float = 0

    def loudness(self, x):
        return dsp.loudness(x * self.volume, self.kind.window)

    def render(self):
        dsp.seed(self.name)
        x = self.recipe()
        if not self.loop:
            x = trim(dsp.highpass(x, 35))
        for _ in range(6):  # limiting costs loudness, so the two are settled in turn
            x = x * dsp.from_db(self.kind.level - self.loudness(x))
            if not self.loop:
                x = dsp.limit(x, dsp.from_db(CEILING_DB) / self.volume)
        return x


SOUNDS = {}


def sound(name, kind, **traits):
    """Enters the decorated recipe in the catalogue."""
    def enter(recipe):
        SOUNDS[name] = Sound(name, kind, recipe, **traits)
        return recipe
    return enter


def trim(x):
    """Cuts the silence off both ends and fades them; a short pad keeps encoder noise off them."""
    level = dsp.to_db(np.abs(dsp.unit(x)))
    x = x[np.flatnonzero(level > -40)[0]:np.flatnonzero(level > -52)[-1]]
    seconds = len(x) / dsp.RATE
    faded = x * dsp.gate(seconds, attack=0.0003, release=seconds / 6)
    return np.pad(faded, (dsp.samples(0.004), dsp.samples(0.02)))


def loop_starts(x):
    """The loop turned back by a few milliseconds to each of the points where it is nearest zero."""
    back = np.arange(dsp.samples(0.001), dsp.samples(0.008))
    height = np.abs(x[-back]).reshape(len(back), -1).max(axis=1)
    return (np.roll(x, n, axis=0) for n in back[height.argsort(kind="stable")[:12]])
