/*
 * Scripts two arena fights as waves that schedule one another by timer and mostly hold until few
 * or no monsters are left in the camera bounds. The flooded floor starts when the rising acid
 * touches it, and moves that same pool up and down between its later waves. The elite arena locks
 * the view and raises cheshires out of a tank in two phases, lowering the acid after each. Each
 * cheshire it strengthens gets a spawner that follows it and leaves two small slimes at the place
 * where it vanished.
 */
#include "content/toxic/levels/toxic2_arenas.hpp"

#include "combat/artifacts.hpp"
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/levels/elite_acid_emerge.hpp"
#include "content/toxic/levels/toxic2_rising_acid.hpp"
#include "content/toxic/levels/works_events.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "content/toxic/toxic_acid.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/imp/imp.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "world/moving_pieces.hpp"

#include <cmath>
#include <vector>

MK_CLASS(toxic2_flooded_arena, level_event)
MK_CLASS(toxic2_elite_arena, level_event)
MK_CLASS(toxic2_event_elite_spawner, rt::Instance)
MK_CLASS(toxic2_monitor, toxic_monitor)

namespace {
const rt::Music msc_action_general9{"msc_action_general9"};
const rt::Music msc_action_general5{"msc_action_general5"};
const rt::Music msc_explore_dungeon2{"msc_explore_dungeon2"};
const rt::Sound snd_arisen_digout{"snd_arisen_digout"};

// The caller's fallback stands in when there is no hero, so the wave code can compare positions
// without a null check.
double hero_x(double otherwise)
{
    const player* hero = the_hero();
    return hero ? hero->x : otherwise;
}

/// Faces the hero: to the left when he is left of `x`.
int facing_hero(double x) { return hero_x(x) < x ? -1 : 1; }
} // namespace

// ---- The flooded floor

void toxic2_flooded_arena::setup(rt::ClassSetup& c) { c.collides<&toxic2_flooded_arena::touch_acid>(); }

toxic2_flooded_arena::toxic2_flooded_arena() = default;

void toxic2_flooded_arena::on_create()
{
    level_event::on_create();
    x_mid = x + 176;
    // The exit wall stands at the floor's right edge, which only the placed box gives.
    ending = {.open_r = BarrierAt::shutter(box().right - x, -96, 48), .music = {msc_explore_dungeon2, 0.5, 90, 2}};
    // Drawn once; large_slimes flips it after each slime, so only the side of the first one is
    // random.
    slime_side = rt::choose({-1, 1});
    se1 = rt::particle_emitter_create(g::se_system1);
}

// Frees the emitter made in on_create(), which leap() uses for its splash.
void toxic2_flooded_arena::on_clean_up() { rt::particle_emitter_destroy(se1); }

int toxic2_flooded_arena::in_bounds()
{
    return objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot);
}

// The rising acid reaching the floor starts the arena: from now on it hurts and carries back, and no longer kills.
void toxic2_flooded_arena::touch_acid(toxic_acid& pool)
{
    // The handler can run again while the two still overlap; the flag lets the change of pool,
    // music and timers happen once.
    if (active) return;
    active = true;
    core::music_stop(30, 2);
    core::music_play(180, 0.25, msc_action_general9);
    acid = &pool;
    pool.deadly_hazard = false;
    pool.destroyer = false; // an ordinary pool now: the slimes leap out of it
    pool.create_plane = true;
    pool.timers[toxic_acid::make_plane] = 1;
    then(small_slime, 300);
    then(no_merging, 300);
}

