/*
 * Runs a chain of instances that each make way for the next: a blow on the chest leads to the
 * rising form, whose last frame creates the monster. The hold taken at the blow passes from chest
 * to rising form, which ends it once the monster exists. In the monster, count() refreshes the
 * phase, view centre and sprite, and act() runs the handler for the current state. The handlers
 * pick the next state and set state_counter back to 0, sharing jumps, blobs and jump_away as the
 * plan. Blobs get their speed and landing level from the thrower after creation, then fly on their
 * own.
 */
#include "content/town/mimic/mimic.hpp"

#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "combat/terrain.hpp"
#include "content/town/lobbed_shot.hpp"
#include "content/town/subway_car.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "core/storefront/achievements.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(mimic_chest_closed, breakable)
MK_CLASS(mimic_appear, rt::Instance)
MK_CLASS(mimic, monster)
MK_CLASS(mimic_blob, monster_projectile)
MK_CLASS(mimic_puddle, acid_puddle)
MK_CLASS(mimic_corpse, rt::Instance)

namespace {
const rt::Sprite spr_mimic_chest_closed{"spr_mimic_chest_closed"};
const rt::Sprite spr_mimic_appear{"spr_mimic_appear"};
const rt::Sprite spr_mimic_idle{"spr_mimic_idle"}, spr_mimic_idle_w{"spr_mimic_idle_w"};
const rt::Sprite spr_mimic_side_idle{"spr_mimic_side_idle"};
const rt::Sprite spr_mimic_side_jump{"spr_mimic_side_jump"}, spr_mimic_side_jump_w{"spr_mimic_side_jump_w"};
const rt::Sprite spr_mimic_side_throw{"spr_mimic_side_throw"}, spr_mimic_side_throw_w{"spr_mimic_side_throw_w"};
const rt::Sprite spr_mimic_corpse{"spr_mimic_corpse"};
const rt::Sprite spr_mimic_blob{"spr_mimic_blob"};
const rt::Sprite spr_mimic_puddle{"spr_mimic_puddle"};
const rt::Sound snd_banshee_spawn{"snd_banshee_spawn"};
const rt::Sound snd_pillar_up{"snd_pillar_up"};
const rt::Sound snd_enemy_chain{"snd_enemy_chain"};
const rt::Sound snd_enemy_sweep{"snd_enemy_sweep"};
const rt::Sound snd_caco_attack{"snd_caco_attack"};
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sound snd_monster_scream_1{"snd_monster_scream_1"};
const rt::Music msc_action_general5{"msc_action_general5"};
constexpr int mimic_achievement = 35;

// The cast holds because the probe asks for subway_train itself. It gives null when no car is
// touched, so callers must test the result.
subway_train* car_under(const rt::Instance& self)
{
    return static_cast<subway_train*>(rt::world().place(self, rt::Class::of<subway_train>(), self.x, self.y));
}
} // namespace

// ---- The chest

mimic_chest_closed::mimic_chest_closed() { sprite = spr_mimic_chest_closed; }

void mimic_chest_closed::on_create()
{
    breakable::on_create();
    hp = 1;
    summoned = true;
    in_background = true;
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
    timers[twitch] = 60;
}

void mimic_chest_closed::on_timer(int n)
{
    // The timer sets the animation going, and on_animation_end() stops it and arms the timer
    // again, so the twitch repeats while the chest stands.
    if (n == twitch)
        image_speed = 0.2;
    else
        breakable::on_timer(n);
}

void mimic_chest_closed::on_animation_end()
{
    image = 0;
    image_speed = 0;
    timers[twitch] = 120;
}

void mimic_chest_closed::on_step()
{
    // The car waits while the chest stands in it.
    if (subway_train* car = car_under(*this)) car->ready_to_go = false;
}

void mimic_chest_closed::take_damage()
{
    // Any blow wakes it, and none hurts it.
    hit = true;
    // The blow's strength is dropped, so hp stays at 1 and the chest goes by way of
    // end_hit_flash() instead of being worn down.
    damage = 0;
    timers[hit_flash] = 4;
    const rt::Box b = box();
    fx::burst(emitter, fx::rectangle(x - 4, b.top + 4, x + 4, b.bottom - 4), pt::player_hit, 24);
    hold.take(Hold::timer_only, *this);
}

