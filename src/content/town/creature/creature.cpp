/*
 * Runs the creature as a state machine: on_step() raises `state_counter`, count() sets phase and
 * sprite from hp, and act() hands the step to the current state's method, which reads the counter
 * as its timeline and enters the next state itself. Idle chooses between combos, dashes and turns;
 * a leap out parks the creature off the stage and leaves a background double in its place until
 * drop_in() is called. The blades and the ground slash are instances of their own. The corpse
 * plays the death and then reports to creature_control.
 */
#include "content/town/creature/creature.hpp"

#include "combat/artifacts.hpp"
#include "combat/elite_effects.hpp"
#include "combat/elite_kinds.hpp"
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "monsters/cultist/cultist.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(creature, monster)
MK_CLASS(creature_slash_h, rt::Instance)
MK_CLASS(creature_slash_explosion, fiend_explosion)
MK_CLASS(creature_corpse, rt::Instance)

namespace {
const rt::Sound snd_imp_fireball{"snd_imp_fireball"};
const rt::Sound snd_stone_impact{"snd_stone_impact"};
const rt::Sound snd_monster_scream_5{"snd_monster_scream_5"};

double view_left() { return rt::view().x; }
// Called with the limits as a and c, this clamps b: median(48, 20, 336) is 48.
double median(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }
} // namespace

// ---- The creature

creature::creature() { sprite = spr_creature_idle; }

// The base runs first so that the values set here stand. `dif_mult` becomes 1 for an elite and 0
// for a plain creature, and both the phase marks and the short leap's time scale by it.
void creature::on_create()
{
    monster::on_create();
    dif_mult = rt::sign(elite_type);
    x_speed = 8;
    hp_max = hp = elite_type > 0 ? 150 - 50 * combat::artifact(combat::elite_weakener) : 120;
    corpse = rt::Class::of<creature_corpse>();
    corpse_palette = elite_type;
    ult_charge = 3;
    channeling_floor = elite_type > 0 ? -3 : -5;
    pushable = false;
    image_speed = 0;
    state = idle, state_counter = 0;
    start_x = dest_x = x;
    start_y = y;
    // Three marks across the view as it stands at creation; they do not follow later scrolling.
    dest_array = {view_left() + 50, view_left() + 192, view_left() + 334};
    // 150 steps for a plain creature, 240 for an elite.
    short_leap_timer = 150 + static_cast<int>(90 * dif_mult);
    bg_y = box().bottom - 32;
    start_layer = layer();
    sprite_array.clear(); // its look is picked by state in count()
    if (elite_type > 0) {
        // The acid elite's glitter over its head, but bombs of its own.
        elite_sign_i = 0;
        elite_se1 = rt::particle_emitter_create(g::se_system1);
        elite_particle = pt::elite_bomb;
        elite_particle_amount = -1;
        bomb_timer = 0, bomb_timer_activate = bomb_every, homing_bomb = false;
    }
}

void creature::on_step()
{
    // The monster's step, with the creature's own bombs in place of the elite rule's.
    enemy_inactive_retreat();
    // The retreat can end the creature's existence, and nothing below may run on it then.
    if (!exists()) return;
    if (active && !g::monster_pause) {
        // Raised before act(), so a state entered at 0 sees 1 on its first step; the `c == 1`
        // blocks rely on that.
        state_counter += 1;
        count();
        monster_emitter_set();
        act();
    }
    // Outside the `active` test, so bombs keep coming while the creature is in the background.
    if (elite_type > 0 && !g::monster_pause) elite_bombs();
}

void creature::count()
{
    const double e = dif_mult;
    // The phase never falls back. Of 120 hp a plain creature enters phase 1 below 78 and phase 2
    // below 30; an elite's marks lie at 75 and 40 percent.
    if (hp < (0.65 + 0.1 * e) * hp_max) phase = std::max(phase, 1);
    if (hp < (0.25 + 0.15 * e) * hp_max) phase = 2;
    const bool w = hp <= hp_max / 2;
    switch (state) {
    case idle: sprite = w ? spr_creature_idle_w : spr_creature_idle; break;
    case leap_out: sprite = w ? spr_creature_out_w : spr_creature_out; break;
    case hidden: sprite = w ? spr_creature_in_w : spr_creature_in; break;
    case combo_low: sprite = w ? spr_creature_attack1_w : spr_creature_attack1; break;
    case combo_high: sprite = w ? spr_creature_attack2_w : spr_creature_attack2; break;
    case turn_slash: sprite = w ? spr_creature_attack3_w : spr_creature_attack3; break;
    case dash: sprite = w ? spr_creature_jump_w : spr_creature_jump; break;
    default: break;
    }
}

