// The arena of the Death Grips. The hero steps onto the bridge: the gate drops behind him, he is walked on and
// shielded while every hand punches up through the bridge under him, one hand comes up to laugh at him, and then
// the walls close the pit and the fight begins. When no hand is left the far gate lifts.
#include "combat/hero_effects.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "content/graveyard/bone_hands/bone_hands_room.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "runtime/random.hpp"
#include "world/gates.hpp"
#include "world/terrain_blocks.hpp"

#include <functional>

MK_CLASS(graveh_event1, level_event)

namespace {
const rt::Music msc_transition_open3{"msc_transition_open3"};
constexpr double walk_to = 1648;
constexpr double side_wall_y = 144, side_wall_tiles = 6;

template <class T> T* at(double px, double py) { return rt::collision_point<T>(px, py); }

void each_hand(const std::function<void(bonehand_stationary&)>& f)
{
    for (bonehand_stationary* h : grave::bone_hands()) f(*h);
}
} // namespace

void graveh_event1::on_create()
{
    level_event::on_create();
    bonehand_number = rt::count<bonehand_stationary>();
    up_limit_start = box().bottom + 48;
    up_limit_regular = rt::world().room_height() - 40;
}

void graveh_event1::on_trigger(player& hero)
{
    hands_rising = true;
    if (gate* gt = at<gate>(graveh::gate_x, graveh::gate_probe_y)) gt->start_closed();
    player_invul = true;
    g::view_l = graveh::gate_x;
    hold.take(Hold::timer_only, *this);
    // Every hand strikes up through the bridge at once, each a little out of step and to its own height.
    const std::vector<bonehand_stationary*> hands = grave::bone_hands();
    for (int i = 0; i < bonehand_number && i < static_cast<int>(hands.size()); ++i) {
        bonehand_stationary& h = *hands[i];
        h.visible = h.active = true;
        h.state = bonehand_stationary::punch;
        h.state_counter = rt::irandom(10);
        h.up_limit = up_limit_start - rt::irandom(12);
        bonehand = &h;
    }
    walk_hero_in(hero);
}

void graveh_event1::walk_hero_in(player& hero)
{
    if (hero.x < walk_to && hero.h_move <= 0) hero.h_move = hero.move_speed_limit;
}

void graveh_event1::on_step()
{
    level_event::on_step();
    player* hero = the_hero();
    if (hands_rising && hero) {
        walk_hero_in(*hero);
        if (!pushed && !rt::Instance::place<graveh_bridge>(x, y + 16)) {
            // The bridge is gone under him: he is thrown up as it bursts, and the view drops into the pit.
            pushed = true;
            if (auto* push = rt::create<player_push>(x, y, layer())) {
                push->y_push = -16;
                push->character = hero;
            }
            g::view_bot = rt::world().room_height() - 8;
            core::music_stop(0, 3);
        }
        if (!bonehand || !bonehand->active) {
            hands_rising = false;
            then(taunt_begins, 90);
        }
    }
    if (player_invul && hero) hero->hit_cd = hero->hit_cd_max - 2;
}

void graveh_event1::on_wave(int n)
{
    switch (Wave(n)) {
    case taunt_begins:
        if (auto* w = at<wall_unstable>(graveh::divider_x, graveh::divider_y)) w->destroy();
        each_hand([&](bonehand_stationary& h) { h.up_limit = up_limit_regular; });
        bonehand = at<bonehand_stationary>(graveh::taunt_x, graveh::taunt_y);
        if (bonehand_stationary* h = bonehand.get()) {
            h->state = bonehand_stationary::taunt;
            h->state_counter = 0;
            h->active = h->visible = true;
        }
        then(taunt_watch, 120);
        player_invul = false;
        break;
    case taunt_watch:
        if (bonehand && bonehand->active) return again(60);
        then(fight_begins, 60);
        break;
    case fight_begins:
        wall1 = world::lay<wall_stable>(graveh::gate_x, side_wall_y, 1, side_wall_tiles, layer());
        wall2 = world::lay<wall_stable>(graveh::exit_gate_x, side_wall_y, 1, side_wall_tiles, layer());
        // The fight takes the walk-in's hold over and lets the hero go as it begins.
        rt::create<bonehand_control>(x, y, layer(), [&](bonehand_control& c) { hold.pass_to(c.hold, c); });
        then(fight_watch, 600);
        break;
    case fight_watch:
        if (rt::exists<bonehand_stationary>()) return again(60);
        then(way_out, 300);
        break;
    case way_out: {
        g::view_r = rt::world().room_width();
        if (gate* gt = at<gate>(graveh::exit_gate_x, graveh::gate_probe_y)) gt->open();
        if (auto* zone = rt::first<graveh_camera_change1>()) zone->active = true;
        // The walls sink to two stones on the bridge's stubs, steps up out of the pit.
        for (auto [ref, wx] : {std::pair{wall1, 1424.0}, std::pair{wall2, 1856.0}})
            if (wall_stable* w = ref.get()) {
                w->x = wx;
                w->y = 224;
                w->yscale = 1;
                world::reindex(*w);
            }
        core::music_play(150, 3, msc_transition_open3);
        finish();
        break;
    }
    }
}
