"""Renders the game's sounds, or checks the rendered files."""
import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

import christmas, effects, jingles, melo  # noqa: E401, F401 (their recipes fill the catalogue)
from catalogue import MUSIC, SOUNDS, loop_starts
from check import check, measure
from dsp import RATE

FOLDER = Path(__file__).resolve().parent.parent


def encode(x, path, quality):
    if np.abs(x).max() >= 1:
        sys.exit(f"{path.name} would clip")
    # A fixed stream serial number keeps the file the same from one rendering to the next.
    subprocess.run(["oggenc", "-Q", "--raw", "-R", str(RATE), "-C", str(x.ndim), "-q", str(quality),
                    "--serial", "1", "-o", path, "-"],
                   input=np.round(x * 32767).astype("<i2").tobytes(), check=True)


def write(sound, path):
    """The encoder errs a little at each end of a file, which can put a step into a perfect loop.
    So a loop is tried from several starts until the decoded file joins cleanly."""
    x = sound.render()
    for take in loop_starts(x) if sound.loop else [x]:
        encode(take, path, quality=6 if sound.kind is MUSIC else 7)
        _, faults = measure(sound, path)
        if not faults:
            break


def main():
    parser = argparse.ArgumentParser(prog="render", description=__doc__)
    parser.add_argument("--check", action="store_true", help="measure the files; render nothing")
    parser.add_argument("names", nargs="*", metavar="NAME", help="the sounds to take (default: all)")
    args = parser.parse_args()
    unknown = [name for name in args.names if name not in SOUNDS]
    if unknown:
        parser.error("no such sound: " + ", ".join(unknown))

    paths = {SOUNDS[name]: FOLDER / f"{name}.ogg" for name in args.names or sorted(SOUNDS)}
    if not args.check:
        for sound, path in paths.items():
            write(sound, path)
    return 0 if check(paths, FOLDER) else 1


if __name__ == "__main__":
    sys.exit(main())
