"""The park once the ghost lamps' ritual is done: the whole scene seen through blood, the darkest colours kept
black and every other turned to red or a pale red of about its weight."""
from mkart import Palette

ALL = 'kbgcrmnsdBGCRMYW'


def sprites():
    yield Palette('spr_creature_elite_red_palette', ALL, ['kkrrrrrRrRRRRRYW'])
