// The descent into the depths: its two door pairs and camera zones, one row each, its levers, the knights' pit,
// the green-fire gallery, the vault and its door, and the room's presets (its floor fires' beats).
#include "content/graveyard/levels/graveyard6.hpp"

#include "combat/player.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave5_hidden_vault.hpp"
#include "content/graveyard/levels/grave5_knights_pit.hpp"
#include "content/graveyard/levels/grave5_vault_unlock.hpp"
#include "content/graveyard/levels/graveyard5.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "rooms/room_graveyard6.hpp"
#include "world/chests.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gold_pickups.hpp"
#include "world/level_camera.hpp"
#include "world/pit_plane.hpp"
#include "world/shuttles.hpp"

#include <cmath>
#include <vector>

MK_CLASS(grave5_fake_floor, wall)
MK_CLASS(grave5_camera_change11, rt::Instance)
MK_CLASS(grave5_lever1, lever_active)
MK_CLASS(grave5_lever2, lever_active)
MK_CLASS(grave5_lever2_1, grave5_lever2)
MK_CLASS(grave5_lever2_2, grave5_lever2)
MK_CLASS(grave5_knights_pit, level_event)
MK_CLASS(grave5_event_knight, rt::Instance)
MK_CLASS(grave5_event5, scene)
MK_CLASS(grave5_vault_unlock, level_event)
MK_CLASS(grave5_hidden_vault, level_event)

namespace {
using namespace world;
namespace area = rooms::room_graveyard6; // the areas the room source names

const rt::Music msc_action_general4{"msc_action_general4"};
const rt::Music msc_explore_dungeon3{"msc_explore_dungeon3"};
const rt::Sound snd_small_impact_1{"snd_small_impact_1"};

// Each door's bounds show the area its partner stands in: the arena at the foot, the upper levels above it.
const DoorTable doors{
    door_pair("grave5_door1", {.open = true, .bounds = area::arena},
              {.bounds = area::upper, .music = "msc_explore_dungeon3", .quick_save = true}),
    door_pair("grave5_door2", {.bounds = area::vault_side}, {.open = true, .bounds = area::vault}),
};

// A zone test reads "when the hero is ..., these bounds; otherwise those".
const ZoneTable zones{
    camera_zone("grave5_camera_change2", hero_y > zone_y, {.l = 160, .r = 544}, {}),
    camera_zone("grave5_camera_change3", hero_y > zone_y, {.l = 32}, {.l = 160}),
    camera_zone("grave5_camera_change5", hero_y > zone_y, {.l = 80, .r = 464}, {.l = 32, .r = 544}),
    camera_zone("grave5_camera_change6", hero_y > zone_y, {.r = 736}, {.r = 464}),
    // Climbing back up from the gallery gives the hall its view again (the bounds the pit's zone gives it).
    camera_zone("grave5_camera_change7", hero_y > zone_y, {.l = 432}, {.l = 80}),
    camera_zone("grave5_camera_change8", hero_y > zone_y, {.l = 80, .r = 736}, {}),
    camera_zone("grave5_camera_change9", hero_x > zone_x, {.top = 1664, .r = 784}, {.top = 0, .r = 640}, glide_full),
    camera_zone("grave5_camera_change10", hero_y > zone_y, {.l = 64, .r = 640}, {.l = 80, .r = 736}, no_glide),
};

/// Every instance of a class in the room, taken before any of them is acted on.
std::vector<rt::Ref<>> all(rt::Class c)
{
    std::vector<rt::Ref<>> found;
    rt::world().each(c, [&](rt::Instance& i) { found.emplace_back(&i); });
    return found;
}

void remove_every(rt::Class c)
{
    for (auto& r : all(c))
        if (rt::Instance* i = r.get()) i->destroy();
}
} // namespace

// ---- The lift lever

void grave5_lever1::on_destroy()
{
    lever_active::on_destroy();
    const rt::Layer l = layer();
    auto* lift1 = rt::create<grave_platform_movable1>(x - 384, y + 208, l);
    auto* lift2 = rt::create<grave_platform_movable2>(x - 320, y + 208, l);
    lift1->set_depth(600);
    lift2->set_depth(600);
    // The timers find the lift under them as they are made, so the lifts come first.
    auto* rise = rt::create<platform_move_v>(x - 384, y + 192, l);
    rise->y_speed = 0.5;
    rise->y_shift = -128;
    rise->time = 480;
    auto* slide = rt::create<platform_move_h>(x - 320, y + 192, l);
    slide->x_speed = 0.5;
    slide->x_shift = 160;
    slide->time = 480;
}

// ---- The fire gallery's lever pair

rt::Class grave5_lever2_1::other() const { return rt::Class::of<grave5_lever2_2>(); }
int grave5_lever2_1::gallery_op() const { return grave5_event5::fire_on_op; }
rt::Class grave5_lever2_2::other() const { return rt::Class::of<grave5_lever2_1>(); }
int grave5_lever2_2::gallery_op() const { return grave5_event5::fire_off_op; }

