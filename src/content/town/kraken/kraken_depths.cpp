// What comes up out of the near water: the big head of the final phase with its two eyes, the side heads with the
// eye on the back of their heads, and the tentacles that break the bone platforms the hero stands on.
#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/kill_score.hpp"
#include "combat/player.hpp"
#include "content/town/floodwater.hpp"
#include "content/town/kraken/kraken.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "effects/burst.hpp"
#include "effects/circle_wave.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/sparkle.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/pit_plane.hpp"
#include "world/trigger_box.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>

// Runs the water creatures as state machines: a counter rises by one per step, chooses the
// picture, and moves the state on at its limits. The heads create their eyes and later read the
// eye references to decide what comes next, while the eyes charge lost hp to the director, the big
// head's through take_final_damage and the side heads' through take_damage. In both eye types
// `parent_hp` is the balance not yet charged, so hp lost to blows, to a beast's maul or by
// destruction is settled against one number. An eye held in the maul also halts its head.
// Tentacles seek the hero's column, strike, and sink a platform that returns by timer.
MK_CLASS(kraken_head_big, breakable)
MK_CLASS(kraken_eye_big, monster)
MK_CLASS(kraken_head_side, breakable)
MK_CLASS(kraken_eye_side, monster)
MK_CLASS(kraken_tentacle, rt::Instance)
MK_CLASS(kraken_platform1, wall_moving)
MK_CLASS(kraken_head_bg1, rt::Instance)
MK_CLASS(kraken_platform_skull, rt::Instance)
MK_CLASS(kraken_retract, rt::Instance)

namespace {
const rt::Sprite spr_kraken_darken_palette{"spr_kraken_darken_palette"};
const rt::Sound snd_big_splash_up{"snd_big_splash_up"};
const rt::Sound snd_big_splash_down{"snd_big_splash_down"};
const rt::Sound snd_kraken_suck{"snd_kraken_suck"};
const rt::Sound snd_enemy_inhale_1{"snd_enemy_inhale_1"};
const rt::Sound snd_imp_attack{"snd_imp_attack"};
const rt::Sound snd_water_steer2{"snd_water_steer1"};
const rt::Sound snd_enemy_inhale_2{"snd_enemy_inhale_2"};
const rt::Sound snd_bark_medium{"snd_bark_medium"};
const rt::Sound snd_monster_scream_1{"snd_monster_scream_1"};

// Null when no director exists, which is the case after the kill, so the eyes test it before they
// report.
kraken_control* director() { return rt::first<kraken_control>(); }
} // namespace

water2* kraken_near_water()
{
    water2* nearest = nullptr;
    rt::each<water2>([&](water2& w) {
        // With several waters the one with the greatest y, the lowest on the screen, counts as the
        // nearest.
        if (!nearest || w.y > nearest->y) nearest = &w;
    });
    return nearest;
}

namespace {
double near_water_line()
{
    const water2* w = kraken_near_water();
    // The fallback of 184 gives the heads and tentacles a line to work with in a room without this
    // water.
    return w ? w->y : 184;
}

void splash2_at(double at_x, double line)
{
    const water2* w = kraken_near_water();
    rt::create_at_depth<water2_splash2>(at_x, line, w ? w->depth() - 2 : 18);
}
} // namespace

// ---- The big head

kraken_head_big::kraken_head_big()
{
    sprite = spr_kraken_head_big_up;
    image_speed = 0;
}

void kraken_head_big::on_create()
{
    breakable::on_create();
    hp = hp_max = 800;
    armor = 100;
    in_background = true;
    const rt::Box b = box();
    // The height at which the bottom of the box rests on the water. With the line at 200, y at 260
    // and the bottom at 300, it is 200 - 40 = 160. It is measured from the sprite set in the
    // constructor, so that sprite has to come first.
    y_shift = water_line() - (b.bottom - y);
    // Owned by the head and released in on_clean_up.
    emitter = rt::particle_emitter_create(g::se_system1);
}

void kraken_head_big::on_clean_up() { rt::particle_emitter_destroy(emitter); }

double kraken_head_big::water_line() const { return near_water_line(); }

// A stop order that arrives outside the suck is not lost: it is retried every 10 steps until the
// suck runs. Even then it only raises a flag, which run_suck honours at the end of a wave.
void kraken_head_big::on_timer(int n)
{
    switch (n) {
    case stop_suck:
        if (state == suck)
            stop_attack = true;
        else
            timers[stop_suck] = 10;
        break;
    default: breakable::on_timer(n); break;
    }
}

void kraken_head_big::on_step()
{
    // One held eye is enough to stop the whole head, counter included, so its state goes on from
    // the same frame when the eye is let go.
    active = !held_in_maul(my_eye1.get()) && !held_in_maul(my_eye2.get());
    if (!active || g::monster_pause) return;
    // The sprite is chosen before the state runs, because the state methods take their lengths
    // from its frame count.
    switch (state) {
    case rising: sprite = spr_kraken_head_big_up; break;
    case idle: sprite = spr_kraken_head_big_idle; break;
    case mouth:
    case suck: sprite = spr_kraken_head_big_open; break;
    default: sprite = spr_kraken_head_big_dead; break;
    }
    if (eating) {
        // Repeated on each step, so the swallowed hero and his game-over figure stay hidden even
        // if something shows them again.
        if (rt::Instance* h = combat::hero()) h->visible = false;
        rt::each<player_game_over>([](player_game_over& g) { g.visible = false; });
    }
    // Counts before the state runs: a state entered with frame = 0 sees 1 on its first step, which
    // is what the sounds and splashes tied to frame 1 rely on.
    frame += 1;
    switch (state) {
    case rising: rise(); break;
    case idle: idle_step(); break;
    case mouth: run_mouth(); break;
    case suck: run_suck(); break;
    case dying: run_dying(); break;
    case dead:
        if (frame == dead_delay)
            if (auto* f = rt::create_at_depth<transition_fade>(x, y, 0)) {
                f->on_user(transition_fade::fade_out_op);
                f->fade_speed = 20;
            }
        // Leaves the room 80 steps after the fade was started, which gives the fade time to cover
        // the screen.
        if (frame == dead_delay + 80) rt::world().goto_room(rt::Room::find("room_victory"));
        break;
    default: break;
    }
}