void creature::act()
{
    switch (state) {
    case idle: choose(); break;
    case combo_low:
    case combo_high: combo(); break;
    case turn_slash: turn(); break;
    case dash: dash_through(); break;
    case leap_out: leaping_out(); break;
    case hidden: dropping_in(); break;
    default: break;
    }
}

// The two sides may come in either order, because callers mirror them by facing. Boxes that merely
// touch do not count.
void creature::hurt_in(double left, double top, double right, double bottom) const
{
    rt::Instance* h = combat::hero();
    if (!h) return;
    const rt::Box hb = h->box();
    if (hb.right > std::min(left, right) && hb.left < std::max(left, right) && hb.bottom > top && hb.top < bottom)
        combat::hurt_hero(*h);
}

void creature::start_dash(double to)
{
    enter(dash);
    dest_x = to;
}

// Waits out the idle time, then takes the first move that applies: turn round in the middle zone
// if the hero is not in front, use up a leap, go on with the running series of combos, start a new
// series, or dash to the centre to prepare one.
void creature::choose()
{
    image = frame_count() * (state_counter % 80) / 80;
    // A hero who comes up close while it waits is met at once by the last blade of a combo.
    if (rt::Instance* h = combat::hero(); h && state_counter > 10 && facing_player_check()) {
        const rt::Box b = box(), hb = h->box();
        // The creature's box is tested 6 px back from the way it faces, so the hero has to be past
        // its front edge by more than that.
        const double back = -6 * facing();
        if (hb.right > b.left + back && hb.left < b.right + back && hb.bottom > b.top && hb.top < b.bottom) {
            fast_attack = true;
            const bool grounded = combat::facts(*h).grounded > 0;
            enter(grounded ? combo_low : combo_high);
            attack_v_side = grounded ? 1 : -1;
            return;
        }
    }
    if (state_counter < idle_cd) return;
    state_counter = 0;
    const double f = facing();
    const double centre_spot = dest_array[1] + 20 * f + rt::irandom_range(-40, 40);
    if (!facing_player_check() && in_middle_zone()) return enter(turn_slash);
    if (leaps > 0) return start_dash(in_middle_zone() ? far_mark() : centre_spot);
    // A combo flips the side once per blade, an odd number of times, so the next one in the series
    // starts on the other side.
    if (attacks > 0) return enter(attack_v_side > 0 ? combo_low : combo_high);
    if (attack_sequence == 1) {
        // One to three combos by phase; the first is entered here, and each takes one off as it
        // ends.
        attacks = 1 + phase;
        if (phase > 0 && extra_attack % 2 == 1)
            enter(combo_high), attack_v_side = -1;
        else
            enter(combo_low), attack_v_side = 1;
        // Whether this series ends in a leap into the background: a long one at each of its two health marks,
        // else a short one every other series.
        if ((hp < leap_out_hp1 && leap_outs == 2) || (hp < leap_out_hp2 && leap_outs == 1)) {
            // `leap_outs` drops here, before the leap itself: leaping_out() then reads 1 for the
            // first long leap and 0 for the second.
            short_leap = false, leap_outs -= 1, leap_out_due = true;
        } else if (short_leaps == 0) {
            short_leap = true, leap_out_due = true, short_leaps += 1;
        } else {
            short_leap = false, leap_out_due = false, short_leaps = 0;
        }
        attack_sequence = 2;
        return;
    }
    start_dash(centre_spot);
    attack_sequence = 1;
}

