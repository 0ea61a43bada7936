"""The parasite: a bloated, tick-like crawler the size of a cat. A swollen, pulsing green sac of a body spotted
with yellow, six hooked black legs, a small magenta head with pale mandibles and a gaping red mouth that throws a
long tongue. Low and wide, it is read at once against the upright figures around it.

Every frame is parasite(pose). The origin is 6 px above the floor; the box bottom is the floor in every look.
It has no wounded look and leaves no corpse.
"""
import math
from dataclasses import dataclass

from mkart import Picture, Sprite, cycle, keys, mix, replace

FLOOR = 6
BOX = (-7, -9, 7, FLOOR)
SPOTS = ((-5, -3), (-2, -4.5), (-3.5, 0), (0, -1.5), (-6.5, 0.5))


@dataclass(frozen=True)
class Pose:
    step: float = 0.0      # phase of the six legs
    pulse: float = 0.0     # the sac swelling, 0..1
    rear: float = 0.0      # the front lifted, 0..1
    mouth: float = 0.0     # 0 shut .. 1 gaping
    claws: float = 0.0     # the front legs thrown forward, 0..1
    lift: float = 0.0      # the whole body off the floor, px
    tuck: float = 0.0      # legs drawn in (a hop)
    buried: float = 0.0    # under the ground, 0..1 (the dig-out)


def leg(pic, hip, foot, ramp, up=1.5):
    knee = (mix(hip, foot, .5)[0], min(hip[1], foot[1]) - up)
    pic.limb([hip, knee, foot], [1.0, .8, .5], ramp)
    pic.dot(foot[0] + .5, foot[1] - .2, 'k')


def parasite(p: Pose):
    pic = Picture(44, 36, (22, 24))
    lift = -p.lift
    rear = p.rear * 4
    body = (-2.5, -0.5 + lift - rear * .3)
    head = (5 + p.claws * 1.5, 0.5 + lift - rear)
    floor = FLOOR - .6 + lift * p.tuck
    # Far legs first, darker; the near ones after the body.
    for k, hx in enumerate((-5, -2, 1)):
        a = (p.step + k / 3) * math.tau
        reach = 5 * (1 - p.tuck * .6)
        foot = (hx - 1 + 2.2 * math.cos(a) - 2 + (3 * p.claws if k == 2 else 0), floor + min(0, 1.6 * math.sin(a)))
        leg(pic, (hx + .5, body[1] + 2.5), (foot[0] - reach * .3, foot[1]), 'kd')
    pic.ball(body, 6.6 + p.pulse * .7, 4.6 + p.pulse * .6, 'ggGGY', dither=.6)
    for sx, sy in SPOTS:
        pic.dot(body[0] + sx + 2.5, body[1] + sy + .5, 'Y' if p.pulse < .5 else 'G')
    pic.line((body[0] - 3, body[1] - 3.5), (body[0] + 1, body[1] - 4.5), 'g')   # a ridge along the back
    pic.ball(head, 3.2, 2.7, 'kmM')
    pic.dot(head[0] + 1, head[1] - 1.5, 'R')                                      # the eye
    if p.mouth > .1:
        m = 1 + p.mouth * 2
        pic.ball((head[0] + 2.4, head[1] + .7), 1.2 + p.mouth * .6, m * .6, 'kr', edge=False)
        pic.dot(head[0] + 2.6, head[1] + .6, 'R')
    jaw = .5 + p.mouth * 1.6
    pic.line((head[0] + 2.5, head[1] - .5), (head[0] + 3.6, head[1] - jaw), 's')    # mandibles
    pic.line((head[0] + 2.5, head[1] + 1.5), (head[0] + 3.6, head[1] + 1 + jaw), 's')
    for k, hx in enumerate((-4, -1, 2)):
        a = (p.step + k / 3 + .5) * math.tau
        if k == 2 and p.claws:
            tip = mix((hx + 4, floor), (head[0] + 9, head[1] - 3), p.claws)
            leg(pic, (hx + 1, body[1] + 3), tip, 'dns', up=1 + 2 * p.claws)
            pic.line(tip, (tip[0] + 1.5, tip[1] + 1.5), 'W')                      # the hook
            continue
        foot = (hx + 2 + 2.2 * math.cos(a), floor + min(0, 1.6 * math.sin(a)))
        leg(pic, (hx + 1, body[1] + 3.5), foot, 'nd')
    pic.outline()
    if p.buried:
        ground = FLOOR - p.buried * 12
        pic.px[pic.y > ground] = 255
        pic.fill((pic.y > ground - .5) & (pic.y < FLOOR) & (abs(pic.x) < 4 + 6 * p.buried) & ~pic.solid(), 'n', .5)
    return pic


REST = Pose()


def walk(t):
    return replace(REST, step=t, pulse=.5 + .5 * math.sin(t * math.tau * 2), lift=.5 * abs(math.sin(t * math.tau)))


def idle(t):
    return replace(REST, pulse=.5 + .5 * math.sin(t * math.tau), step=.05 * math.sin(t * math.tau))


def attack():
    """Ten images: 0-4 it rears and swells, mouth opening (the tongue's wind-up, the swipe starts at 4);
    5 gaping (the tongue flies from here); 6-9 the claws and head thrown forward, then back to rest."""
    reared = replace(REST, rear=1, pulse=1, mouth=.6)
    gape = replace(reared, mouth=1, rear=.7)
    strike = replace(REST, rear=.2, claws=1, mouth=.8, pulse=.3)
    return keys((0, REST), (4, reared, 'in'), (5, gape), (7, strike, 'out'), (9, replace(REST, claws=.2)))


def jump():
    return [replace(REST, rear=.6, lift=1, tuck=.3), replace(REST, lift=3, tuck=1, pulse=1),
            replace(REST, lift=1.5, tuck=.2, rear=-.3)]


def sprites():
    yield Sprite('spr_parasite_idle', [parasite(p) for p in cycle(4, idle)], box=BOX, rate=2)
    yield Sprite('spr_parasite_walk', [parasite(p) for p in cycle(8, walk)], box=BOX, rate=20)
    yield Sprite('spr_parasite_turn', [parasite(replace(REST, rear=.4, step=.25))], box=BOX)
    yield Sprite('spr_parasite_jump', [parasite(p) for p in jump()], box=BOX)
    yield Sprite('spr_parasite_attack', [parasite(p) for p in attack()], box=BOX, rate=12)
    # The dig-out: the ground heaves and the parasite claws its way up out of it.
    rising = [parasite(replace(REST, buried=1 - i / 7, rear=.8 * (i % 2), mouth=.5 * (i > 4))) for i in range(8)]
    yield Sprite('spr_parasite_appear', rising, box=BOX, rate=10)