void kraken_head_big::rise()
{
    const double wl = water_line();
    if (frame == 1) {
        fx::burst(emitter, fx::rectangle(x - 32, wl, x + 32, wl), pt::water_d_blue_long_se, 200);
        splash2_at(x, wl);
        rt::create_at_depth<water2_splash_big>(x, wl, depth() - 2);
        rt::play_sound_at(snd_big_splash_up, x, wl, {160, 400, 1}, {.priority = 40});
    }
    // Climbs 6 pixels a step while the box still reaches under the water; the max keeps it from
    // passing the resting height.
    if (box().bottom > wl)
        y = std::max(y_shift, y - 6);
    else
        y = y_shift;
    const int n = frame_count();
    if (y - y_shift <= 64) {
        image = std::min(n - 1, frame / 6);
        const rt::Box b = box();
        fx::burst(emitter, fx::rectangle(b.left + 16, b.top + 32, b.right - 16, b.top + 96), pt::drop_dk_grey, 1);
    }
    // Both conditions are needed: the pictures must have had their 6 steps each and the head must
    // have arrived, since either can be finished first.
    if (frame / 6 >= n && y <= y_shift) {
        image = n - 1;
        state = idle;
        frame = 0;
    }
}

// Goes through four waits in order: the delay before the eyes, their creation, their life, and the
// delay after both are gone. The round ends by opening the mouth.
void kraken_head_big::idle_step()
{
    image = (frame / 20) % frame_count();
    kraken_eye_big* e1 = dynamic_cast<kraken_eye_big*>(my_eye1.get());
    kraken_eye_big* e2 = dynamic_cast<kraken_eye_big*>(my_eye2.get());
    if (eye_delay < eye_delay_max) {
        // While the director refills the pool it holds this counter at 0 or below, so the eyes
        // cannot come out early.
        eye_delay += 1;
    } else if (!eyes_out) {
        const rt::Layer eyes = rt::layer_or_create("Eyes", 455);
        my_eye1 = rt::create<kraken_eye_big>(x - my_eye_x, y + my_eye_y, eyes);
        my_eye2 = rt::create<kraken_eye_big>(x + my_eye_x, y + my_eye_y, eyes,
                                             [](kraken_eye_big& fresh) { fresh.xscale = -1; });
        // Separates eyes not yet made from eyes already gone; both cases look the same through the
        // two references.
        eyes_out = true;
    } else if (!e1 && !e2) {
        attack_delay += 1;
        if (attack_delay >= attack_delay_max) {
            state = mouth;
            frame = 0;
            // Everything is set back for the next idle round, which follows when the mouth has
            // closed again.
            eye_delay = 0;
            attack_delay = 0;
            eyes_out = false;
            my_eye1 = my_eye2 = {};
        }
    } else {
        // The eyes follow the head's breathing by one pixel on pictures 1 to 3.
        const double bob = image >= 1 && image <= 3 ? 1 : 0;
        for (kraken_eye_big* e : {e1, e2})
            if (e) e->y = y + my_eye_y + bob;
    }
}

// Serves both directions: with mouth_open false the pictures run forward and lead to the suck,
// with it true they run backward and lead to idle. At 6 steps each, 8 pictures take 48 steps.
void kraken_head_big::run_mouth()
{
    const int n = frame_count();
    if (!mouth_open) {
        image = std::min(n - 1, frame / 6);
        if (frame == 1) rt::play_sound_at(snd_kraken_suck, x, y, {120, 400, 1}, {.priority = 40});
    } else {
        image = std::max(0, n - 1 - frame / 6);
        if (frame == 1) rt::play_sound_at(snd_enemy_inhale_1, x, y, {120, 400, 1}, {.priority = 40});
    }
    if (frame < n * 6) return;
    state = mouth_open ? idle : suck;
    mouth_open = !mouth_open;
    frame = 0;
}

