"""The Vault: the hero's panel at the left with the portrait and the 12 grid slots, the shelf of owned artifacts
to the right (wider than the screen; the view follows the cursor) and the description panel under it.
Slots 0-3 are the 2 x 2 block open from the start, so that every artifact fits on a new game's grid; the
sigils then open 4-7 beside it and 8-11 along the bottom."""
from mkroom import Room

room = Room('room_vault', 736, 224, theme='courtyard', level=False)
room.dressed = True  # by hand: the wall of shelves is the whole of its dressing
room.backdrop('spr_vault_shelves', 1000, parallax=(1, 1), repeat=(False, False))
room.place('vault_inventory', 0, 0, layer='Monsters')
LAYOUT = [[0, 1, 4, 5], [2, 3, 6, 7], [8, 9, 10, 11]]
for row, numbers in enumerate(LAYOUT):
    for col, number in enumerate(numbers):
        room.place('vault_inventory_slot', 26 + 17 * col, 136 + 17 * row, layer='Players', slot_number=number)
room.place('item_description', 120, 164, layer='Aftereffects')
