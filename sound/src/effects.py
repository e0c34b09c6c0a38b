"""One recipe for each effect. The layers of a mix are (start, gain, signal)."""
import numpy as np

from catalogue import AMBIENCE, BLAST, HANDLING, IMPACT, TAP, sound
from dsp import (RATE, bandpass, burst, curve, gate, lowpass, mix, noise, resonate, reverb, rng,
                 tone, unit, wander, wrap)
from models import (air, beep, bounce, bubble, bubbles, buzz, card, crackle, creak, glass, iron,
                    keyed, plastic, rub, scatter, snap, steel, strike, thud, whoosh, wood)


def indoors(*layers):
    """A mix in a small furnished room."""
    return reverb(mix(*layers), decay=0.3, wet=0.16)


# Controls


@sound("Click", TAP)
def click():
    """A fingertip on a small wooden button."""
    return strike(wood(720, ring=0.055), 2400)


@sound("Buttons", TAP)
def buttons():
    """A plastic key pressed and released: keypads, code wheels, panels."""
    return mix((0, 1, strike(plastic(1150))), (0, 0.4, thud(260, 0.04)),
               (0.055, 0.5, strike(plastic(1600))))


@sound("ClicksLoop", TAP, loop=True)
def clicks_loop():
    """A ratchet under a turning knob or clock hand."""
    tick, tock = strike(steel(1900, 0.04)), strike(steel(1500, 0.04))
    case = strike(wood(520, 0.05))
    teeth = [(n * 0.08, rng.uniform(0.7, 1), mix((0, 1, tock if n % 2 else tick), (0.002, 0.5, case)))
             for n in range(12)]
    return wrap(indoors(*teeth), 12 * 0.08)


@sound("SFXRoom8Handle", TAP)
def block_settles():
    """A sliding block knocks into its new cell."""
    block = wood(290, 0.1)
    return indoors((0, 0.3, rub(block, curve(0.05, 0.7, 1))), (0.045, 1, strike(block, 3500)))


@sound("Lever", HANDLING)
def lever():
    """A sprung lever thrown over its notches against a stop."""
    return indoors((0, 0.4, creak(steel(900, 0.05), curve(0.11, 35, 60), curve(0.11, 1, 0.7))),
                   (0.12, 1, strike(iron(240, 0.2), 4000)), (0.12, 0.6, thud(120, 0.1)))


@sound("Insert", HANDLING)
def insert():
    """A part slides into its socket and clicks home."""
    return indoors((0, 0.25, rub(plastic(700), curve(0.1, 0.6, 1, 0.5))),
                   (0.095, 0.6, strike(plastic(1300))), (0.125, 1, strike(wood(380, 0.1))),
                   (0.125, 0.5, thud(170, 0.08)))


# Doors and locks


@sound("Unlock", HANDLING)
def unlock():
    """A key rides over the pins and turns; the bolt shoots back."""
    return indoors((0, 0.35, creak(steel(2300, 0.05), curve(0.12, 45, 70), curve(0.12, 1, 0.6), 0.2)),
                   (0.15, 0.14, rub(steel(1100, 0.04), curve(0.12, 0.3, 1))),
                   (0.25, 0.55, strike(steel(1400, 0.08))), (0.31, 1, strike(steel(620, 0.16))),
                   (0.31, 0.7, strike(wood(190), 2500)))


@sound("OpenDoorSound", HANDLING, volume=2)
def open_door():
    """The latch gives and the exit swings open on a low hinge."""
    door = wood(115, 0.22)
    hinge = creak(wood(330, 0.09), curve(0.7, 40, 95, 150, 135, 70), curve(0.7, 0.2, 1, 0.9, 0.6, 0))
    return reverb(mix((0, 0.5, strike(steel(850, 0.09))), (0.09, 0.7, strike(steel(560, 0.12), 4000)),
                      (0.1, 0.9, strike(door, 1800)), (0.26, 0.5, hinge),
                      (0.16, 0.25, whoosh(curve(0.95, 0, 1, 0.6, 0), curve(0.95, 220, 520, 300)))),
                  decay=0.6, wet=0.22)


@sound("DoorCreak", HANDLING)
def door_creak():
    """The dry hinge of a cabinet, lid or chest."""
    hinge = creak(wood(480, 0.07), curve(0.6, 55, 170, 330, 390, 300, 110),
                  curve(0.6, 0.9, 1, 0.8, 0.7, 0.6, 0), jitter=0.02)
    return indoors((0, 0.7, strike(wood(230), 3000)), (0.02, 1, lowpass(hinge, 4500)))