// Throws a slime up out of the acid, facing the middle of the floor. Its upward speed is share of
// the slime's maximum plus a random part of up to extra: 0.8 and 0.5 give 0.8 to 1.3 times
// y_speed_max, 1 and 0 give exactly the maximum. The casts are unchecked, so kind has to be a
// slime_hopper. Sound and splash come even if no slime was made.
void toxic2_flooded_arena::leap(rt::Class kind, double at, double share, double extra)
{
    const rt::Box b = box();
    const int side = at > x_mid ? -1 : 1;
    auto* s = static_cast<slime*>(
        kind.create(at, b.bottom - 8, monster_layer, [&](rt::Instance& fresh) { fresh.xscale = side; }));
    if (s && s->exists()) {
        s->state = slime::leaping;
        s->state_counter = static_cast<slime_hopper*>(s)->jump_start_frame;
        s->y_speed = -(share * s->y_speed_max + rt::random(extra * s->y_speed_max));
        s->destination = b.bottom - 32;
    }
    // Stopped first, so that quick leaps restart the sound instead of piling it up.
    rt::stop(snd_arisen_digout);
    rt::play_sound(snd_arisen_digout, {.priority = 10});
    fx::burst(se1, fx::rectangle(at - 6, b.bottom - 12, at + 6, b.bottom - 12), pt::toxic_acid_flow_splash, 16);
}

// Starts the small slimes again after an imp or wyvern wave. If their timer is still running, a
// new then() would disturb the wave in progress, so resume is armed instead and looks every step
// until that timer has stopped.
void toxic2_flooded_arena::resume_waves(int steps)
{
    if (!timers[small_slime].running())
        then(small_slime, steps);
    else
        then(resume, steps);
}

void toxic2_flooded_arena::on_wave(int n)
{
    const rt::Box b = box();
    const double hx = hero_x(x_mid);
    switch (Wave(n)) {
    case no_merging:
        // Repeated every step, so medium slimes that appear later are caught too. The flooded wave
        // cancels it, and slimes made after that keep the setting they start with.
        rt::each<slime_m>([](slime_m& m) { m.merging = false; });
        again(1);
        break;
    case small_slime: {
        // Only the first slime of a wave waits for room; once the count has dropped below its full
        // value, the rest follow on time alone.
        if (!wait_until(in_bounds() <= 2 || slimes_s_in_current_wave < slimes_s_in_wave)) return;
        // Away from the hero, a margin from the ends.
        const auto right_of_hero = [&] { return double(rt::irandom_range(hx + away, b.right - margin)); };
        const auto left_of_hero = [&] { return double(rt::irandom_range(b.left + margin, hx - away)); };
        // Near an end of the floor only the far side of the hero has space, so the side is forced
        // there and random elsewhere.
        const double at = hx < b.left + near_end    ? right_of_hero()
                          : hx > b.right - near_end ? left_of_hero()
                          : rt::choose({0, 1}) == 0 ? right_of_hero()
                                                    : left_of_hero();
        leap(rt::Class::of<slime_s>(), at, 0.8, 0.5);
        // The gaps widen towards the end of a wave: 30 steps with five still to come, 38 with one.
        if (--slimes_s_in_current_wave > 0) return again(40 - 2 * slimes_s_in_current_wave);
        slimes_s_in_current_wave = slimes_s_in_wave;
        // The count left decides what joins in. At 5, 3 and 2 a second kind of monster is sent
        // while the small slimes carry on by themselves; at 4 and 1 nothing is armed here, and
        // resume_waves() has to restart them.
        switch (--slimes_s_waves) {
        case 6: again(65); break;
        case 5:
            then(imp, 120);
            again(180);
            break;
        case 3:
            then(medium_slime, 150);
            again(300);
            break;
        case 2:
            then(wyvern, 150);
            again(270);
            break;
        case 0: then(final_phase, 90); break;
        default: break; // 4 and 1: the waves wait for the imps and the wyverns
        }
        break;
    }
    case imp: {
        // A quarter of the width in from the end on the half away from the hero.
        const double at = b.left + rt::round(b.width() * (hx >= x_mid ? 0.25 : 0.75));
        summon<imp_appear0>(at, floor_line(), 5, facing_hero(at));
        if (--imps > 0) return again(150 - 30 * imps);
        resume_waves(120);
        break;
    }
    case resume:
        if (timers[small_slime].running()) return again(1);
        then(small_slime, 1);
        break;
    case medium_slime: {
        // Only the slime that comes when two are left waits for an empty view. The small slimes
        // were given their own timer, so this wave has no need to restart them.
        if (slimes_m == 2 && !wait_until(in_bounds() == 0)) return;
        const double at =
            hx >= x_mid ? rt::irandom_range(b.left + margin, x_mid) : rt::irandom_range(x_mid, b.right - margin);
        leap(rt::Class::of<slime_m>(), at, 1, 0);
        if (--slimes_m > 0) again(120);
        break;
    }
    case wyvern: {
        // With three left the side away from the hero is chosen; the following ones alternate from
        // there, each facing the middle.
        if (wyverns == 3) wyvern_side = hx < x_mid + 0.5 ? 1 : -1;
        const double at = x_mid + wyvern_side * rt::irandom_range(64, 128);
        summon<wyvern_appear0>(at, above(4.75), 5, -wyvern_side);
        wyvern_side = -wyvern_side;
        if (--wyverns > 0) return again(90);
        resume_waves(320);
        break;
    }
    case final_phase:
        if (!wait_until(in_bounds() == 0)) return;
        then(flooded, 100);
        // Up 12 px above the arena's origin as a surge; the next wave lowers the pool to 48 px
        // below it.
        if (toxic_acid* pool = acid.get()) pool->y_speed = 0.25, pool->move_to(y - 12, 30);
        break;
    case flooded: {
        // One spitter to each 82 px stretch, with up to 64 px of scatter, so neighbours stay at
        // least 18 px apart: the first stands at most 96 px from the left edge, the second at
        // least 114.
        for (int i = 0; i < 4; ++i)
            if (auto* s = static_cast<acid_spitter*>(stand(rt::Class::of<acid_spitter>(),
                                                           b.left + 32 + rt::irandom(64) + 82 * i, b.bottom + 16,
                                                           rt::choose({-1, 1}))))
                s->attack_cd = 0;
        if (toxic_acid* pool = acid.get()) pool->y_speed = 0.25, pool->move_to(y + 48, 5);
        const double s = hx > x_mid ? -1 : 1; // the first away from the hero, the second on his side
        summon<cultist4_appear0>(x_mid + 160 * s, floor_line(), 5);
        summon<cultist4_appear0>(x_mid - 160 * s, floor_line(), 95);
        then(large_slimes, 240);
        timers[no_merging].cancel();
        break;
    }
    case large_slimes:
        // Each pass brings a pair. The last pair need not wait for an empty view: fewer than two
        // slime_l left is enough, whatever else is alive.
        if (!wait_until(in_bounds() == 0 || (slimes_l == 1 && rt::count<slime_l>() < 2))) return;
        for (int i = 0; i < 2; ++i) {
            const double at = x_mid + 80 * slime_side;
            summon(rt::Class::of<slime_l_appear>(), at, b.bottom + 64 - 17, i == 0 ? 5 : 65);
            slime_side = -slime_side;
        }
        if (--slimes_l > 0) return again(300);
        then(cleared, 180);
        break;
    case cleared:
        if (!wait_until(in_bounds() == 0)) return;
        then(way_on, 90);
        break;
    case way_on:
        rt::each<toxic_light_rg>([](toxic_light_rg& l) { l.timers[toxic_light_rg::all_clear] = 15; });
        toxic::remove_all<toxic2_rising_acid>();
        end();
        break;
    }
}

