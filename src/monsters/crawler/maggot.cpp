/*
 * Runs a small ground walker as a state machine: on_step() picks the look for the state, runs that
 * state's one method and then advances state_counter. Crawling is the hub, from which it attacks,
 * turns, drops or climbs, and a fall always passes through landing on its way back. fall_cd
 * decides how bold the crawl is. destination is written before a fall starts and tells fall()
 * which platforms to pass through. The two kinds at the end add their sprites and their own
 * attack.
 */
#include "monsters/crawler/maggot.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(maggot, monster)
MK_CLASS(maggot1, maggot)
MK_CLASS(maggot2, maggot)

namespace {
const rt::Sound snd_zombie_punch{"snd_zombie_punch"}, snd_enemy_bite{"snd_enemy_bite"};
const rt::Sound snd_acid_spit{"snd_acid_spit"};
const rt::Sprite spr_maggot1_land{"spr_maggot1_land"}, spr_maggot1_crawl{"spr_maggot1_crawl"};
const rt::Sprite spr_maggot1_turn{"spr_maggot1_turn"}, spr_maggot1_climb{"spr_maggot1_climb"};
const rt::Sprite spr_maggot1_fall{"spr_maggot1_fall"}, spr_maggot1_attack{"spr_maggot1_attack"};
const rt::Sprite spr_maggot2_land{"spr_maggot2_land"}, spr_maggot2_crawl{"spr_maggot2_crawl"};
const rt::Sprite spr_maggot2_turn{"spr_maggot2_turn"}, spr_maggot2_climb{"spr_maggot2_climb"};
const rt::Sprite spr_maggot2_fall{"spr_maggot2_fall"}, spr_maggot2_attack{"spr_maggot2_attack"};
/// Enough single-pixel steps to climb out of any floor a fall sank it into.
constexpr int settle_bound = 16;
} // namespace

void maggot::on_create()
{
    monster::on_create();
    small = true;
    x_speed = 0.25;
    // Starting at its own height, a maggot created in the air settles on the first platform it
    // meets with its feet at or below that y.
    destination = y;
    fall_cd = 0, fall_cd_max = 360;
    turning_rate = 12;
    ult_charge = 2;
    state = on_ground() ? crawling : falling;
}

// A wall is felt with the whole shape one pixel lower, but a platform only at the point under x.
// On a platform the maggot therefore loses its footing when its middle passes the edge, even if
// half the body is still over it.
bool maggot::on_ground() const { return place_meeting<wall>(x, y + 1) || combat::platform_at(x, box().bottom); }

bool maggot::hero_on_ground() const
{
    rt::Instance* h = combat::hero();
    return h && combat::facts(*h).grounded > 0;
}

void maggot::on_timer(int n)
{
    monster::on_timer(n);
    // Summoned maggots vanish as soon as they leave the activator.
    if (n == fall_asleep && summoned) destroy();
}

void maggot::on_step()
{
    if (!active || g::monster_pause) return;
    // Counts active, unpaused steps and holds at 360. crawl() takes the full count as leave to
    // walk off ledges and follow the hero up or down.
    fall_cd = std::min(fall_cd + 1, fall_cd_max);
    // The state is the row number in sprite_array, which stays unfilled until the kind's own
    // on_create() has run, hence the bounds test. An empty entry keeps the sprite already shown.
    if (state >= 0 && static_cast<std::size_t>(state) < sprite_array.size())
        if (const rt::Sprite look = sprite_array[static_cast<std::size_t>(state)][normal_look]) sprite = look;
    monster_emitter_set();
    switch (state) {
    case crawling: crawl(); break;
    case turning:
        image = 0;
        enemy_turn(crawling);
        break;
    case climbing: climb(); break;
    case falling: fall(); break;
    case landing: land(); break;
    case attacking: attack(); break;
    default: break;
    }
    // attack() may have destroyed the maggot during this step, so the counter is touched only if
    // it still exists.
    if (exists()) state_counter += 1;
}

