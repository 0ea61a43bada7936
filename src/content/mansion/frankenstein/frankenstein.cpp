/*
 * Drives the generator-room giant as a state machine in which state_counter times nearly
 * everything: act() picks the handler for the current state, and the handler compares the counter
 * with its own step marks. A destroyed generator calls take_generator_shock(), whose timer leads
 * to the electrocution, then to the floor, then through the rising back to the walk, from which
 * the ball and the beam start once their cooldowns are full. phase sets the pace of the attacks
 * and, at 4, sends the giant into the standing volleys instead of the floor. armor is what makes
 * its touch burn, while show_armor only draws the outline, so the two are switched separately and
 * can differ.
 */
#include "content/mansion/frankenstein/frankenstein.hpp"

#include "combat/artifacts.hpp"
#include "combat/gore.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/globals.hpp"
#include "core/neighbours.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/lightning.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/zaps.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

MK_CLASS(frankenstein, monster)

namespace {
const rt::Sound snd_imp_fireball{"snd_imp_fireball"}, snd_egg_crack{"snd_egg_crack"};
constexpr rt::Colour light_cyan = rt::palette_colours[rt::ega::light_cyan];
constexpr rt::Colour light_blue = rt::palette_colours[rt::ega::light_blue];
constexpr rt::Colour white = rt::c_white;
constexpr double normal_hp = 450;

// Angles here run counter-clockwise in degrees while y grows downward, which is why callers add
// the cosine to x but subtract the sine from y.
double rad(double degrees) { return degrees * M_PI / 180; }
} // namespace

namespace mansion {
rt::Colour tint_colour(Tint t) { return rt::palette_colours[t == Tint::a ? rt::ega::light_cyan : rt::ega::light_blue]; }

// Each copy is painted in one flat colour, so only the rim that sticks out past the figure remains
// once the figure is drawn over it. The outline therefore has to be drawn first, as
// frankenstein::on_draw does.
void draw_armour_outline(rt::Sprite sprite, double image, double x, double y, double xscale, Tint tint)
{
    const rt::Look look{.xscale = xscale, .flat = rt::Paint(tint_colour(tint))};
    rt::draw_sprite(sprite, image, x - 1, y, look);
    rt::draw_sprite(sprite, image, x + 1, y, look);
    rt::draw_sprite(sprite, image, x, y - 1, look);
}

void draw_enhanced(const rt::Instance& self)
{
    rt::draw_sprite(self.sprite, self.image, self.x, self.y,
                    {.xscale = self.xscale,
                     .yscale = self.yscale,
                     .angle = self.angle,
                     .alpha = self.alpha,
                     .palette = {spr_frank_elite_palette, 1}});
}
} // namespace mansion

frankenstein::frankenstein() { sprite = spr_frank_up; }

void frankenstein::on_create()
{
    // The base set-up runs first so that the figures assigned below it are the ones that stand.
    monster::on_create();
    hp_max = hp = normal_hp;
    hp_chunk = 100;
    armor = 0;
    show_armor = false;
    corpse = rt::Class::of<frank_corpse>();
    state = lying;
    turning_rate = 6;
    x_speed = 0.25;
    pushable = false;
    ult_charge = 1;
    in_background = true;
    image_speed = 0;
    // The positions line up with the state numbers: entry 3 holds the rising pictures for lying =
    // 3, and entry 4 the hit pictures for electrocuted = 4.
    sprite_array = {{},
                    {spr_frank_walk, {}},
                    {spr_frank_up, {}},
                    {spr_frank_up, {}},
                    {spr_frank_hit, {}},
                    {spr_frank_attack1, {}},
                    {spr_frank_attack2, {}},
                    {spr_frank_death, {}}};
    se = rt::particle_emitter_create(g::se_system1);
    if (elite_type > 0) {
        // Called before the hp is set, so that 470 less 60 times the artifact's value is what
        // remains: 470 at a value of 0, 410 at 1.
        elite_create();
        // The enhanced prototype's own figures, whatever the elite kind's usual ones.
        hp_max = hp = normal_hp + 20 - 60 * combat::artifact(combat::elite_weakener);
        shock_cd_max = 210;
        shock_speed = 4;
    }
    // Both lines come after the elite branch. down_hp has to match the final hp, or
    // lying_and_rising could read the difference as damage taken on the floor; corpse_palette
    // keeps the elite kind, which on_destroy sets to 0 in elite_type.
    down_hp = hp;
    corpse_palette = elite_type;
}

