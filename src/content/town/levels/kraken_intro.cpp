// The kraken's waterway: its camera zones, the gates its presets shut, and its four scripted moments.
#include "content/town/levels/kraken_intro.hpp"

#include "combat/player.hpp"
#include "content/town/kraken/kraken.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "rooms/room_kraken_intro.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/camera_zone.hpp"
#include "world/pit_plane.hpp"
#include "world/skull_platform.hpp"
#include "world/water.hpp"

#include <algorithm>

// A class named as a base here has its own waves and handlers run first or as a fallback by the
// classes under it, so a change to kraken_intro_chase reaches both the pocket chase and the last
// one.
MK_CLASS(kraken_intro_event, level_event)
MK_CLASS(kraken_intro_feast, kraken_intro_event)
MK_CLASS(kraken_intro_chase, kraken_intro_event)
MK_CLASS(kraken_intro_pocket_chase, kraken_intro_chase)
MK_CLASS(kraken_intro_side_head, kraken_intro_event)
MK_CLASS(kraken_intro_last_chase, kraken_intro_chase)
MK_CLASS(streetk_lever1, lever_active)
MK_CLASS(streetk_lever2, lever_active)

inline const rt::Sound snd_moving_wall2{"snd_moving_wall2"};
inline const rt::Music msc_bg_danger2{"msc_bg_danger2"};

namespace {
using namespace world;

// "Left" and "right" compare the hero's x with the zone's; a hero exactly on it counts as the other side.
const ZoneTable zones{
    camera_zone("streetk_camera_change1", hero_x > zone_x, {.bot = 272, .l = 672, .r = 1760},
                {.bot = 240, .l = 0, .r = 992}, glide_full),
    camera_zone("streetk_camera_change2", hero_x < zone_x, {.top = 144, .bot = 512, .r = 1216},
                {.top = 0, .bot = 272, .r = 1760}, glide_full),
    camera_zone("streetk_camera_change3", hero_x < zone_x, {.l = 16}, {.l = 672}, glide_full),
    camera_zone("streetk_camera_change4", hero_x < zone_x, {.r = 400}, {.r = 1056}, glide),
};

// Steps between two looks of the side head's watch wave. Its tentacle_delay is counted once per
// look, so a longer poll also puts off the tentacle row.
constexpr int poll = 10;
// landing_x ties three things together: the gate that streetk_lever2 shuts, the left edge it locks
// the view to, and the eastern rescue spot 24 px further on. Move them as one.
constexpr double landing_x = 1040, rafts_top = 448, sluice_footing_x = 448;
constexpr double feast_view_r = 1056, feast_view_top = 272;
constexpr double pocket_view_top = 288, pocket_view_r = 1056, rafts_view_r = 1424, quay_view_r = 1792;

template <class T> void each_tentacle(T f) { rt::each<kraken_tentacle>(f); }
} // namespace

// The gates stand in passages one tile wide, from the rafts up to the gantry: a shut one blocks that much and
// no more, so that closing behind the hero never shoves him back through it.
namespace {
// Shared by all three gate presets, so the pocket's, the landing's and the last gate keep the same
// size.
void passage_gate(gate& g)
{
    g.wall_x_scale = 1;
    g.wall_y_scale = 6;
}
} // namespace

// The sluice pocket's gate and the far quay's stand shut until their chases are over.
MK_PRESET(gate, streetk_gate_pocket)
{
    passage_gate(self);
    self.start_closed();
}
// Unlike the other two it is not started closed: streetk_lever2 shuts it when the last chase
// begins.
MK_PRESET(gate, streetk_gate_landing) { passage_gate(self); }
MK_PRESET(gate, streetk_gate_last)
{
    passage_gate(self);
    self.start_closed();
}

// A hero who falls into the canal comes back on the stone nearest behind him on his side of the sluice gate,
// never in the pocket once it is shut behind him.
MK_PRESET(retract_plane, streetk_rescue_pocket)
{
    self.retract_x = 64;
    self.retract_y = rafts_top - 32;
}
MK_PRESET(retract_plane, streetk_rescue_west)
{
    self.retract_x = sluice_footing_x;
    self.retract_y = rafts_top - 32;
}
MK_PRESET(retract_plane, streetk_rescue_east)
{
    self.retract_x = landing_x + 24;
    self.retract_y = rafts_top - 32;
}