@sound("Blinds", HANDLING)
def blinds():
    """Slats and runners rattle along a rail to a stop: a curtain, a shallow drawer."""
    pull = curve(0.5, 0.6, 1, 1, 0.5)
    return indoors((0, 0.7, creak(plastic(950), 48 * pull, pull, 0.25)),
                   (0.01, 0.4, creak(steel(1700, 0.04), 70 * pull, pull, 0.4)),
                   (0, 0.3, rub(wood(330, 0.06), pull)), (0.5, 0.9, strike(wood(260), 4000)))


# Wood


@sound("WoodStump", IMPACT)
def wood_stump():
    """A solid knock on wood: a dart lands, a thing is set down, a lid falls open."""
    board = wood(175, 0.2)
    return indoors((0, 1, strike(board, 3200)), (0, 0.5, thud(110)), (0.05, 0.15, strike(board, 1800)))


@sound("BreakWood", IMPACT)
def break_wood():
    """A plank cracks, splinters through and drops its pieces."""
    plank = wood(210, 0.12)
    return indoors((0, 0.7, snap(wood(420, 0.07), 0.1, 500)), (0.07, 1, snap(plank, 0.35, 700)),
                   (0.07, 0.5, thud(95)),
                   (0.3, 0.35, scatter(lambda: wood(rng.uniform(300, 800), 0.1), 0.35, 6)))


@sound("HeavySlide", HANDLING)
def heavy_slide():
    """Something heavy is dragged a short way: a drawer, a brick, a puzzle block."""
    load, push = wood(105, 0.12), curve(0.42, 0.6, 1, 0.9, 0.8, 0.3)
    return indoors((0, 0.8, rub(load, push, 0.45, 45)), (0, 0.4, creak(load, 60 * push, push, 0.3)),
                   (0, 0.12, crackle(500 * push, 700, 3500)), (0.4, 0.8, strike(load, 1400)))


@sound("RattleToy", HANDLING)
def rattle_toy():
    """Beads shaken in a hollow toy; it also rattles as each screw leaves the crib."""
    def shake():
        return mix((0, 1, scatter(lambda: plastic(rng.uniform(1700, 3400)), 0.07, 16)),
                   (0, 0.35, scatter(lambda: plastic(820), 0.05, 4)))
    return indoors(*[(at, gain, shake()) for at, gain in ((0, 0.9), (0.12, 0.6), (0.23, 1), (0.36, 0.5))])


# Metal


@sound("HeavyIron", IMPACT)
def heavy_iron():
    """A thick iron cover is unseated, grinds aside and booms down."""
    plate = iron(92, 2.8)
    return reverb(mix((0, 0.6, strike(iron(170, 0.35), 3500)),
                      (0.02, 0.3, rub(iron(140, 0.2), curve(0.26, 0.6, 1, 0.6), 0.7)),
                      (0.27, 1, strike(plate, 2800)), (0.27, 0.6, thud(65, 0.3)),
                      (0.36, 0.25, strike(plate, 1500))), decay=0.8, wet=0.25)


@sound("MetalBreak", IMPACT)
def metal_break():
    """A hammer hits a metal handle, which cracks and jangles loose."""
    return indoors((0, 1, strike(steel(470, 1.2), 9000)), (0, 0.6, thud(130, 0.1)),
                   (0.01, 0.6, snap(steel(1200, 0.06), 0.14, 500)),
                   (0.17, 0.3, bounce(steel(1050, 0.2), 0.09, 0.65, 4)))


@sound("MetalDrop", HANDLING)
def metal_drop():
    """A key, coin or nut falls and bounces to rest."""
    return indoors((0, 1, bounce(steel(2150, 0.4), 0.14, 0.68, 8)), (0, 0.4, strike(wood(340, 0.07))))


@sound("MetalRotate", HANDLING)
def metal_rotate():
    """A short turn of a screw, dial or valve: the thread rasps over a few teeth."""
    turn = curve(0.3, 0.7, 1, 0.9, 0.3)
    part = steel(780, 0.09)
    return indoors((0, 0.8, creak(part, 38 * turn, turn, 0.06)), (0, 0.25, rub(part, turn)),
                   (0.05, 0.25, creak(steel(1300, 0.03), curve(0.22, 420, 640, 560), curve(0.22, 0, 1, 0))),
                   (0.3, 0.7, strike(steel(560, 0.12), 4500)))