void frankenstein::on_step()
{
    // Parked off the room by a grab, it comes back without its armour for a second.
    if (x < 0) {
        armor = 0;
        // Set again on each step spent at a negative x, so the 60 steps are counted from the last
        // of them and not from the moment it was parked.
        timers[armour_back] = 60;
    }
    monster::on_step();
}

void frankenstein::on_timer(int n)
{
    switch (n) {
    case shocked: {
        // The shock can break into any state, so a ball half grown in a throw or a beam is hidden
        // here; the attack will not reach the step that would have hidden it.
        enter(electrocuted);
        // The ball cooldown restarts at 240 to 330 of 390 and the beam's at 120 to 240 of 420, so
        // neither attack is ready at once when it walks again, and the ball usually comes back
        // first.
        ball_draw = ball2_draw = false;
        attack1_cd = 330 - rt::irandom(90);
        attack2_cd = 120 + rt::irandom(120);
        // The shock is credited to the hero as nine tenths of his own charge chunk, rounded down;
        // without a hero nothing is credited.
        if (player* h = the_hero()) {
            const ChargeTarget t{false, small, hp, hp_max, ult_charge, elite_type, x, y};
            player_ult_charge(t, std::floor(0.9 * h->ult_charge_chunk));
        }
        summoned = true;
        break;
    }
    case armour_back: armor = armor_max; break;
    default: monster::on_timer(n); break;
    }
}

void frankenstein::on_user(int n)
{
    if (n == take_generator_shock_op) return take_generator_shock();
    monster::on_user(n);
}

// The extra point is added before the base call so that it counts in this blow. Whatever status
// that call leaves is then overwritten with plain.
void frankenstein::take_damage()
{
    damage += 1;
    monster::take_damage();
    status = plain;
}

// The chunk comes straight off hp without going through take_damage(), so the armour has no say in
// it. From 450 hp, four shocks alone leave 50. The electrocution waits for the shocked timer, 8
// steps later.
void frankenstein::take_generator_shock()
{
    hit = true;
    hp -= hp_chunk;
    timers[hit_flash] = 16;
    timers[shocked] = 8;
    if (hp > 0) {
        status = shock;
    } else {
        // With no hp left the flash is cut from 16 steps to 1, so it runs out well before the
        // shocked timer does.
        status = plain;
        timers[hit_flash] = 1;
    }
    for (int i = 0; i < 4; ++i) {
        // Each bolt's end is drawn before its start, as it always was: the generator runs on unchanged.
        const double to_y = y - rt::random_range(36, 80), to_x = x + rt::random_range(-48, 48);
        const double from_x = x + rt::random_range(-12, 12);
        create_lightning({.from = {from_x, y},
                          .to = {to_x, to_y},
                          .cycles = 8,
                          .duration = 5,
                          .colour = light_cyan,
                          .segment = 16,
                          .depth = depth() + 1});
    }
}

int frankenstein::balls_out() const { return rt::count<frank_ball_lightning>(); }

// The distance is signed by the facing, so a hero behind gives a negative value and fails for any
// near of 0 or more. Facing left (-1) with the hero 50 px to the left, d is -50 * -1 = 50, which
// lies within 16 to 200. No hero counts as not ahead.
bool frankenstein::hero_ahead(double near, double far) const
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double d = (h->x - x) * facing();
    return d > near && d < far;
}

void frankenstein::count()
{
    // The ball cooldown gains one for each ball that could still be out: in phase 3 with one ball
    // flying it gains 2, and with as many balls out as the phase number it stands still. The
    // beam's gains 1 whatever is in the air.
    const int out = balls_out();
    if (out < phase) attack1_cd = std::min(attack1_cd + (phase - out), attack1_cd_max);
    attack2_cd = std::min(attack2_cd + 1, attack2_cd_max);
}

void frankenstein::act()
{
    // Runs before the state's own handler and whatever the state, so the touch burns wherever
    // armor is above 0, including during the electrocution.
    if (armor > 0) armour_crackle();
    switch (state) {
    case walk: walking(); break;
    case turn: turning_round(); break;
    case lying: lying_and_rising(); break;
    case electrocuted: electrocution(); break;
    case ball_lightning: throw_ball(); break;
    case beam: fire_beam(); break;
    case final_phase: final_volleys(); break;
    default: break;
    }
}

