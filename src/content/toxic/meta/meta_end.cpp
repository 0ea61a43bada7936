// The growth's end: the arena cleared, the body bleeding down its length, gore thrown along a path, the wall
// mouths sagging dead, and the fade to the mission's victory.
#include "combat/gore.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/player.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <array>
#include <cmath>

// The fight is replaced by its death scene. meta_control::end pushes an airborne hero aside,
// orders the wall mouths to die, creates meta_death, destroys the other pieces and last of all the
// control itself. From there meta_death runs on its own timers: start sets off the scream, the
// bleeding and the gore path, the end of its pictures sets off the fade, and the fade leads to the
// victory room. meta_death_blood is an unseen moving emitter that lives until meta_death destroys
// it. meta_death_summoner sinks and bleeds by itself until its life runs out.
MK_CLASS(meta_death, rt::Instance)
MK_CLASS(meta_death_blood, rt::Instance)
MK_CLASS(meta_death_summoner, rt::Instance)

namespace {
const rt::Sound snd_monster_scream_6{"snd_monster_scream_6"};
const rt::Class maggot_decor = rt::Class::find("toxic_lvlm_maggot1");

// x and y are room positions, not offsets from the body. t is a relative time, turned into steps
// by speed_mult in head_for.
struct path_point {
    double x, y, t;
};
// The gore's way down: from the middle column over the head's place, out to both sides and down past the floor.
constexpr std::array<path_point, 11> blood_path{{{192, 68, 4},
                                                 {198, 52, 5},
                                                 {112, 38, 5},
                                                 {124, 32, 10},
                                                 {198, 97, 10},
                                                 {245, 76, 10},
                                                 {139, 149, 10},
                                                 {223, 161, 11},
                                                 {165, 226, 9},
                                                 {240, 272, 10},
                                                 {224, 304, 10}}};

// A hero caught in the air as the growth dies is thrown clear of the middle column and down.
constexpr double middle_left = 148, middle_right = 236, low_line = 144;
} // namespace

void meta_control::end()
{
    if (auto* hero = static_cast<player*>(rt::first<player>()); hero && hero->grounded == player::in_air) {
        const bool middle = hero->x > middle_left && hero->x<middle_right, low = hero->y> low_line;
        // The two pushes are independent. A hero at y 160 outside the column gets y_push 160 - 144
        // = 16 and no sideways push; inside the column, x_push is his signed distance from the
        // control's x.
        if (middle || low)
            if (auto* push = rt::create<player_push>(hero->x, hero->y, hero->layer())) {
                push->x_push = middle ? hero->x - x : 0;
                push->y_push = low ? hero->y - low_line : 0;
                push->character = hero;
            }
    }
    // The mouths are not destroyed here: their queue is emptied so that no more leeches come, and
    // their own death timer takes over after 5 ticks.
    rt::each<meta_summoner>([](meta_summoner& s) {
        s.spawning = false;
        s.spawn_queue = 0;
        s.timers[meta_summoner::death] = 5;
    });
    create_screenflash_color(12, rt::palette_colours[rt::ega::red], 25);
    rt::create<meta_death>(x, y, layer());

    // The mouths already thrown finish their bite; everything else of the fight goes at once.
    rt::each<meta_homing_claw>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_face_appear>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_face_dead>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_hair>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_fireball>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_fireball_trail>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_fireball_wall>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_leech>([](meta_leech& l) { l.destroy(); }); // summoned: they pay nothing
    rt::each<meta_claw>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_container_empty>([](rt::Instance& i) { i.destroy(); });
    rt::each<meta_container_full>([](rt::Instance& i) { i.destroy(); });
    // The class is looked up by name, so it is tested first in case no such class was found.
    if (maggot_decor) rt::world().each(maggot_decor, [](rt::Instance& i) { i.destroy(); });
    // The death's emitters belong to blood_system1, so clearing this system does not wipe its
    // blood.
    rt::particle_system_clear(g::se_system1);
    if (rt::Layer fg = rt::find_layer("FG_Tiles_2")) rt::set_layer_visible(fg, false);
    destroy();
}

