"""The Old Mansion's garden and cellars. The hero comes in by the estate gate at night, breaks the boards that
bar the garden wall, sees a cultist at work in the glasshouse laboratory, takes the bait chest under the old
oaks and the vipers and spiders strike, and fights in the court before the house until both gargoyle pedestals
sink and the front door opens. Under the house the cellars run east past a crypt door and up to a long
corridor that drops into the hall of the way on.

Bounds that the level's objects read, besides the garden, the cellars and the crypt named below: the court's
right edge 2704 (the arena's x_mid 2496 + 208); the pedestals 176 px either side of x_mid on the court's floor
592; the glasshouse seen from view x 880 to 1264, all its worshippers left of 1264; the corridor ending at
3296 and the hall beyond from 3232 to the room's edge.
"""
from mkroom import Room

W, H = 3856, 1008
room = Room('room_mansion1', W, H, theme='mansion_grounds')

GROUND = 592      # the garden and the court
CELLAR = 960      # the cellars' floor
CORRIDOR = 864    # the east corridor
HALL = 992        # the hall of the way on

room.fill(0, 0, W, H)

# The glasshouse is a laboratory; the crypt and the cellars are vaults of old stone under the house.
room.region(880, 400, 400, 192, 'mansion_lab')
room.region(384, 240, 64, 288, 'mansion_hall')  # the garden wall is built of the house's stone
room.region(128, 608, 400, 224, 'mansion_crypt')
room.region(528, 656, W - 528, H - 656, 'mansion_crypt')
room.region(3232, 736, 624, 272, 'mansion_lab')

# ---- The garden --------------------------------------------------------------------------------------------
room.carve(16, 0, 2688, GROUND)
# The estate gate and the first lawn, up a step to the garden wall.
room.fill(16, 576, 96, 16)
room.fill(176, 560, 64, 32)
room.ledge(256, 528, 64)
# The garden wall: an arch barred with boards, too low to jump over.
room.fill(384, 240, 64, 288)
# Past the wall the path rises by the glasshouse.
room.fill(640, 576, 176, 16)
room.ledge(704, 512, 64)
# The glasshouse laboratory: its floor, its iron frame and roof.
room.fill(880, 576, 400, 16)
room.ledge(880, 432, 112)
room.ledge(1152, 432, 128)
# Two shelves of the iron frame climb from the floor to either end of the roof.
room.ledge(1040, 528, 64)
room.ledge(1008, 480, 128)
room.wall_behind(896, 432, 368, 144)
# Terraces beyond it, then down into the old oaks.
room.fill(1344, 560, 160, 32)
room.ledge(1376, 480, 96)
room.ledge(1472, 528, 32)
room.fill(1504, 544, 48, 48)
room.ledge(1520, 512, 32)
room.ledge(1568, 480, 80)
room.ledge(1664, 464, 32)
room.ledge(1712, 448, 96)
# The bait chest lies in the open under the oaks, by a bough to hide gold on.
room.ledge(1904, 544, 32)
room.ledge(1936, 496, 80)
# The way to the court: hedges and a rise.
room.fill(2016, 576, 64, 16)
room.ledge(2128, 512, 64)
room.fill(2240, 576, 32, 16)
# The house front closes the court; its facade is the rock east of 2704.

# ---- The crypt under the lawn (the second door pair) ---------------------------------------------------
room.carve(128, 640, 384, 176)
room.ledge(288, 736, 80)
room.fill(400, 768, 112, 48)

# ---- The cellars ----------------------------------------------------------------------------------------
# Each stack of crates is at most a jump high and each shelf a jump above the crates beside it, so that the
# cellars can be crossed both ways: east to the corridor, and back west to the crypt door.
room.carve(544, 752, 2160, CELLAR - 752)
room.fill(800, 912, 128, 48)
room.ledge(960, 864, 96)
room.fill(1200, 912, 64, 48)
room.ledge(1280, 864, 96)
room.fill(1520, 928, 160, 32)
room.ledge(1696, 880, 128)
room.fill(1984, 912, 96, 48)
room.ledge(2096, 864, 96)
room.fill(2336, 928, 64, 32)
room.ladder(2672, CORRIDOR, CELLAR)
# The east corridor, and the hall below its end.
room.carve(2704, 752, 592, CORRIDOR - 752)
room.ledge(2816, 816, 64)
room.fill(3008, 832, 48, 32)
room.carve(3232, 752, 608, HALL - 752)
room.ledge(3296, 912, 96)
room.ledge(3424, 896, 96)
# A bench of stone on the hall's floor: back up to the shelves for a hero who fell past them.
room.fill(3536, 944, 48, 48)
room.ledge(3600, 912, 80)
# The house's walls stand behind every cellar, from floor to vault, the crypt's too: no night sky shows underground.
room.wall_behind(128, 640, 384, 176)
room.wall_behind(544, 752, 2160, CELLAR - 752)
room.wall_behind(2704, 752, 592, CORRIDOR - 752)
room.wall_behind(3232, 752, 608, HALL - 752)

