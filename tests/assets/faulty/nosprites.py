"""Paints nothing: the sprites() function is missing."""  # fault: defines no sprites() function
from mkart import Picture

PICTURE = Picture(8, 8)