// A wind-up, a pause, then three blades with pauses between them. Wind-up and first pause add up
// to 80 steps in each phase (60 + 20, 50 + 30, 40 + 40), while in later phases the blades are
// quicker and the gaps between them longer.
void creature::combo()
{
    const int p = phase, s = 6 - p;
    const int wind_up = 10 * s, first_pause = 20 + 10 * p, pause = 24 + 6 * p, blade = 5 * s;
    const int first_blade = wind_up + first_pause, end = first_blade + 3 * blade + 2 * pause;
    int& c = state_counter;
    if (c == 1) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch, {.priority = 10});
        if (fast_attack) { // only the last blade
            // In phase 0 this sets the counter to 80 + 60 + 36 = 176. The last blade begins at
            // 188, which leaves the hero 12 steps.
            c = static_cast<int>(rt::round(first_blade + 2 * blade + 1.5 * pause));
            fast_attack = false;
        }
    }
    if (c < wind_up) {
        enemy_image_index(0, wind_up, 0, 10);
    } else if (c < first_blade) {
        image = 10;
    } else {
        // Blade k plays images 11 + 5k to 15 + 5k and holds the last one through its pause. Its
        // slash is made once, one step after the blade begins.
        for (int k = 0; k < 3; ++k) {
            const int from = first_blade + k * (blade + pause);
            if (c >= from && c < from + blade) enemy_image_index(from, blade, 11 + 5 * k, 15 + 5 * k);
            if (c >= from + blade && c < from + blade + pause) image = 15 + 5 * k;
            if (c == from + 1) {
                rt::play_sound_on(monster_emitter, snd_enemy_sweep, {.priority = 10});
                const double f = facing();
                if (auto* b = rt::create<creature_slash_h>(x - 28 * f, y - 2 + 10 * attack_v_side, layer())) {
                    b->xscale = f;
                    b->set_depth(depth() - 5 * attack_v_side);
                }
                attack_v_side = -attack_v_side;
            }
        }
        const rt::Box b = box();
        hurt_in(b.left, b.top, b.right, b.bottom);
    }
    if (c < end) return;
    attacks -= 1;
    enter(idle);
    // Idle resumes at 60, 84 or 108 by phase, so the wait up to `idle_cd` shrinks as the fight
    // goes on.
    state_counter = static_cast<int>(rt::round(120 * (0.5 + 0.2 * p)));
    if (p > 0) extra_attack += 1;
}

// Turns round and slashes the ground ahead, at 8, 6 or 4 steps a frame by phase. At its end it
// picks what follows: from the middle zone a leap out if one is due or else a dash, from elsewhere
// a rest.
void creature::turn()
{
    const int r = 8 - 2 * phase;
    int& c = state_counter;
    if (c == 1) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch, {.priority = 10});
        // The flip comes first, so the slash lands on the side that was behind the creature.
        xscale = -xscale;
    }
    image = std::min(frame_count() - 1, c / r);
    const double f = facing();
    const int fr = static_cast<int>(image);
    // Frames 7 to 9 are the strike and reach 80 px ahead; before and after them the reach is 16.
    const double back = fr >= 7 ? 16 : 24, ahead = fr >= 7 && fr <= 9 ? 80 : 16;
    hurt_in(x - back * f, y, x + ahead * f, box().bottom);
    if (c == 8 * r)
        if (auto* s = rt::create<creature_slash_explosion>(x + 60 * f, box().bottom, monster_effects_layer,
                                                           [&](creature_slash_explosion& e) { e.xscale = f; }))
            (void)s;
    if (c <= frame_count() * r) return;
    c = 0;
    if (in_middle_zone()) {
        if (leap_out_due) return enter(leap_out);
        return start_dash(far_mark());
    }
    enter(idle);
    // The more hp is lost, the shorter the rest: at half hp idle starts at 60, and 104 is the most
    // it can skip.
    state_counter = static_cast<int>(std::min(104.0, rt::round(120 * (hp_max - hp) / hp_max)));
}

