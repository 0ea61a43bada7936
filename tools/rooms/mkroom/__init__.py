"""Mirkhold's room vocabulary: carve areas, lay floors, ledges and ladders, place classes, dress with a theme."""
from .errors import RoomError  # noqa: F401
from .layers import TILE  # noqa: F401
from .room import Room  # noqa: F401
