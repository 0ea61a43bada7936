"""The chemical works' sample sheet: first a stretch of yard under the night over the works, then each of the
works' themes painting a bay of 640 px with its terrain (a floor, a ceiling, a step, a catwalk on posts and a
ladder), its back wall, a window bay on the night and every one of its props. Hanging props hang from the
ceiling, wall props hang on the back wall; the basement alone has no window."""
from mkroom import Room

BAY, H, FLOOR, CEILING = 640, 288, 240, 32
YARD = 384
THEMES = [  # (theme, [(prop, width, where)]) where is floor, wall or ceiling
    ('toxic_plant', [('vat', 64, 'floor'), ('piston', 40, 'floor'), ('pump', 64, 'floor'),
                     ('pipe_riser', 28, 'floor'), ('stanchion', 24, 'floor'), ('cage_lamp', 28, 'wall'),
                     ('gauge', 20, 'wall'), ('hazard_sign', 24, 'wall'), ('pipe_bank', 112, 'wall'),
                     ('drip_pipe', 72, 'ceiling')]),
    ('toxic_works', [('conveyor', 100, 'floor'), ('press', 60, 'floor'), ('gantry', 40, 'floor'),
                     ('crates', 48, 'floor'), ('drum', 20, 'floor'), ('floodlight', 48, 'wall'),
                     ('cage_lamp', 28, 'wall'), ('hazard_sign', 24, 'wall'), ('gauge', 20, 'wall'),
                     ('pipe_riser', 28, 'floor'), ('yard_lamp', 64, 'floor'), ('crane', 136, 'ceiling')]),
    ('toxic_control', [('console', 72, 'floor'), ('cabinet', 32, 'floor'), ('chair', 20, 'floor'),
                       ('console', 72, 'floor'), ('pipe_riser', 28, 'floor'), ('screens', 72, 'wall'),
                       ('gauge_panel', 72, 'wall'), ('beacon', 40, 'wall'), ('cage_lamp', 28, 'wall'),
                       ('hazard_sign', 24, 'wall'), ('gauge', 20, 'wall'), ('strip_light', 60, 'ceiling'),
                       ('strip_light', 60, 'ceiling')]),
    ('toxic_sludge', [('rusted_tank', 96, 'floor'), ('column', 32, 'floor'), ('sludge_heap', 48, 'floor'),
                      ('sunk_drums', 56, 'floor'), ('pipe_riser', 28, 'floor'), ('outfall', 40, 'wall'),
                      ('bulkhead_lamp', 28, 'wall'), ('cage_lamp', 28, 'wall'), ('hazard_sign', 24, 'wall'),
                      ('gauge', 20, 'wall'), ('drip', 56, 'ceiling'), ('drip', 56, 'ceiling')]),
]
TALL = {'toxic_plant': 'stanchion', 'toxic_works': 'gantry', 'toxic_control': 'cable_trunk',
        'toxic_sludge': 'column'}
W = YARD + BAY * len(THEMES) + 16

room = Room('room_toxic_themes', W, H, theme='toxic_control')
room.floor(0, FLOOR, W)
room.fill(0, 0, 16, FLOOR)
room.fill(W - 16, 0, 16, FLOOR)
room.prop('yard_lamp', 64, FLOOR)
room.prop('pipe_riser', 120, FLOOR)
room.prop('hazard_sign', 200, FLOOR)
room.ledge(224, 176, 96)

for i, (theme, props) in enumerate(THEMES):
    x0 = YARD + i * BAY
    room.region(x0, 0, BAY, H, theme)
    room.fill(x0, 0, BAY, CEILING)
    window = theme != 'toxic_sludge'          # the basement has none
    room.wall_behind(x0 + 16, CEILING, BAY - 32, FLOOR - CEILING, openings=[(x0 + 336, 80, 64, 48)] * window)
    room.fill(x0 - 16, CEILING, 32, 144)      # a pillar between the bays, with a way through beneath
    room.fill(x0 + 576, 208, 48, 32)          # a step
    room.ledge(x0 + 448, 176, 80)             # a catwalk on posts
    room.ladder(x0 + 528, 176, FLOOR)

    # The props: the floor's along the floor, the wall's above them, the ceiling's under the ceiling.
    x = {'floor': x0 + 36, 'wall': x0 + 48, 'ceiling': x0 + 64}
    for what, width, where in props:
        cx = x[where] + width // 2
        if where == 'floor':
            room.prop(what, cx, FLOOR, layer='Decor' if what in ('stanchion', 'gantry', 'column') else 'Props')
        elif where == 'wall':
            room.prop(what, cx, 144 if x[where] < x0 + 320 else 176, layer='Decor')
        else:
            room.prop(what, cx, CEILING)
        x[where] += width + (8 if where == 'floor' else 24)
    if window:
        room.prop('works_window', x0 + 368, 128, layer='Decor')   # over the bay on the night
    room.prop(TALL[theme], x0 + 424, FLOOR, layer='Decor')        # a second tall prop parts the wall again

room.place('player_position', 48, FLOOR - 16, facing=1)
room.dress()
