"""The acid slimes. The small one is a low, wobbling drop of glowing sludge with two beady eyes; the medium one a
taller heap with a drooping crest and a single drowned eyeball turning inside it; the large one floats, a swollen
globe with a skull suspended in its core and drips hanging under it, and throws four spikes at its corners.

Feet: the small's origin is 4 px above the floor, the medium's 7; the large floats, its origin at its middle.
The large one's spikes reach the corners of its square attack sheet, whose width the game reads for the hit shapes.
"""
import math

from mkart import Picture, Sprite, cycle, mix

BODY = 'gGY'
S_FEET, M_FEET = 4, 7


def blob(pic, cx, floor, w, h, squash=0.0, lean=0.0):
    """A heap of sludge standing on `floor`: w wide, h high, squashed (>0) or stretched (<0), leaning forward."""
    h2 = max(1.5, h * (1 - .45 * squash))
    w2 = w * (1 + .35 * squash)
    centre = (cx + lean * h2 * .3, floor - h2 * .5)
    pic.ball(centre, w2 / 2, h2 / 2, BODY, dither=.5)
    # A flat foot that spreads on the floor.
    pic.ball((cx, floor - 1), w2 / 2 + .6, 1.4, 'gG', edge=False)
    return centre, w2, h2


def gleam(pic, c, w, h):
    pic.dot(c[0] - w * .22, c[1] - h * .28, 'W')
    pic.dot(c[0] - w * .22 + 1, c[1] - h * .28, 'Y')


def eyes(pic, c, w, h, look=1, open_=1.0):
    ex, ey = c[0] + w * .12 * look, c[1] - h * .05
    for dx in (-1.5, 1.5):
        pic.dot(ex + dx, ey, 'k')
        if open_ > .5:
            pic.dot(ex + dx, ey - 1, 'k')


def small(squash=0.0, lean=0.0, lift=0.0, open_=1.0, buried=0.0):
    pic = Picture(22, 22, (11, 16))
    floor = S_FEET - lift
    c, w, h = blob(pic, 0, floor, 11, 8, squash, lean)
    pic.outline()
    gleam(pic, c, w, h)
    eyes(pic, c, w, h, open_=open_)
    pic.dot(c[0] + 2, c[1] + h * .3, 'g')
    return bury(pic, buried, S_FEET, 7)


def medium(squash=0.0, lean=0.0, lift=0.0, roll=0.0, buried=0.0, flat=0.0):
    pic = Picture(34, 30, (17, 20))
    floor = M_FEET - lift
    c, w, h = blob(pic, 0, floor, 15 + 8 * flat, 14 * (1 - .5 * flat), squash, lean)
    # The drooping crest on top, swinging the other way from the lean.
    tip = (c[0] - 2 - lean * 3, c[1] - h * .5 - 2 + squash * 1.5)
    pic.limb([(c[0] + 1, c[1] - h * .35), tip, (tip[0] - 2, tip[1] + 2)], [2.2, 1.4, .8], BODY)
    pic.outline()
    gleam(pic, c, w, h)
    # The drowned eyeball: white with a black pupil, rolling as it wobbles.
    ex, ey = c[0] + 2 + math.cos(roll * math.tau) * 1.2, c[1] + math.sin(roll * math.tau) * .8
    pic.ball((ex, ey), 2.2, 2.0, 'sW', edge=False)
    pic.dot(ex + 1, ey, 'k')
    pic.dot(ex + 1, ey - 1, 'r')
    for k in range(3):                    # bubbles caught in it
        pic.dot(c[0] - 4 + k * 2, c[1] + 3 - (k * 3 + int(roll * 6)) % 5, 'Y')
    return bury(pic, buried, M_FEET, 11)


def bury(pic, t, feet, spread):
    """Sunk into a bubbling puddle of sludge by t (0 risen, 1 under)."""
    if t <= 0:
        return pic
    ground = feet - t * 18
    pic.px[pic.y > ground] = 255
    puddle = (pic.y > feet - 2.5) & (pic.y < feet) & (abs(pic.x) < spread * (.6 + .4 * t))
    pic.fill(puddle, 'g')
    pic.fill(puddle & (pic.y < feet - 1.5), 'G', .5)
    return pic.outline()


def spikes(pic, reach):
    for sx in (-1, 1):
        for sy in (-1, 1):
            root = (sx * 6, sy * 6)
            tip = (sx * (6 + reach), sy * (6 + reach))
            pic.limb([root, mix(root, tip, .6), tip], [3, 1.6, .6], 'gGY')
            if reach > 10:
                pic.dot(tip[0], tip[1], 'W')


