"""The Overseer's approach: the chasing ghost and the ghost candles.

The ghost is never seen in its own colours: the game draws the scene behind it through the ghost palette
inside this shape, so only its silhouette and the holes in it (eyes, mouth) matter. It is tall enough that no
hero jumps over it in the gallery: 112 px, its origin at its middle. Frame 0 is unused; 1-20 its slow drift
asleep, a hooded shape swaying with its arms folded; 21-24 it flings itself open and screams; 25 the chase,
streaming to the left. The candle: 0 unlit, 1 and 2 the two looks of its green flame."""
import math

from mkart import Picture, Sprite, fire, noise

GW, GH = 96, 128


def ghost(t, wake=0.0, chase=False):
    pic = Picture(GW, GH, (48, 64))
    sway = 3 * math.sin(2 * math.pi * t)
    lean = -10 if chase else -6 * wake
    spread = 8 + 14 * wake
    # The hooded head, the body flaring into a tail that streams back (to the right, as it flies left).
    pts = [(lean - 9, -52 + sway * .3), (lean + 9, -52), (lean + 12, -38), (spread + 6, -18), (spread + 10, 4),
           (16 + 10 * wake + sway, 30), (24 + (18 if chase else 0), 52 + sway)]
    for k in range(6):                                   # the ragged hem
        u = k / 5
        pts.append((24 - 44 * u + (18 if chase else 0) * (1 - u), 48 + 5 * math.sin(k * 1.9 + t * 6)))
    pts += [(-spread - 10 + sway, 10), (-spread - 6, -16), (lean - 12, -38)]
    pic.cloth(pts, 'sW', edge=False)
    if wake > 0 or chase:                                # the arms flung wide
        for side in (-1, 1):
            reach = 24 + 8 * wake
            a = (side * reach + lean, -24 - 12 * wake)
            pic.limb([(lean + side * 8, -30), ((lean + a[0]) / 2, -34), a], [4, 3, 1.5], 'sW', edge=False)
    # The face: two eye holes and a mouth that opens with the scream.
    mouth = 3 + 9 * wake + (6 if chase else 0)
    pic.ball((lean - 4, -42), 2, 2.5, 'kk', edge=False)
    pic.ball((lean + 4, -42), 2, 2.5, 'kk', edge=False)
    pic.ball((lean, -32), 2.5, mouth / 2, 'kk', edge=False)
    for k in range(8):                                   # holes worn through the shroud
        hx = -14 + 28 * noise((1,), ('h', k))[0]
        hy = -10 + 50 * noise((1,), ('v', k))[0]
        pic.dot(hx + sway * .5, hy, 'k')
    return pic


def candle(flame):
    pic = Picture(20, 44, (10, 28))
    pic.limb([(0, 8), (0, 0)], [3, 3], 'dsW')                        # the stub of wax
    pic.limb([(-4, 8), (4, 8)], [1.5, 1.5], 'kdn')                   # the iron cup
    pic.line((0, -1), (0, -3), 'k')                                  # the wick
    pic.outline()
    if flame:
        f = fire(.3 if flame == 1 else .7, width=6, height=12, ramp='gGW', seed=flame)
        pic.put(f, 0, -3)
    return pic


def sprites():
    frames = [ghost(0)] + [ghost(i / 20) for i in range(20)] + [ghost(0, wake=(i + 1) / 4) for i in range(4)]
    frames.append(ghost(.25, wake=1, chase=True))
    yield Sprite('spr_graveb_ghost', frames, box=(-20, -56, 20, 48))
    yield Sprite('spr_grave_ghost_candle', [candle(0), candle(1), candle(2)], box=(-4, -8, 4, 9))
