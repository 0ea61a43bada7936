"""The layers a room may have, back to front. A larger depth is drawn first (further away)."""

TILE = 16

# name: (depth, kind). Backdrop layers are named "Backdrop <what>" and take depths 1000 down to 901.
LAYERS = {
    'Ghost_Background': (880, 'instances'),  # the ghost world a ghost torch opens, hidden until then
    'Ghost_Swirl': (870, 'instances'),
    'Ghost_Ghosts': (860, 'instances'),
    'Parallax': (800, 'instances'),  # decor that shifts with the view: far towers, tree lines
    'BG_Fog2': (700, 'instances'),   # fog banks that pass behind the works' back walls
    'Backwall': (600, 'tiles'),
    'Decor': (550, 'sprites'),      # still pictures behind the terrain: windows, statues, ivy
    'Props': (520, 'sprites'),      # still pictures standing on the floor: fences, lamps, graves, crates
    'Cow_Slain_Tiles': (515, 'sprites'),     # the cowgirl's corner while she is still shut in
    'Cow_Slain_Sprites': (510, 'sprites'),
    'Terrain': (500, 'tiles'),
    'Burning_Kitchen_Tiles': (495, 'instances'),  # a room's fire and its soot, shown by its events
    'Burned_Kitchen_Tiles': (494, 'instances'),
    'Kraken_Head_BG1': (470, 'instances'),  # the kraken's far heads, risen out of the far water
    'Kraken_Head_BG2': (460, 'instances'),  # its nearer row of heads, in front of the far one
    'Eyes': (455, 'instances'),             # the eyes those heads open
    'Walls': (400, 'instances'),    # the merged wall and platform boxes and the ladder rungs
    'Doors': (300, 'instances'),
    'Triggers': (250, 'instances'),
    'Breakables': (230, 'instances'),  # levers, drums and cubes; a pipe drops its drums on a layer in front
    'Bonuses': (220, 'instances'),
    'Containers_Dead': (210, 'instances'),  # what broken tanks leave behind
    'Boss_Body': (260, 'instances'),  # a great boss's trunk and legs, behind its cage
    'Boss_Ribs': (245, 'instances'),  # its rib cage, behind everything it fights with
    'Reflection': (206, 'instances'),  # the flood's dark mirror of what stands over it, behind the figures
    'Serpent': (204, 'instances'),     # a serpent risen out of the flood, behind the monsters it fights with
    'Monsters': (200, 'instances'),
    'Boss_Wings': (150, 'instances'),  # its wings, in front of the monsters it calls
    'Boss_Head': (120, 'instances'),  # its head, behind the hero it bites
    'Meta_Face': (195, 'instances'),  # a boss's face, in front of the parts it covers
    'Spikes': (190, 'instances'),     # claws that come up through the floor
    'Tentacles': (190, 'instances'),         # the kraken's tentacles, rising in front of the figures
    'Kraken_Head_Side': (180, 'instances'),  # its side heads, which bite along the platforms
    'Kraken_Eye_Side': (175, 'instances'),
    'Players': (100, 'instances'),
    'Leaves': (95, 'instances'),    # heaps of fallen leaves over the figures' feet, which burst as a pile runs by
    'Foreground': (50, 'sprites'),
    'Near_Water': (40, 'instances'),  # dark water in front of what rises out of it, behind the boss's bar  # still pictures in front of the figures
    'Fog_Doors': (38, 'instances'),  # fog banks over the ways out, in front of everything that fights
    'FG_Tiles_2': (45, 'sprites'),  # growths in front of the figures, gone when what grew them dies
    'Fog_Tiles_2': (44, 'sprites'),  # what a ritual calls up in front of the figures, hidden until then
    'Water_Tiles_2': (43, 'sprites'),  # the flood standing over a passage, hidden once it is drained
    'Water_Tiles_3': (42, 'sprites'),  # the spring's pool over the holy sword, hidden as the sword rises
    'Aftereffects': (20, 'instances'),
    # The ghost train's car and the station before it: pictures its events show and hide.
    'BG_Tiles_3': (590, 'instances'),
    'BG_Tiles_2': (585, 'instances'),
    'BG_Tiles_1': (580, 'instances'),
    'Wall_Tiles_2': (491, 'instances'),
    'Wall_Tiles_1': (490, 'instances'),
    'Spook_Tiles_1': (488, 'instances'),
    'Spook_Sprites': (480, 'instances'),
    'Eyeballs': (190, 'instances'),
    'FG_Tiles_1': (60, 'instances'),
    'Spook_Effect': (55, 'instances'),
}

# Layers that a room starts with hidden; its events show them.
HIDDEN_LAYERS = ('Ghost_Background', 'Ghost_Swirl', 'Ghost_Ghosts', 'Fog_Tiles_2', 'BG_Tiles_2', 'BG_Tiles_3',
                 'Wall_Tiles_2', 'Spook_Tiles_1', 'Spook_Sprites', 'Spook_Effect')

# Every level room has these, even when empty: events and spawners create instances on them by name.
LEVEL_LAYERS = ('Monsters', 'Players', 'Aftereffects')

BACKDROP_PREFIX = 'Backdrop '

# A region painted with another theme gets tile layers of its own beside "Backwall" and "Terrain", at their
# depths: "Terrain mansion_kitchen". The room's own theme keeps the plain names.
REGION_TILE_LAYERS = ('Backwall', 'Terrain')


def region_layer(base, theme):
    return f'{base} {theme}'


def layer_depth(name):
    """The depth of a layer that is not a backdrop, region tile layers included."""
    base, _, theme = name.partition(' ')
    if name in LAYERS:
        return LAYERS[name][0]
    if base in REGION_TILE_LAYERS and theme.isidentifier():
        return LAYERS[base][0]
    raise KeyError(name)


def known_layer(name):
    if name.startswith(BACKDROP_PREFIX):
        return len(name) > len(BACKDROP_PREFIX)
    try:
        layer_depth(name)
    except KeyError:
        return False
    return True
