"""Measures the rendered files, decoded as the game would hear them."""
import subprocess
import wave
from io import BytesIO

import numpy as np

from catalogue import MUSIC
from dsp import RATE, from_db, samples, to_db

MAX_ONSET_MS = 10
PEAK_RANGE_DB = (-18, -1)  # also at the volume at which the game plays it
MAX_EDGE_DB = -50
MAX_SEAM = 1.5
LOUDNESS_TOLERANCE_DB = 1.5
MAX_TOTAL_BYTES = 6_000_000


def decode(path):
    """The file's rate and its signal."""
    data = subprocess.run(["oggdec", "-Q", "-o", "-", path], check=True, capture_output=True).stdout
    with wave.open(BytesIO(data)) as wav:
        x = np.frombuffer(wav.readframes(wav.getnframes()), "<i2") / 32768
        return wav.getframerate(), x.reshape(-1, 2) if wav.getnchannels() == 2 else x


def seam(x):
    """The step or kink where a loop joins, over the sharpest one within 2 ms of it. Up to about 1,
    the join is no different from its surroundings."""
    n = samples(0.002)

    def stands_out(order):
        change = np.abs(np.diff(np.concatenate((x[-n:], x[:n])), order, axis=0))
        join = np.arange(n - order, n)
        return change[join].max() / max(np.delete(change, join, axis=0).max(), from_db(-70))

    return max(stands_out(1), stands_out(2))


def measure(sound, path):
    """A row of figures and the names of the rules that the file breaks."""
    rate, x = decode(path)
    height = np.abs(x).reshape(len(x), -1).max(axis=1)
    seconds, peak, level = len(x) / rate, to_db(height.max()), sound.loudness(x)
    onset = 1000 * np.argmax(height > height.max() * from_db(-30)) / rate
    edge = to_db(height[0] if sound.loop else max(height[0], height[-samples(0.001):].max()))
    join = seam(x) if sound.loop else 0
    rules = {
        "format": rate == RATE and x.ndim == (2 if sound.kind is MUSIC else 1),
        "length": seconds >= sound.min_seconds,
        "onset": sound.swell or onset <= MAX_ONSET_MS,
        "peak": PEAK_RANGE_DB[0] <= peak <= PEAK_RANGE_DB[1] - to_db(sound.volume),
        "edge": edge <= MAX_EDGE_DB,
        "seam": join <= MAX_SEAM,
        "loudness": abs(level - sound.kind.level) <= LOUDNESS_TOLERANCE_DB,
    }
    row = (f"{seconds:7.2f}{onset:9.1f}{peak:8.1f}{max(edge, -96):8.0f}{level:7.1f}"
           + (f"{join:6.2f}" if sound.loop else ""))
    return row, [rule for rule, kept in rules.items() if not kept]


def check(paths, folder):
    """Prints a table for `paths` (sound to file) and returns whether all is well."""
    print(f"{'':17}{'kind':9}{'s':>7}{'onset ms':>9}{'peak dB':>8}{'edge dB':>8}{'LUFS':>7}{'seam':>6}")
    failed = 0
    for sound, path in paths.items():
        row, faults = measure(sound, path) if path.exists() else ("", ["missing"])
        print(f"{sound.name:17}{sound.kind.name:9}{row}" + "".join(f"  FAIL: {f}" for f in faults))
        failed += bool(faults)
    total = sum(path.stat().st_size for path in folder.glob("*.ogg"))
    too_big = total >= MAX_TOTAL_BYTES
    print(f"all files: {total} bytes" + ("  FAIL: size" if too_big else ""))
    failed += too_big
    print(f"sound: {len(paths) + 1 - failed} passed, {failed} failed")
    return not failed