void kraken_head_big::run_suck()
{
    const int n = frame_count();
    const double mouth_y = y + suck_y_shift;
    if (frame % 3 == 0) {
        // Sparkles start 120 to 200 pixels away, over an arc from 30 degrees below one side to 30
        // below the other, and aim at a point a twenty-fifth of that distance from the mouth.
        const double a = rt::random_range(-30, 210) * M_PI / 180, r = rt::random_range(120, 200);
        const double sx = x + r * std::cos(a), sy = mouth_y - r * std::sin(a);
        create_sparkle(sx, sy, x + (sx - x) / 25, mouth_y + (sy - mouth_y) / 25, 6,
                       rt::palette_colours[rt::ega::dark_grey]);
    }
    player* h = the_hero();
    // The pull waits 21 steps after the mouth has opened and lets go of a hero whose hit stagger
    // is still running.
    if (h && frame >= 21 && h->hit_cd >= h->hit_stagger) {
        const bool airborne = h->grounded == player::in_air;
        const double pull = airborne ? 2.25 : 1.5;
        const double dx = x - h->real_x;
        // The clamp ends the pull exactly on the head's axis: a hero 1 pixel away moves 1 pixel,
        // not 1.5, and so does not jitter from side to side.
        h->real_x += std::clamp(dx, -pull, pull);
        if (airborne && std::abs(dx) <= 30) h->v_move += std::abs(dx) <= 10 ? 0.5 : 0.15;
    }
    if (h) {
        if (overlaps(*h) && !h->invul) {
            const double dx = std::abs(h->x - x);
            // Within 8 pixels of the axis the hero is caught at once, within 24 the time counts
            // up. Farther out but still touching, the count stands; leaving the head or being
            // invulnerable clears it.
            if (dx <= 8)
                snap_frame = snap_limit;
            else if (dx <= 24)
                snap_frame += 1;
        } else {
            snap_frame = 0;
        }
        if (snap_frame >= snap_limit) {
            // Invulnerability is taken away and hp set to 0 first, so that the hurt call finds a
            // hero it can finish.
            h->invul = false;
            h->hp = 0;
            combat::hurt_hero(*h);
            state = mouth;
            // mouth_open is true during the suck, so going to the mouth state here plays the
            // closing pictures, entered part of the way through.
            frame = 48;
            eating = true;
            create_screenflash_color(5, rt::palette_colours[rt::ega::light_red], 20);
            const rt::Box b = box();
            for (int i = 0; i < 5; ++i)
                fx::burst(emitter, fx::rectangle(b.left + 16, y + 8, b.right - 16, y + 32),
                          {{pt::blood1, 20}, {pt::blood2, 20}});
            fx::burst(emitter, fx::rectangle(b.left + 16, y + 8, b.right - 16, y + 32),
                      {{pt::blood3, 16}, {pt::blood4, 16}});
            // Leaves before the wave code below, which could otherwise overwrite the picture,
            // state and frame just set.
            return;
        }
    }
    if (frame % attack_frame_speed == 0) {
        // Swings between the last two pictures and sends a wave on each return to the earlier one.
        // The suck begins on the last picture, so the first swing already sends one.
        const int next = image == n - 2 ? n - 1 : n - 2;
        image = next;
        if (next == n - 2) {
            create_circle_wave(x, mouth_y, 7, 168, -16, 10);
            rt::play_sound_at(snd_imp_attack, x, y, {160, 400, 1}, {.priority = 30});
            // The flag is read only when a wave goes out, so the mouth closes on a finished swing
            // and not in the middle of one.
            if (stop_attack) {
                stop_attack = false;
                state = mouth;
                frame = 0;
            }
        }
    }
}

void kraken_head_big::run_dying()
{
    const int n = frame_count();
    image = frame / 10;
    const double wl = water_line();
    // The dying head first rears up by one pixel every 5 steps, until the last two pictures are
    // reached.
    if (image < n - 2 && frame % 5 == 0) y -= 1;
    if (image >= n) {
        rt::create_at_depth<water2_splash_big>(x + rt::irandom_range(-48, 48), wl, depth() - 2);
        image = n - 2;
        // Sends the counter back to the start of the last two pictures, so they loop at 10 steps
        // each while down_cycles counts the loops.
        frame = (n - 2) * 10;
        down_cycles += 1;
    }
    if (frame % 10 == 0) {
        const rt::Box b = box();
        const double px = rt::random_range(b.left + 16, b.right - 16), py = rt::random_range(b.top + 32, wl - 32);
        fx::burst(emitter, fx::rectangle(px - 4, py - 4, px + 4, py + 4),
                  {{pt::blood1, 16}, {pt::blood2, 16}, {pt::blood3, 5}, {pt::blood4, 5}});
    }
    if (down_cycles < down_cycles_max || image <= n - 3) return;
    // Sinks faster by 0.02 per step up to the limit, until the top of the box has passed under the
    // water; the final splash and the score come after that.
    if (box().top < wl) {
        down_move_speed = std::min(down_move_speed_max, down_move_speed + 0.02);
        y += down_move_speed;
        return;
    }
    rt::play_sound_at(snd_big_splash_down, x, wl, {160, 400, 1}, {.priority = 40});
    fx::burst(emitter, fx::rectangle(x - 80, wl, x + 80, wl), pt::water_d_blue_long_se, 200);
    rt::create_at_depth<water2_splash_big>(x, wl, depth() - 2);
    for (int i = 0; i < 6; ++i) {
        const double px = x + rt::random_range(-64, 64);
        fx::burst(emitter, fx::rectangle(px, wl, px, wl), {{pt::blood1, 12}, {pt::blood2, 12}});
    }
    state = dead;
    frame = 0;
    hp_max = 600; // 1200 points and the kill
    combat::enemy_score_up(*this, 0);
}

// ---- The big head's eyes

kraken_eye_big::kraken_eye_big() { sprite = spr_kraken_eye_big; }

