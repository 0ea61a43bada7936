/*
 * Drives the boss as a state machine: count() winds the cooldowns and can force the finale, while
 * act() runs the method of the current state, which times its cast by state_counter and picks what
 * follows. Hand missiles build up attack_chain; a full chain, or an owed storm after a few
 * missiles, leads to rifting(), which chooses both the place of arrival and the next state. The
 * finale has no flag of its own: it is on while hp stands above hp_max, so changes to either value
 * must respect that. Two small classes at the end run the rift and its late re-aiming.
 */
#include "content/graveyard/baphometh/baphometh.hpp"

#include "combat/artifacts.hpp"
#include "combat/elite_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/baphometh/baph_circle.hpp"
#include "content/graveyard/baphometh/baph_lightning.hpp"
#include "content/graveyard/baphometh/baph_missiles.hpp"
#include "core/globals.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/boss_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(baphometh, monster)
MK_CLASS(baph_tp, monster_teleport)
MK_CLASS(baph_tp_homing, rt::Instance)

namespace {
const rt::Sound snd_master_laugh{"snd_master_laugh"};
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sound snd_monster_voice_2{"snd_monster_voice_2"};
constexpr rt::Colour light_green = rt::palette_colours[rt::ega::light_green];
constexpr int finale_wait = 120;

rt::Instance* hero() { return combat::hero(); }

bool hero_grounded()
{
    rt::Instance* h = hero();
    return h && combat::facts(*h).grounded > 0;
}
} // namespace

baphometh::baphometh() { sprite = spr_baph_idle; }

void baphometh::on_create()
{
    monster::on_create();
    dif_mult = rt::sign(elite_type);
    float_ = true;
    corpse = rt::Class::of<baph_corpse>();
    ult_charge = 3;
    image_speed = 0;
    x_speed = 0.2;
    state = drift;
    y_start = tp_y = y;
    tp_x = x;
    if (rt::Instance* h = hero()) x_dir = rt::sign(x - h->x);
    if (x_dir == 0) x_dir = 1;
    // The rows follow the State values: drift is row 0 and finale row 4, with the hands, the
    // storm, the orb and the rift after it. A new state needs its row in the same place.
    sprite_array = {{spr_baph_idle, spr_baph_idle_w},
                    {},
                    {},
                    {},
                    {spr_baph_attack_death, spr_baph_attack_death},
                    {spr_baph_attack1_1, spr_baph_attack1_1_w},
                    {spr_baph_attack1_2, spr_baph_attack1_2_w},
                    {spr_baph_attack2, spr_baph_attack2_w},
                    {spr_baph_attack3, spr_baph_attack3_w},
                    {spr_baph_idle, spr_baph_idle_w}};
    lightning_layer = rt::layer_or_create("Boss_Lightning", 550);
    if (elite_type > 0) {
        // The spike elite's aura and glitter, but a ring of its own: five spikes and one at its heart.
        elite_create();
        if (auto* generic = static_cast<elite_spike_control*>(spike_control.get())) {
            // The spikes go first, because they are reached through their control's list.
            for (auto& s : generic->spike) s.spike.destroy();
            generic->destroy();
        }
        if (auto* ring = rt::create<elite_spike_control_baph>(x, y, monster_effects_layer)) {
            ring->target = this;
            ring->on_user(elite_spike_control::apply_sprite_set_op);
            spike_ring = ring;
            spike_control = ring;
        }
    }
    // Both values must start equal. A higher hp would read as the finale, and a lower one would
    // make storm_due() true at once, since 3 / 3 is then greater than hp / hp_max.
    hp_max = hp = elite_type > 0 ? 120 - 40 * combat::artifact(combat::elite_weakener) : 100;
    channeling_floor = elite_type > 0 ? -3 : -5;
    attack_cd_max = 300;
    attack_cd = 150;
}

void baphometh::on_step()
{
    // Parked in a rift it does nothing, however long the activator still counts it awake.
    if (parked()) return;
    monster::on_step();
}

