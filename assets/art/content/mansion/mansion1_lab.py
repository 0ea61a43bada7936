"""The laboratory's keepers. The lab cultist: a hooded cultist in a magenta robe with a long, blood-spattered
apron, bent over a body on his slab and chopping with a cleaver; he looks up, throws up his hands and bolts.
The worshippers: kneeling figures in dark hoods, swaying over their clasped hands.

The lab cultist's origin is 17 px above the floor, like every cultist's.
"""
import math
from dataclasses import dataclass

from mkart import BipedBody, BipedPose, Picture, Sprite, biped, cycle, keys, replace, stride

FLOOR = 17
BODY = BipedBody(thigh=7.5, shin=7.5, spine=10, neck=2.5, upper_arm=5.5, forearm=5.5, shoulder_width=3)
SOLE = FLOOR - 2.9

HOOD = '''
...mmmm.
..mmmMMm
.mmmkkkM
.mmkWsWk
mmmkssRk
.mmmkkk.'''
SCARED = '''
...mmmm.
..mmmMMm
.mmmkkkM
.mmkWWWk
mmmkkkRk
.mmmkrk.'''


@dataclass(frozen=True)
class Pose(BipedPose):
    hip: tuple = (0.0, 2.0)
    lean: float = 25.0
    nod: float = 20.0
    feet: tuple = ((-3.0, SOLE), (3.0, SOLE))
    hands: tuple = ((8.0, 8.0), (9.0, 4.0))
    cleaver: float = 1.0   # held
    fright: float = 0.0
    sway: float = 0.0


def lab_cultist(p: Pose):
    pic = Picture(56, 60, (28, 36))
    r = biped(p, BODY)
    pic.limb([r.shoulders[0], r.elbows[0], r.hands[0]], [1.8, 1.5, 1.4], 'kmm')
    for k in (0, 1):
        pic.limb([r.hip, r.knees[k], r.feet[k]], [2.2, 1.8, 1.6], 'kd')
    hem = SOLE - 2
    robe = [(r.chest[0] - 4.5, r.chest[1] + 1), (r.chest[0] + 3.5, r.chest[1]), (r.hip[0] + 5, r.hip[1]),
            (r.hip[0] + 6 + p.sway, hem), (r.hip[0] - 6 + p.sway * .5, hem), (r.hip[0] - 5.5, r.hip[1] + 1)]
    pic.cloth(robe, 'kmmM', folds=3, phase=p.sway)
    apron = [(r.chest[0] + 1, r.chest[1] + 2), (r.chest[0] + 4, r.chest[1] + 1.5), (r.hip[0] + 5.5, hem - 1),
             (r.hip[0] + 1, hem)]
    pic.cloth(apron, 'dss')
    for dx, dy in ((2, 3), (3, 6), (1, 8), (4, 10)):
        pic.dot(r.hip[0] + dx, r.hip[1] + dy - 8, 'r')
    pic.limb([r.shoulders[1], r.elbows[1], r.hands[1]], [2.0, 1.7, 1.6], 'mmM')
    hx, hy = r.hands[1]
    pic.ball((hx, hy), 1.6, 1.6, 'ds')
    if p.cleaver:
        pic.box(hx - 1, hy - 6, 5, 5, 's')
        pic.line((hx + 3, hy - 6), (hx + 3, hy - 2), 'W')
        pic.dot(hx + 1, hy - 5, 'r')
    pic.stamp(SCARED if p.fright > .5 else HOOD, r.head[0] - 4, r.head[1] - 4)
    return pic.outline()


def slab():
    """The body on the slab he works at (part of the working images, so that it goes when he does)."""
    pic = Picture(56, 60, (28, 36))
    pic.box(6, 8, 16, 3, 'd')
    pic.box(8, 11, 2, 6, 'k')
    pic.box(19, 11, 2, 6, 'k')
    pic.limb([(8, 7), (20, 7)], [1.6, 1.8], 'nR', edge=False)
    pic.ball((20, 6), 2, 1.8, 'nR')
    pic.dot(13, 6, 'r')
    pic.dot(14, 7, 'R')
    return pic


def on_slab(pose):
    pic = lab_cultist(pose)
    table = slab().outline()
    table.put(pic, 0, 0)
    return table


STAND = Pose()


def work():
    """Six images: the cleaver raised, then brought down on the body."""
    up = replace(STAND, lean=15, hands=((8, 6), (4, -8)))
    down = replace(STAND, lean=35, hands=((9, 8), (12, 6)))
    return [on_slab(p) for p in keys((0, up), (3, down, 'in'), (5, up))][:6]


def scared():
    """Ten images: he straightens, turns his hooded face, and throws up his hands (the shriek at image 7)."""
    look = replace(STAND, lean=0, nod=-10, hands=((6, 8), (7, 4)))
    fright = replace(STAND, lean=-12, nod=-20, hands=((-4, -10), (2, -12)), fright=1, cleaver=0)
    frames = keys((0, STAND), (4, look), (7, fright, 'out'), (9, replace(fright, lean=-8)))
    return [on_slab(p) if i < 4 else body_gone(p) for i, p in enumerate(frames)]


def body_gone(pose):
    table = slab().outline()
    table.put(lab_cultist(pose), 0, 0)
    return table


def run(t):
    feet = tuple(stride(t + s, 5, 3, SOLE) for s in (.5, 0))
    swing = math.sin(t * math.tau)
    return replace(STAND, lean=30, nod=10, feet=feet, hands=((-6 * swing, -6), (6 * swing, -8)), fright=1,
                   cleaver=0, sway=-2, hip=(0, 2 + abs(math.cos(t * math.tau))))


def worshipper(t):
    """Kneeling in a dark robe, hood bowed, swaying forward over hands clasped at the chest."""
    pic = Picture(36, 44, (18, 26))
    s = math.sin(t * math.tau)
    bow = 1.5 + 1.5 * s
    # The robe spread over the knees, and the back bent forward.
    pic.cloth([(-7, 0), (2, -4 + bow * .3), (7, 8), (9, 15), (-9, 15), (-9, 8)], 'kddm', folds=2, phase=s)
    hx, hy = 3 + bow, -8 + bow
    pic.ball((hx, hy), 4.2, 4.5, 'kmm')                                  # the hood
    pic.stamp('.ss. sWs. .s..', hx + 1, hy - 1)                          # the pale face inside it, bowed
    pic.ball((6 + bow * .6, 2 + bow * .4), 1.6, 1.6, 'ds')                # the clasped hands
    pic.line((-6, 14), (5, 14), 'k')                                     # the knees on the floor
    return pic.outline()


def sprites():
    box = (-6, -14, 7, FLOOR)
    yield Sprite('spr_mansion1_lab_work', work(), box=box, rate=10)
    yield Sprite('spr_mansion1_lab_scared', scared(), box=box, rate=6)
    yield Sprite('spr_mansion1_lab_run', [lab_cultist(p) for p in cycle(8, run)], box=box, rate=20)
    yield Sprite('spr_mansion1_worshipper', [worshipper(i / 8) for i in range(8)], box=(-8, -8, 8, 16), rate=4)