void frankenstein::armour_crackle()
{
    // armor_frame advances only while the outline is shown. On every 20th such step the tint flips
    // and one bolt leaps out behind the figure, upward or downward at random.
    if (show_armor && ++armor_frame >= armor_frames) {
        armor_frame = 0;
        armor_shader = armor_shader == mansion::Tint::a ? mansion::Tint::b : mansion::Tint::a;
        const double side = rt::choose({-1.0, 1.0});
        const double to_y = y + side * rt::random_range(24, 64), to_x = x - facing() * rt::random_range(48, 80);
        create_lightning({.from = {x, y},
                          .to = {to_x, to_y},
                          .cycles = 1,
                          .duration = 4,
                          .colour = light_cyan,
                          .segment = 16,
                          .depth = depth() + 1});
    }
    // The burn uses a box 4 to 5 px smaller on each side, so grazing the edge of the figure does
    // not hurt. It depends on armor alone and works even on steps when the outline is hidden.
    const rt::Box b = box();
    if (rt::Instance* h = rt::world().collision_rectangle(core::cls::player_playable, b.left + 4, b.top + 4,
                                                          b.right - 5, b.bottom - 5))
        combat::hurt_hero(*h);
}

void frankenstein::walking()
{
    // A stride of 112 steps; its feet carry it on the frames before 13 and from 16 to 24, and a walk is 10 steps
    // old before it may attack or turn.
    constexpr int stride = 112, first_stop = 13, second_step = 16, second_stop = 25, settled = 10;
    enemy_image_index_cycle(stride);
    const int pic = static_cast<int>(image);
    if (pic < first_stop || (pic >= second_step && pic < second_stop)) {
        // The position is kept in float_x because a step is only 0.25 px: adding that to a rounded
        // x would give round(100.25) = 100 each time and the giant would never move.
        float_x += x_speed * facing();
        x = std::round(float_x);
    }
    if (state_counter < settled) return;
    // The ball is tested first and wins when both attacks are ready. A hero between 8 and 16 px
    // away is too near for it and can only draw the beam.
    if (attack1_cd >= attack1_cd_max && balls_out() < phase && hero_ahead(16, 200)) return enter(ball_lightning);
    if (attack2_cd >= attack2_cd_max && hero_ahead(8, 150)) return enter(beam);
    enemy_turn_check(false);
    // enemy_turn_check may already have changed the state; going on would let the code below enter
    // turn on top of that.
    if (state != walk) return;
    rt::Instance* h = combat::hero();
    // Only an unbroken run of steps with the hero behind counts. One step with him ahead, level or
    // absent sets it back to 0; at 90 the giant turns.
    if (h && (h->x - x) * facing() < 0)
        ++turn_cd;
    else
        turn_cd = 0;
    if (turn_cd >= turn_cd_max) enter(turn);
}

void frankenstein::turning_round()
{
    // Holds the last picture for the turn; the lower limit of 0 covers a sprite with no frames.
    image = std::max(0, frame_count() - 1);
    enemy_turn(walk);
    // float_x is taken afresh from x as the walk resumes, otherwise the next stride would snap
    // back to the position held before the turn.
    if (state == walk) float_x = x;
}

void frankenstein::lying_and_rising()
{
    // It falls, lies until down_time (12 damage on the floor gets it up at once), then rises frame by frame.
    constexpr int fallen = 1;
    constexpr double roused_by = 12;
    // The mark for the 12 damage is taken on the first step down. hold_down() sets the counter to
    // 2, past this step, so the mark from on_create stays in force there.
    if (state_counter == fallen) down_hp = hp;
    if (state_counter < down_time) {
        image = 0;
        if (down_hp - hp >= roused_by) {
            // Moving the counter to down_time makes the next test fail, so the rising starts in
            // this same step. With a mark of 350, it is roused at 338 hp.
            state_counter = down_time;
            down_hp = hp;
        }
    }
    if (state_counter < down_time) return;
    // Each picture lasts 15 steps from 250 on, so counter 295 gives picture 3. The outline
    // flickers on pictures 1, 3 and 4, but this handler leaves armor alone until stand_up() fills
    // it.
    const int pic = (state_counter - down_time) / down_speed;
    image = pic;
    summoned = true;
    show_armor = pic == 1 || pic == 3 || pic == 4;
    if (state_counter >= down_time + frame_count() * down_speed) stand_up();
}