// ---- The elite arena

toxic2_elite_arena::toxic2_elite_arena()
{
    opening = {.bound_l = lock_l,
               .bound_r = lock_r,
               .bound_top = lock_top,
               .bound_bot = lock_bot,
               .glide = Glide::none,
               .music = MusicChange::stop(60, 1),
               .first_wave = empty,
               .first_delay = 300};
    // The arena is not finished by end(), because tidy_up still has work 240 steps later and calls
    // finish() itself.
    ending = {.view = ViewTo::restore, .glide = Glide::none, .finish = false};
}

void toxic2_elite_arena::on_create()
{
    level_event::on_create();
    x_mid = x + 176;
    // The two rows lie 64 px apart, the same distance the acid drops between the phases, so the
    // lower row is used only in the second.
    slime_y1 = box().bottom + 39;
    slime_y2 = box().bottom + 103;
}

int toxic2_elite_arena::in_bounds(rt::Class c)
{
    return objects_in_area(c, g::view_l, g::view_top, g::view_r, g::view_bot);
}

void toxic2_elite_arena::on_trigger(player&)
{
    if (auto* pool = found<toxic_acid>(0, 80)) {
        acid = pool;
        pool->draw_deep = true;
    }
    holding_view = true;
}

void toxic2_elite_arena::on_end_step()
{
    // Written again at the end of every step, which overrides whatever moved the view during it,
    // until the doors wave clears the flag.
    if (holding_view) g::view_l = lock_l, g::view_r = lock_r, g::view_top = lock_top, g::view_bot = lock_bot;
}

