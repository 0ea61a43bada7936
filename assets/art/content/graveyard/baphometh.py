"""The Overseer: a horned goat-skull sorcerer in a tattered violet robe that floats over the chapel floor, no
legs under its hem, only rags and a wisp of green grave-fire. Its arms are long and bare to the bone at the
wrists, its claws hold green witch-light. The skull is old bone with two great ridged horns that curl back and
down, a long snout, and eyes that burn green; a red pentacle is sewn on its breast.

Every frame is overseer(pose), facing right (the boss is never mirrored), its origin at the middle of its
chest: the box is 28 x 60 around it. The figure is drawn half as large again as its plan (SCALE), so that it
towers over the hero as the house's giants do, with tattered wings spread behind it; what the fight aims at
(the claws, the orb, the bomb) is placed in true pixels. The hand missile forms 24 px left of and 24 px above the origin, so
both casting looks bring a claw there; the storm raises both hands over the horns; the great orb is drawn up
between the hands 45 px above the origin; in the finale it hugs the bomb at its belly (4 px below).
The wounded twins (_w) have a cracked skull, a bleeding breast and a torn hem.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, bolt, cycle, ink, keys, mix, noise, polar, replace, wound

W, H, OX, OY = 176, 156, 88, 88
SCALE = 1.5
BOX = (-14, -30, 14, 30)
ROBE = 'kmmM'
TRIM = 'rR'
BONE = 'dsWW'
SKIN = 'kdn'
FIRE = 'gGW'


@dataclass(frozen=True)
class Pose:
    bob: float = 0.0          # the float's rise and fall
    sway: float = 0.0         # the hem's swing, radians
    lean: float = 0.0         # the body's tilt toward the front, px at the shoulders
    nod: float = 0.0          # the head thrown back (negative) or bowed
    jaw: float = 0.0          # 0 shut, 1 wide open
    near: tuple = (10.0, 8.0)    # the near (front) claw, from the origin
    far: tuple = (-10.0, 10.0)   # the far claw
    glow_near: float = 0.3       # witch-light in each claw, 0..1
    glow_far: float = 0.3
    orb: float = 0.0             # the orb gathered above the head, 0..1
    sparks: float = -1.0         # the storm's crackle between the horns; below 0 none
    bomb: float = 0.0            # the bomb hugged at the belly, 0..1
    eyes: float = 0.6            # the eyes' fire
    wings: float = 0.4           # the wings spread behind it, 0 folded .. 1 wide
    flap: float = 0.0            # the wings' beat, -1 down .. 1 up
    wounded: bool = False


class Scaled(Picture):
    """A picture drawn at `scale` times its plan: shapes are painted at full resolution, dots and hand-placed
    pixels grow into blocks, so lines keep their weight."""

    def __init__(self, w, h, origin, scale):
        super().__init__(w, h, origin)
        self.scale = scale
        self.x, self.y = self.x / scale, self.y / scale

    def line(self, a, b, ink_letter):
        steps = int(max(abs(b[0] - a[0]), abs(b[1] - a[1])) * self.scale) + 1
        for i in range(steps + 1):
            self.dot(*mix(a, b, i / steps), ink_letter)

    def dot(self, x, y, ink_letter):
        s, (ox, oy) = self.scale, self.origin
        x0, y0 = math.floor(x * s) + ox, math.floor(y * s) + oy
        x1, y1 = max(x0 + 1, math.floor((x + 1) * s) + ox), max(y0 + 1, math.floor((y + 1) * s) + oy)
        self.px[max(y0, 0):max(y1, 0), max(x0, 0):max(x1, 0)] = ink(ink_letter)

    def stamp(self, rows, x, y, flip=False):
        for j, row in enumerate(rows.split()):
            for i, c in enumerate(row[::-1] if flip else row):
                if c != '.':
                    self.dot(round(x) + i, round(y) + j, c)


def flame(pic, at, t, size):
    """Green witch-light: a small ball with a flicker of tongues."""
    if size <= 0.05:
        return
    x, y = at
    r = 1.2 + 2.8 * size
    pic.ball((x, y), r, r, FIRE, edge=False)
    for k in range(3):
        a = 90 + 40 * math.sin(t * 6 + k * 2.1) + (k - 1) * 35
        tip = polar((x, y), a, r + 1.5 + 2 * size)
        pic.line((x, y - r * .4), tip, 'G' if k % 2 else 'W')


def horn(pic, root, side, p):
    """A great ridged horn sweeping back, then down and forward into a point."""
    x, y = root
    pts = [(x, y), (x - 4 * side - 2, y - 6), (x - 10, y - 8), (x - 15, y - 4), (x - 16, y + 3), (x - 12, y + 7)]
    pic.limb(pts, [3.2, 3.0, 2.6, 2.0, 1.4, .7], 'kndsW' if side > 0 else 'knd')
    for k in range(1, 5):                                  # the ridges
        a, b = pts[k], pts[k + 1]
        m = mix(a, b, .5)
        pic.dot(*m, 'n' if side > 0 else 'k')


def skull(pic, at, p):
    hx, hy = at
    horn(pic, (hx - 1, hy - 5), -1, p)                     # the far horn, behind
    pic.ball((hx - 1, hy - 2), 7.0, 7.5, BONE, dither=.2)  # the brain-pan
    jaw = 3 * p.jaw
    snout = [(hx + 1, hy - 5), (hx + 13, hy + 1), (hx + 14, hy + 5), (hx + 5, hy + 7), (hx - 2, hy + 5)]
    pic.cloth(snout, BONE)
    pic.limb([(hx - 1, hy + 5), (hx + 6, hy + 7 + jaw), (hx + 12, hy + 6 + jaw)], [2.0, 1.7, 1.2], 'dsW')
    if p.jaw > .3:
        pic.line((hx + 3, hy + 5), (hx + 10, hy + 4 + jaw * .6), 'k')
        pic.line((hx + 4, hy + 5 + jaw * .5), (hx + 9, hy + 5 + jaw * .6), 'r')
    for k in range(3):                                     # teeth
        pic.dot(hx + 5 + 2 * k, hy + 5, 'W')
    pic.dot(hx + 11, hy + 2, 'k')                          # the nostril
    # The eye socket and its fire.
    pic.stamp('kk\nkk', hx + 1, hy - 3)
    e = 'G' if p.eyes < .8 else 'W'
    pic.dot(hx + 2, hy - 3, e)
    pic.dot(hx + 1, hy - 2, 'G')
    if p.eyes > .5:
        pic.dot(hx + 3, hy - 4, 'g')
    horn(pic, (hx + 1, hy - 5), 1, p)                      # the near horn
    # The beard of the goat, hanging rags of hair.
    for k in range(3):
        pic.line((hx + 2 + k, hy + 7 + jaw), (hx + 1 + k, hy + 11 + jaw + k % 2), 'd' if k != 1 else 's')
    if p.wounded:
        pic.line((hx - 4, hy - 7), (hx - 1, hy - 3), 'k')
        pic.line((hx - 1, hy - 3), (hx + 1, hy - 1), 'k')
        pic.dot(hx - 3, hy - 6, 'r')


def arm(pic, shoulder, hand, ramp, glow, t):
    elbow = mix(shoulder, hand, .5)
    dx, dy = hand[0] - shoulder[0], hand[1] - shoulder[1]
    bend = 5 if dy < 0 else 3
    elbow = (elbow[0] - bend * (1 if dx < 0 else -1) * .3, elbow[1] + bend)
    sleeve_end = mix(shoulder, elbow, .8)
    pic.limb([elbow, mix(elbow, hand, .7), hand], [1.5, 1.2, 1.0], SKIN)       # the bony forearm
    pic.limb([shoulder, sleeve_end], [4.0, 4.6], ramp)                         # the wide sleeve
    pic.dot(*mix(shoulder, sleeve_end, .9), 'r')
    # The claw: four long fingers.
    for k in range(4):
        a = math.degrees(math.atan2(-(hand[1] - elbow[1]), hand[0] - elbow[0])) + (k - 1.5) * 22
        tip = polar(hand, a, 4.5)
        pic.line(hand, tip, 'n' if k % 2 else 's')
        pic.dot(*tip, 'W')
    flame(pic, hand, t, glow)


def wing(pic, p, side, t):
    """A tattered bat wing behind the shoulders: three bony fingers and the torn membrane between them."""
    y0 = p.bob
    root = (p.lean - 2 * side - 1, y0 - 13)
    spread, lift = .45 + .55 * p.wings, 4 * p.flap
    wrist = (root[0] + side * (12 + 14 * spread), root[1] - 10 - 12 * spread - lift)
    tips = [(wrist[0] + side * (10 + 12 * spread), wrist[1] + 8 - lift * .5),
            (wrist[0] + side * (5 + 8 * spread), wrist[1] + 24 + 4 * spread - lift * .3),
            (wrist[0] - side * 3, wrist[1] + 34 + 2 * spread)]
    edge = [root, wrist, tips[0]]
    for k, (a, b) in enumerate(zip(tips, tips[1:] + [(root[0] + side * 2, y0 + 6)])):
        # The membrane sags between the fingers, in rags.
        sag = mix(a, b, .5)
        edge += [(sag[0] - side * (3 + k), sag[1] - 4 + 2 * math.sin(t * 6 + k * 2 + side)), b]
    pic.cloth(edge, 'kkd' if side < 0 else 'kdd', folds=2, phase=t * 3, dither=.3)
    pic.limb([root, wrist], [2.0, 1.4], 'dsW' if side > 0 else 'ds')
    for tip in tips:
        pic.limb([wrist, tip], [1.0, .5], 'ds')
    pic.dot(*wrist, 'W')
    # A claw at the wrist.
    pic.line(wrist, (wrist[0] + side * 2, wrist[1] - 3), 's')


def robe(pic, p, t):
    y0 = p.bob
    sway = 3 * math.sin(p.sway)
    chest = (p.lean, y0 - 12)
    # The body under the robe, from shoulders to the hem of rags.
    hem = []
    for k in range(7):
        u = k / 6
        hx = -20 + 40 * u + sway * (1 - abs(u - .5))
        hy = y0 + 24 + 4 * math.sin(t * 2 * math.pi * 2 + k * 1.7) + (3 if k % 2 else 0)
        hem.append((hx + sway * .5, hy))
    outline = [(chest[0] - 11, chest[1] - 2), (chest[0] + 11, chest[1] - 2), (15 + sway * .3, y0 + 8)] + hem[::-1] \
        + [(-15 + sway * .3, y0 + 8)]
    pic.cloth(outline, ROBE, folds=3, phase=p.sway, dither=.3)
    # Rags below the hem, thinning into grave-fire.
    for k, (hx, hy) in enumerate(hem):
        length = 3 + 3 * noise((1,), ('rag', k))[0] + (4 if p.wounded and k in (2, 5) else 0)
        pic.line((hx, hy), (hx + sway * .3, hy + length), 'm' if k % 2 else 'k')
    for k in range(5):
        fx = -8 + 4 * k + 2 * math.sin(t * 9 + k)
        fy = y0 + 28 + 3 * math.sin(t * 7 + k * 1.3) + (k % 2) * 3
        pic.dot(fx, fy, 'G' if k % 2 else 'g')
        pic.dot(fx, fy + 2, 'g')
    # The collar and the pentacle sewn on the breast.
    pic.limb([(chest[0] - 8, chest[1]), (chest[0], chest[1] + 2), (chest[0] + 8, chest[1])], [2, 2.4, 2], TRIM)
    cx, cy = chest[0] + 1, chest[1] + 10
    star = [polar((cx, cy), 90 + 144 * i, 4) for i in range(6)]
    for a, b in zip(star, star[1:]):
        pic.line(a, b, 'R')
    pic.line((-6 + sway * .2, y0 + 7), (6 + sway * .2, y0 + 7), 'r')        # the girdle
    return chest


def overseer(p: Pose, t=0.0):
    pic = Scaled(W, H, (OX, OY), SCALE)
    plan = 1 / SCALE                         # true pixels to the plan's
    shoulders = ((p.lean - 7, p.bob - 11), (p.lean + 7, p.bob - 12))
    hands = ((p.far[0] * plan, p.far[1] * plan + p.bob), (p.near[0] * plan, p.near[1] * plan + p.bob))
    wing(pic, p, -1, t)                                                      # the far wing, then the near one
    wing(pic, p, 1, t)
    arm(pic, shoulders[0], hands[0], 'kkm', p.glow_far, t)                   # the far arm, behind the robe
    chest = robe(pic, p, t)
    if p.bomb > 0:                                                           # the bomb it hugs
        b = (2 * plan, p.bob + 4 * plan)
        pic.ball(b, 5 * p.bomb, 5 * p.bomb, 'kdG', dither=.3)
        pic.dot(b[0], b[1] - 5 * p.bomb, 'W')
    skull(pic, (chest[0] + 3 + p.nod * .3, chest[1] - 8 + abs(p.nod) * .3), p)
    arm(pic, shoulders[1], hands[1], ROBE, p.glow_near, t)                   # the near arm, in front
    if p.wounded:
        wound(pic, (chest[0] - 3, chest[1] + 6), size=2.5, seed=1, drip=3)
    pic.outline()
    # What glows is drawn over the outline.
    if p.orb > 0:
        c = (0, -45 * plan)
        r = 2 + 6 * p.orb
        pic.ball(c, r, r, 'gGW', edge=False)
        for k in range(int(3 * p.orb) + 1):
            bolt(pic, c, polar(c, 200 + 70 * k + 40 * t, r + 6), seed=k + int(t * 10), jag=1.5, core='W', glow=None)
        for h in hands:
            pic.line(h, mix(h, c, .6), 'G')
    if p.sparks >= 0:
        top = (chest[0] + 2, chest[1] - 20)
        for k in range(3):
            a = polar(top, 20 + 70 * k + 50 * p.sparks, 9)
            bolt(pic, hands[k % 2], a, seed=k + int(p.sparks * 7), jag=1.8, core='W', glow='G')
    return pic


IDLE = Pose()
SIDE_NEAR = Pose(lean=-2, near=(-24, -24), far=(-8, 12), glow_near=1, nod=-2, jaw=.6, eyes=1, wings=.7, flap=.6)
SIDE_FAR = Pose(lean=-4, far=(-24, -24), near=(10, 4), glow_far=1, nod=-1, jaw=.4, eyes=1, wings=.7, flap=.6)
STORM = Pose(lean=0, near=(14, -30), far=(-14, -30), glow_near=1, glow_far=1, nod=-4, jaw=1, eyes=1, wings=1, flap=1)
# The orb is held up before the bowed head, which leans out from under it.
ORB = Pose(lean=6, near=(7, -38), far=(-7, -38), glow_near=.6, glow_far=.6, orb=1, nod=4, jaw=.8, eyes=1, wings=1,
           flap=.4)
FINALE = Pose(near=(8, 4), far=(-6, 6), bomb=1, nod=-5, jaw=1, eyes=1, glow_near=.5, glow_far=.5, wings=.1,
              flap=-1)


def idle(i, n=8):
    t = i / n
    return replace(IDLE, bob=2 * math.sin(2 * math.pi * t), sway=2 * math.pi * t,
                   near=(10 + math.sin(2 * math.pi * t), 8 + 2 * math.sin(2 * math.pi * t + 1)),
                   far=(-10, 10 + 2 * math.sin(2 * math.pi * t + 2)),
                   glow_near=.3 + .2 * math.sin(2 * math.pi * t * 2), eyes=.6 + .3 * math.sin(2 * math.pi * t),
                   flap=math.sin(2 * math.pi * t + .8))


def cast(target, n, windup=None):
    """A cast from the idle pose: a wind-up drawn back away from the aim, then out to the aim."""
    start = idle(0)
    back = windup or replace(start, lean=2, nod=1, near=(start.near[0] + 4, start.near[1] + 6))
    return keys((0, start), (n // 3, back), (n - 1, target))


def frames(poses, wounded=False, t0=0.0):
    return [overseer(replace(q, wounded=wounded), t0 + i / max(len(poses), 1)) for i, q in enumerate(poses)]


def sprites():
    for w, suffix in ((False, ''), (True, '_w')):
        yield Sprite(f'spr_baph_idle{suffix}', frames([idle(i) for i in range(8)], w), box=BOX)
        yield Sprite(f'spr_baph_attack1_1{suffix}', frames(cast(SIDE_NEAR, 8), w), box=BOX)
        yield Sprite(f'spr_baph_attack1_2{suffix}',
                     frames(cast(SIDE_FAR, 8, replace(idle(0), far=(-4, 16), lean=2, nod=1)), w), box=BOX)
        storm = cast(STORM, 8, replace(idle(0), near=(8, 14), far=(-8, 14), nod=2, glow_near=.8, glow_far=.8))
        storm = storm[:-2] + [replace(storm[-2], sparks=.3), replace(storm[-1], sparks=.8)]
        yield Sprite(f'spr_baph_attack2{suffix}', frames(storm, w), box=BOX)
        orb = cast(ORB, 10, replace(idle(0), near=(6, 12), far=(-6, 12), nod=2))
        orb = [replace(q, orb=max(0.0, (i - 3) / 6)) for i, q in enumerate(orb)]
        yield Sprite(f'spr_baph_attack3{suffix}', frames(orb, w), box=BOX)
    finale = keys((0, idle(0)), (5, replace(FINALE, bomb=.5)), (7, FINALE))
    finale = finale[:-2] + [replace(finale[-2], jaw=.6, nod=-3), finale[-1]]
    yield Sprite('spr_baph_attack_death', frames(finale, True), box=BOX)
    yield Sprite('spr_baph_tp', [rift(i / 9) for i in range(10)], box=BOX)
    yield Sprite('spr_baph_hand_missile', [hand_missile(i / 5) for i in range(6)], box=(-4, -4, 4, 4))
    yield Sprite('spr_baph_missile', [great_orb(i / 5, forming=True) for i in range(6)], box=(-10, -10, 10, 10))
    yield Sprite('spr_baph_exploder', [great_orb(i / 4) for i in range(4)], box=(-10, -10, 10, 10))
    yield Sprite('spr_baph_explosion', [burst(i / 7) for i in range(8)], box=(-16, -32, 16, 0))


def rift(t):
    """The rift, from closed (t 0) to wide open (t 1): a green slit that opens into an eye of violet flame."""
    pic = Scaled(W, H, (OX, OY), SCALE)      # as tall as the figure it carries
    h = 4 + 30 * t
    w = 2 + 14 * t
    pic.ball((0, 0), w + 2, h + 2, 'kmM', edge=False, dither=.3)
    pic.ball((0, 0), w, h, 'gGW', edge=False, dither=.4)
    pic.ball((0, 0), max(1, w * .4), max(1, h * .7), 'kk', edge=False)
    for k in range(int(6 * t) + 1):
        a = (k * 61 + 40 * t) % 360
        pic.dot(*polar((0, 0), a, w + 4 + 3 * math.sin(k)), 'M' if k % 2 else 'G')
    return pic


def hand_missile(t):
    """A green witch-light taking shape: a spark that swells into a sphere with a white core."""
    pic = Picture(16, 16, (8, 8))
    r = 1 + 3 * t
    pic.ball((0, 0), r, r, 'gGW', edge=False)
    if t > .5:
        pic.dot(0, -r - 1, 'G')
        pic.dot(r + 1, 0, 'G')
        pic.dot(-r - 1, 1, 'g')
    return pic


def great_orb(t, forming=False):
    """The great orb: a sphere of grave-fire with a black heart and a crackling rim."""
    pic = Picture(32, 32, (16, 16))
    r = (3 + 6 * t) if forming else 9 + .6 * math.sin(t * 2 * math.pi)
    pic.ball((0, 0), r, r, 'gGW', edge=True)
    pic.ball((0, 0), r * .4, r * .4, 'kg', edge=False)
    if not forming or t > .6:
        for k in range(2):
            a = 360 * t + 180 * k
            bolt(pic, polar((0, 0), a, r * .5), polar((0, 0), a + 40, r + 3), seed=k + int(t * 8), jag=1.2,
                 core='W', glow=None)
    return pic


def burst(t):
    """Where a hand missile lands: a column of green fire that leaps up from the floor and falls away."""
    pic = Picture(48, 52, (24, 40))
    height = 28 * math.sin(math.pi * min(1, t * 1.3))
    width = 6 + 7 * t
    if height > 1:
        pic.ball((0, -height / 2), width, height / 2 + 1, 'gGW', edge=False, dither=.5)
        pic.ball((0, -height / 2), width * .4, height / 2, 'GW', edge=False)
    for k in range(6):
        a = 100 + 32 * k
        pic.dot(*polar((0, -2), a, 6 + 14 * t), 'G' if k % 2 else 'g')
    if t > .6:
        pic.recolour({'W': 'G', 'G': 'g'})
    return pic
