"""The wall mirror: a tall glass in a carved, gilt frame gone black with age. Before it the hero sees himself
as a pale shadow in the dusty glass, the shadow sliding across it as he walks past.

Image 0 is the empty glass; images 1-23 the reflection from the far left (1) across the middle (12) to the
far right (23). The origin is the middle of the frame's foot; the box is as wide as the hero's walk past it.
"""
from mkart import Picture, Sprite

W, H = 52, 60
OX, OY = 26, 54


def glass():
    pic = Picture(W, H, (OX, OY))
    pic.box(-13, -46, 26, 44, 'n')                  # the frame, its gilt worn to a few glints
    pic.box(-13, -46, 26, 44, 'Y', density=.08)
    pic.box(-12, -45, 24, 42, 'n')
    pic.box(-10, -43, 20, 38, 'k')                  # the glass, dark
    pic.box(-10, -43, 20, 38, 'b', density=.1)
    for i in range(6):                              # streaks of dust
        pic.line((-9 + i * 3, -42), (-10 + i * 3, -38 + i), 'd')
    pic.ball((0, -48), 5, 3, 'kn')                   # the crest
    pic.box(-14, -3, 28, 3, 'n')                    # the foot
    return pic


def reflection(dx):
    pic = glass()
    # A pale figure: head, shoulders and coat, cut off by the frame.
    hx = dx
    inside = lambda x: -10 <= x < 10
    if inside(hx):
        pic.ball((hx, -30), 3, 3.5, 'ds', edge=False)
    for y in range(-26, -5):
        w = 4 + (y + 26) // 5
        for x in range(hx - w, hx + w):
            if inside(x) and (x + y) % 2 == 0:
                pic.dot(x, y, 'd' if abs(x - hx) > w - 2 else 's')
    return pic.outline()


def sprites():
    frames = [glass().outline()] + [reflection(i - 12) for i in range(1, 24)]
    yield Sprite('spr_mansion_mirror', frames, box=(-24, -46, 24, 0))