// ---- The body's death

meta_death::meta_death()
{
    sprite = spr_meta_death;
    image_speed = 0;
}

void meta_death::on_create()
{
    hold.take(Hold::timer_only, *this); // the run stands from here to the victory
    const rt::Box b = box();
    // y_top is the upper limit of the bleeding and moves down with each burst.
    y_top = b.top;
    se = rt::particle_emitter_create(g::blood_system1);
    fx::aim(se, fx::rectangle(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4));
    image = 0;
    timers[start] = 10;
}

void meta_death::on_step()
{
    // Nothing advances until the start timer has set running, nor after the last picture, so the
    // closing steps below happen once.
    if (!running) return;
    frame += 1;
    image = frame / steps_per_frame;
    if (image < frame_count()) return;
    // The body is gone: the bleeding stops, the gore path with it, and the fade waits.
    running = false;
    // Steps back to the last valid picture, as image has just reached frame_count().
    image = frame_count() - 1;
    rt::particle_emitter_destroy(se);
    // Here blood_path is the member that refers to the gore object, not the array of points of the
    // same name above. It may already be gone, hence the test.
    if (rt::Instance* p = blood_path.get()) p->destroy();
    visible = false;
    timers[bleed].cancel();
    timers[fade] = 360;
}

void meta_death::on_timer(int n)
{
    switch (n) {
    case start:
        rt::play_sound_at(snd_monster_scream_6, x, y, {120, 600, 1}, {.priority = 40});
        running = true;
        timers[bleed] = 1 + rt::irandom(3);
        if (auto* p = rt::create_at_depth<meta_death_blood>(x, y, depth() - 5)) blood_path = p;
        break;
    case bleed: {
        if (!rt::particle_emitter_exists(se)) break;
        const rt::Box b = box();
        const double sx = rt::random_range(b.left + 4, b.right - 4);
        // Within 8 pixels of the bottom, b.bottom - 8 would fall above y_top; the max keeps the
        // range from turning round.
        const double sy = rt::random_range(y_top, std::max(y_top, b.bottom - 8.0));
        fx::burst(se, fx::rectangle(sx - 4, sy - 8, sx + 4, sy), {{pt::blood3, 12}, {pt::blood4, 20}});
        y_top += 2;
        // Each burst lowers the line by 2, so a box 200 high bleeds at most 100 times. The end of
        // the animation may cut this short.
        if (y_top < b.bottom) timers[bleed] = 1 + rt::irandom(3);
        break;
    }
    case fade:
        if (auto* f = rt::create_at_depth<transition_fade>(rt::view().x, rt::view().y, 0)) {
            f->fade_speed = 20;
            f->on_user(transition_fade::fade_out_op);
        }
        // Leaves the fade 80 ticks to run before the room changes.
        timers[leave] = 80;
        break;
    case leave: rt::world().goto_room(rt::Room::find("room_victory")); break;
    default: break;
    }
}

void meta_death::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The gore path

meta_death_blood::meta_death_blood() { visible = false; }

void meta_death_blood::on_create()
{
    // Overrides the position given at creation. It has to come before the gibs, which are placed
    // from x and y, and before head_for, which measures from them.
    x = blood_path[0].x;
    y = blood_path[0].y;
    se = rt::particle_emitter_create(g::blood_system1);
    // Offsets are from the path's start, 8 pixels up. Negative v throws upward: the first gib goes
    // up and left, the second up and right, the next two either way, and the last four mostly
    // straight up.
    auto gib = [&](double ox, double oy, double h, double v) {
        if (auto* m = rt::create<meat_gib>(x + ox, y - 8 + oy, layer())) {
            m->h_move = h;
            m->v_move = v;
        }
    };
    gib(-rt::random(4), -rt::random(4), -1 - rt::random(2), -1 - rt::random(2));
    gib(rt::random(4), -rt::random(4), 1 + rt::random(2), -2 - rt::random(2));
    gib(-rt::random(4), rt::random(4), 3 - rt::random(6), -2 + rt::random(3));
    gib(rt::random(4), rt::random(4), 3 - rt::random(6), -2 + rt::random(3));
    for (int i = 0; i < 4; ++i) gib(0, 0, -2 + rt::random(4), -3 - rt::random(2));
    array_point = 0;
    head_for(1, blood_path[0].t);
}

