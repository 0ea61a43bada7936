"""The graveyard's spirits.

The banshee: a gaunt hag of cyan mist, long white hair streaming upward, her arms folded over an empty chest;
she hangs in place, and to scream she throws back her head, spreads her arms and opens a black mouth.
The ghost: a pale sheet-shaped wraith with hollow eyes and a ragged tail; from the side it leans into its dash.
The eyemouth: a bloodshot eyeball the size of a fist, split across by a mouth of needle teeth, trailing nerves.

Origins are the middle of each spirit; boxes are their bodies.
"""
import math

from mkart import Picture, Sprite, dissolve, mix


# ---- the banshee

BANSHEE_BOX = (-7, -12, 8, 12)


def banshee(t=0.0, scream=0.0, form=1.0):
    """t: the drift of the hair and hem; scream 0..1: head back, arms out, mouth open; form: 0..1 forming."""
    pic = Picture(48, 56, (24, 28))
    bob = math.sin(t * math.tau) * 1.2
    # The robe of mist, ragged at the bottom, fading into dots.
    hem = [(-7 + 2 * math.sin(t * math.tau + k), 12 + (k % 2) * 3) for k in range(5)]
    body = [(-4, -6 + bob), (4, -6 + bob), (7, 6 + bob)] + [(7 - 3.5 * k, 11 + bob + (k % 2) * 3 + math.sin(t * math.tau + k)) for k in range(5)] + [(-7, 6 + bob)]
    pic.cloth(body, 'bcCC', folds=2, phase=t * math.tau, dither=.7)
    for k in range(4):
        pic.dot(-6 + 4 * k + math.sin(t * 6 + k), 15 + bob + (k % 2) * 2, 'c')
    # Hair streaming up and back from the head.
    head = (0.5 - scream * 1.5, -9 + bob - scream * 1)
    for k in range(5):
        a = math.radians(100 + k * 18 + 15 * math.sin(t * math.tau + k))
        pts = [head, (head[0] + 5 * math.cos(a) - 2, head[1] - 5 * math.sin(a)), (head[0] + 9 * math.cos(a) - 4, head[1] - 9 * math.sin(a) - 2 * math.sin(t * math.tau + k))]
        pic.limb(pts, [1.6, 1.1, .6], 'sWW')
    pic.ball(head, 3.5, 4, 'csWW')
    # Face: black hollows for eyes; the mouth stretches as it screams.
    pic.dot(head[0] - 1.5, head[1] - 1, 'k'), pic.dot(head[0] + 1.5, head[1] - 1, 'k')
    if scream > .2:
        pic.ball((head[0], head[1] + 2), 1.2, .6 + 1.8 * scream, 'kk', edge=False)
    else:
        pic.line((head[0] - 1, head[1] + 2), (head[0] + 1, head[1] + 2), 'd')
    # Arms: folded over the chest, flung wide in the scream.
    for side in (-1, 1):
        sh = (side * 3.5, -4 + bob)
        hand = mix((side * 1, 1 + bob), (side * 11, -8 + bob), scream)
        elbow = mix((side * 5, 0 + bob), (side * 7, -4 + bob), scream)
        pic.limb([sh, elbow, hand], [1.3, 1.1, 1.0], 'cCW')
        for f in range(3):
            pic.dot(hand[0] + side * (1 + .5 * f), hand[1] - 1 + f, 'W')
    pic.outline()
    return dissolve(pic, 1 - form, seed=11, embers='cC', rise=False) if form < 1 else pic


# ---- the ghost

GHOST_BOX = (-6, -8, 7, 9)


def ghost(t=0.0, side=0.0, lean=0.0, form=1.0):
    pic = Picture(40, 40, (20, 18))
    bob = math.sin(t * math.tau) * 1.0
    tail = [(-6 * (1 - side) - 2 * side, 0 + bob), (6, 0 + bob)]
    # The sheet: round head, flaring into a tattered tail that trails behind when it dashes.
    pts = [(-5 - side, -3 + bob), (5, -3 + bob), (7 - 3 * side, 6 + bob)]
    for k in range(4):
        px = 7 - 3 * side - (14 - 8 * side) * (k + 1) / 4 - side * 6 * (k + 1) / 4 * lean
        pts.append((px, 8 + bob + 2 * math.sin(t * math.tau * 2 + k) + (k % 2) * 2 - side * 4 * lean * (k + 1) / 4))
    pts.append((-7 - side * 3, 5 + bob))
    pic.cloth(pts, 'sWW', folds=1, phase=t * 5, dither=.5)
    pic.ball((side * 1.5, -4 + bob), 5.5, 5, 'sWW')
    ex = side * 2.5
    for e in ((-2, 2) if side < .5 else (1, 3.6)):
        pic.ball((ex + e - side * 1.2, -5 + bob), .9, 1.4, 'kk', edge=False)
    pic.ball((ex + side * .5, -1.5 + bob), .8, 1.1 + .8 * lean, 'kk', edge=False)
    del tail
    pic.outline()
    return dissolve(pic, 1 - form, seed=13, embers='sW', rise=True) if form < 1 else pic


