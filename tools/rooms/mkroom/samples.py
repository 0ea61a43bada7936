"""Sample sheets of themes: one bay a theme along one walk, each with its terrain (a floor, a ceiling, a step, a
shelf on posts and a ladder), its back wall and every one of its props."""


def theme_bays(room, themes, outdoors, bay=640, floor=240, ceiling=32):
    """Paints `themes` ([(theme, [(prop, width, where)])], where is floor, wall or ceiling) one bay each from
    x 0. An indoor bay has a ceiling, a back wall and a pillar before it; the theme `outdoors` has only a low wall
    behind its shelf. Floor props stand along the floor, wall props hang on the back wall, ceiling props under the
    ceiling (or from the room's top out of doors)."""
    for i, (theme, props) in enumerate(themes):
        x0 = i * bay
        room.region(x0, 0, bay, room.height, theme)
        indoors = theme != outdoors
        if indoors:
            room.fill(x0, 0, bay, ceiling)
            room.wall_behind(x0 + 16, ceiling, bay - 32, floor - ceiling)
            if i:  # a pillar between the bays, with a way through beneath
                room.fill(x0 - 16, ceiling, 32, 144)
        else:
            room.wall_behind(x0 + 416, 176, 224, 64)
        room.fill(x0 + 576, 208, 48, 32)          # a step
        room.ledge(x0 + 448, 176, 80)             # a shelf on posts
        room.ladder(x0 + 528, 176, floor)

        x = {'floor': x0 + 36, 'wall': x0 + 64, 'ceiling': x0 + 64}
        for what, width, where in props:
            cx = x[where] + width // 2
            if where == 'floor':
                room.prop(what, cx, floor)
            elif where == 'wall':
                room.prop(what, cx, 144, layer='Decor')
            else:
                room.prop(what, cx, ceiling if indoors else 0)
            x[where] += width + (40 if where != 'floor' else 4 if not indoors else 8)
