"""Mirkhold's painting library: 16-colour pixel art from lit shapes and hand-placed pixels."""
from .paint import CLEAR, INK, RGB, Picture, grow, joint, polar  # noqa: F401