# ---- Control -------------------------------------------------------------------------------------------
room.place('game_controller', 48, 16)
room.box('event_retreat', 16, 512, 80, 64, name='mansion1_gate_retreat')
room.place('player_position', 64, 560, facing=1)
room.place('checkpoint_inactive1', 2160, 544, name='mansion1_checkpoint')
# The areas the camera keeps to; the room's doors name them.
garden = room.area('garden', 0, 0, W, 656)
cellars = room.area('cellars', 0, 724, W, H)
crypt = room.area('crypt', 128, 528, 512, 832)
room.bounds(garden)

# ---- Camera zones -----------------------------------------------------------------------------------------
room.box('mansion1_camera_change1', 2208, 400, 16, 192)
room.box('mansion1_camera_change2', 2640, 880, 64, 80)
room.box('mansion1_camera_change3', 2560, 752, 16, 208)
# The whole height of the corridor's mouth, so that no leap from the corridor into the hall passes it by.
room.box('mansion1_camera_change4', 3232, 752, 64, 240)
room.box('mansion1_camera_change5', 2896, 752, 16, 112)
room.box('mansion1_camera_change6', 3040, 752, 16, 112)

# ---- Doors ---------------------------------------------------------------------------------------------
front_door = room.door('mansion1_door1_1', 2464, 544, name='mansion1_door1_1', open=False)
under_house = room.door('mansion1_door1_2', 2480, 912, name='mansion1_door1_2')
room.doors(front_door, under_house)
crypt_door = room.door('mansion1_door2_1', 160, 768, name='mansion1_door2_1')
cellar_door = room.door('mansion1_door2_2', 576, 912, name='mansion1_door2_2')
room.doors(crypt_door, cellar_door)
room.door('mansion1_door_exit', 3776, 944, name='mansion1_door_exit')

# ---- Events ----------------------------------------------------------------------------------------------
room.place("mansion1_wooden_cover1", 400, 544, name="mansion1_wooden_cover1", layer="Walls")
room.box('mansion1_event_attack_guide', 352, 528, 96, 64)
room.box('mansion1_lab_glimpse', 608, 480, 16, 112)
room.place('mansion1_lab', 1104, 559, name='mansion1_lab_1', layer='Monsters')
for wx in (920, 960, 1000, 1196, 1236):
    room.place('mansion1_worship_event', wx, 560, layer='Monsters')
room.place('bonus_chest_item_closed', 1856, GROUND, layer='Bonuses', name='mansion1_bait_chest', spot_number=1)
room.box('mansion1_bait_ambush', 1808, 544, 96, 48)
for vx in (1616, 1680, 1744):
    room.stand('viper_appear1', vx, GROUND, layer='Monsters')
room.box('mansion1_second_nest', 2096, GROUND - 57, 32, 57)
room.box('mansion1_court', 2464, 480, 32, 112)
room.place('bonus_hp_cross', 2200, GROUND - 12, layer='Bonuses')   # a breath before the court's fight
room.place('bonus_hp_cross', 2440, GROUND - 12, layer='Bonuses')   # and one at the court's mouth, after the cultist

# ---- Monsters met on the way ---------------------------------------------------------------------------
garden_walkers = [('cultist1', 540, 592), ('cultist1', 760, 576), ('cultist1', 1420, 560), ('imp', 1600, 592),
                  ('cultist1', 2360, 592)]
cellar_walkers = [('cultist1', 700, CELLAR), ('spider1', 860, 912), ('cultist1', 1100, CELLAR),
                  ('imp', 1240, 912), ('cultist2', 1400, CELLAR), ('spider1', 1560, 928), ('cultist1', 1700, CELLAR),
                  ('imp', 1760, 880), ('cultist2', 1900, CELLAR), ('spider1', 2030, 912), ('cultist4', 2200, CELLAR),
                  ('cultist1', 2300, CELLAR), ('imp', 2380, 928), ('cultist2', 2560, CELLAR),
                  ('cultist1', 2760, CORRIDOR), ('imp', 2850, 816), ('cultist4', 2950, CORRIDOR),
                  ('cultist2', 3100, CORRIDOR), ('spider1', 3030, 832), ('cultist1', 3350, HALL),
                  ('imp', 3500, 896), ('cultist2', 3740, HALL), ('cultist4', 3680, HALL), ('spider1', 3640, 912)]
crypt_walkers = [('spider1', 240, 816), ('spider1', 330, 736), ('imp', 440, 768)]
for kind, mx, feet in garden_walkers + cellar_walkers:
    room.stand(kind, mx, feet, facing=-1)
room.place('cheshire', 3420, 840, facing=-1)  # the cat floats over the hall, not on its floor
for kind, mx, feet in crypt_walkers:
    room.stand(kind, mx, feet, facing=-1)