void kraken_eye_big::on_create()
{
    monster::on_create();
    image_speed = 0;
    hp_max = hp = 9;
    // Starts equal to hp. Whenever the two differ later, the difference is damage the director has
    // not been told of.
    parent_hp = 9;
    pushable = false;
    in_background = true;
    // Not summoned: a beast can take it in his maul and the hero's Wrath fills on it; it still pays no kill of
    // its own (below), its cost being the pool's.
    state = 3;
    ult_charge = 4;
    channeling_floor = -4;
    active = true;
}

// State 3 opens the eye, 0 keeps it open and 4 closes it. An open cycle lasts 48 steps, and after
// idle_cycle_max cycles the eye closes by itself.
void kraken_eye_big::on_step()
{
    if (g::monster_pause) return;
    const int n = frame_count();
    counter += 1;
    switch (state) {
    case 3:
        image = std::min(n - 2, counter / 4);
        if (image >= n - 2) state = 0, counter = 0;
        break;
    case 0:
        image = n - 2 + (counter / 24) % 2;
        if (counter >= 48) {
            counter = 0;
            idle_cycle += 1;
            image = n - 1;
            if (idle_cycle >= idle_cycle_max) state = 4;
        }
        break;
    default:
        image = std::max(0, n - 2 - counter / 4);
        if (image <= 0 && x > 0) {
            parent_hp = 0; // an eye that closes by itself costs nothing more
            destroy();
        }
        break;
    }
}

// The director can end the whole fight inside this call and visit this very eye again, so callers
// settle parent_hp before they report.
void kraken_eye_big::report(double points)
{
    kraken_control* k = director();
    if (!k || points <= 0) return;
    k->damage = points;
    k->take_final_damage();
}

void kraken_eye_big::take_damage()
{
    if (parent_hp > 0) {
        double d = std::max(1.0, std::floor(damage));
        // A killing blow counts as the remaining hp plus a bonus of 4, not as its full strength:
        // 20 damage on an eye with 2 hp becomes 6. Weaker blows are rounded down but cost at least
        // 1, so 3.7 counts as 3 and 0.4 as 1.
        if (d >= hp) d = hp + 4;
        damage = d;
        // After a kill the balance is -4, so on_destroy finds nothing left to charge.
        parent_hp -= d;
        report(damage_mult * d);
    }
    status = 0;
    monster::take_damage();
}

void kraken_eye_big::end_hit_flash()
{
    // True when hp fell without passing through take_damage. An eye at parent_hp 9 with hp 5 is
    // charged 4; with hp 0 the killing bonus is added first and 13 is charged.
    if (parent_hp > hp) {
        if (hp <= 0) parent_hp += 4;
        const double lost = parent_hp - hp;
        parent_hp = hp;
        report(damage_mult * lost);
    }
    monster::end_hit_flash();
}

void kraken_eye_big::on_destroy()
{
    if (parent_hp > 0) {
        const double left = parent_hp + 4;
        // Cleared before the report, so that a fight ended by it cannot charge this eye a second
        // time.
        parent_hp = 0;
        report(damage_mult * left);
    }
    on_clean_up(); // no kill score for the eye
}

// ---- Side heads

kraken_head_side::kraken_head_side()
{
    sprite = spr_kraken_head_side_up;
    image_speed = 0;
}