// Places a cheshire marker together with its bomb trigger and the control that brings it out of
// the acid. A range or late of 0 leaves the control's own value alone, and without a marker
// nothing else is made.
void toxic2_elite_arena::rise_elite(double at_x, double at_y, int facing, double range, int late)
{
    rt::Instance* marker = summon(rt::Class::of<cheshire_appear0>(), at_x, at_y, -1, facing);
    if (!marker) return;
    marker->timers[0].cancel(); // the entrance wakes it
    rt::create<trigger_elite_bomb>(marker->x, marker->y, marker->layer());
    auto* e = static_cast<elite_acid_emerge_control*>(
        rt::Class::of<elite_acid_emerge_control>().create_at_depth(marker->x, marker->y, 115));
    if (!e) return;
    if (const toxic_acid* pool = acid.get()) e->acid_y = pool->y + 2;
    if (range > 0) e->acid_range = range;
    if (late > 0) e->delay(late);
}

void toxic2_elite_arena::on_wave(int n)
{
    const rt::Box b = box();
    const rt::Class cat = rt::Class::of<cheshire>();
    switch (Wave(n)) {
    case empty:
        if (!wait_until(in_bounds(rt::Class::of<monster>()) == 0)) return;
        then(first_phase, 150);
        break;
    case first_phase:
        rise_elite(x + rt::round(b.width() / 2.0), b.bottom - 8, 0, 0, 0);
        elites = 1;
        then(make_elites, 500);
        then(support, 660);
        then(first_phase_over, 800);
        break;
    case make_elites: {
        const int found = in_bounds(cat);
        // The elite has not come into view yet, so look again next step.
        if (found == 0) return again(1);
        int made = 0, seen = 0;
        rt::each<cheshire>([&](cheshire& c) {
            // Speed doubles as the mark of a cheshire already strengthened, so repeated passes
            // skip it; made_speed must therefore be at least 0.3.
            if (seen++ >= found || c.my_speed >= 0.3) return;
            // One elite gets 18, each of a pair 15, less 7 times the artifact's value.
            c.hp = 21 - 3 * elites - 7 * combat::artifact(combat::elite_weakener);
            c.my_speed = made_speed;
            c.bomb_timer_activate = 180;
            if (auto* sp = rt::create<toxic2_event_elite_spawner>(c.x, c.y, c.layer())) sp->target = &c;
            ++made;
        });
        if (elites == 1 && !music_started) {
            music_started = true;
            core::music_play(0, 0.25, msc_action_general5);
        }
        // The second elite of a pair comes up later than the first, so the wave repeats until both
        // have been in view together.
        if (elites > found) again(10);
        break;
    }
    case support: {
        const int s = in_bounds(rt::Class::of<slime_s>()), e = rt::count<cheshire>();
        // A lone elite may have up to three small slimes beside it, a pair only two: with two
        // elites and two slimes in view this tries again in 5 steps.
        if (!((e < 2 && s < 3) || s < 2)) return again(5);
        double at = x_mid + rt::choose({-1, 1}) * rt::irandom_range(24, 88);
        const double row = elites > 1 && rt::choose({0, 1}) == 1 ? slime_y2 : slime_y1;
        const player* hero = the_hero();
        if (hero && hero->meets_rectangle(at - 10, row, at + 10, row)) at = 2 * x_mid - at;
        if (auto* m = static_cast<slime_appear*>(summon(rt::Class::of<slime_s_appear>(), at, row, 5))) {
            m->auto_rise = false;
            m->summoned = true;
            m->merging = false;
        }
        // The chain stops by itself once no cheshire is left; the second phase arms it afresh.
        if (e > 0) again(140 + 30 * elites);
        break;
    }
    case first_phase_over:
        // A spawner that still exists has slimes to release, so an empty view alone does not end
        // the phase.
        if (!wait_until(in_bounds(rt::Class::of<monster>()) == 0 && !rt::exists<toxic2_event_elite_spawner>())) return;
        if (toxic_acid* pool = acid.get()) pool->y_speed = 0.5, pool->move_to(pool->y + 64, 5);
        then(second_phase, 180);
        break;
    case second_phase:
        rise_elite(b.left + 40, b.bottom + 28, 0, 32, 0);
        rise_elite(b.right - 40, b.bottom + 28, -1, 32, 40);
        elites = 2;
        then(make_elites, 500);
        then(support, 720);
        then(second_phase_over, 900);
        break;
    case second_phase_over:
        if (!wait_until(in_bounds(rt::Class::of<monster>()) == 0)) return;
        then(doors, 300);
        if (toxic_acid* pool = acid.get()) pool->y_speed = 0.5, pool->move_to(pool->y + 400, 60);
        core::music_stop(60, 1);
        core::music_play(150, 0.25, msc_explore_dungeon2);
        if (auto* screen = rt::first<toxic2_monitor>()) screen->timers[toxic2_monitor::switch_over] = 180;
        break;
    case doors: {
        if (rt::Instance* zone = rt::Class::find("toxic2_camera_change9").create(x - 320, y, layer())) zone->yscale = 9;
        for (const auto& [px, py] : {std::pair{x - 16, y + 128}, {x - 32, y + 128}, {double(b.right) + 1, y + 128}})
            if (auto* wall = rt::collision_point<wall_moving>(px, py))
                wall_moving_set(wall, wall->x, wall->y - 48, 0, 0.5);
        // Cleared before end(), or on_end_step() would keep writing the locked bounds over the
        // restored view.
        holding_view = false;
        end();
        then(tidy_up, 240);
        break;
    }
    case tidy_up:
        toxic::remove_all<wall_moving>();
        toxic::remove_all<toxic_acid>();
        toxic::remove_all<toxic2_event_contamination>();
        finish();
        break;
    default: break;
    }
}