// No spent lever stays: its partner takes its place at once, and cannot be struck for a while.
void grave5_lever2::on_destroy()
{
    const double sx = xscale, sy = yscale;
    const rt::Class next_kind = other();
    if (!next_kind) return;
    rt::Instance* next = next_kind.create(x, y, layer(), [&](rt::Instance& fresh) {
        fresh.xscale = sx;
        fresh.yscale = sy;
    });
    if (auto* lever = dynamic_cast<lever_active*>(next)) lever->guard(90);
    const int op = gallery_op();
    for (auto& r : all(rt::Class::of<grave5_event5>()))
        if (rt::Instance* e = r.get()) e->on_user(op);
}

// ---- The knights' pit

void grave5_knights_pit::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    x_center = std::round((b.left + b.right) / 2.0);
}

// The fight's music starts as the knights wake one by one; at the end the walls slide aside and the view's bottom
// comes back up to the upper halls', at once.
grave5_knights_pit::grave5_knights_pit()
{
    opening = {.music = {msc_action_general4, 0.5, 60, 0.5}, .first_wave = knights, .first_delay = 600};
    ending = {.view = ViewTo::bounds,
              .bounds = {.bot = area::upper.bot},
              .glide = Glide::none,
              .music = {msc_explore_dungeon3, 1, 120, 2}};
}

void grave5_knights_pit::on_trigger(player&)
{
    int i = 0;
    for (auto& r : all(rt::Class::of<death_knight_inactive>()))
        if (rt::Instance* k = r.get()) k->timers[bone_appear::waking] = 90 + 360 * i++;
}

void grave5_knights_pit::on_wave(int n)
{
    switch (Wave(n)) {
    case knights:
        if (!wait_until(!rt::exists<death_knight>())) return;
        then(walls, 120);
        break;
    case walls:
        if (rt::Instance* w = rt::collision_point<wall_moving>(x_center - 32, y + 16))
            wall_moving_set(w, w->x - 64, w->y, 0.5, 0);
        if (rt::Instance* w = rt::collision_point<wall_moving>(x_center + 32, y + 16))
            wall_moving_set(w, w->x + 64, w->y, 0.5, 0);
        end();
        break;
    }
}

void grave5_event_knight::setup(rt::ClassSetup& c) { c.collides<&grave5_event_knight::touch_knight>(); }

void grave5_event_knight::touch_knight(death_knight& k)
{
    k.shield_cd_max = 800;
    k.shield_cycles_max = 15;
    k.shield_cycles = 15;
    k.attack_cd_max = 450;
    destroy();
}

// ---- The green-fire gallery

void grave5_event5::on_user(int n)
{
    if (n == fire_on_op) fire_on();
    if (n == fire_off_op) fire_off();
}

void grave5_event5::fire_on()
{
    g::view_bot = grave6::fire_bot;
    view_l_temp = g::view_l;
    view_top_temp = g::view_top;
    g::view_l = grave6::fire_l;
    g::view_top = grave6::fire_top;
    level_event::glide_full();
    // The view goes down to the gallery, out of sight of the hero at the lever: while it is away he stands still
    // and nothing can hurt him, while the sluice walls sink and the room's monsters go on.
    hold.take(Hold::sheltered, *this);
    if (retract_plane* old = death_plane.get()) old->destroy();
    auto* plane = rt::create<retract_plane>(x, y + 16, layer());
    plane->xscale = 31;
    plane->retract_x = x - 16;
    plane->retract_y = y - 80;
    death_plane = plane;
    then(light_next, 5);
    if (!walls_found) {
        walls_found = true;
        wall1 = place<wall_moving>(grave6::sluice1_x, grave6::sluice_y);
        wall2 = place<wall_moving>(grave6::sluice2_x, grave6::sluice_y);
        if (wall_moving* w = wall1.get()) wall1_y = w->y;
        if (wall_moving* w = wall2.get()) wall2_y = w->y;
    }
    if (wall_moving* w = wall1.get()) wall_moving_set(w, w->x, wall1_y + 64, 0, 1);
    if (wall_moving* w = wall2.get()) wall_moving_set(w, w->x, wall2_y + 64, 0, 1);
    if (grave5_camera_change11* old = camera_change.get()) old->destroy();
    auto* marker = rt::create<grave5_camera_change11>(496, grave6::sluice_y, layer());
    marker->yscale = 4;
    camera_change = marker;
}

// One column a beat, from the west; on equal x the first placed goes first.
void grave5_event5::on_wave(int)
{
    grave_green_fire* next = nullptr;
    rt::each<grave_green_fire>([&](grave_green_fire& f) {
        if (!f.active && (!next || f.x < next->x)) next = &f;
    });
    if (!next) {
        lit();
        return;
    }
    next->active = true;
    rt::play_sound(snd_small_impact_1, {.priority = 30});
    then(light_next, 10);
}