void frankenstein::stand_up()
{
    enter(walk);
    float_x = x;
    show_armor = true;
    armor = armor_max;
}

void frankenstein::electrocution()
{
    // The burst of current, the writhing that shows the second set of pictures, the flash of the hit, the end.
    constexpr int jolted = 1, writhing = 61, flash = 112, done = 120;
    if (state_counter == jolted) {
        fx::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::frank_lightning_damage, 100);
        armor = armor_max;
    }
    // Cycles three pictures, 5 steps each, and from step 61 the three after them: at 62, 12 % 3 +
    // 3 gives picture 3.
    image = (state_counter / 5) % 3 + (state_counter >= writhing ? 3 : 0);
    if (state_counter == flash) {
        hit = true;
        status = shock;
        timers[hit_flash] = 16;
    }
    if (state_counter <= done) return;
    // In phase 3 the state is kept and only the counter restarts, so the whole electrocution plays
    // again with the armour still up. The second pass finds phase 4 and goes on to the volleys; in
    // phases 1 and 2 it falls unarmoured.
    if (phase == 3) {
        phase = 4; // the last generator's shock runs it through twice
    } else {
        show_armor = false;
        armor = 0;
        summoned = false;
        state = phase == 4 ? final_phase : lying;
    }
    // The state above is assigned directly and not through enter(), so the counter is set back by
    // hand, for the repeat as well as for the two new states.
    state_counter = 0;
}

void frankenstein::throw_ball()
{
    // The hum, the ball growing in its hand, the throw's sound, the ball let go, back to walking.
    constexpr int hum = 29, grow_from = 36, grow_to = 70, whoosh = 81, release = 83, done = 107;
    const int c = state_counter;
    const double f = facing();
    enemy_image_index(0, 35, 0, 4);
    enemy_image_index(35, 36, 4, 4);
    enemy_image_index(71, 36, 7, 15);
    if (c == hum) rt::play_sound_on(monster_emitter, snd_electricity_4);
    if (c == whoosh) {
        rt::stop(snd_electricity_4);
        rt::play_sound_on(monster_emitter, snd_imp_fireball);
    }
    if (c >= grow_from && c <= grow_to) {
        ball_draw = true;
        // Whole-number division grows the ball by 1 px every 4 steps: 0 at step 36, 1 at 39 and 8
        // at 70. It then stays at 8 until the release hides it.
        ball_radius = (c - (grow_from - 1)) / 4;
        const double bx = x + ball_x * f, by = y + ball_y;
        if (c % 5 == 0) ball_color = rt::ega::white;
        if (c % 5 == 2) {
            ball_color = rt::ega::light_cyan;
            const double to_y = by + rt::random_range(-32, 32), to_x = bx + rt::random_range(-32, 32);
            create_lightning({.from = {bx, by},
                              .to = {to_x, to_y},
                              .cycles = 1,
                              .duration = 3,
                              .colour = light_cyan,
                              .segment = 0,
                              .depth = depth() - 1});
        }
        // From radius 5, at step 55, the arm trembles: 0, 1 or 2 is added to the picture, changing
        // every 3 steps.
        if (ball_radius > 4) image += (c % 9) / 3;
    }
    if (c == release) {
        bolt arc{.from = {x - 32 * f, y - 32},
                 .to = {x + 48 * f, y + 16},
                 .cycles = 2,
                 .duration = 4,
                 .colour = white,
                 .segment = 16,
                 .depth = depth() - 1};
        create_lightning2(arc);
        arc.colour = light_cyan;
        create_lightning(arc);
        // The flying ball is an object of its own and takes over on the step the drawn one is
        // hidden. Its speed is the facing, so it leaves in the direction of the throw.
        if (auto* b = rt::create<frank_ball_lightning>(x + 40 * f, y + 8, monster_effects_layer)) b->x_speed = f;
        ball_draw = false;
    }
    if (c == done) {
        enter(walk);
        // Later phases start the next ball further along: 0 to 60 in phase 1, 240 to 300 in phase
        // 3. The beam is capped at 240, 330 or 360 of 420 for phases 1 to 3, so at least 180, 90
        // or 60 counts pass before it can follow.
        attack1_cd = 120 * (phase - 1) + rt::irandom(60);
        attack2_cd = std::min(attack2_cd, attack2_cd_max - 180.0 / phase);
    }
}