// Winds up, holds, flies to `dest_x` and lands. The counter runs on in flight and the landing
// starts at 150, so a flight that has not arrived by then lands where it is. Phase 0 moves from
// step 64 at 8 px a step, phase 2 from step 52 at 12.
void creature::dash_through()
{
    const int p = phase, s = 6 - p;
    const int wind_up = 6 * s, hold = 15 + 2 * p, launch = 2 * s, landing = 7 * s;
    const int moves_from = wind_up + hold + launch;
    constexpr int land_at = 150;
    int& c = state_counter;
    const double f = facing();
    if (c == 1) {
        rt::play_sound_on(monster_emitter, snd_zombie_punch, {.priority = 10});
        start_x = x;
    }
    if (c < wind_up)
        enemy_image_index(0, wind_up, 0, 5);
    else if (c < wind_up + hold)
        image = 5;
    else if (c < moves_from)
        enemy_image_index(wind_up + hold, launch, 6, 7);
    if (c == moves_from + 1) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep, {.priority = 10});
        x += 8 * f;
    }
    if (c > moves_from && c < land_at && x != dest_x) {
        const double span = dest_x - start_x;
        // Images 8 to 12 follow the share of the way covered; a zero span cannot be divided by and
        // takes 12.
        image = 8 + (span == 0 ? 4 : rt::round(4 * (x - start_x) / span));
        x += (8 + 2 * p) * f;
        hurt_in(x - 16 * f, y - 10, x + 48 * f, y + 20);
        if ((f > 0 && x >= dest_x) || (f < 0 && x <= dest_x)) {
            // Sitting exactly on the mark makes the flight test fail from here on, and a counter
            // of 149 makes the next step the first of the landing.
            x = dest_x;
            c = land_at - 1;
            rt::play_sound_on(monster_emitter, snd_enemy_bite, {.priority = 10});
        }
        return;
    }
    if (c >= land_at) enemy_image_index(land_at, landing, 13, 20);
    // Landing facing the hero in the middle of the arena, it springs through him again.
    if (c == land_at + 2 * s && !leap_out_due && facing_player_check() && in_middle_zone()) {
        // Rejoins the wind-up near its end, at step 30 of 36 in phase 0. Step 1 is skipped this
        // way, so `start_x` has to be set here, and `leaps` is not spent until the last landing.
        c = 5 * s;
        start_x = x;
        dest_x = far_mark();
        return;
    }
    if (c < land_at + landing) return;
    leaps -= 1;
    enter(leap_out_due && facing_player_check() ? leap_out : turn_slash);
}

void creature::leaping_out()
{
    int& c = state_counter;
    if (image < 12) {
        const rt::Box b = box();
        hurt_in(b.left, y, b.right, b.bottom);
    }
    if (c == 54) rt::play_sound_on(monster_emitter, snd_imp_fireball, {.priority = 10});
    // Six steps of 4 px lift it by 24, and the background double takes over at that height.
    if (c >= 55 && c <= 60) y -= 4;
    image = std::min(frame_count() - 1, c / 6);
    if (c < 6 * frame_count()) return;
    enter(hidden);
    // With `active` off, on_step() no longer calls act(), so the creature stays in `hidden` until
    // drop_in().
    active = false;
    creature_bg* pile = bg.get();
    if (!pile) {
        pile = rt::create<creature_bg>(x, bg_y, start_layer);
        bg = pile;
        if (pile) {
            pile->y = y;
            pile->y_max = start_y;
            pile->y_min = start_y - 40;
        }
    } else {
        pile->active = true;
        pile->x = x, pile->y = y;
    }
    if (pile) {
        pile->random_y = rt::irandom_range(0, 40);
        if (short_leap)
            pile->timers[creature_bg::time_up] = short_leap_timer;
        else if (leap_outs > 0)
            pile->timers[creature_bg::first_long] = 1;
        else
            pile->timers[creature_bg::second_long] = 1;
    }
    leap_out_due = false;
    // Parks it far off the stage; elite_bombs() reads a negative x as being away.
    x = -1000;
}

void creature::drop_in(double at_x, double at_y)
{
    x = at_x, y = at_y;
    active = true;
    timers[fall_asleep] = 2;
    state = hidden, state_counter = 0;
}

// The fall hangs on one counter value: at 41 the counter is taken back by one each step until a
// wall lies under the feet, then pushed past it so that the landing frames can play.
void creature::dropping_in()
{
    int& c = state_counter;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_growl_2, {.priority = 10});
    if (image > 2 && image < frame_count() - 3) {
        const rt::Box b = box();
        hurt_in(b.left, y, b.right, y + 20);
    }
    if (c == 41) {
        const double feet = box().bottom;
        if (combat::wall_at(x, feet)) {
            rt::Instance* w = rt::world().collision_point(rt::Class::of<wall>(), x, feet);
            const double top = w ? w->box().top : feet;
            // Lifts the feet from inside the wall to its top edge.
            y += top - feet;
            c += 1;
            rt::play_sound_on(monster_emitter, snd_stone_impact, {.priority = 10});
            jump_down_y = phase;
        } else {
            // Speed grows by 0.5 a step up to `jump_y` and is rounded up to whole pixels: from 0
            // it moves 1, 1, 2, 2.
            if (jump_down_y < jump_y) jump_down_y += 0.5;
            y += std::ceil(jump_down_y);
            c -= 1;
        }
    }
    image = std::min(frame_count() - 1, c / 6);
    if (c < 6 * frame_count()) return;
    leaps = 1;
    // turn() flips it on its first step, so it looks away from the hero now in order to slash
    // towards him.
    if (facing_player_check()) xscale = -xscale;
    enter(turn_slash);
}