void mimic_chest_closed::end_hit_flash()
{
    // The hold is handed over before destroy(), so the run does not start moving again between the
    // chest and its successor.
    if (auto* a = rt::create<mimic_appear>(x, y, layer())) hold.pass_to(a->hold, *a);
    destroy();
}

void mimic_chest_closed::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.flat = rt::Paint{rt::ega::white};
    rt::draw_sprite(sprite, image, x, y, look);
}

void mimic_chest_closed::on_clean_up() { rt::particle_emitter_destroy(emitter); }

// ---- The awakening

mimic_appear::mimic_appear() { sprite = spr_mimic_appear; }

void mimic_appear::on_create()
{
    image_speed = 0;
    core::music_stop(60, 4);
}

void mimic_appear::on_step()
{
    // It runs whatever the monsters do: the car is leaving.
    frame += 1;
    if (frame == 1) rt::play_sound(snd_banshee_spawn, {.priority = 10});
    // Step 36 (6 * 6) is the holding point. While frame_pause lasts, frame is set back to 35 and
    // comes to 36 again, which keeps image at 5. When the pause runs out the pass restarts from 0:
    // the first wait is 240 steps, the next two 30. With appear_cycles at 0 the fourth pass runs
    // straight through.
    if (frame == hold_frame * frame_speed && appear_cycles > 0) {
        if (frame_pause > 0) {
            frame_pause -= 1;
            frame -= 1;
            if (!train_on) {
                train_on = true;
                // This sticks because the chest, whose on_step() kept clearing ready_to_go, has
                // been destroyed by now. train_on keeps it to a single attempt.
                if (subway_train* car = car_under(*this)) car->ready_to_go = car->forced_to_go = true;
            }
        } else {
            frame = 0;
            appear_cycles -= 1;
            frame_pause = 30;
        }
    }
    // Step 42 lies past the holding point, so this sound is reached in the last pass alone, while
    // the one at step 1 plays in each pass.
    if (frame == 42) rt::play_sound(snd_pillar_up);
    image = frame / frame_speed;
    if (image < frames_of(sprite)) return;
    core::music_play(120, 0.5, msc_action_general5);
    rt::create<mimic>(x, y, layer());
    hold.end();
    core::end_loose_holds();
    destroy();
}

// ---- The mimic

mimic::mimic() { sprite = spr_mimic_idle; }

void mimic::on_create()
{
    monster::on_create();
    hp_max = hp = 60;
    x_speed = 6;
    corpse = rt::Class::of<mimic_corpse>();
    turning_rate = 12;
    state = first_idle;
    x_start = x_dest = x;
    sprite_array.clear(); // it picks its look by its phase below
    elite_create();
}

void mimic::take_damage()
{
    // Each blow counts one more than it was dealt: 2 reaches the parent as 3.
    damage += 1;
    monster::take_damage();
}

void mimic::count()
{
    // This runs on in every state, so the wait between volleys includes dashes and rests. It
    // starts at 0, which rules out a volley in the first 360 counts.
    blob_cd += 1;
    view_centre = rt::view().x + 192;
    // With hp_max at 60, hp 31 still gives phase 0 and hp 30 gives phase 1. The phase shortens the
    // dash wind-up and the throw, but lengthens the rest.
    phase = hp - hp_max / 2 <= 0 ? 1 : 0;
    const bool w = phase == 1;
    switch (state) {
    case first_idle:
    case turning: sprite = w ? spr_mimic_idle_w : spr_mimic_idle; break;
    case idle: sprite = spr_mimic_side_idle; break;
    case dash: sprite = w ? spr_mimic_side_jump_w : spr_mimic_side_jump; break;
    case throwing: sprite = w ? spr_mimic_side_throw_w : spr_mimic_side_throw; break;
    default: break;
    }
}

void mimic::act()
{
    switch (state) {
    case first_idle:
    case idle: rest(); break;
    case turning: turn(); break;
    case dash: dash_at(); break;
    case throwing: throw_blobs(); break;
    default: break;
    }
}