# ---- the eyemouth

EYE_BOX = (-6, -6, 7, 7)


def eyemouth(look=0.0, gape=0.0, t=0.0, form=1.0, facing_dir=None):
    """look: the direction the iris points (degrees); gape 0..1: the mouth splitting the eye open."""
    pic = Picture(32, 32, (16, 16))
    dx, dy = (math.cos(math.radians(look)), -math.sin(math.radians(look))) if facing_dir is None else facing_dir
    # Trailing nerves behind it, away from where it looks.
    for k in (-1, 0, 1):
        a = math.radians(look + 180 + 25 * k)
        w = math.sin(t * math.tau + k) * 1.5
        pic.limb([(0, 0), (7 * math.cos(a) + w, -7 * math.sin(a)), (11 * math.cos(a) - w, -11 * math.sin(a) + w)], [1.4, .9, .5], 'rR')
    pic.ball((0, 0), 6, 6, 'sWWW', dither=.3)
    for k in range(4):  # bloodshot veins
        a = k * math.pi / 2 + .6
        pic.line((4.5 * math.cos(a), 4.5 * math.sin(a)), (2.8 * math.cos(a + .3), 2.8 * math.sin(a + .3)), 'r')
    ix, iy = dx * 2.3, dy * 2.3
    if gape < .9:
        pic.ball((ix, iy), 2.4, 2.4 * (1 - .5 * gape), 'gGG', edge=False)
        pic.ball((ix, iy), 1.1, 1.1 * (1 - .5 * gape), 'kk', edge=False)
    # The mouth: a fanged split across the eye, opening to a red throat.
    h = .5 + 3.5 * gape
    pic.ball((0, 2.5), 5.5, h / 2 + .3, 'krr', edge=False)
    for k in range(-2, 3):
        pic.dot(k * 2, 2.5 - h / 2, 'W')
        if gape > .3:
            pic.dot(k * 2 + 1, 2.5 + h / 2, 'W')
    pic.outline()
    return dissolve(pic, 1 - form, seed=17, embers='rR', rise=False) if form < 1 else pic


def sprites():
    # Banshee: appear (0-2 at its spawn point, 3-6 on the banshee), idle (2), scream (8: 0-5 wind-up, 6-7 the scream).
    yield Sprite('spr_banshee_appear', [banshee(i / 7, form=(i + 1) / 7) for i in range(7)], box=BANSHEE_BOX)
    yield Sprite('spr_banshee_idle', [banshee(i / 2) for i in range(2)], box=BANSHEE_BOX)
    yield Sprite('spr_banshee_scream', [banshee(i / 8, scream=min(1, i / 5) * .85) for i in range(6)]
                 + [banshee(.2, scream=1), banshee(.7, scream=.92)], box=BANSHEE_BOX)
    # Ghost: the front view (0-2 its spawn point, 3-4 forming, 5-7 the hover) and the side view of its dash.
    yield Sprite('spr_ghost_spawn', [ghost(i / 8, form=min(1, (i + 1) / 5)) for i in range(8)], box=GHOST_BOX)
    yield Sprite('spr_ghost_haunt', [ghost(i / 6, side=1, lean=min(1, i / 3)) for i in range(6)], box=GHOST_BOX)
    # Eyemouth: appear (6), idle (4), drifting (8, one a direction from the right counter-clockwise), lunge (8).
    yield Sprite('spr_eyemouth_appear', [eyemouth(0, form=(i + 1) / 6, gape=max(0, i - 3) * .3) for i in range(6)], box=EYE_BOX)
    yield Sprite('spr_eyemouth_idle', [eyemouth(-20 + 40 * (i in (1, 2)), t=i / 4) for i in range(4)], box=EYE_BOX)
    yield Sprite('spr_eyemouth_move', [eyemouth(45 * i, gape=.15, t=i / 8) for i in range(8)], box=EYE_BOX)
    yield Sprite('spr_eyemouth_attack', [eyemouth(0, gape=min(1, i / 6), t=i / 8) for i in range(8)], box=EYE_BOX)