void creature::elite_bombs()
{
    elite_sign_i = (elite_sign_i + 1) % 60;
    if (x >= 0) {
        const rt::Box b = box();
        fx::aim(elite_se1, fx::rectangle(b.left + 2, b.top + 4, b.right - 2, b.top + 8));
        rt::particle_emitter_burst(elite_se1, elite_particle, 1);
    }
    bomb_timer += 1;
    // With no hero the timer stays full, so a bomb comes as soon as there is one.
    if (bomb_timer < bomb_timer_activate) return;
    rt::Instance* h = combat::hero();
    if (!h) return;
    // From the background each bomb homes; on the stage the two kinds alternate.
    if (x < 0) homing_bomb = true;
    const double v = view_left();
    double sx, sy;
    if (homing_bomb) {
        sx = median(v + 48, h->x + rt::choose({-40.0, 40.0}), v + 336);
        sy = h->y - rt::irandom_range(24, 40);
    } else {
        // The other kind appears in the half of the view that the creature is not in.
        sx = x > v + 192 ? rt::irandom_range(v + 64, v + 160) : rt::irandom_range(v + 224, v + 320);
        sy = h->y - rt::irandom_range(40, 64);
    }
    rt::create<elite_acid_bomb>(sx, sy, monster_effects_layer);
    bomb_timer = 0;
    homing_bomb = !homing_bomb;
}

void creature::take_damage()
{
    // The extra point goes in before the hp floor is tested: with 3 hp and a blow of 3, damage is
    // 4 and hp is raised to 5.
    damage += 1;
    // Out in the background, or on its way there or back, no blow finishes it.
    if (hp <= damage && out_of_reach()) hp = damage + 1;
    monster::take_damage();
}