void mimic::rest()
{
    image = (state_counter / 40) % 2;
    // The rest lasts 120 counts in phase 0 and 150 in phase 1.
    if (state_counter < up_frames + 30 * phase) return;
    if (blobs_due()) jump_away = true;
    state = !facing_player_check() || (jump_away && faces_away_from_centre()) ? turning : dash;
    // The chain grows with wounds: 4 dashes at 60 hp, 10 at 30, 13 at 15. It is set even when a
    // turn comes first, because turn() goes on to dash while jumps is above 0.
    jumps = jumps_max + static_cast<int>(std::floor((hp_max - hp) * 0.2));
    state_counter = 0;
}

void mimic::turn()
{
    image = 0;
    if (state_counter <= turning_rate) return;
    xscale = -xscale;
    // A volley still owed comes before any dash left in the chain.
    if (blobs > 0) {
        state = throwing;
        blobs -= 1;
    } else {
        state = jumps > 0 ? dash : idle;
    }
    state_counter = 0;
}

void mimic::plan_dash()
{
    x_start = x;
    rt::Instance* h = combat::hero();
    double d = attack_distance_max;
    // With the mimic at 100 and the hero at 130, the aim is 170, a dash of 70. Anything longer is
    // cut to 72. A pending jump_away replaces this with the distance to the view centre.
    if (h && facing_player_check())
        d = std::min(std::abs(x - (h->x + 40 * rt::sign(h->x - x))), attack_distance_max); // 40 px past him
    if (jump_away) d = std::min(std::abs(x - view_centre), attack_distance_max);
    const double f = facing();
    x_dest = x_start + (d + rt::irandom(16)) * f;
    // The probes end short of the goal: 72 px gives four, reaching 0, 16, 32 and 48 px. A wall in
    // the last stretch is left to the check dash_at() makes on each moving step.
    const int probes = static_cast<int>(std::abs(x_dest - x) / 16);
    for (int i = 0; i < probes; ++i)
        if (rt::Instance* w = rt::world().collision_line(rt::Class::of<wall>(), x, y, x + 16 * i * f, y)) {
            const rt::Box wb = w->box();
            x_dest = f > 0 ? wb.left - 16 : wb.right + 16;
            break;
        }
    // Less than 16 px of room is not worth a dash, so it turns round instead. The caller must look
    // at state again after this.
    if ((x_dest - x_start) * f < 16) enter(turning);
}

void mimic::dash_at()
{
    // Sets the pace of the wind-up: five frames of 10 counts (8 in phase 1), and the move begins
    // at count 65 (55).
    const int s = 10 - 2 * phase;
    if (state_counter == 1) {
        plan_dash();
        if (state != dash) return;
    }
    if (state_counter == s) rt::play_sound_on(monster_emitter, snd_enemy_chain, {.priority = 10});
    if (state_counter == 5 * s + 10) rt::play_sound_on(monster_emitter, snd_enemy_sweep, {.priority = 10});
    if (state_counter < 5 * s + 15) {
        image = std::min(4, state_counter / s);
        return;
    }
    const double f = facing();
    // Pulling x_dest back to x makes the arrival test below true in this same step, so a blocked
    // dash ends like a finished one.
    if (combat::wall_at(x + 6 * f, y)) {
        x_dest = x;
        float_x = x;
    } else {
        float_x += 6 * f;
        x = rt::round(float_x);
    }
    // Steps of 6 px can overshoot: a 70 px dash reaches 72, and arrive() puts it back on x_dest.
    if ((f > 0 && x >= x_dest) || (f < 0 && x <= x_dest)) return arrive();
    // One hitbox serves the whole dash: made on the first moving step, or again if it is gone,
    // carried along in x, and destroyed by arrive().
    rt::Instance* b = hitbox.get();
    if (!b) {
        b = rt::create<monster_hitbox>(x, y - 16, layer());
        if (b) {
            b->xscale = f;
            b->yscale = 2;
            b->timers[0] = 60;
            hitbox = b;
        }
    }
    if (b) b->x = x;
    // Frames 6 to 8 follow the share of the way covered: 36 of 72 px gives 6 + floor(1.5) = 7. The
    // max() keeps the divisor from being zero.
    image = 6 + std::floor(3 * std::abs(x - x_start) / std::max(1.0, std::abs(x_start - x_dest)));
}

