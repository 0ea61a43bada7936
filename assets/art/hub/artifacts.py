"""The artifacts' icons: one picture per artifact (the copies of a key item share theirs), 16 px a grid cell,
centred on the origin, with the box exactly the cells it covers. Each reads as the thing it is named after."""
import math

from mkart import Picture, Sprite

CELL = 16


def canvas(w, h):
    return Picture(CELL * w, CELL * h, (CELL * w // 2, CELL * h // 2))


def flame(p, x, y, s, ramp='rRYW'):
    p.limb([(x, y + 2 * s), (x, y - 3.5 * s)], [2.2 * s, 0.3], ramp[:2], edge=False)
    p.limb([(x, y + 2.5 * s), (x + .3 * s, y - 1.5 * s)], [1.4 * s, 0.3], ramp[1:3], edge=False)
    p.ball((x, y + 2.2 * s), 1.0 * s, .9 * s, ramp[2:], edge=False)


def drop(p, x, y, r, ramp):
    p.limb([(x, y + r * .5), (x, y - r * 1.7)], [r, .2], ramp)
    p.ball((x - r * .35, y), r * .25, r * .35, 'W', edge=False)


def bead(p, x, y, r, ramp):
    p.ball((x, y), r, r, ramp)
    p.dot(x - r * .4, y - r * .45, 'W')


def cross(p, ramp, gem=None):
    p.limb([(0, -13), (0, 13)], [2.5, 2.5], ramp)
    p.limb([(-6, -5), (6, -5)], [2.5, 2.5], ramp)
    for (a, b) in (((0, -14), (0, -12)), ((-7, -5), (-5, -5)), ((5, -5), (7, -5)), ((0, 12), (0, 14))):
        p.line(a, b, ramp[-1])
    if gem:
        p.ball((0, -5), 2, 2, gem)
    p.dot(-1, 2, ramp[-1])


def vial(p, liquid, top=-13, bottom=13, width=5, ice=False):
    p.limb([(0, top + 2), (0, top + 5)], [2, 2], 'dsW')  # stopper
    p.box(-2.5, top - .5, 5, 3, 'n')
    p.limb([(0, top + 7), (0, bottom - width)], [width * .55, width], 'ssW')
    p.limb([(0, (top + bottom) / 2 + 2), (0, bottom - width)], [width * .5, width - 1], liquid, edge=False)
    p.line((-width + 2, top + 9), (-width + 2, bottom - 6), 'W')
    if ice:
        for k in range(3):
            p.dot(-1 + k * 2, bottom - 6 - k * 3, 'W')


def ring(p, x, y, r, band, gem=None, thorns=False):
    p.ball((x, y), r, r * .9, band)
    p.ball((x, y + .5), r - 2.2, r * .9 - 2.2, 'k', edge=False)
    p.px[(p.px == 0) & ((p.x - x) ** 2 / max(r - 2.6, .5) ** 2 + (p.y - y - .5) ** 2 / max(r * .9 - 2.6, .5) ** 2 < 1)] = 255
    if thorns:
        for a in range(0, 360, 45):
            ax, ay = x + math.cos(math.radians(a)) * r, y + math.sin(math.radians(a)) * r * .9
            p.line((ax, ay), (x + math.cos(math.radians(a)) * (r + 2.5), y + math.sin(math.radians(a)) * (r * .9 + 2.5)), 'n')
    if gem:
        p.ball((x, y - r), 2.6, 2.2, gem)
        p.dot(x - 1, y - r - 1, 'W')


def coin(p, face, mark):
    p.ball((0, 0), 6.5, 6.5, face)
    p.ball((0, 0), 4.5, 4.5, face[:-1] if len(face) > 2 else face, edge=False)
    p.stamp(mark, -2, -2)


def pearl(p, ramp, shell='nnY'):
    p.cloth([(-7, 0), (7, 0), (5, 5), (-5, 5)], shell, folds=3)
    p.ball((0, -1), 4.5, 4.5, ramp)
    p.dot(-2, -3, 'W')


def glove(p, ramp, cuff):
    p.cloth([(-5, 7), (4, 7), (5, -1), (-5, -1)], ramp)
    for i, fx in enumerate((-4, -1.5, 1, 3.5)):
        p.limb([(fx, -1), (fx + .2, -6 + abs(i - 1.5))], [1.3, 1.2], ramp)
    p.limb([(-5, 2), (-7.5, -2)], [1.3, 1.1], ramp)
    p.box(-5.5, 4.5, 11, 3, cuff)


def sword(p, blade='sW', hilt='nY'):
    p.limb([(0, -14), (0, 5)], [.6, 2.2], blade)
    p.line((0, -12), (0, 4), 'W')
    p.limb([(-5, 6), (5, 6)], [1.3, 1.3], hilt)
    p.limb([(0, 7), (0, 12)], [1.1, 1.1], 'rn')
    p.ball((0, 13), 1.6, 1.6, hilt)


def bottle(p, liquid, neck=4):
    p.limb([(0, -13), (0, -7)], [1.6, 1.6], 'ssW')
    p.box(-2, -14.5, 4, 2, 'n')
    p.ball((0, 4), 6, 8, 'ssW')
    p.ball((0, 6), 5, 5.5, liquid, edge=False)
    p.dot(-3, 0, 'W')


def urn(p, body, frost):
    p.ball((0, 3), 6.5, 9, body)
    p.limb([(-3.5, -9), (3.5, -9)], [1.4, 1.4], body)
    p.limb([(0, -10), (0, -6)], [2.5, 2.5], body)
    for k in range(4):
        p.dot(-3 + k * 2, -1 + (k % 2) * 5, frost)
    p.line((-5, 5), (5, 5), frost)


def sprites():
    art = {}

    def icon(i, w, h):
        def put(f):
            art[i] = (f, w, h)
            return f
        return put

    @icon(0, 1, 1)
    def drop_of_fire(p):
        flame(p, 0, 1, 1.9)
        p.outline()

    @icon(1, 1, 1)
    def ounce_of_flame(p):
        p.ball((0, 3), 5.5, 4.5, 'dsW')
        p.box(-2.5, -3.5, 5, 3, 'n')
        flame(p, 0, 2, 1.1, 'rYYW')
        flame(p, 0, -5, .8)
        p.outline()

    @icon(2, 1, 1)
    def bead_of_focus(p):
        p.line((-7, -6), (7, -6), 'n')
        p.line((0, -6), (0, -3), 'n')
        bead(p, 0, 2, 4.5, 'bBC')
        p.outline()

    @icon(3, 1, 1)
    def bead_of_concentration(p):
        for k, x in enumerate((-6, 6)):
            p.line((x, -7), (0, -2), 'n')
        bead(p, -4, 3, 3, 'bBC')
        bead(p, 4, 3, 3, 'mMW')
        bead(p, 0, -1, 3, 'bBC')
        p.outline()

    @icon(4, 1, 2)
    def silver_cross(p):
        cross(p, 'dsW')
        p.outline()

    @icon(5, 1, 2)
    def argent_cross(p):
        cross(p, 'dsW', gem='bBC')
        p.dot(-3, -7, 'W'); p.dot(3, -3, 'W')
        p.outline()

    @icon(6, 1, 2)
    def vial_of_blood(p):
        vial(p, 'rR')
        p.outline()

    @icon(7, 1, 2)
    def crimson_talon(p):
        p.limb([(-2, 12), (-3, 4), (-1, -5), (3, -11), (5, -13)], [3.2, 3, 2.4, 1.2, .3], 'rRW')
        p.box(-5.5, 9.5, 7, 4, 'n')
        p.outline()

    @icon(8, 1, 1)
    def drop_of_blood(p):
        drop(p, 0, 2, 5, 'rR')
        p.outline()

    @icon(9, 1, 1)
    def holy_water(p):
        p.ball((0, 2), 5.5, 5, 'bBC')
        p.limb([(0, -6), (0, -3)], [1.5, 1.5], 'sW')
        p.box(-2, -7.5, 4, 2, 'n')
        p.line((0, -1), (0, 5), 'W'); p.line((-2, 1), (2, 1), 'W')
        p.outline()

    @icon(10, 1, 1)
    def revolver_barrel(p):
        p.ball((0, 0), 7, 7, 'ddsW')
        for a in range(0, 360, 60):
            p.ball((math.cos(math.radians(a)) * 3.8, math.sin(math.radians(a)) * 3.8), 1.3, 1.3, 'k', edge=False)
        p.dot(0, 0, 'k')
        p.outline()

    @icon(11, 1, 2)
    def frozen_vessel(p):
        urn(p, 'bBCW', 'W')
        p.outline()

    @icon(12, 1, 1)
    def amethyst_bracelet(p):
        for a in range(0, 360, 36):
            bead(p, math.cos(math.radians(a)) * 5, math.sin(math.radians(a)) * 4.5, 1.8, 'mM')
        p.outline()

    @icon(13, 1, 1)
    def amethyst_ring(p):
        ring(p, 0, 2, 5.5, 'nYW', gem='mMW')
        p.outline()

    @icon(14, 1, 2)
    def sapphire_amulet(p):
        for k in range(9):
            a = math.radians(200 + k * 17.5)
            p.dot(math.cos(a) * 6, -6 + math.sin(a) * 8, 'Y')
        p.ball((0, 4), 5, 6.5, 'nY')
        p.ball((0, 4), 3.5, 5, 'bBC')
        p.dot(-1, 1, 'W')
        p.outline()

    @icon(15, 1, 1)
    def thorned_ring(p):
        ring(p, 0, 0, 5, 'dsW', thorns=True)
        p.outline()

    @icon(16, 1, 1)
    def dark_pearl(p):
        pearl(p, 'kdd')
        p.outline()

    @icon(17, 1, 1)
    def radiant_pearl(p):
        for a in range(0, 360, 45):
            p.dot(math.cos(math.radians(a)) * 7, -1 + math.sin(math.radians(a)) * 6.5, 'Y')
        pearl(p, 'sWW')
        p.outline()

    @icon(18, 1, 2)
    def dire_bat_wing(p):
        p.cloth([(4, -13), (5, 12), (1, 9), (-2, 12), (-4, 6), (-7, 7), (-6, -2), (-2, -9)], 'kmd', folds=3)
        p.limb([(4, -13), (5, 12)], [1, .8], 'nd')
        p.limb([(4, -13), (-6, -2)], [.8, .5], 'nd')
        p.outline()

    @icon(19, 1, 2)
    def vorpal_blade(p):
        sword(p, 'bCW', 'mM')
        p.outline()

    @icon(20, 1, 1)
    def seal_of_anger(p):
        p.ball((0, 0), 7, 6.5, 'rRR')
        p.stamp('k...k\n.k.k.\n.....\n.kkk.\nk...k', -2, -3)
        p.outline()

    @icon(21, 1, 1)
    def glove_of_swiftness(p):
        glove(p, 'nnY', 'r')
        p.line((4, 1), (7, -1), 'W'); p.line((4, 4), (7, 3), 'W')
        p.outline()

    @icon(22, 1, 1)
    def gauntlet_of_celerity(p):
        glove(p, 'dsW', 'Y')
        p.line((-3, 1), (3, 1), 'd')
        p.outline()

    @icon(23, 2, 2)
    def mystic_tome(p):
        p.cloth([(-13, -11), (11, -13), (13, 11), (-11, 13)], 'bmM', folds=1)
        p.box(-10, 9, 22, 3, 'W')
        p.ball((0, -1), 6, 6, 'nYW')
        p.ball((0, -1), 3.5, 3.5, 'mM', edge=False)
        p.stamp('k.k\n.k.\nk.k', -1, -2)
        for c in ((-10, -8), (8, -10), (10, 8), (-8, 10)):
            p.ball(c, 1.8, 1.8, 'Y', edge=False)
        p.outline()

    @icon(24, 2, 2)
    def bloody_idol(p):
        p.box(-9, 9, 18, 5, 'd')
        p.cloth([(-6, 10), (6, 10), (4, -2), (-4, -2)], 'nrR')
        p.ball((0, -6), 6, 6, 'nrR')
        p.limb([(-5, -9), (-9, -14)], [1.8, .3], 'sW')
        p.limb([(5, -9), (9, -14)], [1.8, .3], 'sW')
        p.stamp('Y.Y', -1, -7)
        p.line((-1, -3), (1, -3), 'k')
        for k in range(3):
            p.dot(-2 + k * 2, 2 + k * 3, 'R')
        p.outline()

    @icon(25, 2, 2)
    def barrel_of_doom(p):
        p.ball((0, 0), 12, 13, 'nnY')
        for yy in (-8, 8):
            p.limb([(-11, yy), (11, yy)], [1.2, 1.2], 'dsW', edge=False)
        p.ball((0, 0), 5, 5, 'sW', edge=False)
        p.stamp('.kkk.\nk.k.k\nkkkkk\n.k.k.', -2, -2)
        p.limb([(3, -12), (9, -15)], [.8, .8], 's')
        p.dot(9, -15, 'Y'); p.dot(10, -16, 'R')
        p.outline()

    @icon(26, 2, 2)
    def blazing_orb(p):
        for a in range(0, 360, 30):
            r = math.radians(a)
            p.limb([(math.cos(r) * 8, math.sin(r) * 8), (math.cos(r) * 14, math.sin(r) * 14)], [2, .3], 'rY', edge=False)
        p.ball((0, 0), 9.5, 9.5, 'rRYW')
        flame(p, 0, 1, 1.6, 'YYWW')
        p.outline()

    @icon(27, 1, 2)
    def quicksilver(p):
        bottle(p, 'dsWW')
        p.outline()

    @icon(28, 1, 2)
    def mercury(p):
        vial(p, 'sW', width=5)
        p.stamp('.W.\nW.W\n.W.\n.W.\nWWW', -1, -1)
        p.outline()

    @icon(29, 1, 2)
    def jade_figurine(p):
        p.box(-6, 10, 12, 4, 'n')
        p.cloth([(-5, 10), (5, 10), (3, -3), (-3, -3)], 'gG', folds=2)
        p.ball((0, -7), 4, 4.5, 'gG')
        p.limb([(-3, -11), (0, -14), (3, -11)], [1, 1, 1], 'gG')
        p.stamp('k.k', -1, -8)
        p.outline()

    @icon(30, 1, 2)
    def exorcism_scroll(p):
        p.box(-5, -10, 10, 21, 's')
        p.box(-4, -9, 8, 19, 'W')
        p.limb([(-6, -11), (6, -11)], [2, 2], 'nY')
        p.limb([(-6, 11), (6, 11)], [2, 2], 'nY')
        for k in range(4):
            p.line((-2, -6 + k * 4), (2, -6 + k * 4), 'r' if k % 2 else 'k')
        p.line((0, -7), (0, 7), 'r')
        p.outline()

    @icon(31, 1, 2)
    def nimble_foot(p):
        p.cloth([(-4, -8), (3, -8), (3, 7), (7, 9), (7, 12), (-4, 12)], 'nY', folds=1)
        p.cloth([(3, -6), (7, -13), (7, -9), (6, -3), (3, -1)], 'sW')
        p.box(-4.5, -9.5, 8, 2, 'r')
        p.outline()

    @icon(32, 1, 1)
    def charred_coin(p):
        coin(p, 'kdd', '.s.\ns.s\n.s.')
        p.dot(3, 4, 'r'); p.dot(-4, 3, 'R')
        p.outline()

    @icon(33, 1, 1)
    def bloody_coin(p):
        coin(p, 'nYW', '.k.\nk.k\n.k.')
        drop(p, 3, 3, 2, 'rR')
        p.outline()

    @icon(34, 1, 1)
    def night_howlers(p):
        p.line((-7, -6), (0, -2), 'n'); p.line((7, -6), (0, -2), 'n')
        for x, t in ((-4, 6), (0, 7), (4, 6)):
            p.limb([(x, -3), (x + (1 if x < 0 else -1 if x > 0 else 0), t)], [1.9, .3], 'sW')
        p.ball((0, -7), 2, 1.5, 'B', edge=False)
        p.outline()

    @icon(35, 1, 1)
    def raven_feather(p):
        p.limb([(-5, 7), (-1, 0), (3, -5), (6, -7)], [.4, 2.8, 2.3, .4], 'kbd')
        p.line((-6, 8), (5, -6), 'd')
        p.outline()

    @icon(36, 1, 2)
    def frozen_jar(p):
        p.box(-6, -8, 12, 20, 'b')
        p.box(-5, -7, 10, 18, 'C')
        p.limb([(-6, -10), (6, -10)], [1.6, 1.6], 'dsW')
        for k in range(5):
            p.line((-4 + k * 2, 9), (-3 + k * 2, 2 - (k % 2) * 3), 'W')
        p.outline()

    @icon(37, 1, 2)
    def ewer_of_frost(p):
        urn(p, 'bBC', 'W')
        p.limb([(5, -5), (8, -2), (6, 5)], [1, 1, 1], 'bB')
        p.limb([(-5, -8), (-8, -11)], [1.5, .8], 'bB')
        p.outline()

    @icon(38, 1, 1)
    def burning_heart(p):
        p.ball((-2.5, 0), 3.5, 3.5, 'rR'); p.ball((2.5, 0), 3.5, 3.5, 'rR')
        p.cloth([(-6, 1), (6, 1), (0, 8)], 'rR')
        flame(p, 0, -4, .9, 'RYYW')
        p.outline()

    @icon(39, 1, 1)
    def ruby_prism(p):
        p.cloth([(0, -7), (5, -1), (3, 7), (-3, 7), (-5, -1)], 'rRW', folds=2)
        p.line((0, -6), (0, 6), 'W')
        p.outline()

    @icon(40, 1, 1)
    def hungering_blade(p):
        p.limb([(-5, 6), (-1, 0), (4, -5), (6, -7)], [1.2, 2.2, 1.5, .3], 'rRW')
        p.limb([(-6, 7), (-3, 4)], [1.2, 1.2], 'kd')
        p.line((-6, 3), (-2, 7), 'n')
        p.outline()

    @icon(41, 1, 2)
    def blessed_shotshells(p):
        for x, y in ((-3, -4), (3, -6), (0, 5)):
            p.box(x - 2.5, y - 5.5, 5, 8, 'r')
            p.box(x - 2.5, y + 1.5, 5, 3, 'Y')
            p.line((x - 1, y - 5), (x - 1, y + 1), 'R')
            p.dot(x, y - 3, 'W')
        p.outline()

    @icon(42, 1, 1)
    def stopwatch(p):
        p.ball((0, 1), 6, 6, 'nYW')
        p.ball((0, 1), 4.3, 4.3, 'sW', edge=False)
        p.box(-1.5, -7.5, 3, 2, 'Y')
        p.line((0, 1), (0, -2), 'k'); p.line((0, 1), (2, 2), 'k')
        p.outline()

    @icon(43, 1, 2)
    def demon_skull(p):
        p.limb([(-4, -4), (-7, -10), (-5, -14)], [2, 1.3, .3], 'rR')
        p.limb([(4, -4), (7, -10), (5, -14)], [2, 1.3, .3], 'rR')
        p.ball((0, 0), 6, 6.5, 'dsW')
        p.box(-3.5, 4, 7, 6, 's')
        p.stamp('kk.kk\nkR.Rk\n.....\n..k..', -2, -2)
        for i in (-2, 0, 2):
            p.dot(i, 8, 'k')
        p.outline()

    @icon(44, 2, 2)
    def reliquary(p):
        p.box(-11, -3, 22, 15, 'n')
        p.cloth([(-11, -3), (11, -3), (11, 12), (-11, 12)], 'nYW', folds=2)
        p.cloth([(-12, -3), (0, -11), (12, -3)], 'nYW')
        p.box(-3, -1, 6, 9, 'B')
        cross_pts = ((0, -15), (0, -9))
        p.limb(list(cross_pts), [1, 1], 'YW'); p.limb([(-2, -13), (2, -13)], [1, 1], 'YW')
        p.stamp('.W.\nWWW\n.W.', -1, 1)
        p.outline()

    @icon(45, 1, 2)
    def sniper_scope(p):
        p.limb([(0, -12), (0, 12)], [3, 3], 'kds')
        p.limb([(0, -13), (0, -10)], [4, 4], 'kds')
        p.limb([(0, 10), (0, 13)], [4, 4], 'kds')
        p.ball((0, -12), 2.3, 1.2, 'bC', edge=False)
        p.box(-5.5, -2, 3, 4, 'd')
        p.outline()

    @icon(46, 1, 1)
    def censer(p):
        p.line((0, -8), (0, -4), 's')
        p.ball((0, 2), 5.5, 4.5, 'nYW')
        p.box(-5.5, 0, 11, 1.5, 'n')
        for k in range(3):
            p.dot(-3 + k * 3, -3 - k % 2, 's')
        p.dot(-4, -6, 'W'); p.dot(4, -5, 'W')
        p.outline()

    @icon(47, 1, 1)
    def silver_bullet(p):
        p.limb([(0, 6), (0, -2)], [2.6, 2.6], 'nY')
        p.limb([(0, -2), (0, -7)], [2.6, .5], 'sWW')
        p.outline()

    @icon(48, 2, 2)
    def cheiroballistra(p):
        p.limb([(0, -12), (0, 13)], [2, 2], 'nnY')
        p.limb([(-13, 0), (-8, -7), (0, -9), (8, -7), (13, 0)], [1, 1.6, 2, 1.6, 1], 'dsW')
        p.line((-13, 0), (0, 6), 'W'); p.line((13, 0), (0, 6), 'W')
        p.limb([(0, -14), (0, 5)], [.8, .8], 'sW')
        p.limb([(-2, -14), (0, -17), (2, -14)], [.8, .5, .8], 'sW')
        p.box(-3, 8, 6, 3, 'd')
        p.outline()

    @icon(49, 1, 2)
    def jackknife(p):
        p.limb([(0, 2), (0, 13)], [2.6, 2.6], 'rnR')
        p.limb([(0, 2), (1, -9), (-1, -13)], [2.2, 1.8, .3], 'dsW')
        p.dot(0, 3, 'Y'); p.dot(0, 11, 'Y')
        p.outline()

    @icon(50, 2, 2)
    def tiger_claw(p):
        for k, x in enumerate((-8, -3, 2, 7)):
            p.limb([(x, 2), (x + 2, -7), (x + 5, -13)], [2.2, 1.6, .3], 'dsW')
        p.limb([(-11, 5), (10, 5)], [3.5, 3.5], 'nY')
        p.ball((-11, 5), 4, 4, 'nY'); p.ball((10, 5), 4, 4, 'nY')
        for x in range(-8, 9, 5):
            p.limb([(x, 8), (x + 1, 12)], [1.3, 1.3], 'nY')
        p.outline()

    @icon(51, 2, 2)
    def fire_drake_egg(p):
        p.ball((0, 1), 10, 13, 'rRY')
        for yy in range(-8, 12, 5):
            for xx in range(-6 + (yy // 5) % 2 * 2, 8, 4):
                p.stamp('r.r\n.r.', xx - 1, yy)
        p.line((-4, -4), (0, -1), 'Y'); p.line((0, -1), (3, -6), 'Y')
        p.outline()

    @icon(52, 2, 2)
    def wizard_mask(p):
        p.ball((0, 0), 11, 13, 'bBC')
        p.stamp('kkkk...kkkk\nkYYk...kYYk\nkkkk...kkkk', -5, -4)
        p.line((-2, 6), (2, 6), 'k')
        for s in (-1, 1):
            p.limb([(s * 9, -9), (s * 13, -14)], [2, .3], 'mM')
        p.line((0, -12), (0, 1), 'W')
        p.outline()

    @icon(53, 1, 1)
    def soothing_balm(p):
        p.ball((0, 2), 6.5, 4.5, 'nYW')
        p.ball((0, -1), 6, 3, 'gG')
        p.stamp('.W.\nWWW\n.W.', -1, -2)
        p.outline()

    @icon(54, 1, 2)
    def pearl_necklace(p):
        for k in range(14):
            a = math.radians(k * 360 / 14)
            bead(p, math.cos(a) * 4.5, math.sin(a) * 11, 1.7, 'sW')
        bead(p, 0, 12, 2.3, 'mMW')
        p.outline()

    @icon(55, 2, 2)
    def sigil_of_attunement(p):
        p.ball((0, 0), 13, 13, 'mM')
        p.ball((0, 0), 11, 11, 'k', edge=False)
        for a in range(0, 360, 72):
            r1, r2 = math.radians(a - 90), math.radians(a - 90 + 144)
            p.line((math.cos(r1) * 10, math.sin(r1) * 10), (math.cos(r2) * 10, math.sin(r2) * 10), 'M')
        p.ball((0, 0), 3, 3, 'MWW')
        p.outline()

    @icon(56, 1, 2)
    def curved_horn(p):
        p.limb([(-3, 13), (-4, 6), (-2, -2), (3, -8), (4, -12), (1, -14)], [3.6, 3.2, 2.6, 2, 1.2, .3], 'nsW')
        for k in range(4):
            p.line((-6, 9 - k * 5), (-1, 8 - k * 5), 'n')
        p.outline()

    @icon(57, 1, 2)
    def mysterious_battery(p):
        p.box(-2, -14, 4, 3, 's')
        p.limb([(0, -10), (0, 11)], [5, 5], 'gG')
        p.box(-5.5, -11.5, 11, 3, 'd'); p.box(-5.5, 9, 11, 3, 'd')
        p.stamp('..Y\n.Y.\nYYY\n.Y.\nY..', -1, -3)
        p.outline()

    @icon(58, 1, 2)
    def ritual_candle(p):
        flame(p, 0, -9, 1.1)
        p.line((0, -7), (0, -6), 'k')
        p.limb([(0, -4), (0, 9)], [3.5, 3.5], 'sWW')
        p.limb([(2.5, -4), (2.5, 1)], [1, .8], 'W', edge=False)
        p.ball((0, 11), 6, 2.5, 'rR')
        p.outline()

    @icon(59, 1, 2)
    def ghostly_lamp(p):
        p.limb([(-2, -14), (2, -14)], [1, 1], 'd')
        p.cloth([(-4, -11), (4, -11), (6, -8), (-6, -8)], 'ds')
        p.box(-5, -8, 10, 16, 'd')
        p.ball((0, 0), 4.5, 7, 'cCW', edge=False)
        p.stamp('k.k\n...\n.k.', -1, -2)
        p.box(-6, 8, 12, 3, 'd')
        p.box(-6, 11, 12, 2, 's')
        p.line((-5, -8), (-5, 8), 's'); p.line((4, -8), (4, 8), 's')
        p.outline()

    for i in range(60):
        f, w, h = art[i]
        p = canvas(w, h)
        f(p)
        yield Sprite(f'spr_artifact_{i:03}', [p], box=(-8 * w, -8 * h, 8 * w, 8 * h), bleed=True)