void baphometh::on_destroy()
{
    hp_max = 400; // its kill is worth 800, elite or not
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

void baphometh::take_damage()
{
    // The cap leaves at least one hit point, so a hit cannot kill: at hp 5, a damage of 8 becomes
    // min(9, 4) = 4. The end comes through blown_up() instead.
    damage = std::min(damage + 1, hp - 1);
    monster::take_damage();
}

void baphometh::blown_up()
{
    small = false;
    // Set directly, because take_damage() would stop at one hit point. It must be 0 before
    // end_hit_flash() is called.
    hp = 0;
    status = plain;
    end_hit_flash();
}

int baphometh::cast_length() const { return std::max(0, frame_count() - 1) * static_cast<int>(attack_speed); }

void baphometh::count()
{
    // A hit takes 80 / 6 to 80 / 3 off accel_cd, which then recovers by one a step. drifting()
    // turns the shortfall into a burst of speed.
    if (hit) accel_cd = std::max(0.0, accel_cd - full_speed_cd / rt::irandom_range(3, 6));
    attack_cd = std::min(attack_cd + 1, attack_cd_max);
    accel_cd = std::min(accel_cd + 1, accel_cd_max);
    if (hit && hp <= hp_threshold && !in_finale()) {
        // Raising hp above hp_max is what starts the finale, for instance 200 against 100. It also
        // makes the test above fail from then on, so this happens once.
        hp = hp_max + 100;
        small = true;
        enter(teleport);
    }
}

void baphometh::act()
{
    // The wounded look stays with the state it was set by; the finale's rift comes in this same step.
    switch (state) {
    case drift: drifting(); break;
    case left_hand:
    case right_hand: side_missile(); break;
    case storm: storming(); break;
    case big_missile: dropping_orb(); break;
    case teleport: rifting(); break;
    case finale: carrying_bomb(); break;
    default: break;
    }
}

void baphometh::cast_look(int hold, bool flicker)
{
    // With 6 pictures, attack_speed 3 and a hold of 10, d is 15: pictures 0 to 4 play over steps 0
    // to 14, picture 5 holds to step 24, and the way back reaches picture 0 at step 40.
    const int d = cast_length(), n = frame_count(), s = static_cast<int>(attack_speed);
    const int c = state_counter;
    if (c < d)
        image = c / s;
    else if (c < d + hold)
        image = flicker ? n - 1 - (c / 8) % 2 : n - 1;
    else
        image = std::max(0, n - 1 - (c - d - hold) / s);
}

void baphometh::drifting()
{
    rt::Instance* h = hero();
    double m = 1 + (hp_max - hp) / 10;
    if (state != drift) m /= 4;
    // This replaces the speed worked out above, even the quarter speed of a cast. At accel_cd 0
    // the factor is 12, or 2.4 px a step, and it fades as accel_cd recovers.
    if (accel_cd < full_speed_cd) m = 12 * (full_speed_cd - accel_cd) / full_speed_cd;
    float_x += x_dir * x_speed * m;
    if (rt::collision_rectangle<wall>(x, y, x + 60 * x_dir, y + 1)) {
        x_dir = -x_dir;
        accel_cd = full_speed_cd;
    }
    if (h) {
        const double gap = x - h->x;
        // A positive gap with x_dir 1 means it is moving away from the hero, so beyond 300 px it
        // soon turns back.
        if (std::abs(gap) > 300 && rt::sign(gap) == x_dir && rt::one_in(61)) x_dir = -x_dir;
        if (std::abs(gap) < 100 && rt::one_in(121)) x_dir = -x_dir;
    }
    if (y != y_start) {
        const double toward = rt::sign(y_start - y);
        if (!rt::collision_point<wall>(x, y + toward)) float_y += toward * y_speed_max / 10;
    }
    x = rt::round(float_x);
    y = rt::round(float_y);
    // side_missile() calls this method too, so a hit can break off a hand cast. That is why the
    // call comes last there: the state may have changed on return.
    if (hit && rt::one_in(61)) return enter(teleport);
    if (state != drift) return;
    image = (state_counter % 40) * frame_count() / 40;
    // The missile is tested first. After an orb, attack_cd starts from 0 and needs 300 steps,
    // which leaves room for an owed storm at step 200.
    if (attack_cd >= attack_cd_max)
        enter(attack_side ? left_hand : right_hand);
    else if (state_counter >= attack2_cd && storm_due())
        enter(storm);
}

void baphometh::side_missile()
{
    const int d = cast_length();
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_monster_voice_2, {.pitch = 0.7});
    cast_look(10, false);
    if (state_counter == d) spawn_ahead<baph_missile>(-24, -24);
    if (state_counter == 2 * d + 10) {
        attack_side = !attack_side;
        attack_chain += 1;
        state_counter = 0;
        if (attack_chain >= attack_chain_max || (storm_due() && attack_chain > 2 + rt::irandom(3))) {
            state = teleport;
        } else {
            // The pause shortens as health falls: at hp 100 the count restarts at 250, 50 steps
            // short of the maximum, and at hp 20 at 290, 10 steps short.
            attack_cd = attack_cd_max - std::trunc(hp / 2);
            state = drift;
        }
        return;
    }
    drifting();
}