void mimic::arrive()
{
    state_counter = 0;
    x = x_dest;
    float_x = x;
    jumps -= 1;
    // A volley starts only near the middle of the view. When one is due elsewhere, jump_away
    // steers the following dashes toward the centre, and it stays set until this branch clears it.
    if (std::abs(x - view_centre) < 40 && blobs_due()) {
        jump_away = false;
        blobs = 2;
        state = throwing;
    } else if (jumps > 0) {
        state = dash;
        if (blobs_due()) jump_away = true;
        if (jump_away && faces_away_from_centre()) state = turning;
    } else {
        state = idle;
    }
    image = 0;
    if (rt::Instance* b = hitbox.get()) b->destroy();
}

void mimic::throw_blobs()
{
    // All marks scale with t: the blobs leave at count 72 in phase 0 and 63 in phase 1.
    const int t = 8 - phase;
    image = state_counter / t;
    if (state_counter == 3 * t) rt::play_sound_on(monster_emitter, snd_caco_attack, {.priority = 50});
    if (state_counter == 8 * t) rt::play_sound_on(monster_emitter, snd_imp_fireball, {.priority = 50});
    if (state_counter == 9 * t) {
        const double f = facing(), feet = box().bottom;
        for (int i = 0; i < 3; ++i) {
            const double spread = rt::random_range(-0.4, 0.4);
            if (auto* b = rt::create<mimic_blob>(x, y, monster_effects_layer)) {
                // The base speeds are 3.6, 2.8 and 2.0, each varied by up to 0.4 either way, so
                // the three blobs fan out without swapping places.
                b->h_move = (3.6 - 0.8 * i) * f + spread;
                b->v_move = -1.5;
                b->destination = feet;
                b->xscale = f;
            }
        }
        // The blood types are shared, so the direction has to be set right before each burst that
        // relies on it.
        pt::blood1->set_direction(f > 0 ? 0 : 120, f > 0 ? 60 : 180);
        rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
        fx::burst(e, fx::rectangle(x, y, x, y), pt::blood1, 32);
        rt::particle_emitter_destroy(e);
    }
    if (state_counter < t * frames_of(sprite)) return;
    // A volley set to 2 gives two throws, one each way: the first leaves 1 and turns, turn() takes
    // it to 0 and throws again, and this line then makes it -1.
    blobs -= 1;
    if (blobs > 0 || !facing_player_check()) {
        state = turning;
    } else {
        blob_cd = 0;
        state = jumps > 0 ? dash : idle;
    }
    state_counter = 0;
}

// ---- The blob

mimic_blob::mimic_blob() { sprite = spr_mimic_blob; }

void mimic_blob::on_create()
{
    // The exact place must start from the spawn point, because town::fly() derives x and y from
    // it. The speeds and destination are still unset here.
    float_x = x, float_y = y;
    image_speed = 0;
    emitter = rt::particle_emitter_create(g::se_system1);
    timers[spent] = 1200;
}

void mimic_blob::on_timer(int n)
{
    if (n == burst_timer)
        burst();
    else if (n == spent)
        destroy();
    else
        monster_projectile::on_timer(n);
}

void mimic_blob::burst()
{
    fx::burst(emitter, fx::rectangle(box()), {{pt::boneshard_big, 2}, {pt::boneshard_small, 12}, {pt::blood3, 20}});
    destroy();
}

void mimic_blob::on_step()
{
    if (g::monster_pause) return;
    fx::burst(emitter, fx::rectangle(x - 4, y - 4, x + 4, y + 4), pt::bg_hanger_trail, 1);
    // Starting at -1.5 and gaining 0.1 a step, the blob rises for about 15 steps and nears its top
    // falling speed of 4 after about 55.
    if (v_move < 4) v_move += v_gravity;
    if (town::fly(*this, float_x, float_y, h_move, v_move, destination)) return burst();
    frame += 1;
    image = frame / 8;
    // Touching the hero arms a short timer instead of bursting at once, and each further step of
    // contact sets it to 2 again.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) timers[burst_timer] = 2;
    // Come down on a wall's top: it leaves a puddle there.
    const rt::Box b = box();
    for (rt::Instance* w : rt::world().all_touching(*this, rt::Class::of<wall>())) {
        const rt::Box wb = w->box();
        // The wall must reach past the blob on both sides and have its top below the blob's top. A
        // blob spanning 10 to 18 lands on a wall spanning 0 to 32, but not on one ending at 16.
        if (wb.left < b.left && wb.right > b.right && wb.top > b.top) {
            rt::create<mimic_puddle>(x, wb.top, layer());
            return burst();
        }
    }
}