// ---- what the events share

kraken_tentacle* kraken_intro_event::tentacle(double at_x, int delay) const
{
    // The surface is taken from the first water2 in the room; without one the event's own y stands
    // in for it.
    water1* w = rt::first<water2>();
    const double surface = w ? w->y : y;
    auto* t = rt::create<kraken_tentacle>(at_x, surface, rt::layer_or_create("Tentacles", 190));
    if (!t) return nullptr;
    // Lines the tentacle up by its box and not by its origin. With the surface at 448 and the
    // box's top at 400, y grows by 44 and the top comes to 444, 4 px above the water.
    t->y += surface - 4 - t->box().top;
    // The delay is counted by the tentacle's own timer, so a caller can make several at once and
    // have them rise one after another.
    t->timers[kraken_tentacle::rise] = delay;
    return t;
}

void kraken_intro_event::chains(bool moving)
{
    rt::each<moving_chain_v>([&](moving_chain_v& c) { c.image_speed = moving ? 1 : 0; });
}

// ---- event 1: the heads' feast

kraken_intro_feast::kraken_intro_feast()
{
    // The opening names the first wave and its delay, which is why on_trigger arms no wave itself.
    opening = {.bound_r = feast_view_r,
               .glide = Glide::full,
               .music = MusicChange::stop(90, 4),
               .first_wave = lower_view,
               .first_delay = 30};
}

void kraken_intro_feast::on_trigger(player&)
{
    rt::each<cultist1>([](cultist1& c) { c.summoned = true; }); // their deaths pay nothing
    // Ended in the release wave alone, so each wave before it has to arm the next or the hold
    // stays on.
    hold.take(Hold::timer_only, *this);
}

void kraken_intro_feast::on_wave(int n)
{
    switch (Wave(n)) {
    case lower_view:
        // The view comes down a pixel a step until the canal shows.
        if (g::view_top < feast_view_top) {
            // One pixel per run: from a view_top of 240 it takes 32 runs to reach 272, and the
            // next run goes on to the music.
            g::view_top += 1;
            return again(1);
        }
        change_music({.track = msc_bg_danger2, .fade_out = 0, .delay = 180, .fade_in = 1.5});
        then(raise_heads, 240);
        break;
    case raise_heads:
        // The sign picks both the edge and the facing. With view edges at 672 and 1056 the heads
        // rise at 736, facing right, and at 992, facing left.
        for (const int side : {1, -1}) {
            const double hx = side > 0 ? g::view_l + 64 : g::view_r - 64;
            auto* h = rt::create<kraken_head_side>(hx, head_y, monster_layer,
                                                   [&](kraken_head_side& fresh) { fresh.xscale = side; });
            if (!h) continue;
            h->bite_steps = 9;
            h->down_cd = 200;
        }
        then(release, 75);
        break;
    case release:
        hold.end();
        finish();
        break;
    }
}

// ---- the chases

void kraken_intro_chase::on_create()
{
    kraken_intro_event::on_create();
    // Where the event is placed in the room is both the spot its tentacles come from and the line
    // that ends them.
    x_max = x;
}

void kraken_intro_chase::on_wave(int n)
{
    switch (n) {
    case start:
        // A second start while the loop still plays must not begin another: the handle of the
        // first would be overwritten and could no longer be stopped.
        if (!rt::is_playing(chain_sound))
            chain_sound = rt::play_sound_at(snd_moving_wall2, x, y, {120, 400, 1}, {.loop = true});
        chains(true);
        then(tentacles_on, first_delay);
        break;
    case tentacles_on: {
        const player* h = the_hero();
        // Returning here arms nothing, neither another tentacle nor chains_stop.
        if (!h || h->x >= x_max) return; // the hero is past: no more come
        if (kraken_tentacle* t = tentacle(x, 5)) {
            t->x_min = home_min, t->x_max = home_max;
            if (late) t->homing_speed_max = 2;
        }
        // Shortened before it is used, so the first gap is already below the starting value. The
        // test comes before the subtraction, so the last cut may land under the minimum by less
        // than one delta.
        if (tentacle_delay > tentacle_delay_min) tentacle_delay -= tentacle_delay_delta;
        then(tentacles_on, tentacle_delay);
        // Counts down to the gate, not to the end of the tentacles: tentacles_on stays armed after
        // zero, and the test for more than 0 keeps chains_stop from being armed again. In the
        // pocket the fifth tentacle sets it off, and the gate opens 60 steps later.
        if (tentacles > 0 && --tentacles == 0) {
            late = true;
            then(chains_stop, 30);
        }
        break;
    }
    case chains_stop:
        rt::stop(chain_sound);
        chain_sound = {};
        chains(false);
        then(gate_opens, 30);
        break;
    case gate_opens:
        // Tentacles made before late was set get the same top homing speed as those made after it.
        each_tentacle([](kraken_tentacle& t) { t.homing_speed_max = 2; });
        rt::each<kraken_head_bg1>([](kraken_head_bg1& h) { h.destroy(); }); // the murk behind clears
        // Both chases set finish = false in their ending, so the event lives on past this point
        // and its on_touch can still call the tentacles off.
        end();
        on_gate_open();
        break;
    }
}