void creature::on_destroy()
{
    hp_max = 600; // its kill is worth 1200, enhanced or not
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

// The background double goes too, so it cannot outlive the creature.
void creature::on_clean_up()
{
    monster::on_clean_up();
    bg.destroy();
}

// ---- A blade of the combo

creature_slash_h::creature_slash_h() { sprite = spr_creature_slash_h; }

void creature_slash_h::on_create()
{
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

// The blade burns in a band whose distance changes with the frame. A hero is hurt only after
// `threshold` steps on end inside it, and after a hit the count starts over.
void creature_slash_h::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    const int last = frame_count() - 1;
    const int fr = std::min(last, frame / frame_speed);
    image = fr;
    const band reach = explosion_x[static_cast<std::size_t>(std::clamp(fr, 0, 7))];
    const double f = xscale < 0 ? -1 : 1;
    const double a = x + f * reach.start, b = x + f * reach.end;
    fx::aim(se, fx::rectangle(std::min(a, b), y, std::max(a, b), box().bottom));
    rt::particle_emitter_burst(se, pt::fiend_se, 4);
    if (frame >= frame_count() * frame_speed) return destroy();
    rt::Instance* h = combat::hero();
    if (!h || !overlaps(*h)) return;
    // Renewed while he overlaps; two steps after he leaves, the count is cleared.
    timers[reset] = 2;
    const double d = std::abs(x - h->x);
    if (!combat::facts(*h).invul && d > reach.start && d < reach.end) {
        limit += 1;
        if (limit >= threshold) {
            combat::hurt_hero(*h);
            limit = 0;
        }
    } else {
        limit = 0;
    }
}

void creature_slash_h::on_timer(int n)
{
    if (n == reset) limit = 0;
}

void creature_slash_h::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The ground slash

void creature_slash_explosion::on_create()
{
    // The base create runs first so that the numbers set here stand.
    fiend_explosion::on_create();
    number = 0, number_max = 3;
    x_shift = 72;
    explode_delay = 12, explode_speed = 3;
    explosion_xscale = 3, explosion_yscale = 8;
    part_width = 48, part_number = 4;
    rt::play_sound_at(snd_fiend_explosion, x, y, {120, 400, 1}, {.priority = 50});
}

// ---- The corpse

creature_corpse::creature_corpse() { sprite = spr_creature_corpse; }

void creature_corpse::on_create()
{
    image_speed = 0;
    // With y at 200 and the box bottom at 216, y becomes 184 and the bottom 200.
    y -= box().bottom - y; // made at the creature's feet, it stands on them
    if (creature* c = rt::first<creature>()) corpse_palette = c->corpse_palette;
    monster_effects_layer = rt::layer_or_create("Monster_Effects", 80);
    blood = rt::particle_emitter_create(g::blood_system1);
    spray = fx::rectangle(x - 4, y - 20, x + 4, y - 16);
    rt::play_sound_at(snd_monster_scream_5, x, y, {120, 400, 1}, {.priority = 20});
    create_screenflash_color(6, rt::palette_colours[rt::ega::red], 400); // a dark red flash
    // The angles depend on `xscale`, so they are picked a step later, when whoever made the corpse
    // has had the chance to turn it.
    timers[aim] = 1;
    timers[wake] = 12;
}

void creature_corpse::on_timer(int n)
{
    if (n == wake) active = true;
    if (n == aim) {
        if (xscale >= 0)
            angle_lo = blood_angle1_r, angle_hi = blood_angle2_r;
        else
            angle_lo = blood_angle1_l, angle_hi = blood_angle2_l;
        blood_angle = angle_lo;
    }
}

// Plays the fall once, bleeding at a swaying angle, and holds the last image. The blood's cues are
// counted in steps: the spray moves to the ground at 161, stops at 287, and a last burst falls due
// at 322.
void creature_corpse::on_step()
{
    if (!active || g::monster_pause || done) return;
    const int last = frame_count() - 1;
    image = std::min(last, frame / frame_speed);
    frame += 1;
    if (frame > last * frame_speed) {
        image = last;
        done = true;
        rt::particle_emitter_destroy(blood);
        // `done` stops later steps at the top, so the control hears of the end only once.
        if (creature_control* c = rt::first<creature_control>()) c->corpse_done(240);
        return;
    }
    const double f = xscale < 0 ? -1 : 1;
    if (frame < 7 * 41) {
        blood_angle += blood_angle_plus;
        if (blood_angle >= angle_hi || blood_angle <= angle_lo) blood_angle_plus = -blood_angle_plus;
        // The blood types are shared, so their direction is set anew before each burst.
        for (rt::PartType t : {pt::blood1, pt::blood2, pt::blood4})
            t->set_direction(blood_angle, blood_angle + angle_plus);
        // Fallen, it bleeds from the neck on the ground from then on.
        if (frame == 7 * 23)
            spray = fx::rectangle(std::min(x + 16 * f, x + 20 * f), y - 6, std::max(x + 16 * f, x + 20 * f), y);
        fx::burst(blood, spray, {{pt::blood1, 2}, {pt::blood2, 1}, {pt::blood4, 1}});
        if (frame % 7 == 0)
            if (auto* g = rt::create<blood_gib>(x, y, monster_effects_layer))
                g->launch(rt::random_range(blood_angle, blood_angle + angle_plus));
    }
    if (frame == 7 * 46) {
        const rt::Box b = box();
        pt::blood1->set_direction(80, 100);
        pt::blood2->set_direction(80, 100);
        fx::burst(blood, fx::rectangle(b.left + 10, b.bottom, b.right - 10, b.bottom),
                  {{pt::blood1, 40}, {pt::blood2, 20}});
    }
}

void creature_corpse::on_draw()
{
    rt::Look look{.xscale = xscale};
    // Only a palette above 0 recolours the corpse; a plain creature's is drawn as it is.
    if (corpse_palette > 0) look.palette = {spr_elite_palette, corpse_palette};
    rt::draw_sprite(sprite, image, x, y, look);
}

void creature_corpse::on_clean_up() { rt::particle_emitter_destroy(blood); }
