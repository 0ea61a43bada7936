"""The Subway Tunnel: the line east of the station, where a train that stopped running long ago still runs. The hero
walks the tunnel's floor between the rails; wherever he steps on the marked stretches the ghost train comes, its
light first, and he lives only by getting down into one of the refuges sunk in the track bed before it passes.
Halfway along, a flooded cutting with a mine in its sump, then the old station with its sealed lower concourse.
At the tunnel's end a hole in the track bed drops into a forgotten platform where gorgons wait; beyond its west
gate a shaft leads down to the deep halls, and the great hall at their east end is the last fight before the
line runs on.

Pinned by the level's script (keep them when moving anything):
- the tunnel band: the train stands at y 120, its box from 56 to 160; its light fills y 16 to 176; the tunnel floor
  at 176 and the refuges' floors at 208, so a hero in a refuge is below the band;
- the start view 0-W x 0-224; the cutting 2640-3024 down to 288 (zone 1, its top on the tunnel floor); the station
  and its concourse 3376-4336 x 0-416 (door 2_1's arrival, zone 3 facing into the concourse); the works 4336-4816 x
  336-560 (doors 1_2 and 2_2); the deep halls 4832-6048 x 384-608 (door 1_1's arrival); the gorgon platform
  5200-5584 x 192-416 (zone 4 under the hole);
- the gorgon arena's gate 32 px left of its box, its box's bottom on the platform floor; the hives 64 and 96 px
  above that floor; the west gates of both arenas face west, so that the wall a shut gate stands up lies behind
  it, in the strip or on the walkway, and not in the fight (nothing stands in the strip within 160 px of the gate);
- the great arena's box with its middle at 5856 on the walkway's floor (400), its gates 192 px left (5664) and
  176 px right (6032) of that middle; its tiers under the script's rows: 400, 432, 464, 496 and the hall's floor 528;
- the water mine's box over the sump, whose water is deep enough for the mine to rise from 64 px under the box.
"""
from mkroom import Room
from mkroom.underground import CYAN, GREEN, RED, YELLOW, band, fixtures

W, H = 6144, 624
TUNNEL = 176      # the tunnel's floor, between the rails
REFUGE = 208      # the floor of a refuge sunk in the track bed
CUT = 240         # the flooded cutting's floor
CUT_WATER = 216   # its water
CONCOURSE = 400   # the sealed concourse under the station
WORKS = 544       # the pump works' floor
PLATFORM = 400    # the gorgon platform's floor, and the strip west of its gate
DEEP = 592        # the deep hall's floor
MIDDLE = 528      # the raised middle of the deep halls, and the great hall's floor
WALK = 400        # the walkway into the great hall

room = Room('room_street4', W, H, theme='town_subway')
room.fill(0, 0, W, H)

tunnel = room.area('start', 0, 0, W, 224)
room.bounds(tunnel)
cutting = room.area('cutting', 2640, 0, 3024, 288)
station = room.area('station', 3376, 0, 4336, 416)
works = room.area('works', 4336, 336, 4816, 560)
deep_halls = room.area('deep_halls', 4832, 384, 6048, 608)
gorgon_pit = room.area('gorgon_pit', 5200, 192, 5584, 416)

room.place('player_position', 64, TUNNEL - 16, facing=1)
room.place('game_controller', 96, 120)

# ---- the tunnel
room.carve(16, 16, 5584 - 16, TUNNEL - 16)
room.wall_behind(16, 16, 5584 - 16, TUNNEL - 16)
REFUGES = (336, 848, 1264, 1712, 2224, 3200, 3632, 4064, 4496, 4640)
for rx in REFUGES:
    room.carve(rx, TUNNEL, 48, REFUGE - TUNNEL)
    room.ledge(rx + 32, TUNNEL + 16, 16)                      # the step up out of it, still under the band
    room.prop('refuge', rx + 24, TUNNEL, layer='Decor')
    room.prop('signal_lamp', rx + 24, TUNNEL - 88, layer='Decor')
for x in range(48, 5584, 64):
    if not any(rx - 32 < x < rx + 80 for rx in REFUGES) and not 2624 < x < 3040:
        room.prop('rails', x, TUNNEL)
for x in range(160, 5584, 288):
    if not any(rx - 16 < x < rx + 64 for rx in REFUGES) and not 2624 < x < 3040:
        room.prop('pillar', x, TUNNEL, layer='Decor')
