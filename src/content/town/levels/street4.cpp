// The Subway Tunnel: its camera zones, its two door pairs and the way out, the presets of its summon stretches,
// gates and big rat, and its two small events.
#include "content/town/levels/street4.hpp"

#include "combat/player.hpp"
#include "content/town/ghost_train.hpp"
#include "content/town/monsters/mine.hpp"
#include "content/town/monsters/rat.hpp"
#include "monsters/beast/bat.hpp"
#include "monsters/beast/wyvern.hpp"
#include "rooms/room_street4.hpp"
#include "runtime/layer.hpp"
#include "world/door_table.hpp"
#include "world/gates.hpp"

MK_CLASS(street4_bat_flock, level_event)
MK_CLASS(street4_water_mine, level_event)

namespace {
using namespace world;
namespace area = rooms::room_street4;

// Door 1_1 in the deep halls and 1_2 in the pump works lead to each other; 2_2 in the works leads up to the
// station's sealed concourse (2_1), both shut until the hero breaks the lock on 2_2. The great arena's end widens
// 1_2's view east.
constexpr Arrival in16{.dx = 16};
const DoorTable doors{
    door_pair("street4_door1", {.open = true, .drawn_shut = true, .bounds = area::works, .arrival = in16},
              {.open = true, .drawn_shut = true, .bounds = area::deep_halls, .arrival = in16}),
    door_pair("street4_door2", {.bounds = area::works}, {.bounds = area::station}),
    room_exit("street4_door_exit", {.open = true}),
};

const ZoneTable zones{
    // The flooded cutting: its own view while the hero is down in it.
    camera_zone("street4_camera_change1", hero_bottom > zone_y + 8,
                {.bot = area::cutting.bot, .l = area::cutting.l, .r = area::cutting.r},
                {.bot = area::start.bot, .l = 0, .r = whole}, glide_full),
    // The sealed concourse: its lower view on the side the zone faces.
    camera_zone("street4_camera_change3", ahead_of_zone, {.top = 160}, {.top = 0}, no_glide),
    // Down the hole at the tunnel's end: the gorgon platform, as far west as the zone's own bound.
    camera_zone("street4_camera_change4", hero_y > zone_y + 12,
                {.top = area::gorgon_pit.top, .bot = area::gorgon_pit.bot, .l = own, .r = area::gorgon_pit.r},
                {.top = 0, .bot = area::start.bot, .l = 0, .r = whole}),
    // The strip's shaft: the deep view over it.
    camera_zone("street4_camera_change5", hero_x < zone_x, {.bot = area::deep_halls.bot}, {.bot = area::gorgon_pit.bot},
                no_glide),
    camera_zone("street4_camera_change6", hero_y > zone_y, {.top = area::deep_halls.top}, {.top = area::gorgon_pit.top},
                no_glide),
    // Into the great hall, as far east as the zone's own bound.
    camera_zone("street4_camera_change7", hero_x > zone_x, {.r = own}, {.r = area::gorgon_pit.r}, no_glide),
    // The raised middle of the deep halls, and the great hall's height.
    camera_zone("street4_camera_change8", hero_x > zone_x, {.top = 320, .bot = 544},
                {.top = area::deep_halls.top, .bot = area::deep_halls.bot}, no_glide),
    camera_zone("street4_camera_change9", hero_x > zone_x, {.top = area::gorgon_pit.top}, {.top = 320}, no_glide),
    // The ladder between the tunnel and the strip, the zone over its whole shaft: on it the view runs from the
    // tunnel's top to the strip's deep bottom, so that it follows a hero who climbs or drops down it; in the
    // strip, the strip's; and once he has stepped off it up into the tunnel, the tunnel's own again.
    exit_checked_zone("street4_camera_change10", hero_x < zone_x + 24, {.top = 0, .bot = area::deep_halls.bot, .l = 0},
                      {.top = area::gorgon_pit.top, .l = area::deep_halls.l}, no_glide,
                      {.test = hero_y < zone_y, .when = area_view(area::start), .glide_kind = no_glide}),
};
} // namespace

// ---- the summon stretches: three call the train at twice its pace; the last at four times, turning it about
// each run, and keeps it passing for a shorter time
MK_PRESET(subway_summon_train_event, street4_summon1) { self.speed_mult = 2; }
MK_PRESET(subway_summon_train_event, street4_summon2) { self.speed_mult = 2; }
MK_PRESET(subway_summon_train_event, street4_summon3) { self.speed_mult = 2; }
MK_PRESET(subway_summon_train_event, street4_summon4)
{
    self.speed_mult = 4;
    self.switch_side = true;
    self.train_duration = 180;
}

// ---- the zones whose bounds the arenas move: the platform's west bound (its view_l_set), which the gorgons' end
// opens to the strip, and the great hall's east bound (its view_r_set), which the hall's end opens to the line
MK_PRESET(camera_change, street4_camera_change4) { self.left_side = area::gorgon_pit.l; }
MK_PRESET(camera_change, street4_camera_change7) { self.right_side = area::deep_halls.r; }

// ---- the two gates that stand shut until their fights open them
MK_PRESET(gate, street4_gate_gorgons) { self.start_closed(); }
MK_PRESET(gate, street4_gate_east) { self.start_closed(); }

// ---- the tunnel's biggest rat, of the toughest kind
MK_PRESET(rat, street4_rat_big)
{
    self.rat_type = 2;
    self.apply_rat_type();
}

// ---- the bats

void street4_bat_flock::on_trigger(player&)
{
    const double v = rt::view().x;
    auto bat_at = [&](double bx, int facing) {
        if (auto* b = static_cast<bat*>(place(rt::Class::of<bat>(), bx, y + rnd(64) - 32, facing)))
            b->take_wing(facing < 0 ? 180 : 0);
    };
    for (int i = 0; i < 4; ++i) bat_at(v - 8 - rnd(64), right);
    for (int i = 0; i < 3; ++i) bat_at(v + 384 + 8 + rnd(80), left);
    place(rt::Class::of<wyvern>(), v + 384 + 20, y - 16, left);
    finish();
}

// ---- the mine

void street4_water_mine::on_trigger(player&)
{
    const rt::LayerData* glass = rt::layer_data(rt::find_layer("Reflection"));
    const double in_front = glass ? glass->depth - 1 : depth() - 1;
    if (auto* m = static_cast<mine_appear0*>(summon(rt::Class::of<mine_appear0>(), x - 64, floor() + 64, 10))) {
        m->mine_y = floor() - 24;
        m->set_depth(in_front);
    }
    finish();
}
