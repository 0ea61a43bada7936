"""The beasts' shared marks: the claw slash of the maul, the teeth that show a full gauge and the heart that
blood turns into."""
import math

from mkart import Picture, Sprite


def slash(t):
    """Three claw rakes torn across the held body: they draw in from the top, glow white-hot, then thin to red."""
    p = Picture(32, 32, (16, 16))
    reach = min(1.0, t * 2.2)
    fade = max(0.0, (t - 0.45) / 0.55)
    for k in (-1, 0, 1):
        n = 12
        pts = []
        for i in range(int(n * reach) + 1):
            s = i / n
            a = math.radians(-60 + 120 * s)
            pts.append((k * 6 + 11 * math.sin(a) * 0.6 - 2, -12 + 24 * s))
        for i in range(len(pts) - 1):
            core = 'W' if fade < 0.3 else 'Y' if fade < 0.6 else 'R'
            p.line(pts[i], pts[i + 1], 'r' if fade > 0.8 else core)
        for i in range(0, len(pts) - 1, 3):
            if fade < 0.7:
                p.dot(pts[i][0] + 1, pts[i][1], 'R')
    return p.outline() if fade < 0.6 else p


def teeth(t):
    """A jaw of six fangs that snaps shut and opens again over the hero's head."""
    p = Picture(28, 20, (14, 10))
    gap = 4 * abs(math.cos(t * math.pi))
    for i in range(6):
        x = -10 + i * 4
        long_ = 3 if i in (0, 5) else 2
        for d in range(long_ + 1):
            p.dot(x + 1, -gap / 2 - 3 + d, 'W' if d < long_ else 's')
            p.dot(x + 1, gap / 2 + 3 - d, 'W' if d < long_ else 's')
        p.dot(x, -gap / 2 - 4, 'R')
        p.dot(x, gap / 2 + 4, 'R')
    p.line((-11, -gap / 2 - 5), (11, -gap / 2 - 5), 'r')
    p.line((-11, gap / 2 + 5), (11, gap / 2 + 5), 'r')
    return p.outline()


def heart(t):
    """A heart of blood that beats as it rises."""
    p = Picture(17, 16, (8, 8))
    s = 1.0 + 0.18 * math.sin(t * 2 * math.pi)
    p.ball((-2 * s, -1.5 * s), 2.6 * s, 2.4 * s, 'rR')
    p.ball((2 * s, -1.5 * s), 2.6 * s, 2.4 * s, 'rR')
    for row in range(6):
        w = (4.2 - row * 0.8) * s
        p.line((-w, row * s * 0.8 - 0.5), (w, row * s * 0.8 - 0.5), 'r')
    p.dot(-2, -2, 'W')
    return p.outline()


def sprites():
    yield Sprite('spr_reptile_charge_se', [slash(i / 7) for i in range(8)], rate=30)
    yield Sprite('spr_beast_teeth', [teeth(i / 9) for i in range(10)], rate=12)
    yield Sprite('spr_beast_hp_up', [heart(i / 4) for i in range(4)], rate=15)