# Glass and plastic


@sound("CutGlass", HANDLING)
def cut_glass():
    """A diamond scores a circle in a pane, and the disc comes free."""
    stroke = curve(0.65, 0.6, 1, 0.7, 1, 0.4)
    squeal = creak(glass(2300, 0.03), curve(0.65, 700, 980, 820, 1050), stroke, 0.03)
    return indoors((0, 0.35, crackle(3000 * stroke, 2800, 8000)),
                   (0, 0.3, lowpass(squeal, 5000)),
                   (0.7, 0.7, snap(glass(1900, 0.1), 0.04, 300)), (0.72, 0.8, strike(glass(1450, 0.5), 9000)))


@sound("PlasticBreak", IMPACT)
def plastic_break():
    """Something brittle snaps and sheds bits: a ruler, a lamp, a snow globe."""
    return indoors((0, 1, snap(plastic(760), 0.13, 1100)), (0, 0.35, thud(210, 0.06)),
                   (0.06, 0.4, scatter(lambda: plastic(rng.uniform(1200, 2800)), 0.35, 9)),
                   (0.03, 0.25, scatter(lambda: glass(rng.uniform(2400, 5000), 0.14), 0.4, 9)))


# Paper, cloth and soft things


@sound("Paper", HANDLING)
def paper():
    """A sheet is lifted, flexes and slides away."""
    flex = curve(0.38, 0.6, 1, 0.25, 0.5, 0.9, 0.3, 0)
    return indoors((0, 1, crackle(900 * flex, 1100, 7500)), (0, 0.45, air(flex, 700, 4500, 0.5)),
                   (0.2, 0.3, air(burst(0.14, 0.02), 150, 700)))


@sound("PlaceCardboard", HANDLING)
def place_cardboard():
    """A light, hollow thing is laid down and nudged straight."""
    return indoors((0, 0.6, strike(card(210), 2500)), (0.035, 1, strike(card(140), 2500)),
                   (0.03, 0.35, air(burst(0.09), 200, 1800)),
                   (0.07, 0.14, rub(card(420), curve(0.15, 0.6, 1, 0))))


@sound("CutCardboard", HANDLING)
def cut_cardboard():
    """A blade rips through card or upholstery in three strokes."""
    def stroke(seconds):
        force = curve(seconds, 0.5, 1, 0.9, 0)
        return mix((0, 0.8, creak(card(330), 40 + 110 * force, force, 0.2)),
                   (0, 0.7, crackle(2200 * force, 900, 5500)), (0, 0.2, air(force, 1500, 6000)))
    return indoors((0, 0.9, stroke(0.16)), (0.2, 0.8, stroke(0.15)), (0.39, 1, stroke(0.24)))


@sound("RopeCombine", HANDLING)
def rope_combine():
    """A quick fibrous swish that ends in a tug: tying, unzipping, slicing, shoving."""
    pull = curve(0.18, 0.5, 1, 0.7)
    return indoors((0, 0.55, whoosh(pull, curve(0.18, 900, 2400))),
                   (0, 0.4, creak(card(520), curve(0.18, 90, 260), pull, 0.15)),
                   (0.17, 1, strike(card(180), 3000)),
                   (0.19, 0.25, creak(card(300), curve(0.11, 110, 45), curve(0.11, 1, 0), 0.1)))


@sound("AppleCut", HANDLING)
def apple_cut():
    """An edge breaks an apple's skin, crunches through, and the halves rock apart."""
    bite = curve(0.26, 1, 0.6, 0.9, 0.7, 0.1)
    return indoors((0, 0.7, snap(card(650), 0.06, 900)), (0, 0.9, crackle(1800 * bite, 800, 5500)),
                   (0.02, 0.2, bubbles(220 * bite, 1500, 5000)), (0.26, 0.7, strike(wood(240, 0.1), 2500)),
                   (0.38, 0.3, strike(card(190), 1200)))


@sound("Squish", HANDLING)
def squish():
    """Soft, damp clay is pressed and lets go."""
    press = curve(0.3, 0.6, 1, 0.8, 0.5, 0)
    pores = resonate(crackle(1100 * press, 250, 5000), curve(0.3, 1500, 650, 520, 1100, 1900), 3.5)
    return indoors((0, 1, unit(pores)), (0, 0.4, thud(140, 0.12)), (0, 0.4, bubbles(130 * press, 500, 2600)),
                   (0.26, 0.35, bubble(380, 0.25)))