// Only tests for contact; the callers keep the count of steps. shift moves the far end alone, so
// two calls with opposite shifts from one start enclose a narrow wedge that widens with distance.
bool frankenstein::ray_touches(double x1, double y1, double angle, double length, double shift) const
{
    const double ex = x1 + std::cos(rad(angle)) * length, ey = y1 - std::sin(rad(angle)) * length;
    return rt::world().collision_line(core::cls::player_playable, x1, y1, ex, ey + shift) != nullptr;
}

void frankenstein::fire_beam()
{
    // It aims, hums, and its second ball glows; the beam runs from lightning_start to lightning_end.
    constexpr int aim = 1, hum = 20, glow = 21;
    const int c = state_counter;
    const double f = facing();
    if (c == aim) {
        // Facing right the beam starts at 320, which is 40 degrees below level, and facing left at
        // the mirrored 220. A hero higher than the giant moves the start up by 36 degrees, to 356
        // or 184.
        lightning_dir = f > 0 ? l_dir_right_min : l_dir_left_min;
        rt::Instance* h = combat::hero();
        if (h && h->y < y) lightning_dir += 2 * l_dir_step * f;
    }
    if (c == hum) rt::play_sound_on(monster_emitter, snd_electricity_4);
    if (c >= glow) {
        ball2_draw = true;
        ball2_color = c % 2 == 0 ? rt::ega::white : rt::ega::light_cyan;
        // One px every 5 steps, from step 21, brings the ball to its full 8 at step 56, well
        // before the beam opens at 80.
        if (c % 5 == 1) ball2_radius = std::min(ball2_radius + 1, 8.0);
    }
    if (c > lightning_start && c % lightning_step == 0) {
        // The sweep moves 9 degrees on steps 90, 108, 126 and 144, 36 degrees in all: a beam begun
        // at 320 ends at 356. The limits at 410 and 130 keep it from climbing past 50 degrees
        // above level.
        if (f > 0 && lightning_dir < l_dir_right_max) lightning_dir += l_dir_step / 2;
        if (f < 0 && lightning_dir > l_dir_left_max) lightning_dir -= l_dir_step / 2;
    }
    // Each full 18 degrees above the lowest angle selects the next group of three pictures: 338
    // gives 3 and 356 gives 6, while 329 still truncates to 0. The flicker within the group is
    // added further down.
    int pic = static_cast<int>(f > 0 ? (lightning_dir - l_dir_right_min) / l_dir_step
                                     : (l_dir_left_min - lightning_dir) / l_dir_step) *
              3;
    // The ball rises 1 px per picture with the arm. It is placed before the flicker is added to
    // pic, so it does not shake with it.
    ball2_y = y - pic;
    if (c == lightning_start) rt::play_sound_on(monster_emitter, snd_electricity_2);
    if (c >= lightning_start) {
        ball2_radius = 8 + (c % 6) / 2;
        pic += (c % 6) / 2;
        const double mx = x + ball2_x * f, my = ball2_y;
        const bool on = ray_touches(mx, my, lightning_dir, lightning_distance, -6) ||
                        ray_touches(mx, my, lightning_dir, lightning_distance, 6);
        // Contact must last 6 steps in a row, and one step off the beam starts the count again. A
        // hit does not reset it, so hurt_hero is called on each further step of contact.
        player_damage = on ? player_damage + 1 : 0;
        if (player_damage >= player_damage_threshold)
            if (rt::Instance* h = combat::hero()) combat::hurt_hero(*h);
        if (c % lightning_step == 0) {
            const double ex = mx + std::cos(rad(lightning_dir)) * lightning_distance,
                         ey = my - std::sin(rad(lightning_dir)) * lightning_distance;
            bolt arc{.from = {mx, my},
                     .to = {ex, ey + rt::random_range(-8, 8)},
                     .cycles = 2,
                     .duration = 5,
                     .colour = white,
                     .segment = 20,
                     .depth = 150};
            create_lightning2(arc);
            // The same bolt is reused for the two cyan edges, 8 px either side of the end. The
            // contact lines end 6 px either side, just inside what is drawn.
            arc.to.y = ey - 8, arc.colour = light_cyan;
            create_lightning(arc);
            arc.to.y = ey + 8;
            create_lightning(arc);
        }
    }
    image = pic;
    if (c == lightning_end) {
        enter(walk);
        lightning_dir = 0;
        // The mirror of the end of throw_ball: the beam restarts at 120 per phase beyond the first
        // plus up to 120, and the ball is held to 210, 300 or 330 of 390, so the two attacks
        // cannot follow each other directly.
        attack2_cd = 120 * (phase - 1) + rt::irandom(120);
        attack1_cd = std::min(attack1_cd, attack1_cd_max - 180.0 / phase);
        ball2_draw = false;
        ball2_radius = 0;
        player_damage = 0;
        rt::stop(snd_electricity_2);
    }
}

