// The Broken Bridge: its door pairs, its camera zones, the lever in the cellars and the far town drifting behind
// the roofs.
#include "content/town/levels/street2.hpp"

#include "content/town/levels/street2_drawbridge_scene.hpp"
#include "content/town/levels/street2_tentacle_pit.hpp"

#include "combat/player.hpp"
#include "content/town/monsters/rat.hpp"
#include "content/town/street_backdrop.hpp"
#include "core/globals.hpp"
#include "rooms/room_street2.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"

MK_CLASS(street2_lever1, lever_active)
MK_CLASS(street2_camera_change1, camera_change)
MK_CLASS(street2_parallax1, parallax_restricted)
MK_CLASS(street2_parallax2, parallax_restricted)

namespace {
using namespace world;
namespace area = rooms::room_street2;

// Door 1_1 on the street leads down into the cellars, 1_2 back up; 2_1 past the bridge leads into the last
// yard, whose door back (2_2) never opens. The lever and the cut-scene widen the street's view as they go.
const DoorTable doors{
    door_pair("street2_door1", {.open = true, .bounds = area::pit, .music = "msc_explore_dungeon4"},
              {.open = true, .bounds = area::start, .music = "msc_explore_open4"}),
    door_pair("street2_door2", {.open = true, .bounds = area::last_yard}, {.bounds = area::town}),
    room_exit("street2_door_exit", {}),
};

const ZoneTable zones{
    // The ledge by the lever: the cellar's higher view above it.
    camera_zone("street2_camera_change2", hero_y < zone_y, {.top = 96}, {.top = 120}, no_glide),
    // The tower: its top's view above the zone.
    camera_zone("street2_camera_change3", hero_y > zone_y, {.top = 112}, {.top = 48}, no_glide),
    // The river bank: the bridge's view, raised over the flood, east of it.
    camera_zone("street2_camera_change4", hero_x > zone_x, {.top = 80, .bot = 304}, {.top = 112, .bot = 336}, no_glide),
    // Past door 1_1: the street over the second channel from its foot, the roofs' long view from above it.
    camera_zone("street2_camera_change5", hero_y > zone_bottom + -16, {.r = street2::east_street_r},
                {.r = street2::roofs_r}, glide_full),
};
} // namespace

// ---- the placed rats: the bank's far one is of the toughest kind; the rest of the street's are the quicker one
namespace {
void make_kind(rat& r, int kind)
{
    r.rat_type = kind;
    r.apply_rat_type();
}
} // namespace
MK_PRESET(rat, street2_rat_west1) { make_kind(self, 1); }
MK_PRESET(rat, street2_rat_west2) { make_kind(self, 1); }
MK_PRESET(rat, street2_rat_east1) { make_kind(self, 1); }
MK_PRESET(rat, street2_rat_roof1) { make_kind(self, 1); }
MK_PRESET(rat, street2_rat_bank2) { make_kind(self, 2); }

// ---- the town's night behind the street, its nearest row left off behind the houses close by
MK_PRESET(streets_bg_parallax1, street2_bg) { self.draw_bg_3 = false; }

// ---- the two drawbridges of the cut-scene stand raised until the lever and the scene lower them
MK_PRESET(drawbridge, street2_drawbridge_west) { self.start_closed(); }
MK_PRESET(drawbridge, street2_drawbridge_east) { self.start_closed(); }

// ---- the lever

void street2_lever1::on_destroy()
{
    lever_active::on_destroy();
    for (auto& pit : instances<street2_tentacle_pit>())
        if (pit) pit->start_event();
    for (auto& scene : instances<street2_drawbridge_scene>())
        if (scene) scene->start_event();
    if (exit_door* d = level_event::door_named("street2_door1_1")) d->quick_save = true;
}

// ---- the cellars' west end

void street2_camera_change1::setup(rt::ClassSetup& c) { c.collides<&street2_camera_change1::touch>(); }

void street2_camera_change1::on_create()
{
    camera_change::on_create();
    active = true;
}

void street2_camera_change1::touch(player&)
{
    g::view_top = 96;
    timers[narrow] = 2;
    if (!active) return;
    active = false;
    g::view_l = area::cellars.l;
    if (exit_door* d = level_event::door_named("street2_door1_1")) d->camera_view_l = area::cellars.l;
}

void street2_camera_change1::on_timer(int n)
{
    const player* h = the_hero();
    if (n == narrow && h && h->x > x) g::view_top = area::pit.top;
}

// ---- the far town

namespace {
const rt::Sprite spr_street2_parallax1{"spr_street2_parallax1"};
const rt::Sprite spr_street2_parallax2{"spr_street2_parallax2"};
constexpr double far_stray = 240;
} // namespace

street2_parallax1::street2_parallax1() { sprite = spr_street2_parallax1; }
void street2_parallax1::on_create()
{
    restriction = far_stray;
    camera_step = 3;
    parallax_restricted::on_create();
}

street2_parallax2::street2_parallax2() { sprite = spr_street2_parallax2; }
void street2_parallax2::on_create()
{
    restriction = far_stray;
    camera_step = 4;
    parallax_restricted::on_create();
}
