"""A small score notation, played through FluidSynth one part at a time.

A line is notes between bar lines: "C5 A5:1.5 G5:.5 | E5+G5:2 r". A note lasts one beat unless
":beats" follows; "+" joins the notes of a chord and "r" is a rest. Middle C is C4.
"""
import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

SOUNDFONT = "/usr/share/sounds/sf2/MuseScore_General_Full.sf2"

# Instruments as (bank, program); bank 128 holds the drum kits.
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, CHIMES = (0, 0), (0, 8), (0, 9), (0, 10), (0, 14)
GUITAR, BASS, CELLO, PIZZICATO, HARP = (0, 24), (0, 32), (0, 42), (0, 45), (0, 46)
STRINGS, CHOIR, HORNS, CLARINET, FLUTE = (0, 49), (0, 52), (0, 60), (0, 71), (0, 73)
DRUMS = (128, 0)

RING_OUT = 4  # seconds rendered after a part's last note
EXPRESSION = 11  # MIDI controller


def key(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 12 * (int(octave) + 1) + "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]


class Score:
    def __init__(self, tempo, beats_in_bar, swing=0.5, breaths=None):
        """`swing` is where the half-beat falls; `breaths` maps a bar to how much it is stretched."""
        self.tempo, self.beats_in_bar, self.swing = tempo, beats_in_bar, swing
        self.breaths = breaths or {}
        self.parts = []

    def seconds(self, beat):
        """When a beat falls. A stretched bar slows down towards its end."""
        beat = beat // 1 + np.interp(beat % 1, (0, 0.5, 1), (0, self.swing, 1))
        held = sum(stretch * np.clip(beat / self.beats_in_bar - (bar - 1), 0, 1) ** 2
                   for bar, stretch in self.breaths.items())
        return (beat + held * self.beats_in_bar) * 60 / self.tempo

    def part(self, instrument, level, pan=0, sustained=False):
        """Adds a player. `level` is its loudest second in dB against the others; `pan` is -1 to 1."""
        self.parts.append(Part(self, instrument, level, pan, sustained))
        return self.parts[-1]

    def render(self):
        return dsp.highpass(dsp.mix(*[(0, 1, part.render()) for part in self.parts]), 40)

    def loop(self, bars, decay, wet):
        """The piece in a hall, with what rings on after `bars` folded into its start."""
        return dsp.wrap(dsp.reverb(self.render(), decay, wet), self.seconds(bars * self.beats_in_bar))


class Part:
    def __init__(self, score, instrument, level, pan, sustained):
        self.score, self.instrument, self.level, self.pan = score, instrument, level, pan
        self.sustained = sustained
        self.notes = []  # (start, end, key, velocity)

    def play(self, bar, line, dynamics, octave=0, hold=1.0, pedal=False):
        """Plays a line from `bar` (the first is 1). `dynamics` are velocities spread evenly over
        it; `hold` scales the length of each note, and `pedal` holds it to the bar line."""
        score, bars = self.score, line.split("|")
        first, length = (bar - 1) * score.beats_in_bar, len(bars) * score.beats_in_bar
        beat = first
        for number, text in enumerate(bars, bar):
            bar_line = number * score.beats_in_bar
            for token in text.split():
                chord, _, beats = token.partition(":")
                beats = float(beats or 1)
                velocity = np.interp(beat - first, np.linspace(0, length, len(dynamics)), dynamics)
                velocity += 4 if beat % score.beats_in_bar == 0 else -5 if beat % 1 else 0
                end = score.seconds(bar_line if pedal else beat + beats * hold)
                for note in [] if chord == "r" else chord.split("+"):
                    late = dsp.rng.uniform(0, 0.012) if beat else 0
                    self.notes.append((score.seconds(beat) + late, end, key(note) + 12 * octave,
                                       int(velocity + dsp.rng.uniform(-3, 3))))
                beat += beats
            if abs(beat - bar_line) > 1e-6:
                raise ValueError(f"bar {number} has the wrong length: {text.strip()}")

    def events(self):
        """MIDI messages as (time, bytes)."""
        bank, program = self.instrument
        channel = 9 if self.instrument == DRUMS else 0
        events = [(0, [0xB0 | channel, 0, bank % 128]), (0, [0xC0 | channel, program]),
                  (0, [0xB0 | channel, 10, int(64 + 63 * self.pan)])]
        notes = sorted(self.notes)
        for n, (start, end, pitch, velocity) in enumerate(notes):
            # A key must be up before it is struck again, or its release would end the new note.
            again = next((other[0] for other in notes[n + 1:] if other[2] == pitch), np.inf)
            events += [(start, [0x90 | channel, pitch, velocity]),
                       (min(end, again - 0.002), [0x80 | channel, pitch, 0])]
        if self.sustained:
            events += self.swells(notes)
        events.append((max(time for time, _ in events) + RING_OUT, [0xB0 | channel, EXPRESSION, 0]))
        return sorted(events, key=lambda event: event[0])

    @staticmethod
    def swells(notes):
        """Breath or bow: each long note grows a little and then eases off."""
        points = [(0, 112)]
        for start, end, _, _ in notes:
            if end - start > 1 and start > points[-1][0] - 0.2:
                points += [(start + 0.2, 112), (0.55 * start + 0.45 * end, 124), (end - 0.1, 100),
                           (end + 0.1, 112)]
        times, values = zip(*points)
        return [(t, [0xB0, EXPRESSION, int(np.interp(t, times, values))])
                for t in np.arange(0, times[-1] + 0.05, 0.03)]

    def render(self):
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
            midi.write_bytes(midi_file(self.events()))
            subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(dsp.RATE), "-T", "raw",
                            "-O", "float", "-o", "synth.dynamic-sample-loading=1", "-F", raw,
                            SOUNDFONT, midi], check=True)
            x = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
        return x * dsp.from_db(self.level - dsp.loudness(x, 1))


def midi_file(events):
    """A one-track MIDI file whose tick is a millisecond."""
    track, now = bytearray(), 0
    for time, message in events:
        delta = round(time * 1000) - now
        now += delta
        track += bytes([0x80 | delta >> shift & 0x7F for shift in (21, 14, 7) if delta >> shift])
        track += bytes([delta & 0x7F] + message)
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def accompany(chords, voicings, figure):
    """A line with one bar of `figure` for each chord; {n} is the nth note of its voicing."""
    return " | ".join(figure.format(*voicings[chord].split()) for chord in chords.split())