void frankenstein::final_volleys()
{
    // The armour bursts, warning crackles every 20 steps, the discharge along six rays, the volley spent.
    constexpr int burst_open = 1, warnings = 90, warn_every = 20, discharge = 180, spent = 240;
    const int c = state_counter;
    // Both sets are picked before anything below moves the pointer, so a whole step works with one
    // volley's angles, even the step that ends it.
    const auto& rays = lightning_death_array[static_cast<std::size_t>(lightning_death_pointer)];
    const auto& next = lightning_death_array[static_cast<std::size_t>((lightning_death_pointer + 1) % 4)];
    auto end_of = [&](double a, double length, double from_y) {
        return std::pair{x + std::cos(rad(a)) * length, from_y - std::sin(rad(a)) * length};
    };
    if (c == burst_open) {
        image = 0;
        rt::play_sound_on(monster_emitter, snd_egg_crack);
        rt::Instance* h = combat::hero();
        // The first volley depends on where the hero stands, set 2 if he is to the right and set 0
        // otherwise; from then on the sets follow in turn.
        lightning_death_pointer = h && h->x > x ? 2 : 0;
        show_armor = false;
        armor = 0;
        // The armour bursts open at the neck.
        fx::aim(blood, fx::rectangle(x - 8, y - 24, x + 8, y - 18));
        const rt::PartType kinds[4] = {pt::blood1, pt::blood2, pt::blood3, pt::blood4};
        for (int k = 0; k < 4; ++k) {
            kinds[k]->set_direction(60, 120);
            rt::particle_emitter_burst(blood, kinds[k], k == 0 ? 120 : 60);
        }
        for (int i = 0; i < 4; ++i)
            if (auto* m = rt::create<meat_gib>(x, y - 20, monster_effects_layer)) {
                m->h_move = (i < 2 ? 1 : -1) * rt::random_range(0.5, 1.5);
                m->v_move = -rt::random_range(1.5, 3.5);
            }
        return;
    }
    // The warnings keep their beat through the discharge: the outline drops on every 40th step, armoured or not.
    if (c > warnings && c % warn_every == 0) {
        rt::play_sound_on(monster_emitter, snd_zap_attack_2);
        fx::burst(se, fx::rectangle(x - 8, y - 8, x + 8, y + 8), pt::frank_lightning_damage, 10);
        image = 1;
        show_armor = true;
        // The warning bolts take the same angles as the discharge to come, at 120 px instead of
        // 400, so they show where it will strike. The first falls on step 100.
        for (double a : rays) {
            const auto [ex, ey] = end_of(a, 120, y + 4);
            create_lightning({.from = {x, y + 4},
                              .to = {ex, ey},
                              .cycles = 4,
                              .duration = 5,
                              .colour = light_cyan,
                              .segment = 16,
                              .depth = 150});
        }
        if (c % (2 * warn_every) == 0) {
            show_armor = false;
            image = 0;
        }
    }
    if (c == discharge) {
        show_armor = true;
        // The armour holds from here to step 240. Between volleys it is 0, which leaves the giant
        // without it from the burst, or from step 2 of a later round, up to step 179.
        armor = armor_max;
        summoned = true;
        rt::play_sound_on(monster_emitter, snd_electricity_3);
        rt::particle_emitter_burst(se, pt::frank_lightning_damage, 200);
        for (std::size_t i = 0; i < rays.size(); ++i) {
            const auto [ex, ey] = end_of(rays[i], 400, y);
            bolt arc{.from = {x, y},
                     .to = {ex, ey},
                     .cycles = 12,
                     .duration = 5,
                     .colour = light_cyan,
                     .segment = 18,
                     .depth = 150};
            create_lightning2(arc);
            arc.colour = white;
            create_lightning(arc);
            // Short blue bolts along the next set's angles go out together with the discharge and
            // give away the directions of the following volley.
            const auto [px, py] = end_of(next[i], 120, y);
            create_lightning({.from = {x, y},
                              .to = {px, py},
                              .cycles = 14,
                              .duration = 5,
                              .colour = light_blue,
                              .segment = 16,
                              .depth = 150});
        }
    }
    if (c > discharge && c < spent) {
        image = (c % 12) / 4;
        bool touched = false;
        // The search stops at the first ray touched, so standing where two rays meet still counts
        // as one step. Each ray is tested as two lines, starting 4 px and ending about 12 px
        // either side of its middle.
        for (double a : rays)
            if (ray_touches(x, y - 4, a, 400, -8) || ray_touches(x, y + 4, a, 400, 8)) {
                touched = true;
                break;
            }
        if (!touched) {
            player_damage = 0;
        } else if (++player_damage >= player_damage_threshold) {
            if (rt::Instance* h = combat::hero()) combat::hurt_hero(*h);
            // Unlike in the beam, the count starts again after a hit, so the next one needs
            // another 6 steps on a ray.
            player_damage = 0;
        }
    }
    if (c == spent) {
        show_armor = false;
        player_damage = 0;
        armor = 0;
        summoned = false;
        image = 0;
        state_counter = burst_open + 1; // the next volley, without the burst
        lightning_death_pointer = (lightning_death_pointer + 1) % lightning_death_random;
    }
}