@sound("Marker", HANDLING)
def marker():
    """A quick stroke of chalk or felt, there and back, with a slight squeak."""
    def stroke(seconds, *pitch):
        force = curve(seconds, 0.6, 1, 0.8, 0)
        return mix((0, 0.8, rub(card(900), force, 0.35, 200)), (0, 0.3, air(force, 2000, 6000)),
                   (0, 0.4, creak(plastic(1300), curve(seconds, *pitch), force, 0.04)))
    return indoors((0, 0.6, strike(wood(520, 0.04))), (0, 1, stroke(0.12, 750, 1000)),
                   (0.14, 0.8, stroke(0.14, 980, 700)))


# Water, air and fire


@sound("Water", HANDLING)
def water():
    """A valve opens and water gushes through a pipe or into a mug."""
    flow = curve(1.5, 0.6, 1, 1, 0.9, 0.8, 0.35, 0)
    return indoors((0, 1, bubbles(520 * flow, 450, 5000)), (0, 0.55, bubbles(40 * flow, 200, 600)),
                   (0, 0.22, air(flow, 900, 6500, 0.4)))


@sound("Water12", HANDLING)
def pour():
    """A bottle glugs a measure into a glass, whose note climbs as it fills."""
    flow = curve(0.65, 0.6, 1, 1, 0.7, 0)
    glugs = [(n * 0.115, 0.8 - 0.08 * n, bubble(270 + 32 * n, 0.13)) for n in range(5)]
    return indoors(*glugs, (0, 0.6, bubbles(260 * flow, 800, 4500)),
                   (0, 0.22, whoosh(flow, curve(0.65, 800, 1600), q=7)), (0.72, 0.3, bubble(1150, 0.18)))


@sound("CompressedAir", HANDLING)
def compressed_air():
    """A valve pops and vents a jet that loses its pressure."""
    jet = burst(0.9, 0.006) ** 0.45 * gate(0.9, release=0.4)
    return indoors((0, 0.6, strike(steel(700, 0.05), 3500)), (0, 0.8, air(jet, 1800, 7500, 0.06)),
                   (0, 0.5, whoosh(jet, curve(0.9, 3400, 2100, 1500), q=4)),
                   (0, 0.5, air(burst(0.12), 120, 900)))


@sound("Fire", HANDLING)
def fire():
    """A lighter's flint; the flame catches with a rush and crackles."""
    blaze = curve(1.9, 0.2, 1, 0.8, 0.7, 0.6, 0.35, 0)
    return indoors((0, 0.5, creak(steel(2200, 0.02), curve(0.07, 180, 320), curve(0.07, 1, 0.6), 0.3)),
                   (0.06, 0.8, whoosh(curve(0.6, 0, 1, 0.5, 0.2, 0), curve(0.6, 180, 750, 320), q=1.2)),
                   (0.08, 0.6, air(blaze, 60, 380, 0.45)), (0.08, 0.06, air(blaze, 1500, 6000, 0.6)),
                   (0.15, 0.9, crackle(55 * blaze, 900, 6500)))


@sound("ExtinguishFlames", HANDLING)
def sizzle():
    """Something wet meets something hot: a doused fire, food dropped in a pan."""
    steam = burst(1.2, 0.012) ** 0.35 * gate(1.2, release=0.6)
    return indoors((0, 0.55, air(steam, 2500, 8000, 0.25)), (0, 0.9, crackle(900 * steam, 1500, 8000)),
                   (0, 0.5, air(burst(0.25), 150, 1200)), (0, 0.25, bubbles(160 * burst(0.5), 700, 3500)))


@sound("HugeExplosion", BLAST)
def explosion():
    """A blast with a rolling tail and falling shards: a grenade, a shot-out window."""
    boom = mix((0, 1, air(burst(0.25, 0.001), 300, 7000)), (0, 1, air(burst(0.9), 90, 1400, 0.4)),
               (0, 0.9, air(burst(2.4, 0.02), 35, 260, 0.45)), (0, 0.7, thud(52, 0.7)))
    return reverb(mix((0, 1, np.tanh(1.8 * boom)), (0.1, 0.2, crackle(400 * burst(1.6) ** 0.5, 500, 4000)),
                      (0.12, 0.22, scatter(lambda: glass(rng.uniform(1800, 5200), 0.2), 1.1, 28))),
                  decay=1.4, wet=0.3)