void maggot::crawl()
{
    float_x += x_speed * facing();
    x = rt::round(float_x);
    enemy_image_index_cycle(40);
    rt::Instance* h = combat::hero();
    const rt::Box b = box();
    // The bite needs the hero nearly level and less than 24 px ahead. With the hero at y 100, the
    // maggot's y must lie from 92 to below 113.
    if (h && y >= h->y - 8 && y < h->y + 13 && facing_player_check() && facing() * (h->x - x) < 24) {
        enter(attacking);
        return;
    }
    if (!on_ground()) {
        enter(falling);
        // Aiming the fall at the hero's feet lets it drop past platforms above them. With no hero
        // it takes its own height, so the next platform below will do.
        destination = h ? h->box().bottom : y;
        return;
    }
    const bool free = fall_cd >= fall_cd_max;
    if (free && h && hero_on_ground()) {
        // Both lower corners must stand on a platform before it lets itself through. The new
        // destination lies below its feet, so fall() ignores the platform it stands on.
        if (h->y > y + 8 && combat::platform_at(b.left, b.bottom) && combat::platform_at(b.right - 1, b.bottom) &&
            rt::irandom(120) == 0) {
            enter(falling);
            destination = h->box().bottom;
            return;
        }
        // A climb moves 16 px in one go, so it needs a platform over both corners and room for the
        // body at the new height before it starts.
        if (y > h->y + 9 && combat::platform_at(b.left, b.bottom - 15) &&
            combat::platform_at(b.right - 1, b.bottom - 15) && !place_meeting<wall>(x, y - 16) &&
            rt::irandom(60) == 0) {
            enter(climbing);
            return;
        }
    }
    if (!free) {
        enemy_turn_check();
    } else {
        // Grown bold, only a wall turns it: it crawls off ledges and falls.
        const double ahead = facing() > 0 ? b.right + 1 : b.left - 2;
        if (combat::wall_at(ahead, y)) enter(turning);
    }
}

void maggot::climb()
{
    constexpr int rung = 60;
    // Spreads the frames evenly over the 60 steps: with 6 frames, step 30 shows frame 3. The body
    // itself stays put until the last step and then rises at once.
    image = frame_count() * state_counter / rung;
    if (state_counter < rung) return;
    y -= 16;
    float_y = y;
    rt::Instance* h = combat::hero();
    if (h && y > h->y + 9 && hero_on_ground() && combat::platform_at(x - 8, y - 9) &&
        combat::platform_at(x + 8, y - 9) && !place_meeting<wall>(x, y - 16))
        state_counter = 0;
    else
        enter(crawling);
}

void maggot::fall()
{
    image = state_counter < 24 ? state_counter / 3 : frame_count() - 1;
    const double feet = box().bottom;
    // A wall stops the fall at any height, a platform only once the feet have reached destination.
    if (place_meeting<wall>(x, y + 1) || (combat::platform_at(x, feet) && feet >= destination)) {
        enter(landing);
        return;
    }
    if (falls_out_of_room(std::min(2.0, state_counter / 8.0))) {
        rest_on_room_bottom(); // over a pit: it comes to rest at the bottom of the room
        enter(landing);
        return;
    }
    // Speed grows by an eighth of a pixel per step up to 2, reached at step 16. With y whole, the
    // additions of steps 1 to 3 are below half a pixel and are rounded away. The room check above
    // must use the same distance as this move.
    y += std::min(2.0, state_counter / 8.0);
    y = rt::round(y);
    float_y = y;
    drift();
    // Sunk into a floor it has reached: up onto its top.
    const double bottom = box().bottom;
    // The line runs from x, y down to the feet. With the feet at 103 and the wall's y at 100, y
    // goes up by 3, and single steps then clear any overlap left. The bound keeps the loop finite
    // where there is no way out.
    if (auto* w = rt::collision_line<wall>(x, y, x, bottom)) {
        y += w->y - bottom;
        for (int i = 0; i < settle_bound && place_meeting<wall>(x, y); ++i) y -= 1;
        float_y = y;
    } else if (auto* p = rt::collision_line<platform>(x, y, x, bottom); p && bottom >= destination) {
        y += p->y - bottom;
        for (int i = 0; i < settle_bound && rt::collision_line<platform>(x, y, x, box().bottom - 1); ++i) y -= 1;
        float_y = y;
    }
}

