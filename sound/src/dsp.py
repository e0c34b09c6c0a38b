"""Signal basics. A signal is a float array at RATE; stereo is shaped (samples, 2).

Times are in seconds, frequencies in Hz and gains linear, unless a name says dB.
"""
import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 44100

# The one source of chance. It is seeded per sound, so no recipe disturbs another.
rng = np.random.RandomState()


def seed(name):
    rng.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def to_db(gain):
    return 20 * np.log10(np.maximum(gain, 1e-9))


def from_db(db):
    return 10 ** (db / 20)


def unit(x):
    """x with a peak of 1."""
    return x / np.abs(x).max()


def curve(seconds, *values):
    """Straight lines through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def burst(seconds, attack=0.003):
    """An envelope that rises in `attack` and has fallen by 60 dB at its end."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * from_db(-60 * t / seconds)


def gate(seconds, attack=0.003, release=0.01):
    """A flat envelope with sloped ends."""
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)


def tone(frequency):
    """A sine that follows a frequency curve."""
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def noise(seconds, low, high):
    """Noise in a band, with an RMS of 0.3. Its end runs smoothly into its start."""
    n = samples(seconds)
    f = np.fft.rfftfreq(n, 1 / RATE) + 1e-6
    shape = ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5
    x = np.fft.irfft(np.fft.rfft(rng.randn(n)) * shape, n)
    return 0.3 * x / x.std()


def wander(seconds, rate):
    """A smooth random curve about 0 with a deviation of 1. It loops."""
    n = samples(seconds)
    f = np.fft.rfftfreq(n, 1 / RATE)
    x = np.fft.irfft(np.fft.rfft(rng.randn(n)) * np.exp(-(f / rate) ** 2) * (f > 0), n)
    return x / x.std()


def lowpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "low", fs=RATE, output="sos"), x, axis=0)


def highpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "high", fs=RATE, output="sos"), x, axis=0)


def bandpass(x, low, high):
    return highpass(lowpass(x, high), low)


def resonate(x, centre, q):
    """A resonance whose centre follows a curve (a state-variable filter)."""
    centre = np.pad(centre, (0, len(x) - len(centre)), "edge")
    out = np.zeros(len(x))
    band = low = 0.0
    for i, (sample, g) in enumerate(zip(x.tolist(), np.tan(np.pi * centre / RATE).tolist())):
        v = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        band, low = 2 * v - band, low + 2 * g * v
        out[i] = v
    return out / q


def mix(*layers):
    """Sums layers, each a (start, gain, signal)."""
    length = max(samples(start) + len(x) for start, _, x in layers)
    out = np.zeros((length,) + layers[0][2].shape[1:])
    for start, gain, x in layers:
        out[samples(start):samples(start) + len(x)] += gain * x
    return out


def reverb(x, decay, wet):
    """x in a room that rings for `decay`; the highs die first."""
    def reflections():
        bands = ((120, 900, 1, 1), (900, 3500, 0.8, 0.8), (3500, 9000, 0.45, 0.4))
        tail = mix(*[(0.008, gain, noise(decay * life, low, high) * burst(decay * life, 0.01))
                     for low, high, life, gain in bands])
        return tail / np.linalg.norm(tail)

    if x.ndim == 2:
        room = np.stack([signal.fftconvolve(x.mean(axis=1), reflections()) for _ in "LR"], axis=1)
    else:
        room = signal.fftconvolve(x, reflections())
    return mix((0, 1, x), (0, wet, room))


def wrap(x, seconds):
    """Makes a loop of `seconds`: whatever sounds past its end is added to its start."""
    n = samples(seconds)
    out = np.zeros((n,) + x.shape[1:])
    for start in range(0, len(x), n):
        lap = x[start:start + n]
        out[:len(lap)] += lap
    return out


def limit(x, ceiling):
    """Ducks a mono signal for a few milliseconds around each peak above `ceiling`."""
    width = samples(0.003) | 1
    gain = ndimage.minimum_filter1d(ceiling / np.maximum(np.abs(x), ceiling), width)
    return x * ndimage.uniform_filter1d(gain, width)


def loudness(x, window=None):
    """K-weighted level in LUFS as two speakers play x, ungated: of the whole, or of its
    loudest `window`."""
    shelf = ([1.53084123, -2.65098000, 1.16907908], [1, -1.66365511, 0.71259543])
    rumble = ([1, -2, 1], [1, -1.98916967, 0.98919904])
    power = signal.lfilter(*rumble, signal.lfilter(*shelf, x, axis=0), axis=0) ** 2
    power = power.sum(axis=1) if x.ndim == 2 else 2 * power
    if window:
        power = ndimage.uniform_filter1d(np.pad(power, samples(window)), samples(window)).max()
    return 10 * np.log10(np.mean(power)) - 0.691