// Covers a chase that goes away before chains_stop, whose looping sound would otherwise play on.
void kraken_intro_chase::on_clean_up() { rt::stop(chain_sound); }

kraken_intro_pocket_chase::kraken_intro_pocket_chase()
{
    tentacle_delay = 240, tentacle_delay_min = 150, tentacles = 5;
    home_min = 80, home_max = 368;
    first_delay = 150;
    ending = {.view = ViewTo::bounds, .bounds = {.r = pocket_view_r}, .open_r = BarrierAt::gate(0), .finish = false};
}

void kraken_intro_pocket_chase::on_wave(int n)
{
    // Only the start wave has extras; every wave, start included, still goes through the base.
    if (n == start) {
        lock_view({.top = pocket_view_top}, Glide::none);
        rt::each<kraken_platform1>([](kraken_platform1& p) { p.drown_delay = 1500; });
    }
    kraken_intro_chase::on_wave(n);
}

void kraken_intro_pocket_chase::on_touch(player& hero)
{
    if (hero.x <= x + 8) return;
    each_tentacle([](kraken_tentacle& t) { t.homing = false; });
    // Disarms the tentacle that the last run of tentacles_on had already booked.
    timers[tentacles_on] = -1;
    finish();
}

// ---- event 3: the side head

kraken_intro_side_head::kraken_intro_side_head()
{
    ending = {.view = ViewTo::bounds, .bounds = {.r = rafts_view_r}, .glide = Glide::full};
}

void kraken_intro_side_head::on_create()
{
    kraken_intro_event::on_create();
    tentacle_x = x + 32;
}

void kraken_intro_side_head::on_touch(player& hero)
{
    if (!shut) then(shut_in, 2);
}

void kraken_intro_side_head::on_wave(int n)
{
    switch (Wave(n)) {
    case shut_in: {
        const player* h = the_hero();
        // The hero must be right of the event when the delay is up. If he has turned back, shut
        // stays false and his next touch tries again.
        if (shut || !h || h->x <= x) return;
        shut = true;
        if (gate_piece* g = own_gate()) g->close();
        lock_view(box().left, world::keep, Glide::half);
        then(raise_head, 150);
        break;
    }
    case raise_head:
        rt::create<kraken_head_side>(g::view_r - head_x, head_y, monster_layer,
                                     [](kraken_head_side& fresh) { fresh.xscale = -1; });
        then(watch, 120);
        break;
    case watch: {
        // Any side head in the room counts, so the event ends only when none is left.
        kraken_head_side* head = rt::first<kraken_head_side>();
        if (!head) {
            // With view_r at 1056 this looks at 1040, which is landing_x. It must be set before
            // end() is called.
            barrier_r = Barrier::gate(gate_at(g::view_r - 16, y)); // the landing's, at the view's right edge
            return end();
        }
        // Armed ahead of the breaks below, so the watch goes on whatever state the head is in.
        then(watch, poll);
        if (head->state != kraken_head_side::waiting) break;
        head->down_cd += 10; // it stays up while the hero leaves it be
        if (!rt::exists<kraken_eye_side>()) head->my_eye = {}, head->had_eye = false; // it may open a new one
        const player* h = the_hero();
        // Counts only looks at which the head is waiting and the hero is left of it. A delay of 30
        // would be 30 such looks, at least 300 steps. Once at zero it stays there, so the row
        // comes once.
        if (tentacle_delay > 0 && h && head->x > h->x && --tentacle_delay == 0) then(tentacle_row, 10);
        // Keeps the topping-up above from growing the countdown without end.
        if (head->down_cd > 3000) head->down_cd = 120, head->frame = 0;
        break;
    }
    case tentacle_row: {
        const kraken_head_side* head = rt::first<kraken_head_side>();
        if (head && head->x < box().right + 100) tentacles = 4;
        // With four tentacles they stand at tentacle_x, +32, +64 and +96, and rise after 5, 305,
        // 605 and 905 steps. They do not home on the hero.
        for (int i = 0; i < tentacles; ++i)
            if (kraken_tentacle* t = tentacle(tentacle_x + 32 * i, 5 + 300 * i)) t->homing = false;
        break;
    }
    }
}