void maggot::land()
{
    const int n = std::max(1, frame_count());
    enemy_image_index(0, n * 6, 0, n - 1);
    if (state_counter >= n * 6) {
        // Every landing turns it around.
        enter(crawling);
        // on_step() chose this step's look before land() ran, so the crawl sprite is set by hand;
        // otherwise the landing sprite would show the wrong way round for a step.
        if (sprite_array.size() > crawling) sprite = sprite_array[crawling][normal_look];
        xscale = -xscale;
    }
}

// ---- the grey maggot

maggot1::maggot1() { sprite = spr_maggot1_crawl; }

void maggot1::on_create()
{
    maggot::on_create();
    fall_x_speed = 0;
    summoned_palette = 1;
    // The rows must keep the order of State, because on_step() uses the state as the index.
    sprite_array = {{spr_maggot1_land, {}},  {spr_maggot1_crawl, {}}, {spr_maggot1_turn, {}},
                    {spr_maggot1_climb, {}}, {spr_maggot1_fall, {}},  {spr_maggot1_attack, {}}};
}

void maggot1::drift()
{
    if (fall_x_speed == 0) return;
    float_x += fall_x_speed;
    x = rt::round(float_x);
    // A push fades by a twentieth per falling step: from 1 it drops to 0.1 or less after 45 steps
    // and is then cut to 0. on_create() clears it, so it has to be given afterwards.
    fall_x_speed *= 0.95;
    if (std::abs(fall_x_speed) <= 0.1) fall_x_speed = 0;
}

void maggot1::attack()
{
    constexpr int lunge_from = 41, lunge_to = 52, strike = 46, done = 63;
    const int c = state_counter;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    enemy_image_index(0, 40, 0, 3);
    enemy_image_index(40, 12, 4, 6);
    enemy_image_index(52, 10, 7, 7);
    // The lunge gains one pixel a step over steps 41 to 52, 12 px at most, and stops short of a
    // wall. float_x must follow, or the next crawl step would pull the maggot back to where it
    // began.
    if (c >= lunge_from && c <= lunge_to && !place_meeting<wall>(x + 2 * facing(), y)) {
        x += facing();
        float_x = x;
    }
    if (c == strike) {
        rt::stop(snd_enemy_bite);
        rt::play_sound_on(monster_emitter, snd_enemy_bite);
        if (auto* b = rt::create<monster_hitbox>(x, y - 8, layer())) b->xscale = facing();
    }
    if (c == done) enter(crawling);
}

// ---- the green maggot

maggot2::maggot2() { sprite = spr_maggot2_crawl; }

void maggot2::on_create()
{
    maggot::on_create();
    summoned_palette = 2;
    se1 = rt::particle_emitter_create(g::se_system1);
    sprite_array = {{spr_maggot2_land, {}},  {spr_maggot2_crawl, {}}, {spr_maggot2_turn, {}},
                    {spr_maggot2_climb, {}}, {spr_maggot2_fall, {}},  {spr_maggot2_attack, {}}};
}

void maggot2::on_clean_up()
{
    rt::particle_emitter_destroy(se1);
    maggot::on_clean_up();
}

void maggot2::attack()
{
    // Once started, the burst comes whether the hero stayed or not.
    const int burst = std::max(1, frame_count()) * 8;
    image = state_counter / 8;
    if (state_counter < burst) return;
    if (auto* b = rt::create<monster_hitbox>(x, y, layer())) {
        b->sprite = spr_empty_hitbox_center_round;
        b->xscale = b->yscale = 4;
        b->timers[0] = 5;
    }
    rt::play_sound_at(snd_acid_spit, x, y, {120, 400, 1}, {.priority = 20});
    fx::burst(se1, fx::ellipse(x - 8, y - 8, x + 8, y + 8), {{pt::maggot_se, 150}, {pt::maggot_thorn, 12}});
    // This comes last because the burst above still needs se1, which on_clean_up() gives back.
    destroy();
}