void baphometh::storming()
{
    const int d = cast_length();
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_laugh_1);
    cast_look(60, true);
    const int c = state_counter;
    if (c > d && c < d + 30 && (c % 20 == 0 || c % 20 == 5)) {
        const double side = c % 20 == 0 ? 1 : -1;
        const bolt::point from{x + 21 * side, y}, to{x + side * rt::random_range(0, 100), rt::view().y - 12};
        create_lightning({.from = from, .to = to, .cycles = 4, .duration = 3, .colour = rt::c_white});
        create_lightning2({.from = from, .to = to, .cycles = 4, .duration = 3, .colour = light_green});
    }
    // lightnings still includes this storm, as it drops only when the cast ends. The three storms
    // therefore start with 8 - 3 = 5, then 6, then 7 strikes.
    if (c == d + 30)
        if (auto* s = rt::create<baph_lightning_homing1>(x, y, lightning_layer)) s->lightnings -= lightnings;
    if (c == 2 * d + 60) {
        lightnings -= 1;
        enter(attack_chain >= attack_chain_max ? teleport : drift);
        attack_cd = attack_cd_max - 30;
    }
}

void baphometh::dropping_orb()
{
    const int d = cast_length();
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_inhale_1);
    cast_look(60, false);
    if (state_counter == d) {
        rt::create<baph_big_missile>(x, y - 45, monster_effects_layer);
        rt::play_sound_on(monster_emitter, snd_imp_fireball);
    }
    if (state_counter == 2 * d + 60) {
        enter(drift);
        attack_cd = 0;
        attack_chain = rt::irandom(2);
    }
}

void baphometh::rifting()
{
    image = 0;
    const rt::View& v = rt::view();
    rt::Instance* h = hero();
    if (in_finale()) {
        if (h) {
            tp_x = h->x;
            tp_y = h->y - (hero_grounded() ? 48 : 16);
        }
    } else if (attack_chain >= attack_chain_max) {
        // The first orb is dropped from the middle of the view, later ones from the hero's side of
        // it.
        if (tp_mid) {
            tp_x = v.x + 192;
            tp_mid = false;
        } else {
            tp_x = h && h->x > v.x + 192 ? v.x + 264 : v.x + 120;
        }
    } else {
        // To the other half of the view, stepped clear of the side walls; the view bounds the search.
        const bool from_right = x > v.x + 192;
        // From the right half it lands 40 to 160 px into the view, from the left 224 to 344, and
        // any further search steps toward the middle.
        const double r = rt::irandom(120), step = from_right ? 5 : -5;
        tp_x = from_right ? v.x + 40 + r : v.x + 344 - r;
        while (tp_x > v.x && tp_x < v.x + rt::view_width && place<wall>(tp_x, y)) tp_x += step;
    }
    const int next = in_finale()                        ? finale
                     : attack_chain >= attack_chain_max ? big_missile
                     : storm_due()                      ? storm
                                                        : drift;
    if (auto* tp = teleport_through<baph_tp>(tp_x, tp_y); tp && in_finale()) {
        // The rift and its re-aimer get the same wait, since baph_tp_homing times itself by it.
        tp->delay = finale_wait;
        if (auto* aim = rt::create<baph_tp_homing>(x, y, tp->layer())) {
            aim->tp_id = tp;
            aim->frame_delay = finale_wait;
        }
    }
    // on_step() returns early while the boss is parked, so the state entered here plays out after
    // the arrival.
    enter(next);
    tp_x = -1000;
}

void baphometh::carrying_bomb()
{
    const int d = cast_length();
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_master_laugh, {.pitch = 0.5});
    image = state_counter < d ? state_counter / static_cast<int>(attack_speed)
                              : frame_count() - 1 - (state_counter / 8) % 2;
    if (state_counter == d) rt::create<baph_deathtrap>(x, y + 4, monster_effects_layer);
    if (state_counter > d) rt::each<baph_deathtrap>([&](baph_deathtrap& b) { b.x = x, b.y = y; });
    if (rt::Instance* h = hero()) {
        // It closes a sixty-fourth of the gap each step, so 128 px away it moves 2 px and slows as
        // it nears.
        float_x -= (x - h->x) / 64;
        x = rt::round(float_x);
    }
}

// ---- the rift

void baph_tp::on_create()
{
    // These are set before monster_teleport::on_create() runs, so that it finds them in place.
    teleport_sound = rt::Sound{"snd_master_tp"};
    tp_frames = 10;
    tp_speed = 3;
    tp_particle = pt::baph_tp_particle;
    turn_to_player = false;
    monster_teleport::on_create();
}

void baph_tp_homing::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    baph_tp* tp = tp_id.get();
    if (!tp) return destroy();
    // With a delay of 120, 10 frames and a tp_speed of 3, this is step 120 + 3 * 9 = 147. Aiming
    // this late leaves the hero little time to walk out from under the arrival.
    if (frame >= frame_delay + tp->tp_speed * (tp->tp_frames - 1)) {
        if (rt::Instance* h = hero()) {
            tp->tp_x = h->x;
            tp->tp_y = h->y - (hero_grounded() ? 40 : 12);
        }
        destroy();
    }
}