void grave5_event5::lit()
{
    hold.end();
    g::view_l = view_l_temp;
    g::view_top = view_top_temp;
}

// Putting the gallery out while it is still being lit ends the lighting there: no column lights after it, and the
// run and the view come back as they would have.
void grave5_event5::fire_off()
{
    if (timers[light_next].running()) {
        timers[light_next].cancel();
        lit();
    }
    rt::each<grave_green_fire>([](grave_green_fire& f) { f.active = false; });
    if (retract_plane* p = death_plane.get()) p->destroy();
    g::view_bot = area::upper.bot;
    if (wall_moving* w = wall1.get()) wall_moving_set(w, w->x, wall1_y, 0, 1);
    if (wall_moving* w = wall2.get()) wall_moving_set(w, w->x, wall2_y, 0, 1);
    if (grave5_camera_change11* c = camera_change.get()) c->destroy();
}

// ---- The vault

void grave5_vault_unlock::on_trigger(player&)
{
    for (auto& r : all(rt::Class::find("grave5_door2_1")))
        if (rt::Instance* d = r.get()) d->timers[0] = 1;
    finish();
}

void grave5_hidden_vault::on_trigger(player&)
{
    remove_every(rt::Class::of<grave1_dkgray_cover1>());
    remove_every(rt::Class::of<grave5_fake_floor>());
    finish();
}

// ---- Presets

namespace {
// The floor fires' beats: where in its cycle each starts, and how long it idles and burns.
template <int start, int delay, int active = 90> void fire_timing(grave_floor_fire& self)
{
    self.timer_start = start;
    self.timer_delay = delay;
    self.timer_active = active;
}
template <int start, int delay, int active = 90>
using Beat = rt::Preset<grave_floor_fire, &fire_timing<start, delay, active>>;

// The long run under the first lift: twelve vents that burn nearly always, a gap running along them.
const Beat<1, 5> run1{"grave5_fire_run1"};
const Beat<15, 5> run2{"grave5_fire_run2"};
const Beat<30, 5> run3{"grave5_fire_run3"};
const Beat<45, 5> run4{"grave5_fire_run4"};
const Beat<60, 5> run5{"grave5_fire_run5"};
const Beat<75, 5> run6{"grave5_fire_run6"};
const Beat<90, 5> run7{"grave5_fire_run7"};
const Beat<105, 5> run8{"grave5_fire_run8"};
const Beat<120, 5> run9{"grave5_fire_run9"};
const Beat<135, 5> run10{"grave5_fire_run10"};
const Beat<150, 5> run11{"grave5_fire_run11"};
const Beat<165, 5> run12{"grave5_fire_run12"};
// Three-vent gangs that take turns.
const Beat<90, 70> gang1{"grave5_fire_gang1"}, gang2{"grave5_fire_gang2"}, gang3{"grave5_fire_gang3"};
const Beat<10, 70> gang4{"grave5_fire_gang4"}, gang5{"grave5_fire_gang5"}, gang6{"grave5_fire_gang6"};
const Beat<90, 70> gang7{"grave5_fire_gang7"}, gang8{"grave5_fire_gang8"}, gang9{"grave5_fire_gang9"};
const Beat<10, 70> gang10{"grave5_fire_gang10"}, gang11{"grave5_fire_gang11"}, gang12{"grave5_fire_gang12"};
// Pairs on a quicker turn.
const Beat<90, 50> pair1{"grave5_fire_pair1"}, pair2{"grave5_fire_pair2"};
const Beat<10, 50> pair3{"grave5_fire_pair3"}, pair4{"grave5_fire_pair4"};
const Beat<90, 50> pair5{"grave5_fire_pair5"}, pair6{"grave5_fire_pair6"};
const Beat<10, 50> pair7{"grave5_fire_pair7"}, pair8{"grave5_fire_pair8"};
// Two chasers: four vents that flare one after another, east to west and then the other way.
const Beat<60, 20, 60> chase1{"grave5_fire_chase1"};
const Beat<40, 20, 60> chase2{"grave5_fire_chase2"};
const Beat<20, 20, 60> chase3{"grave5_fire_chase3"};
const Beat<1, 20, 60> chase4{"grave5_fire_chase4"};
const Beat<45, 15, 60> quick1{"grave5_fire_quick1"};
const Beat<30, 15, 60> quick2{"grave5_fire_quick2"};
const Beat<15, 15, 60> quick3{"grave5_fire_quick3"};
const Beat<1, 15, 60> quick4{"grave5_fire_quick4"};
// The last four, by the arena's door, in pairs.
const Beat<90, 70> last1{"grave5_fire_last1"}, last2{"grave5_fire_last2"};
const Beat<10, 70> last3{"grave5_fire_last3"}, last4{"grave5_fire_last4"};
} // namespace