for x in range(300, 5584, 576):
    room.prop('platform_lamp', x, 16, layer='Decor')
# The line's cables along the tunnel's wall, under its other pieces, from mouth to mouth but for the cutting and
# the station; their sag changes every few lengths.
for k, x in enumerate(range(264, 5400, 128)):
    if not (x - 64 < 3040 and x + 64 > 2624) and not (x - 64 < 4336 and x + 64 > 3200):
        room.prop('cable_run', x, TUNNEL - 32, frame=(k * 2 // 5) % 2, layer='Decor', under=True)
room.prop('tunnel_mouth', 120, TUNNEL, layer='Decor')
room.prop('tunnel_mouth', 5480, TUNNEL, layer='Decor')
for x, look in ((560, 0), (1480, 1), (2060, 2), (4380, 0), (5216, 1)):
    room.prop('poster', x, TUNNEL - 56, frame=look, layer='Decor')

# The ghost train's summon stretches: three that call it at twice its pace, one at four times that turns it about.
def summon_zone(name, x, facing):
    """A marked stretch of track 64 px long from x; one facing left calls the train from the left."""
    if facing < 0:
        room.place('subway_summon_train_event', x + 64, 96, layer='Triggers', scale=(-4, 5), name=name)
    else:
        room.place('subway_summon_train_event', x, 96, layer='Triggers', scale=(4, 5), name=name)
    room.prop('warning_strip', x + 32, TUNNEL, layer='Decor')


summon_zone('street4_summon1', 720, -1)
summon_zone('street4_summon2', 1552, 1)
summon_zone('street4_summon3', 3488, -1)
summon_zone('street4_summon4', 4560, 1)

# The bats in the tunnel's vault.
room.box('street4_bat_flock', 2000, 80, 32, TUNNEL - 80)

room.crowd(TUNNEL, 400, 700, ['imp', 'cultist1', 'cultist2'])
room.crowd(TUNNEL, 920, 1240, ['imp', 'imp', 'cultist2', 'cultist2'])
room.crowd(TUNNEL, 1290, 1450, ['cultist1', 'imp', 'imp', 'cultist1'])
room.crowd(TUNNEL, 1920, 2200, ['imp', 'cultist2', 'imp', 'cultist2', 'cultist1'])
room.crowd(TUNNEL, 2280, 2620, ['imp', 'imp', 'cultist2'])
room.crowd(TUNNEL, 100, 330, ['cultist1', 'imp', 'imp'], clear_of=(64,))
room.crowd(TUNNEL, 1100, 1260, ['cultist2', 'imp', 'imp'])
room.crowd(TUNNEL, 1780, 1900, ['imp', 'cultist1'])
room.crowd(TUNNEL, 2600, 2640, ['cultist2'])
room.crowd(TUNNEL, 3020, 3050, ['imp'])
room.crowd(TUNNEL, 2040, 2220, ['imp', 'cultist1', 'imp'])
room.stand('rat', 2560, TUNNEL, name='street4_rat_big', facing=-1)
for gx, gy in ((420, 160), (900, 120), (1300, 150), (1760, 120), (2300, 150), (2500, 110)):
    room.place('bonus_score_09', gx, gy, layer='Bonuses')
for rx in REFUGES[:5]:
    room.place('bonus_score_09', rx + 24, REFUGE - 16, layer='Bonuses')

# ---- the flooded cutting
room.region(2640, 176, 384, 160, 'town_waterway')
room.carve(2656, TUNNEL, 352, CUT - TUNNEL)
room.carve(2768, CUT, 64, 80)                                 # the sump the mine lies in
room.ledge(2768, CUT, 64)                                     # a grating over it
room.ledge(2656, 208, 32)                                     # the steps down at either end
room.ledge(2976, 208, 32)
room.place('water2', 2656, CUT_WATER, layer='Aftereffects', scale=(22, 1), name='street4_cutting_water')
room.place('water_reflection_dark', 2656, CUT_WATER, layer='Reflection', scale=(22, 3), name='street4_cutting_glass')
room.box('street4_camera_change1', 2640, TUNNEL, 384, CUT - TUNNEL, name='street4_camera_change1')
room.box('street4_water_mine', 2864, 184, 32, 48)
room.prop('sunken_boat', 2960, CUT + 6)
room.prop('weed', 2700, CUT)
room.prop('chains', 2830, 178, layer='Decor')
room.prop('outfall', 2930, 200, layer='Decor')
room.crowd(CUT, 2680, 3000, ['cultist2', 'imp', 'imp', 'cultist1', 'cultist2'])

# ---- the station, and the sealed concourse under it
room.crowd(TUNNEL, 3060, 3370, ['cultist1', 'imp', 'imp', 'cultist2', 'cultist2'])
for x in (3460, 3780, 4024):
    room.prop('name_board', x, 96, frame=(x // 10) % 2, layer='Decor')
room.prop('clock', 3850, 16, layer='Decor')
room.prop('bench', 3620, TUNNEL)
room.prop('bench', 4020, TUNNEL)
room.crowd(TUNNEL, 3340, 3460, ['imp', 'cultist2', 'imp'])
room.crowd(TUNNEL, 3840, 4080, ['cultist1', 'imp', 'cultist1', 'imp'])
room.crowd(TUNNEL, 4140, 4440, ['imp', 'imp', 'cultist2', 'cultist2', 'cultist1', 'imp'])
room.crowd(TUNNEL, 4820, 5270, ['cultist1', 'imp', 'imp', 'cultist2', 'imp', 'cultist2', 'cultist1'])
room.crowd(TUNNEL, 5350, 5560, ['imp', 'cultist2', 'imp'])
room.carve(3392, 224, 928, CONCOURSE - 224)
room.wall_behind(3392, 224, 928, CONCOURSE - 224)
room.ledge(3600, 368, 96)
room.ledge(3840, 336, 128)
room.ledge(4096, 368, 96)
room.box('street4_camera_change3', 3424, 224, 16, CONCOURSE - 224, name='street4_camera_change3')
d21 = room.door('street4_door2_1', 3456, CONCOURSE - 48, name='street4_door2_1', open=False)
for x in (3560, 3880, 4200):
    room.prop('pillar', x, CONCOURSE, layer='Decor')
room.prop('poster', 3720, CONCOURSE - 60, frame=1, layer='Decor')
room.prop('bench', 3980, CONCOURSE)
room.place('bonus_silver_2', 3904, 320, layer='Bonuses', name='street4_silver17', spot_number=17)
room.crowd(CONCOURSE, 3480, 4300, ['cultist2', 'imp', 'rat', 'cultist1', 'imp', 'cultist2', 'rat', 'imp', 'cultist1'])
for gx, gy in ((3620, 352), (3660, 352), (4120, 352), (4160, 352), (3870, 320), (3940, 320)):
    room.place('bonus_score_09', gx, gy, layer='Bonuses')

# ---- the pump works under the tunnel's end
room.region(4336, 336, 480, 224, 'town_sewer')
room.carve(4352, 352, 448, WORKS - 352)
room.wall_behind(4352, 352, 448, WORKS - 352)
d12 = room.door('street4_door1_2', 4384, WORKS - 48, name='street4_door1_2')
d22 = room.door('street4_door2_2', 4736, WORKS - 48, name='street4_door2_2', open=False)
room.place('door_lock1', 4752, WORKS - 24, layer='Breakables', name='street4_door2_lock')
room.ledge(4512, 512, 96)
room.place('bonus_silver_1', 4560, 496, layer='Bonuses', name='street4_silver18', spot_number=18)
for gx in (4524, 4596):
    room.place('bonus_score_09', gx, 496, layer='Bonuses')
for x in (4450, 4680):
    room.prop('pipes', x, 400, layer='Decor')
room.prop('valve', 4600, 420, layer='Decor')
room.prop('cage_lamp', 4520, 352 + 36, layer='Decor')
room.prop('grate', 4640, WORKS, layer='Decor')
room.crowd(WORKS, 4440, 4720, ['rat', 'imp', 'cultist1', 'rat', 'cultist2', 'imp'])

# ---- the gorgon platform, under the hole at the tunnel's end, and the strip west of its gate
room.carve(4816, 192, 5584 - 4816, PLATFORM - 192)
room.wall_behind(4816, 192, 5584 - 4816, PLATFORM - 192)
room.carve(5280, TUNNEL, 64, 16)                              # the hole in the track bed
room.box('street4_camera_change4', 5280, TUNNEL, 64, 32, name='street4_camera_change4')
room.box('street4_gorgon_arena', 5248, PLATFORM - 64, 288, 64)
room.place('gate', 5220, PLATFORM - 16, layer='Doors', scale=(-1, 1), name='street4_gate_gorgons')
# The old platform's luggage racks, up by the wall where the hives dig in: the hero stands on them to reach each.
for lx, ly in ((5248, 368), (5504, 368), (5312, 336), (5440, 336)):
    room.ledge(lx, ly, 48)
for x in (5300, 5480):
    room.prop('pillar', x, PLATFORM, layer='Decor')
room.prop('name_board', 5392, 272, layer='Decor')
room.prop('platform_lamp', 5392, 192, layer='Decor')
room.prop('bench', 5440, PLATFORM)
room.carve(4816, TUNNEL, 16, 16)
room.ladder(4816, TUNNEL, PLATFORM)                           # back up to the tunnel
room.box('street4_camera_change10', 4808, TUNNEL, 40, PLATFORM - TUNNEL, name='street4_camera_change10')  # over the ladder
room.box('street4_camera_change5', 4912, 192, 16, PLATFORM - 192, name='street4_camera_change5')
room.prop('poster', 5000, PLATFORM - 60, frame=2, layer='Decor')
room.prop('platform_lamp', 5040, 192, layer='Decor')
for gx in (4980, 5020, 5060):
    room.place('bonus_score_09', gx, 376, layer='Bonuses')

# ---- the deep halls: down the shaft from the strip, door 1_1 at their west end
room.region(4832, 400, 1312, 224, 'town_sewer')
room.carve(4848, PLATFORM, 48, 16)                            # the shaft
room.carve(4832, 416, 608, DEEP - 416)
room.wall_behind(4832, 416, 608, DEEP - 416)
room.ladder(4880, PLATFORM, DEEP)
room.box('street4_camera_change6', 4848, 464, 32, 16, name='street4_camera_change6')
d11 = room.door('street4_door1_1', 4960, DEEP - 48, name='street4_door1_1')
room.crowd(DEEP, 5040, 5420, ['imp', 'cultist2', 'imp', 'cultist1', 'imp', 'cultist2', 'cultist2', 'imp', 'cultist1'])
room.crowd(PLATFORM, 4900, 5040, ['cultist1', 'imp', 'imp', 'cultist2', 'imp', 'cultist2'])
for gx in (4940, 5020):
    room.place('bonus_score_09', gx, 340, layer='Bonuses')
for x in (5080, 5300):
    room.prop('rib', x, DEEP, layer='Decor')
room.prop('outflow', 5200, 500, layer='Decor')
room.prop('sludge', 5150, DEEP)
room.prop('cage_lamp', 5250, 416 + 36, layer='Decor')
room.carve(5440, 416, 160, MIDDLE - 416)
room.ledge(5392, 560, 48)
room.box('street4_camera_change8', 5440, 432, 16, MIDDLE - 432, name='street4_camera_change8')
room.box('street4_camera_change7', 5584, 416, 16, MIDDLE - 416, name='street4_camera_change7')
room.box('street4_camera_change9', 5600, 224, 16, MIDDLE - 224, name='street4_camera_change9')
room.crowd(MIDDLE, 5450, 5590, ['cultist1', 'imp', 'imp', 'cultist2'])
for gx, gy in ((5480, 500), (5520, 500), (5560, 500)):
    room.place('bonus_score_09', gx, gy, layer='Bonuses')

# ---- the great hall
X_MID = 5856
room.carve(5600, 224, 448, MIDDLE - 224)
room.wall_behind(5600, 224, 448, MIDDLE - 224)
room.ladder(5600, WALK, MIDDLE)
# The walkway's first cell is a rung, so that a hero leaping up the ladder a little east of its middle comes up
# through it rather than striking his head on the walkway's edge.
room.ladder(5616, WALK, WALK + 16)
room.fill(5632, WALK, 96, 16)                                 # the walkway in
room.fill(5664, WALK + 16, 16, MIDDLE - WALK - 16)            # the hall's west wall under it
room.fill(5984, WALK, 160, 16)                                # the walkway out
room.fill(6032, WALK + 16, 16, MIDDLE - WALK - 16)
room.ledge(5728, 400, 256)                                    # row 0
room.ledge(5728, 432, 48)                                     # row 1, either side
room.ledge(5936, 432, 48)
room.ledge(5744, 464, 224)                                    # row 2
room.ledge(5728, 496, 80)                                     # row 3, either side
room.ledge(5904, 496, 80)
room.ledge(5744, 368, 48)                                     # shelves up by the hives
room.ledge(5952, 368, 32)
room.box('street4_great_arena', X_MID - 16, WALK - 64, 32, 64)
room.place('gate', X_MID - 192 + 4, WALK - 16, layer='Doors', scale=(-1, 1), name='street4_gate_west')
room.place('gate', X_MID + 176 + 4, WALK - 16, layer='Doors', name='street4_gate_east')
for x in (5700, 6010):
    room.prop('pillar', x, MIDDLE, layer='Decor', theme='town_subway')
room.prop('chains', 5800, 240, layer='Decor', theme='town_waterway')
room.prop('chains', 5920, 256, layer='Decor', theme='town_waterway')
room.prop('tunnel_mouth', X_MID, MIDDLE, layer='Decor', theme='town_subway')
room.prop('platform_lamp', 5780, 224, layer='Decor')
room.prop('platform_lamp', 5940, 224, layer='Decor')

# the line runs on: the way out past the east gate
room.carve(6048, 224, 80, WALK - 224)
room.door('street4_door_exit', 6072, WALK - 48, name='street4_door_exit')
room.prop('signal_lamp', 6060, WALK - 96, layer='Decor', theme='town_subway')

# ---- each place its own: the tunnel's cables and works lamps, the station's colour, the pump works' tanks, the
# deep halls' filter beds and the great hall's gantry, its cradle of light over the tiers
band(room, 3392, 4320, TUNNEL, YELLOW)
band(room, 3392, 4320, CONCOURSE, YELLOW)
band(room, 4816, 5584, PLATFORM, RED)
band(room, 5600, 6048, WALK, CYAN)
# The tunnel's own, in two runs of different lengths so that no stretch repeats the next: the gangs' lamps among
# the cables under the vault, and the valves and signals along the wall.
VAULT = (('flood_lamp', 0), ('pipes', 60), ('pipes', 60))
WALL = (('pipes', 200), ('valve', 140), ('pipes', 200), ('signal_lamp', 150))
for k, x in enumerate(range(440, 5584, 416)):
    if not 2624 < x < 3040 and not 3200 < x < 4336:      # clear of the flooded cutting and the station
        (high, dx), (low, dx2) = VAULT[k % 3], WALL[k % 4]
        fixtures(room, TUNNEL, 16, (high, x + dx), (low, x + dx2))
fixtures(room, TUNNEL, 16, ('route_map', 3560), ('route_map', 4260))
fixtures(room, CONCOURSE, 224, ('route_map', 3500), ('clock', 3760), ('poster', 4100, 2), ('ticket_booth', 4260),
         ('flood_lamp', 3980))
fixtures(room, WORKS, 352, ('filter_tank', 4420), ('filter_tank', 4490), ('gantry', 4470), ('flood_lamp', 4700),
         ('sludge', 4560))
fixtures(room, PLATFORM, 192, ('route_map', 5150), ('signal_lamp', 5560), ('warning_strip', 5392), ('clock', 5236))
room.wall_behind(5440, 416, 160, MIDDLE - 416)           # the raised middle's brick, which showed the dark
fixtures(room, DEEP, 416, ('filter_tank', 5060), ('filter_tank', 5130), ('filter_tank', 5360), ('gantry', 5180),
         ('flood_lamp', 5040), ('flood_lamp', 5380), ('pipes', 5330), ('valve', 5000))
fixtures(room, MIDDLE, 416, ('flood_lamp', 5520), ('pipes', 5520))
fixtures(room, MIDDLE, 224, ('gantry', 5776), ('gantry', 5936), ('flood_lamp', 5700), ('flood_lamp', 6012),
         ('signal_lamp', 5640), ('filter_tank', 5720), ('filter_tank', 5990),
         ('warning_strip', 5760), ('warning_strip', 5952))

room.pair_doors()

# The street's brazier, where the run comes in: a restart after a death sets the hero down here.
room.place('checkpoint_inactive1', 64, TUNNEL - 32, name='street4_checkpoint', layer='Triggers')