void frankenstein::on_draw()
{
    const double f = facing();
    // The beam's ball is drawn before the figure and lies behind it; the thrown ball comes last
    // and lies in front.
    if (ball2_draw) rt::draw_circle(x + ball2_x * f, ball2_y, ball2_radius, ball2_color);
    if (state == beam && state_counter >= lightning_start) {
        // The beam's core between the crackles, so that what hurts is always seen.
        const double mx = x + ball2_x * f;
        rt::draw_line(mx, ball2_y, mx + std::cos(rad(lightning_dir)) * lightning_distance,
                      ball2_y - std::sin(rad(lightning_dir)) * lightning_distance, rt::ega::light_cyan);
    }
    if (show_armor) {
        if (elite_type > 0) {
            const rt::Look white_look{.xscale = xscale, .flat = rt::Paint(rt::ega::white)};
            const rt::Look black_look{.xscale = xscale, .flat = rt::Paint(rt::ega::black)};
            // White at 2 px and then black at 1 px leave a white rim with a black line inside it
            // once the figure covers the middle.
            for (const auto& [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}})
                rt::draw_sprite(sprite, image, x + dx, y + dy, white_look);
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}})
                rt::draw_sprite(sprite, image, x + dx, y + dy, black_look);
        } else {
            mansion::draw_armour_outline(sprite, image, x, y, xscale, armor_shader);
        }
    }
    if (elite_type > 0 && !hit) {
        // The enhanced prototype wears colours of its own rather than its elite kind's, then the elite sign.
        mansion::draw_enhanced(*this);
        rt::draw_sprite(spr_elite_sign, (elite_sign_i / 4) % 2, x, box().top - 12 + elite_sign_i / 31);
    } else {
        monster::on_draw();
    }
    if (ball_draw) rt::draw_circle(x + ball_x * f, y + ball_y, ball_radius, ball_color);
}

void frankenstein::on_destroy()
{
    // Whichever way it died, and whatever its form, the kill pays as the plain prototype's: 450 x 2.
    rt::particle_emitter_destroy(elite_se1);
    // These have to be set before the base call, which must see the plain figures. The corpse's
    // colours are not lost, since corpse_palette was filled in on_create.
    elite_type = 0;
    hp_max = normal_hp;
    summoned = false;
    monster::on_destroy();
}

void frankenstein::on_clean_up()
{
    monster::on_clean_up();
    // Releases the emitter made in on_create. The sounds are stopped here as well because the
    // giant can go in the middle of a throw or a beam, before the step that would end them.
    rt::particle_emitter_destroy(se);
    rt::stop(snd_electricity_2);
    rt::stop(snd_electricity_4);
}
