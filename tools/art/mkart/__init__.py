"""Mirkhold's painting library: 16-colour pixel art from lit shapes and hand-placed pixels.

A source file imports what it needs from here and defines sprites(), returning Sprite values.
"""
from .paint import CLEAR, INK, RGB, Picture, grow, ink, joint, mirrored, mix, noise, polar, reach, settle, turned  # noqa: F401
from .pose import blend, cycle, ease, keys, replace, stride  # noqa: F401
from .rigs import (Beast, BeastBody, BeastPose, Biped, BipedBody, BipedPose, Flier, FlierBody,  # noqa: F401
                   FlierPose, beast, biped, flier, gait)
from .fx import DOOR_FRAMES, blast, bolt, dissolve, fire, into_dark, smoke, splash, walk_in, wound  # noqa: F401
from .sprite import Palette, SourceError, Sprite  # noqa: F401