void mimic_blob::on_draw() { rt::draw_sprite(sprite, image, x, y, {.xscale = xscale}); }

void mimic_blob::on_clean_up() { rt::particle_emitter_destroy(emitter); }

void mimic_puddle::on_create()
{
    // The parent's setup goes first so that the look, life time and particles below replace its
    // own.
    acid_puddle::on_create();
    sprite = spr_mimic_puddle;
    life_time = 210;
    xscale = rt::choose({-1, 1});
    part1 = pt::elite_blood;
    part2 = pt::elite_blood_explosion;
}

// ---- The corpse

mimic_corpse::mimic_corpse() { sprite = spr_mimic_corpse; }

void mimic_corpse::on_create()
{
    x = rt::round(x);
    image_speed = 0;
    stains = rt::find_layer("Aftereffects");
    emitter = rt::particle_emitter_create(g::blood_system1);
    const rt::SpriteData* d = rt::sprite_data(sprite);
    // The gibs start from the middle of the body, half the sprite's height above y, or 16 px when
    // there is no sprite data.
    const double y0 = y - (d ? d->height / 2.0 : 16);
    auto gib = [&](double gx, double gy, bool speed, double h, double v) {
        if (auto* g = rt::create<meat_gib>(gx, gy, layer()); g && speed) g->h_move = h, g->v_move = v;
    };
    {
        // The random draws are made in separate declarations because C++ does not fix the order in
        // which call arguments are evaluated. Drawing them inside the call could change the
        // sequence.
        const double gx = x - rt::irandom(4), gy = y0 - rt::irandom(4);
        const double h = -1 - rt::random(2), v = -1 - rt::random(2);
        gib(gx, gy, true, h, v);
    }
    {
        const double gx = x + rt::irandom(4), gy = y0 - rt::irandom(4);
        const double h = 1 + rt::random(2), v = -2 - rt::random(2);
        gib(gx, gy, true, h, v);
    }
    {
        const double gx = x - rt::irandom(4), gy = y0 + rt::irandom(4);
        gib(gx, gy, false, 0, 0);
    }
    {
        const double h = -1 + rt::random(2), v = -4 - rt::random(2);
        gib(x, y0, true, h, v);
    }
    rt::play_sound(snd_monster_scream_1, {.priority = 10});
    core::steam_achievement_check(mimic_achievement);
}

void mimic_corpse::on_step()
{
    if (g::monster_pause) return;
    const double f = xscale < 0 ? -1 : 1;
    const double x1 = std::min(x - 8 * f, x + 8 * f), x2 = std::max(x - 8 * f, x + 8 * f);
    if (frame == 0) {
        pt::blood1->set_direction(60, 120);
        pt::blood2->set_direction(60, 120);
        fx::burst(emitter, fx::rectangle(x1, y - 18, x2, y - 16),
                  {{pt::blood1, 24}, {pt::blood2, 12}, {pt::blood3, 12}, {pt::blood4, 12}});
    }
    frame += 1;
    const int n = frames_of(sprite);
    // The last image shows for one step before the stain replaces it: with 5 images it comes at
    // frame 114 (90 + 4 * 6), and frame 115 lays the stain and ends the corpse.
    if (frame > frame_delay + (n - 1) * frame_speed) {
        if (stains) gib_piece::stain(spr_mimic_corpse, n - 1, x, y, xscale);
        destroy();
        return;
    }
    image = frame < frame_delay ? 0 : (frame - frame_delay) / frame_speed;
    // The opening gush uses a wide fan of 60 to 120 degrees. From here the spout is narrower, and
    // after frame 30 it thins to one particle a step, 3 px lower.
    if (frame < 138) {
        pt::blood1->set_direction(75, 105);
        pt::blood2->set_direction(75, 105);
        if (frame <= 30)
            fx::burst(emitter, fx::rectangle(x1, y - 18, x2, y - 16),
                      {{pt::blood1, 2}, {pt::blood2, 1}, {pt::blood3, 1}, {pt::blood4, 1}});
        else
            fx::burst(emitter, fx::rectangle(x1, y - 15, x2, y - 13), pt::blood1, 1);
    }
}

void mimic_corpse::on_clean_up() { rt::particle_emitter_destroy(emitter); }