@sound("Wind", AMBIENCE, loop=True)
def wind():
    """Gusts high above the ground, whistling round an edge."""
    seconds = 12
    gust = 0.6 * wander(seconds, 0.35) + 0.15 * wander(seconds, 2)
    strength = np.exp(0.45 * gust)

    def whistle(pitch, q):
        # The filter runs two laps; the second begins in the state in which it ends.
        laps = resonate(np.tile(noise(seconds, 100, 4000), 2), np.tile(pitch * np.exp(0.25 * gust), 2), q)
        return unit(laps[-seconds * RATE:])

    return strength * (0.3 * noise(seconds, 60, 380) + whistle(430, 4) + 0.45 * whistle(760, 22)
                       + 0.05 * strength * noise(seconds, 900, 3500))


# Machines and electronics


@sound("CameraShot", HANDLING)
def camera_shot():
    """The shutter opens and closes, and the film winds on."""
    winder = buzz(curve(0.26, 260, 380, 390, 330), 14) * gate(0.26, 0.03, 0.06)
    return indoors((0, 0.8, strike(steel(1700, 0.035), 9000)), (0, 0.5, strike(plastic(600))),
                   (0.01, 0.15, air(burst(0.1), 2000, 8000)), (0.075, 1, strike(steel(1200, 0.05), 9000)),
                   (0.085, 0.6, strike(plastic(480))), (0.17, 0.1, bandpass(winder, 700, 4500)),
                   (0.17, 0.1, rub(plastic(1400), gate(0.26))), (0.43, 0.3, strike(plastic(1100))))


@sound("Motor", HANDLING)
def motor():
    """A toy car's motor and plastic gears whirr for one hop."""
    speed, power = curve(0.38, 150, 290, 330, 320, 170), gate(0.38, 0.01, 0.15)
    return indoors((0, 0.6, bandpass(buzz(speed, 18), 350, 4000) * power),
                   (0, 0.6, creak(plastic(850), speed / 3, power, 0.06)), (0, 0.2, rub(card(250), power)))


@sound("TVON", HANDLING)
def tv_on():
    """An old television wakes: the switch, the coil's hum, static on the glass."""
    return indoors((0, 0.8, strike(plastic(650))), (0.02, 0.5, thud(85, 0.2)),
                   (0.02, 0.6, buzz(curve(0.9, 100, 100), 14) * burst(0.9, 0.015)),
                   (0.05, 0.4, crackle(350 * burst(0.6) ** 0.5, 2500, 9000)),
                   (0.05, 0.03, tone(curve(0.6, 1800, 5200, 6200, 6400)) * curve(0.6, 0, 1, 0.4, 0)),
                   (0.2, 0.3, air(curve(0.6, 0, 1, 0.9, 0.7, 0), 600, 6000, 0.05)))


@sound("Modem", HANDLING)
def modem():
    """A phone dials, and a modem answers and warbles through the earpiece."""
    keys = ((770, 1336), (697, 1477), (852, 1209), (941, 1336))
    line = mix(*[(n * 0.1, 0.8, beep(0.065, *key)) for n, key in enumerate(keys)],
               (0.46, 0.35, beep(0.22, 2100)), (0.7, 0.4, keyed(0.36, 300, 980, 1180)),
               (0.82, 0.3, keyed(0.24, 300, 1650, 1850)), (1.08, 0.45, keyed(0.3, 14, 1200, 2400)),
               (1.36, 0.9, air(gate(0.55, release=0.3), 600, 3000, 0.05)))
    return bandpass(np.tanh(1.3 * line), 350, 3400)


@sound("Wires", HANDLING)
def wires():
    """Tape is pulled off its roll and wound on; the mended contact sparks."""
    peel = curve(0.28, 0.6, 1, 1, 0.3)
    arc = bandpass(buzz(curve(0.22, 100, 100), 50), 400, 6000) * np.abs(wander(0.22, 30)) * gate(0.22)
    return indoors((0, 0.7, creak(plastic(800), curve(0.28, 130, 380, 480), peel, 0.22)),
                   (0, 0.35, crackle(1500 * peel, 1500, 6000)), (0.34, 0.6, unit(arc)),
                   (0.34, 0.8, crackle(curve(0.25, 300, 120, 0), 2000, 9000)))