// ---- The elite's split

void toxic2_event_elite_spawner::on_step()
{
    // No target was ever given. This differs from a target that is gone, where the id remains but
    // get() returns null and the split below follows.
    if (target.id() == 0) {
        destroy();
        return;
    }
    if (cheshire* c = target.get()) {
        // Position and facing are copied every step, because they can no longer be read once the
        // cheshire is gone.
        x = c->x, y = c->y, xscale = c->xscale;
        return;
    }
    // With a wall 16 px to either side the slimes start 4 px from the centre instead of 8, to keep
    // them out of it.
    const bool cramped = rt::collision_point<wall>(x - 16, y) || rt::collision_point<wall>(x + 16, y);
    const double spread = cramped ? 4 : 8;
    const int first = xscale < 0 ? -1 : 1;
    // The slime on the side the cheshire faced comes first, then the other, each facing outwards.
    for (int side : {first, -first}) {
        auto* s = static_cast<slime_s*>(rt::Class::of<slime_s>().create(
            x + side * spread, y + rt::irandom_range(-6, 6), rt::layer_or_create("Monsters", 100),
            [&](rt::Instance& fresh) { fresh.xscale = side; }));
        if (!s || !s->exists()) continue;
        s->summoned = true;
        s->merging = false;
        s->state = slime::leaping;
        s->state_counter = s->jump_start_frame;
        s->y_speed = -(0.5 * s->y_speed_max + rt::random(s->y_speed_max));
        s->hit = true;
        s->timers[breakable::hit_flash] = 15;
    }
    destroy();
}

// ---- The wall screen

void toxic2_monitor::on_timer(int n)
{
    if (n == switch_over) {
        // Lets the running loop return to its first image before freezing, checking again each
        // step; the all-clear picture follows 30 steps later.
        if (image >= 1) {
            timers[switch_over] = 1;
            return;
        }
        image = 0;
        image_speed = 0;
        timers[all_clear] = 30;
    } else if (n == all_clear) {
        show(spr_toxic_monitor2, 0.5);
    }
}
