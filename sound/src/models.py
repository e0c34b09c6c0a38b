"""Physical models. A body is an impulse response; strike, rub, creak and snap excite one."""
import numpy as np
from scipy.signal import fftconvolve

from dsp import (RATE, bandpass, burst, clock, curve, gate, lowpass, mix, noise, resonate, rng,
                 samples, tone, unit, wander)

# Bodies


def body(pitch, ring, modes, top, damping, tilt):
    """A solid with irregular modes from `pitch` to `top`. The lowest rings for `ring`;
    the higher ones die sooner by `damping` and are weaker by `tilt` (both exponents)."""
    t = clock(ring)
    steps = np.arange(modes) + np.r_[0, rng.uniform(-0.45, 0.45, modes - 1)]
    ratios = 1 + (top / pitch - 1) * (steps / modes) ** 1.35
    out = np.zeros(len(t))
    for ratio in ratios:
        gain = rng.uniform(0.4, 1) * rng.choice((-1, 1)) * ratio ** -tilt
        out += gain * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-7 * t / ring * ratio ** damping)
    return unit(out)


def wood(pitch, ring=0.16):
    return body(pitch, ring, modes=36, top=6500, damping=0.5, tilt=0.55)


def card(pitch):
    return body(pitch, 0.08, modes=44, top=5000, damping=0.4, tilt=0.6)


def plastic(pitch):
    return body(pitch, 0.05, modes=20, top=9000, damping=0.4, tilt=0.4)


def steel(pitch, ring):
    return body(pitch, ring, modes=22, top=11000, damping=0.45, tilt=0.4)


def iron(pitch, ring):
    return body(pitch, ring, modes=56, top=6000, damping=0.35, tilt=0.45)


def glass(pitch, ring=0.25):
    return body(pitch, ring, modes=6, top=14000, damping=0.5, tilt=0.7)


# Excitations


def impulses(rate, jitter):
    """Kicks that come `rate` (a curve) times a second, uneven in time and force."""
    out = np.zeros(len(rate))
    at = 0
    while at < len(rate):
        out[at] = rng.uniform(1 - min(3 * jitter, 0.8), 1)
        at += max(1, int(RATE / rate[at] * np.exp(jitter * rng.randn())))
    return out


def grains(density):
    """Tiny fractures at random, `density` (a curve) a second: many faint, a few strong."""
    n = len(density)
    force = np.minimum(rng.pareto(2.2, n) + 0.2, 4) * rng.choice((-1, 1), n)
    return force * (rng.rand(n) < density / RATE)


def strike(solid, hardness=6000):
    """One blow. A softer one excites nothing much above `hardness` Hz."""
    contact = noise(0.012, 300, 9000) * burst(0.012, 0.0003)
    return unit(lowpass(mix((0, 1, solid), (0, 0.8, contact)), hardness))


def rub(solid, pressure, roughness=0.5, grain=60):
    """Sliding friction under a `pressure` curve, with about `grain` bumps a second."""
    seconds = len(pressure) / RATE
    bumps = np.exp(roughness * wander(seconds, grain))
    return unit(fftconvolve(noise(seconds, 60, 9000) * bumps * pressure * gate(seconds), solid))


def creak(solid, rate, pressure, jitter=0.03):
    """Stick-slip: the joint lets go `rate` (a curve) times a second."""
    unsteady = rate * (1 + 0.05 * wander(len(rate) / RATE, 18))
    return unit(fftconvolve(impulses(unsteady, jitter) * pressure, solid))


def snap(solid, seconds, density):
    """A fracture: the first crack, then fibres that give way ever more rarely."""
    fading = burst(seconds, 0.001) ** 0.35
    cracks = grains(density * fading) * fading
    cracks[0] = 4
    return unit(mix((0, 1, unit(fftconvolve(cracks, solid))),
                    (0, 0.7, unit(bandpass(cracks, 1200, 8000)))))


# Events


def thud(pitch, seconds=0.15):
    """The dull weight behind a blow."""
    falling = pitch * (1 + 0.4 * burst(seconds, 1e-5))
    return unit((tone(falling) + noise(seconds, pitch, 4 * pitch)) * burst(seconds, 0.002))


def bounce(solid, gap, restitution, count):
    """A dropped thing. Each landing is sooner, softer and rings a different colour."""
    layers, at = [], 0
    for n in range(count):
        colour = mix((0, 1, solid), (rng.uniform(0.0001, 0.0006), rng.uniform(-0.8, 0.8), solid))
        layers.append((at, restitution ** n, strike(colour, 9000)))
        at += gap * restitution ** n * rng.uniform(0.9, 1.1)
    return unit(mix(*layers))


def scatter(make_solid, seconds, count):
    """Small loose things that land one after another, thinning out."""
    times = np.r_[0, seconds * rng.rand(count - 1) ** 1.6]
    return unit(mix(*[(at, rng.uniform(0.3, 1) * (1 - 0.8 * at / seconds), strike(make_solid(), 9000))
                      for at in times]))


def crackle(density, low, high):
    """Crumpling, tearing or burning, in a band; it is louder where it is denser."""
    fibre = noise(0.004, low, high) * burst(0.004, 0.0002)
    cracks = grains(density) * np.sqrt(density)
    return unit(bandpass(mix((0, 1, cracks), (0, 0.6, fftconvolve(cracks, fibre))), low, high))


def air(strength, low, high, flutter=0.2):
    """Turbulent flow in a band, following a `strength` curve."""
    seconds = len(strength) / RATE
    gusts = np.exp(flutter * wander(seconds, 35))
    return unit(noise(seconds, low, high) * gusts * strength * gate(seconds))


def whoosh(strength, centre, q=1.5):
    """Flow through a cavity whose resonance follows the `centre` curve."""
    return unit(resonate(air(strength, 40, 7000), centre, q))


def bubble(pitch, rise=0.1):
    """One bubble. Small ones ring higher and shorter; the pitch climbs as it surfaces."""
    damping = 0.043 * pitch + 0.0014 * pitch ** 1.5
    t = clock(6 / damping)
    return tone(pitch * (1 + rise * damping * t)) * np.exp(-damping * t) * np.minimum(t / 0.0005, 1)


def bubbles(density, low, high):
    """`density` (a curve) bubbles a second, pitched between `low` and `high`."""
    layers = []
    for at in np.flatnonzero(rng.rand(len(density)) < density / RATE):
        pitch = low * (high / low) ** rng.rand()
        gain = rng.uniform(0.3, 1) ** 2 * (low / pitch) ** 0.5 * np.sqrt(density[at])
        layers.append((at / RATE, gain, bubble(pitch, rng.uniform(0.04, 0.16))))
    return unit(mix(*layers))


def buzz(frequency, harmonics):
    """The hum of a coil or a motor, following a `frequency` curve."""
    return unit(sum(tone(n * frequency) * rng.uniform(0.4, 1) / n for n in range(1, harmonics + 1)))


def beep(seconds, *pitches):
    """Steady electronic tones."""
    return unit(sum(tone(curve(seconds, pitch, pitch)) for pitch in pitches)) * gate(seconds)


def keyed(seconds, baud, *pitches):
    """Data on a wire: a tone that hops among `pitches` at random."""
    symbols = rng.choice(pitches, int(seconds * baud) + 1)
    return tone(symbols[np.arange(samples(seconds)) * baud // RATE]) * gate(seconds)
