"""The bubbles an elite gathers out of the acid: image 0 the lit green core, image 1 the dark rim drawn under
every core, so that bubbles touching each other read as one blob. The origin is the bubble's middle."""
from mkart import Picture, Sprite


def core():
    pic = Picture(8, 8, (4, 4))
    pic.ball((0, 0), 2.5, 2.5, 'gGG', edge=False)
    pic.dot(-1, -1, 'W')
    return pic


def rim():
    pic = Picture(8, 8, (4, 4))
    pic.ball((0, 0), 3.5, 3.5, 'kg', edge=False)
    return pic


def sprites():
    yield Sprite('spr_elite_acid_emerge_bubble', [core(), rim()], box=(-3, -3, 3, 3), rate=1)