def large(t=0.0, spike=0.0, buried=0.0, size=40):
    pic = Picture(size, size, (size // 2, size // 2))
    bob = math.sin(t * math.tau) * .8
    if spike > 0:
        spikes(pic, 11 * spike)
    # Drips hanging under it.
    for k, dx in enumerate((-5, -1, 4)):
        length = 3 + 2 * ((k + int(t * 8)) % 3)
        pic.limb([(dx, 6 + bob), (dx + .5, 7 + length + bob)], [1.4, .7], 'gG', edge=False)
    r = 10 + spike * 1.5 + .5 * math.sin(t * math.tau * 2)
    pic.ball((0, bob), r, r * .92, BODY, dither=.5)
    pic.outline()
    # The skull suspended in its core, darker through the sludge.
    sx, sy = math.sin(t * math.tau) * .8, bob + .5
    pic.stamp("""
        .sss.
        sssss
        kskks
        sssss
        .s.s.
    """, sx - 2, sy - 3)
    pic.dot(-r * .45, bob - r * .5, 'W')
    pic.dot(-r * .45 + 1, bob - r * .5, 'Y')
    return bury(pic, buried, 10, 14)


def sprites():
    s_box = (-6, -4, 6, S_FEET)
    yield Sprite('spr_slime_s_idle', [small(squash=.25 * math.sin(p * math.tau), lean=.15 * math.sin(p * math.tau))
                                      for p in cycle(8, lambda t: t)], box=s_box, rate=6)
    yield Sprite('spr_slime_s_turn', [small(squash=.4, open_=0)], box=s_box)
    # 0-2 the wind-up, 3 rising, 4 the top, 5 falling; the landing plays 1 back to 0.
    yield Sprite('spr_slime_s_jump', [small(), small(squash=.4), small(squash=.8, lean=.4),
                                      small(squash=-.6, lift=2, lean=.6), small(squash=.1, lift=2),
                                      small(squash=-.5, lift=2, lean=-.2)], box=s_box)
    # The marker bubbles for frames 0-5 and hands over at 6; the slime rises on through 9.
    yield Sprite('spr_slime_s_appear', [small(buried=1 - i / 9, squash=.3 * (i % 2)) for i in range(10)], box=s_box,
                 rate=10)

    m_box = (-8, -7, 8, M_FEET)
    yield Sprite('spr_slime_m_idle', [medium(squash=.2 * math.sin(p * math.tau), lean=.2 * math.sin(p * math.tau),
                                             roll=p) for p in cycle(8, lambda t: t)], box=m_box, rate=6)
    yield Sprite('spr_slime_m_turn', [medium(squash=.3, roll=.5)], box=m_box)
    # 0-7 the wind-up, 8 rising, 9 the top, 10 falling, 11-14 the landing.
    windup = [medium(squash=.9 * i / 7, lean=.5 * i / 7, roll=i / 8) for i in range(8)]
    air = [medium(squash=-.6, lift=3, lean=.7), medium(squash=.1, lift=3, roll=.3), medium(squash=-.5, lift=3)]
    land = [medium(squash=.9 - .9 * i / 3, roll=.5 + i / 8) for i in range(4)]
    yield Sprite('spr_slime_m_jump', windup + air + land, box=m_box)
    # 0-6 it flattens and draws back, 7 the slide itself, 8-11 it heaps up again.
    slide = [medium(flat=.8 * i / 6, lean=-.6 * i / 6) for i in range(7)] + [medium(flat=1, lean=.9)]
    slide += [medium(flat=.8 - .8 * i / 3, lean=.3 - .3 * i / 3) for i in range(4)]
    yield Sprite('spr_slime_m_slide', slide, box=m_box)
    yield Sprite('spr_slime_m_appear', [medium(buried=1 - i / 11, roll=i / 6) for i in range(12)], box=m_box, rate=10)
    # Two small drops flowing together, then the heap they make rising out of the puddle.
    merge = []
    for i in range(12):
        pic = Picture(34, 30, (17, 20))
        if i < 7:
            gap = 5 * (1 - i / 6)
            for side in (-1, 1):
                pic.put(small(squash=.3 * i / 6, lean=-.5 * side), side * (gap + 1), M_FEET - S_FEET)
            pic.put(medium(buried=1 - i / 20), 0, 0)
        else:
            pic.put(medium(buried=(11 - i) / 14, roll=i / 6), 0, 0)
        merge.append(pic)
    yield Sprite('spr_slime_m_merge', merge, box=m_box, rate=10)

    l_box = (-10, -10, 10, 10)
    yield Sprite('spr_slime_l_idle', [large(t) for t in cycle(8, lambda t: t)], box=l_box, rate=6)
    # Six frames: the spikes grow to the sheet's corners; the attack holds the last, then plays them back.
    yield Sprite('spr_slime_l_attack', [large(spike=(i + 1) / 6) for i in range(6)], box=l_box)
    yield Sprite('spr_slime_l_appear', [large(i / 11, buried=1 - i / 10) for i in range(11)], box=l_box, rate=10)
    merge_l = []
    for i in range(11):
        pic = Picture(40, 40, (20, 20))
        if i < 7:
            gap = 7 * (1 - i / 6)
            for side in (-1, 1):
                pic.put(medium(squash=.4 * i / 6, lean=-.6 * side), side * (gap + 2), 10 - M_FEET)
        pic.put(large(i / 11, buried=max(0, 1 - i / 10)), 0, 0)
        merge_l.append(pic)
    yield Sprite('spr_slime_l_merge', merge_l, box=l_box, rate=10)