# ---- Loot ----------------------------------------------------------------------------------------------
room.place('bonus_silver_1', 288, 512, layer='Bonuses', name='mansion1_silver1', spot_number=1)
room.place('bonus_silver_2', 464, 752, layer='Bonuses', name='mansion1_silver2', spot_number=2)
room.place('bonus_silver_2', 2144, 848, layer='Bonuses', name='mansion1_silver3', spot_number=3)
room.place('bonus_silver_3', 3488, 880, layer='Bonuses', name='mansion1_silver4', spot_number=4)
gold = [(200, 544), (224, 544), (728, 496), (744, 496), (912, 416), (936, 416), (1184, 416), (1208, 416),
        (1232, 416), (1400, 464), (1424, 464), (1600, 464), (1744, 432), (1768, 432), (1960, 480), (1984, 480),
        (2144, 496), (2168, 496), (220, 720), (300, 720), (328, 720), (984, 848), (1008, 848), (1304, 848),
        (1328, 848), (1736, 864), (1760, 864), (2840, 800), (3320, 896), (3344, 896), (3624, 896), (3648, 896)]
for gx, gy in gold:
    room.place('bonus_score_01', gx, gy, layer='Bonuses')

# ---- The night behind the garden ------------------------------------------------------------------------
room.place('mansion1_sky_bg', 0, 0, layer='Parallax')
room.place('mansion1_trees1_bg', 0, 456, layer='Parallax')
room.place('mansion1_house_bg', 2400, 560, layer='Parallax')
for tx in (400, 2100):
    room.place('mansion1_trees2_bg', tx, 384, layer='Parallax')
for tx in (180, 820, 1500, 1880, 2380):
    room.place('mansion1_trees3_bg', tx, 600, layer='Parallax')
room.dressed = True  # the garden's own sky, house and woods stand in for the theme's backdrop

# ---- Dressing ------------------------------------------------------------------------------------------
for lx in (96, 560, 1312, 2256, 2640):
    room.prop('lamp_post', lx, GROUND if lx != 96 else 576)
room.prop('fence', 200, 560)
room.prop('gate_pillar', 372, GROUND)
room.prop('hedge', 470, GROUND)
room.prop('hedge', 600, GROUND)
room.prop('urn', 856, 576)
room.prop('operating_table', 1060, 576)
room.prop('tank', 940, 576)
room.prop('cage', 1160, 576)
room.prop('tubes', 1250, 576)
room.prop('jar_shelf', 1010, 500, layer='Decor')
room.prop('hedge', 1520, 544)
room.prop('statue', 1690, GROUND)
room.prop('dead_tree', 1990, GROUND)
room.prop('bench', 2060, 576)
room.prop('well', 2160, GROUND)
room.prop('hedge', 2300, GROUND)
room.prop('statue', 2420, GROUND)
room.prop('urn', 2560, GROUND)
room.prop('cart', 1420, 560)
# The family's old plot by the first lawn and under the oaks, a dry fountain on the path, clipped yews at the court.
for what, px, floor in (('topiary', 144, GROUND), ('gravestones', 300, GROUND), ('fountain', 712, 576),
                        ('gravestones', 1624, GROUND), ('topiary', 2368, GROUND), ('topiary', 2600, GROUND)):
    room.prop(what, px, floor)
# The crypt: a tomb's bust under a vault, bones by the wall, shackles, torches.
room.prop('vault', 320, 816, layer='Decor')
room.prop('bust', 250, 816, theme='mansion_hall')
room.prop('bones', 180, 816)
room.prop('bones', 470, 768)
room.prop('chains', 352, 640)
for tx, ty in ((208, 776), (440, 728)):
    room.prop('torch', tx, ty, layer='Decor')
# The cellars: bays of the vault, a torch in each, the house's wine and casks, chains from the vault.
for vx in (672, 1056, 1440, 1824, 2208, 2592):
    room.prop('vault', vx, CELLAR, layer='Decor')
for tx in (880, 1248, 1632, 2016, 2400):
    room.prop('torch', tx, 896, layer='Decor')
room.prop('cask', 840, 912)
room.prop('wine_rack', 1110, CELLAR)
room.prop('wine_rack', 1460, CELLAR)
room.prop('cask', 2060, 912)
room.prop('bones', 2420, CELLAR)
for cx in (1000, 1720, 2500):
    room.prop('chains', cx, 752)
# The corridor up to the hall is the house's again: a suit of armour, a candle.
room.prop('armour', 2780, CORRIDOR, theme='mansion_hall')
room.prop('sconce', 3000, 800, layer='Decor', theme='mansion_hall')
for tx in (2880, 3160):
    room.prop('torch', tx, 840, layer='Decor')
room.prop('chem_bench', 3400, HALL)
room.prop('cage', 3630, HALL)
room.prop('tank', 3700, HALL)
room.prop('coil', 3300, HALL)