void meta_death_blood::head_for(int point, double previous_t)
{
    array_point = point;
    const path_point& p = blood_path[static_cast<std::size_t>(point)];
    const double d = rt::point_distance(x, y, p.x, p.y);
    motion_set(rt::point_direction(x, y, p.x, p.y), d / (speed_mult * p.t));
    // Speed is set to cover the distance in speed_mult * p.t steps, but the turn comes after
    // speed_mult * previous_t. From point 2 (t 5) towards point 3 (t 10) it turns about halfway,
    // and the next leg is measured from wherever it then stands.
    timers[reaim] = static_cast<int>(speed_mult * previous_t);
}

void meta_death_blood::on_timer(int n)
{
    if (n != reaim) return;
    const double left_t = blood_path[static_cast<std::size_t>(array_point)].t;
    if (array_point + 1 < static_cast<int>(blood_path.size()))
        head_for(array_point + 1, left_t);
    else
        set_speed(0);
}

void meta_death_blood::on_step()
{
    if (!rt::particle_emitter_exists(se)) se = rt::particle_emitter_create(g::blood_system1);
    fx::burst(se, fx::rectangle(x - 4, y - 4, x + 4, y + 4),
              {{pt::meta_blood1_particle, 1}, {pt::meta_blood2_particle, 1}, {pt::blood3, 1}, {pt::blood4, 1}});
}

void meta_death_blood::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- A dead wall mouth

meta_death_summoner::meta_death_summoner()
{
    sprite = spr_meta_death_summoner;
    image_speed = 0;
}

void meta_death_summoner::on_create()
{
    // -1 in the left half of the view, 1 in the right: the way out from the middle, used for both
    // the sag and the side that bleeds.
    x_side = x < rt::view().x + 192 ? -1 : 1;
    se = rt::particle_emitter_create(g::blood_system1);
}

void meta_death_summoner::on_step()
{
    // It sags on whatever the monsters are doing.
    frame += 1;
    // Pictures 0 to 5 last frame_speed steps each; from then on picture 6 is held and only the
    // position changes.
    const int settle = 6 * frame_speed;
    if (frame < settle) {
        image = frame / frame_speed;
    } else {
        image = 6;
        const int t = frame - settle;
        // Each round of frame_speed steps has two moves, the second half a round later. An
        // unturned mouth ends up 1 pixel out and 2 down, a turned one 2 out and 1 down.
        if (t % frame_speed == 0) {
            x += x_side;
            y += 1;
        } else if (t % frame_speed == frame_speed / 2) {
            if (angle == 0)
                y += 1;
            else
                x += x_side;
        }
    }
    if (rt::one_in(7)) {
        const rt::Box b = box();
        const double by = rt::random_range(b.top + 8, b.bottom - 8);
        const double ex = x_side < 0 ? b.left : b.right - 4;
        const double aim =
            rt::point_direction(ex, by, rt::view().x + 192, rt::view().y + 108) + rt::random_range(-40, 40);
        // The particle types are shared by all who use them, so the direction is set again just
        // before each burst; another mouth may have turned them since. The spray is a fan of 40
        // around a line to the view's middle, itself swung by up to 40 either way.
        for (const rt::PartType& t : {pt::blood1, pt::blood2}) t->set_direction(aim - 20, aim + 20);
        fx::burst(se, fx::rectangle(ex, by, ex + 4, by + 1), {{pt::blood1, 36}, {pt::blood2, 24}});
    }
    if (frame >= life) destroy();
}

void meta_death_summoner::on_clean_up() { rt::particle_emitter_destroy(se); }