// ---- event 4: the last chase and the walk-out

kraken_intro_last_chase::kraken_intro_last_chase()
{
    tentacle_delay = 150, tentacle_delay_min = 90, tentacles = 8;
    home_min = 1072, home_max = 1392;
    first_delay = 90;
    ending = {.view = ViewTo::bounds, .bounds = {.r = quay_view_r}, .open_r = BarrierAt::gate(0), .finish = false};
}

void kraken_intro_last_chase::on_gate_open() { gate_open = true; }

void kraken_intro_last_chase::on_touch(player&)
{
    // A touch before the gate opens does nothing, and player_move lets the walk-out begin only
    // once.
    if (!gate_open || player_move) return;
    player_move = true;
    each_tentacle([](kraken_tentacle& t) { t.homing = false; });
    hold.take(Hold::timer_only, *this);
    timers[tentacles_on] = -1;
    // The two waves run side by side on their own timers. Counted from the touch, the tentacles
    // come at 10, the gate shuts at 280 and the room is left at 530, whether or not the walk is
    // done.
    then(walk_out, 1);
    then(last_tentacles, 10);
}

void kraken_intro_last_chase::on_wave(int n)
{
    switch (n) {
    case walk_out: {
        player* h = the_hero();
        if (!h) return;
        if (h->evade) return again(1); // an evade is finished first
        h->xscale = 1;
        const double stop_at = box().right + walk_past;
        if (h->x < stop_at) {
            // Set anew on each step of the walk, at three quarters of the hero's own speed limit.
            h->h_move = 0.75 * h->move_speed_limit;
            return again(1);
        }
        // The last step may carry him past the mark, so x and real_x are both put exactly on it.
        h->x = h->real_x = stop_at;
        h->h_move = 0;
        break;
    }
    case last_tentacles: {
        const double right = box().right;
        for (const auto& [dx, delay] : {std::pair{0.0, 5}, std::pair{32.0, 50}})
            if (kraken_tentacle* t = tentacle(right + dx, delay)) t->homing = false;
        then(shut_behind, 3 * 90);
        break;
    }
    case shut_behind:
        if (gate_piece* g = own_gate()) g->close();
        lock_view(box().left, world::keep, Glide::half);
        then(leave, 250);
        break;
    case leave:
        if (game_controller* c = core::level_controller()) c->no_transition = true;
        // The hold taken in on_touch is given back before the room changes.
        hold.end();
        for (rt::PartSystem s : {g::blood_system1, g::se_system1, g::se_system2}) rt::particle_emitters_destroy_all(s);
        rt::world().goto_room(rt::Room::find("room_kraken"));
        break;
    // The chase's own waves pass through here, so the wave numbers of this class must differ from
    // those of the base.
    default: kraken_intro_chase::on_wave(n); break;
    }
}

// ---- the levers

void streetk_lever1::on_destroy()
{
    lever_active::on_destroy();
    // The lever's destruction is what sets the chase going; if the event is already gone, nothing
    // follows.
    if (auto* e = rt::first<kraken_intro_pocket_chase>()) e->then(kraken_intro_chase::start, 30);
}

void streetk_lever2::on_destroy()
{
    lever_active::on_destroy();
    auto* e = rt::first<kraken_intro_last_chase>();
    if (e) e->lock_view({.l = landing_x}, level_event::Glide::half);
    // Looked up in the landing's column at the lever's own height, so the lever has to stand level
    // with the gate. It is shut even when the chase event is gone.
    if (auto* g = place<gate_piece>(landing_x, y)) g->close();
    if (e) e->then(kraken_intro_chase::start, 30);
}