void kraken_head_side::on_create()
{
    breakable::on_create();
    armor = 100;
    hp = hp_max = 100;
    summoned = true;
    in_background = true;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void kraken_head_side::on_clean_up()
{
    // A head removed in the middle of a lunge would otherwise leave its jaws behind, since their
    // own timer was cancelled.
    if (rt::Instance* hb = hitbox.get()) hb->destroy();
    rt::particle_emitter_destroy(emitter);
}

// A beam order is accepted only while watching. In any other state the same slot is tried again 10
// steps later, so orders wait for the end of a beam instead of cutting it short.
void kraken_head_side::on_timer(int n)
{
    if (n == beam_order || n == beam_order2 || n == beam_order3) {
        if (state != watching) {
            timers[n] = 10;
            return;
        }
        state = beam;
        frame = 0;
        return;
    }
    breakable::on_timer(n);
}

void kraken_head_side::on_user(int n)
{
    if (n == flinch_op)
        flinch();
    else
        breakable::on_user(n);
}

void kraken_head_side::flinch()
{
    state = pain;
    frame = 0;
    // Every flinch shortens the time the head stays up, so repeated hits on the eye bring its
    // departure closer.
    down_cd -= down_cd_lessen;
    pain_speed_current = pain_speed_max;
    rt::play_sound(snd_monster_scream_1, {.priority = 20});
}

void kraken_head_side::eat_cultists()
{
    rt::Instance* jaws = hitbox.get(); // a cultist on a raft over the head meets it only in the lunge's jaws
    rt::each<cultist1>([&](cultist1& c) {
        // Cultists already at 0 hp are passed over, so one that is dying is not hit again on each
        // step.
        if (c.hp <= 0 || !(overlaps(c) || (jaws && jaws->overlaps(c)))) return;
        c.damage = 200;
        c.take_damage();
    });
}

void kraken_head_side::on_step()
{
    eat_cultists(); // in any state, even while its eye is held
    active = !held_in_maul(my_eye.get());
    if (!active || g::monster_pause) return;
    rt::Instance* hero = combat::hero();
    // The comparison leans on the order of the state enumerators: whatever lies from watching to
    // pain hurts on contact, so a state added between them does too.
    if (hero && state >= watching && state <= pain && overlaps(*hero)) combat::hurt_hero(*hero);
    frame += 1;
    const double f = facing();
    const double player_check = hero ? f * (hero->x - x) : 0; // positive with the hero in front
    // Standing counts as well as height: a hero in the air is not level and does not draw a bite.
    const bool level = hero && std::abs(hero->y - y) <= 80 && combat::facts(*hero).grounded > 0;
    switch (state) {
    case rising: {
        sprite = spr_kraken_head_side_up;
        if (frame == 1) {
            const rt::Box b = box();
            fx::burst(emitter, fx::rectangle(b.left, b.bottom, b.right, b.bottom), pt::water_d_blue_long_se, 40);
            splash2_at(x - 16 * f, near_water_line());
            splash2_at(x, near_water_line());
        }
        image = std::min(frame_count() - 1, frame / 6);
        if (frame / 6 >= frame_count()) state = watching, frame = 0;
        break;
    }
    case watching:
        sprite = spr_kraken_head_side_idle;
        image = (frame / 12) % frame_count();
        // A guided head stays in this state until a beam order reaches on_timer.
        if (guided) break;
        if (frame > 30 && level && player_check > 0 && player_check <= bite_range) {
            state = bite, frame = 0, bite_step = 0;
        } else if (frame > 60 && rt::exists<cultist1>()) {
            // A cultist in the water is a meal wherever he stands: the head turns to the nearest and lunges.
            const cultist1* meal = nullptr;
            rt::each<cultist1>([&](cultist1& c) {
                if (!meal || std::abs(c.x - x) < std::abs(meal->x - x)) meal = &c;
            });
            // Turns before the lunge because the bite moves along the facing; a meal exactly at
            // the head's x leaves the facing alone.
            if (meal && meal->x != x) xscale = meal->x < x ? -1 : 1;
            state = bite, frame = 0, bite_step = 0;
        } else if (frame >= idle_cd) {
            state = beam, frame = 0;
        }
        break;
    case beam: {
        sprite = spr_kraken_head_side_attack2;
        const int s = guided ? 5 : 10;
        const int n = frame_count();
        image = std::min(n - 1, frame / s);
        if (frame >= 10 * s + 2 && frame / s < n) {
            // Keeps the mouth open by stepping the counter back: at 10 steps a picture, frame 102
            // returns to 97 and climbs again for as long as the beam exists.
            frame -= s / 2;
            if (!my_lazer.get() && !fired) {
                auto* l = rt::create<kraken_lazer_h>(x + lazer_x * f, y + lazer_y, rt::layer_or_create("Lazers", 78),
                                                     [&](kraken_lazer_h& fresh) { fresh.xscale = f; });
                my_lazer = l;
                // Tells a beam that has ended from one not yet fired; without it a vanished beam
                // would be replaced by a new one at once.
                fired = true;
                if (l && guided) l->stop_beam();
            } else if (!my_lazer.get()) {
                frame += s + s / 2 + 1; // the beam has ended: the mouth closes
                fired = false;
            }
        }
        // A guided head returns to wait for its next order. One on its own goes on to the wait in
        // which its eye can come out.
        if (frame / s >= n) state = guided ? watching : waiting, frame = 0;
        break;
    }
    case bite: {
        sprite = spr_kraken_head_side_attack;
        const int n = frame_count();
        if (frame == 1) rt::play_sound_at(snd_enemy_inhale_2, x, y, {120, 400, 1}, {.priority = 30});
        image = std::min(n - 1, frame / 8);
        // Taking back the step just counted holds picture 7 until bite_steps is used up, so the
        // length of the lunge does not depend on the picture speed.
        if (image == 7 && bite_step < bite_steps) {
            frame -= 1; // the jaws stay shut on the lunge's image for every lunge step
            bite_step += 1;
            if (bite_step == 1) {
                auto* hb = rt::create<monster_hitbox>(x + 16 * f, y - 48, layer());
                // The hitbox's own timer is cancelled, so this head has to end it: on the last
                // lunge step, or in on_clean_up.
                if (hb) hb->timers[0].cancel(), hb->xscale = 3 * f, hb->yscale = 4; // it lasts the lunge
                hitbox = hb;
                rt::play_sound_at(snd_bark_medium, x, y, {120, 400, 1}, {.priority = 30});
            }
            if (bite_step < bite_steps) {
                const rt::View& v = rt::view();
                // The lunge stops 60 pixels short of the view's edge while its steps and its jaws
                // go on, so the bite lasts equally long everywhere.
                const bool at_edge = (f < 0 && x < v.x + 60) || (f > 0 && x > v.x + 384 - 60);
                if (!at_edge) x += bite_speed * f;
                if (rt::Instance* hb = hitbox.get()) hb->x = x + 16 * f, hb->y = y - 48;
            } else if (rt::Instance* hb = hitbox.get()) {
                hb->destroy();
            }
        }
        if (frame / 8 >= n) state = waiting, frame = 0;
        break;
    }
    case waiting: {
        sprite = spr_kraken_head_side_idle;
        image = (frame / 12) % frame_count();
        auto* eye = dynamic_cast<kraken_eye_side*>(my_eye.get());
        if (frame >= 30 && !guided) {
            // The hero's side decides. In front and near he is bitten again; behind the head he
            // brings out its eye; and if he comes back to the front while the eye is open, the eye
            // closes. had_eye limits a head to one eye and also ends the repeated bites.
            if (level && player_check > 0 && player_check <= bite_range && !had_eye && std::abs(hero->y - y) <= 64) {
                state = bite, frame = 0, bite_step = 0;
                break;
            }
            if (hero && player_check < 0 && std::abs(hero->y - y) <= 80 && !had_eye) {
                my_eye =
                    rt::create<kraken_eye_side>(x + eye_x * f, y + eye_y, rt::layer_or_create("Kraken_Eye_Side", 175),
                                                [&](kraken_eye_side& fresh) { fresh.xscale = f; });
                if (auto* e = dynamic_cast<kraken_eye_side*>(my_eye.get())) e->parent = this;
                had_eye = true;
            } else if (hero && player_check > 0 && eye && eye->state != 4) {
                eye->state = 4, eye->counter = 0;
                break;
            }
        }
        // A head whose time is up first closes its eye and sinks on a later step, once the eye is
        // gone.
        if (frame >= down_cd) {
            if (eye && eye->state != 4)
                eye->state = 4, eye->counter = 0;
            else if (!eye)
                state = sinking, frame = 0;
        }
        break;
    }
    case pain: {
        sprite = spr_kraken_head_side_attack;
        const rt::View& v = rt::view();
        // Slides forward along its facing, losing one pixel of speed every second step, and goes
        // no nearer than 54 pixels to either view edge.
        if (pain_speed_current > 0 && x > v.x + 54 && x < v.x + 384 - 54) {
            x += pain_speed_current * f;
            if (frame % 2 == 0) pain_speed_current -= 1;
            image = 6;
            // The recovery pictures are counted from the end of the slide.
            if (pain_speed_current <= 0) frame = 0;
        } else {
            image = std::min(frame_count() - 1, 6 + frame / 3);
        }
        auto* e = dynamic_cast<kraken_eye_side*>(my_eye.get());
        // The eye is no part of the sprite, so it has to be moved along: 7 pixels farther out for
        // each picture still to come before the last.
        if (e) e->x = x + (7 * (frame_count() - 1 - image) + eye_x) * f, e->y = y + eye_y;
        // The flinch holds its last picture until the whole sprite's time has passed.
        if (frame >= 3 * frame_count()) {
            pain_speed_current = 0;
            if (e)
                state = waiting;
            else
                state = sinking, frame = 0;
        }
        break;
    }
    default: {
        sprite = spr_kraken_head_side_up;
        const int n = frame_count();
        image = std::max(0, n - 1 - frame / 6);
        // `guided` has a second use here: an eye that was killed or torn out sets it, so the
        // sinking head bleeds.
        if (guided) fx::burst(emitter, fx::rectangle(x - 8, y - 40, x + 8, y - 32), {{pt::blood1, 2}, {pt::blood2, 2}});
        if (frame >= 6 * n) {
            splash2_at(x, near_water_line());
            destroy();
        }
        break;
    }
    }
}

// ---- The side heads' eyes

kraken_eye_side::kraken_eye_side() { sprite = spr_kraken_eye_side; }

void kraken_eye_side::on_create()
{
    monster::on_create();
    image_speed = 0;
    hp_max = hp = 5;
    parent_hp = 5;
    pushable = false;
    in_background = true;
    summoned = true;
    state = 3;
    ult_charge = 8;
    active = true;
}

// Opens in state 3 and blinks in state 0 without a limit of its own. The head sets state 4 to
// close it, and parent_hp is cleared first so that such an ending costs the pool nothing.
void kraken_eye_side::on_step()
{
    if (g::monster_pause) return;
    const int n = frame_count();
    counter += 1;
    if (state == 3) {
        image = std::min(n - 2, counter / 4);
        if (image >= n - 2) state = 0, counter = 0;
    } else if (state == 0) {
        image = n - 2 + (counter / 20) % 2;
        if (counter >= 40) counter = 0;
    } else {
        image = std::max(0, n - 2 - counter / 4);
        if (image <= 0) {
            parent_hp = 0;
            destroy();
        }
    }
}

void kraken_eye_side::take_damage()
{
    // Each whole point costs the pool two: a blow of 3.6 counts as 3 and takes 6.
    damage = std::floor(damage);
    status = 0;
    if (kraken_control* k = director()) {
        k->damage = 2 * damage;
        k->take_damage();
    }
    if (kraken_head_side* h = parent.get()) h->flinch();
    monster::take_damage();
    parent_hp -= damage;
    if (hp > 0 && hit) timers[hit_flash] = 10; // a longer hit state, and so a longer guard against charged blows
}

void kraken_eye_side::on_user(int n)
{
    monster::on_user(n);
    if (n != become_grab_dummy_op) return;
    beast_target = true;
    if (kraken_head_side* h = parent.get()) {
        // The head stops while its eye is held and is put just behind the hero's depth;
        // end_hit_flash or on_destroy returns it to its layer.
        h->active = false;
        if (rt::Instance* hero = combat::hero()) h->set_depth(hero->depth() + 2);
    }
}

void kraken_eye_side::end_hit_flash()
{
    if (kraken_control* k = director(); k && parent_hp > hp) { // hp a beast's maul took, handed back
        k->damage = 2 * (parent_hp - hp);
        parent_hp = hp;
        k->take_damage();
    }
    if (kraken_head_side* h = parent.get()) h->return_to_its_layer();
    monster::end_hit_flash();
}

void kraken_eye_side::on_destroy()
{
    // An eye that closed by itself still has hp and was not held, so it leaves its head alone. One
    // that was killed or torn out sends the head under at once.
    if (kraken_head_side* h = parent.get(); h && (beast_target || hp <= 0)) { // killed or torn out
        h->guided = true;
        h->state = kraken_head_side::sinking;
        h->frame = 0;
        h->return_to_its_layer();
    }
    // Charges whatever balance is left, as when the eye is torn out before its lost hp was
    // settled. An eye at 3 costs the pool 6.
    if (kraken_control* k = director(); k && parent_hp > 0) {
        k->damage = 2 * parent_hp;
        k->take_damage();
    }
    monster::on_destroy();
}

// ---- Tentacles

kraken_tentacle::kraken_tentacle()
{
    sprite = spr_kraken_tentacle;
    visible = false;
    image_speed = 0;
}

void kraken_tentacle::on_create()
{
    const rt::View& v = rt::view();
    x_min = v.x + 48;
    x_max = v.x + 336;
    // The water is looked up once, 8 pixels below the starting point; without one the near water's
    // line is used.
    water = town::water_over(x, y + 8);
}

double kraken_tentacle::water_line() const
{
    const water1* w = water.get();
    return w ? w->y : near_water_line();
}

void kraken_tentacle::on_timer(int n)
{
    if (n != rise) return;
    active = true;
    visible = true;
    if (!homing) return;
    if (rt::Instance* h = combat::hero()) {
        const double off = rt::irandom_range(48, 80);
        // Comes up 48 to 80 pixels from the hero on the side of the view's middle: to his right
        // when he is in the left half, to his left otherwise.
        x = h->x <= rt::view().x + 192 ? h->x + off : h->x - off;
    }
}

void kraken_tentacle::home_on(double target)
{
    target = std::clamp(target, x_min, x_max);
    const double step = std::trunc((target - x) / 8);
    const double speed = std::clamp(step, homing_speed_min, homing_speed_max); // the middle of the three
    // Arrival clears `homing`, which on_step reads as leave to strike; a caller that wants to keep
    // following has to set it again.
    if (std::abs(target - x) <= 1) {
        x = target;
        homing = false;
        return;
    }
    x += target > x ? speed : -speed;
    // A step that passes the target is pulled back onto it: from 98 toward 100 at speed 3 gives
    // 101, which becomes 100.
    if ((target - x) * (target > x ? 1 : -1) < 0) x = target;
}

void kraken_tentacle::on_step()
{
    if (!active || g::monster_pause) return;
    const double wl = water_line();
    if (box().bottom > wl + 1) y -= up_speed;
    // The pictures do not start before y has risen above the water line, so the splash tied to
    // frame 1 comes as it breaks the surface.
    if (y >= wl) return;
    frame += 1;
    const int n = frame_count();
    // Targets lie on a 32-pixel grid shifted by x_min's remainder. With x_min 48 the shift is 16,
    // and a hero at 105 gives 16 + 96 = 112, the middle of his column.
    const double column_base = std::fmod(x_min, 32.0);
    if (!attacking) {
        if (frame == 1) {
            splash2_at(x, wl);
            rt::play_sound_at(snd_water_steer2, x, wl, {120, 400, 1}, {.priority = 20});
        }
        image = std::min(stop_frame, frame / frame_speed);
        rt::Instance* h = combat::hero();
        if (homing && image < stop_frame && h) {
            const double target = column_base + std::floor(h->x / 32) * 32;
            if (image >= 8 && std::abs(std::clamp(target, x_min, x_max) - x) <= 1) {
                x = std::clamp(target, x_min, x_max);
                homing = false;
            } else {
                const double before = homing;
                home_on(target);
                // Before picture 8 an arrival does not count: the flag is put back, and the
                // tentacle goes on following a hero who changes column.
                if (image < 8) homing = before;
            }
        } else if (image >= stop_frame && homing) {
            // Out of time, it stops following the hero and settles on the column it is in, so the
            // blow still falls on the grid.
            home_on(column_base + std::floor(x / 32) * 32);
        } else if (image >= stop_frame) {
            attacking = true;
            frame = 0;
        }
    } else {
        // The wind-up gives each picture 10 steps. With 16 pictures and stop_frame 10 it lasts 30
        // steps and ends on picture 13, from which the blow runs at attack_speed.
        const int wind = (n - 3 - stop_frame) * 10;
        image = frame <= wind ? stop_frame + frame / 10 : std::min(n - 1, n - 3 + (frame - wind) / attack_speed);
        if (frame == wind + 2 * attack_speed + 4) strike(); // 4 steps after the blow's last image comes
    }
    // Contact hurts during the first two pictures of the blow; on the last one the hero is spared
    // and the platform is struck.
    if (image == n - 3 || image == n - 2)
        if (rt::Instance* h = combat::hero(); h && overlaps(*h)) combat::hurt_hero(*h);
}

void kraken_tentacle::strike()
{
    // Takes the first platform it overlaps and no other, so one tentacle sinks at most one. With
    // none under it, it splashes instead, and in both cases the tentacle is gone afterwards.
    kraken_platform1* hit = nullptr;
    rt::each<kraken_platform1>([&](kraken_platform1& p) {
        if (!hit && overlaps(p)) hit = &p;
    });
    if (hit) {
        hit->sink();
    } else {
        splash2_at(x - 6, water_line());
        splash2_at(x + 6, water_line());
    }
    destroy();
}

// ---- Platforms

kraken_platform1::kraken_platform1()
{
    sprite = spr_kraken_platform1;
    image_speed = 0;
}

void kraken_platform1::on_create()
{
    wall_moving::on_create();
    // Set after the base has run, so that a sound given there does not remain.
    move_sound = {};
    y_speed_max = 0.1;
    y_speed_delta = 0.1;
    water = town::water_over(x + 16, y + 16);
    visible = true;
}

void kraken_platform1::sink()
{
    // The emitter serves this one burst and is destroyed right after it, so the platform has
    // nothing to clean up later.
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    const rt::Box b = box();
    fx::burst(e, fx::rectangle(b.left + 4, b.bottom - 4, b.right - 4, b.bottom),
              {{pt::water_d_blue_long_se, 40}, {pt::kraken_bone_small, 20}, {pt::kraken_bone_big, 3}});
    rt::particle_emitter_destroy(e);
    rt::create_at_depth<kraken_platform_skull>(x + 8, y + 8, depth() - 2);
    rt::create_at_depth<kraken_platform_skull>(x + 24, y + 8, depth() - 2);
    if (water1* w = water.get()) {
        rt::create_at_depth<water2_splash2>(x + 4, w->y, w->depth() - 2);
        rt::create_at_depth<water2_splash2>(x + 28, w->y, w->depth() - 2);
        // Restarts a splash that is already sounding instead of laying a second over it, as when
        // several platforms go down close together.
        if (rt::is_playing(snd_big_splash_up)) {
            rt::stop(snd_big_splash_up);
            rt::play_sound(snd_big_splash_up, {.priority = 30, .pitch = 1.5});
        } else {
            rt::play_sound_at(snd_big_splash_up, x, y, {120, 400, 1}, {.priority = 30, .pitch = 1.5});
        }
    }
    // The platform is not destroyed but hidden 64 pixels below its starting place. y and float_y
    // are set together because the moving wall keeps its height in both.
    y = float_y = ystart + 64;
    y_speed = 0;
    active = false;
    timers[resurface] = drown_delay;
}

void kraken_platform1::on_timer(int n)
{
    if (n != resurface) return;
    // Comes back from 32 pixels below, not 64, and is sent to its starting point from there, so
    // the visible climb is half the depth it was hidden at.
    y = float_y = ystart + 32;
    wall_moving_set(this, xstart, ystart, 0, 0.1, -1, 0.1);
}

void kraken_platform1::on_user(int n)
{
    if (n == sink_op)
        sink();
    else
        wall_moving::on_user(n);
}

// ---- Rescue markers

kraken_retract::kraken_retract()
{
    sprite = world::spr_trigger_box; // stretched over the marker by its scale
    visible = false;
}

void kraken_retract::on_create()
{
    dest_x = x + 16;
    dest_y = box().bottom - 32;
}

void kraken_retract::on_step()
{
    bool under = false;
    rt::each<kraken_platform1>([&](kraken_platform1& p) { under = under || overlaps(p); });
    // Keeps the marker active for one step after the last platform has left it, so a contact
    // missing for a single step does not switch it off.
    grace = under ? 2 : std::max(0, grace - 1);
    active = grace > 0;
    if (!active) return;
    rt::Instance* hero = combat::hero();
    // The return point moves only when the hero stands on the ground inside an active marker, so a
    // jump through it changes nothing.
    if (!hero || !overlaps(*hero) || combat::facts(*hero).grounded <= 0) return;
    rt::each<retract_plane>([&](retract_plane& r) {
        r.retract_x = dest_x;
        r.retract_y = dest_y;
    });
}

// ---- Skulls

// ---- Background heads

kraken_head_bg1::kraken_head_bg1()
{
    sprite = spr_kraken_head_f_idle;
    image_speed = 0.05;
}

void kraken_head_bg1::on_create()
{
    // Each sways out of step with the others; decor, so its luck is the effects' own.
    image = std::floor(rt::effects_rng().unit() * frame_count());
}

void kraken_head_bg1::on_draw()
{
    // The darker palette row sets these heads back from the fighting ones, though they use the
    // same sprite.
    rt::draw_sprite(sprite, static_cast<int>(image), x, y,
                    {.xscale = xscale, .palette = rt::PaletteRow{spr_kraken_darken_palette, 1}});
}

kraken_platform_skull::kraken_platform_skull() { sprite = spr_kraken_platform_skull; }

void kraken_platform_skull::on_create()
{
    x_speed = rt::random_range(0.5, 1.5) * rt::choose<double>({-1, 1});
    y_speed = -rt::random_range(2.5, 4);
    xscale = x_speed < 0 ? -1 : 1;
    // An upper limit on its life, for a skull that meets no water on its way down.
    timers[0] = 300;
}

void kraken_platform_skull::on_step()
{
    if (g::monster_pause) {
        // The pictures advance by themselves, so a pause has to stop them as well as the movement;
        // the speed is set again on each unpaused step.
        image_speed = 0;
        return;
    }
    image_speed = 0.25;
    x += x_speed;
    y += y_speed;
    y_speed += y_grav;
    // The water is tested only on the way down, because a skull thrown up from a platform at the
    // surface may start below the line and would vanish at once.
    if (y_speed > 0)
        if (water1* w = town::water_over(x, y); w && y > w->y) {
            rt::create_at_depth<water2_splash2>(x, w->y, w->depth() - 2);
            destroy();
        }
}

void kraken_platform_skull::on_timer(int) { destroy(); }
