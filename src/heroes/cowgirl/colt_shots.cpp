// The cowgirl's revolver shots and the crosshair.
#include "heroes/cowgirl/colt_shots.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "effects/sparkle.hpp"
#include "heroes/cowgirl/cowgirl.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cstdlib>

namespace {
// Gives null both when there is no hero and when the hero is of another class, so callers must
// test the result before use.
cowgirl* the_cowgirl()
{
    player* p = the_hero();
    return p && p->is<cowgirl>() ? static_cast<cowgirl*>(p) : nullptr;
}
const rt::Colour light_cyan = rt::make_colour(85, 255, 255);
const rt::Colour cyan = rt::make_colour(0, 170, 170);

// Sectors 1 to 11 of the aimed shot; 11 is the same as 1.
const SectorLook sector_looks[] = {
    {spr_colt_shot_h, 1, 1, 0, 1},  {spr_colt_shot_h, 1, 1, 0, 1},   {spr_colt_shot_d, 1, 1, 0, 1},
    {spr_colt_shot_v, 1, 1, 1, 0},  {spr_colt_shot_v, 1, 1, 1, 0},   {spr_colt_shot_d, -1, 1, 0, 1},
    {spr_colt_shot_h, -1, 1, 0, 1}, {spr_colt_shot_d, -1, -1, 0, 1}, {spr_colt_shot_v, 1, -1, 1, 0},
    {spr_colt_shot_v, 1, -1, 1, 0}, {spr_colt_shot_d, 1, -1, 0, 1},  {spr_colt_shot_h, 1, 1, 0, 1},
};
} // namespace

// Entry 0 repeats sector 1 only so that sectors can index the table directly. Clamping keeps a
// stray value inside it: 0 reads as 1 and 14 as 11.
const SectorLook& sector_look(int sector) { return sector_looks[std::clamp(sector, 1, 11)]; }

void colt_shot::on_create()
{
    cowgirl* hero = the_cowgirl();
    shot_side = hero ? hero->attack_dir : 1;
    image_speed = 1;
    aim_sprite(*this, shot_side, spr_colt_shot_h, spr_colt_shot_d);
    // revolver_shot takes the round off after creating this flash, so the count still includes the
    // round being fired: the shot at 12 goes 2 right, the one at 11 goes 2 left.
    if (hero) x += hero->colt_bullets % 2 == 0 ? 2 : -2; // the two guns take turns
    timers[loose] = 2;
}

void colt_shot::on_timer(int n)
{
    if (n != loose) return;
    if (auto* b = rt::create<colt_bullet>(x, y, layer())) {
        // The bullet's on_create has already aimed it by its default side. The flash's side is
        // copied in afterwards, so the aim must be worked out again or the bullet would ignore it.
        b->shot_side = shot_side;
        b->aim_from_side();
    }
}

void colt_bullet::on_create()
{
    aim_from_side();
    target = {};
    destroy_ = false;
    timers[expire] = 12;
    colour1 = rt::c_white, colour2 = light_cyan, colour3 = cyan;
    damage = 3.5;
    ult_extra_shot = gunners::a(art::revolver_barrel) != 0;
    hit_object = rt::Class::of<colt_shot_hit>();
}

void colt_bullet::on_draw()
{
    bool diag = diagonal();
    // Each line is drawn twice, the second time one pixel higher, which makes the trail two pixels
    // thick.
    for (int up = 0; up < 2; ++up) {
        double oy = -up;
        rt::draw_line(old_x, old_y + oy, current_x, current_y + oy, colour2);
        if (diag)
            rt::draw_line(current_x - 3 * sign_x, current_y - 3 * sign_y + oy, current_x, current_y + oy, colour1);
        else
            rt::draw_line(current_x - 4 * sign_x, current_y + oy, current_x, current_y + oy, colour1);
        if (past_start()) {
            // The tail reaches back 24 pixels on a level shot, or 18 on both axes on a diagonal,
            // about 25, so it looks equally long either way.
            double bx = diag ? 18 : 24, by = diag ? 18 * sign_y : 0;
            rt::draw_line(old_x, old_y + oy, old_x - bx * sign_x, old_y - by + oy, colour3);
        }
    }
}

void colt_shot_hit::on_create()
{
    timers[burst] = 1;
    shot_se = rt::particle_emitter_create(g::se_system2);
    fx::burst(shot_se, fx::ellipse(x - 3, y - 3, x + 3, y + 3), pt::cow_colt, 60);
    sparkle_count = 4 + rt::irandom(3);
    player* hero = the_hero();
    // The angle runs from the impact to the hero, so the sparks go back the way the shot came.
    // Without a hero it is 0, which sends them up and to the right.
    double dir = hero ? rt::point_direction(x, y, hero->x, hero->y) : 0;
    // Cuts the angle into quarter turns: 200 degrees gives 2, down and to the left. Quarter 0 is
    // left to the default case.
    sparkle_direction = static_cast<int>(dir) / 90;
    for (int i = 0; i < sparkle_count; ++i) {
        int a = rt::irandom(24), b = rt::irandom(24);
        switch (sparkle_direction) {
        case 1: sparkle_x = x - 8 - a, sparkle_y = y - 18 + b; break;
        case 2: sparkle_x = x - 8 - a, sparkle_y = y - 8 + b; break;
        case 3: sparkle_x = x + 8 + a, sparkle_y = y - 8 + b; break;
        default: sparkle_x = x + 8 + a, sparkle_y = y - 18 + b; break;
        }
        create_sparkle(x, y, sparkle_x, sparkle_y, rt::irandom_range(3, 5), rt::choose({light_cyan, rt::c_white}));
    }
}

void colt_shot_hit::on_timer(int n)
{
    if (n == burst) destroy();
}

// The emitter was made for this hit in the shared system g::se_system2, so it has to be given back
// when the hit goes.
void colt_shot_hit::on_clean_up()
{
    rt::particle_emitter_destroy(shot_se);
    shot_se = {};
}

void cow_ult_aim::on_create()
{
    image_speed = 1; // the sprite's own rate is a quarter frame a step
    timers[pulse] = 18;
}

// Turns the animation round and sets the timer again, or the pulse would stop after one turn. The
// first run lasts 18 steps and later ones 12, so it never plays back to where it began.
void cow_ult_aim::on_timer(int n)
{
    if (n != pulse) return;
    image_speed = -image_speed;
    timers[pulse] = 12;
}

// retribution_attack picks the aimed shot by whether a crosshair exists, so this removal also
// decides which shot a release fires.
void cow_ult_aim::on_step()
{
    cowgirl* hero = the_cowgirl();
    if (!hero || !hero->ult_target.get() || !gunners::utility_held()) destroy();
}

void colt_stance_shot::on_create()
{
    cow_ult_aim* aim = rt::first<cow_ult_aim>();
    // Without a crosshair the target point is the muzzle itself, and on_draw then leaves the
    // tracer out.
    dest_x = aim ? aim->x : x;
    dest_y = aim ? aim->y : y;
    effect_timer = 0;
    image_speed = 1;
    // One fifth of the way from the target back to the muzzle; on_draw measures the tracer in
    // these parts.
    x_lenght = (x - dest_x) / 5;
    y_lenght = (y - dest_y) / 5;
    player* hero = the_hero();
    // aimed_shot sets attack_dir before it creates this flash; the look depends on that order.
    const SectorLook& look = sector_look(hero ? hero->attack_dir : 1);
    sprite = look.flash;
    xscale = look.xscale;
    yscale = look.yscale;
    x_shift = look.line_x;
    y_shift = look.line_y;
    rt::create<colt_shot_hit>(dest_x, dest_y, layer());
}

void colt_stance_shot::on_step()
{
    if (effect_timer < effect_timer_max) ++effect_timer;
}

void colt_stance_shot::on_draw()
{
    if (effect_timer < effect_timer_max && x != dest_x) {
        // For timer values 0 to 3 this gives 5, 4, 4 and 3 fifths of the path. The lines are
        // anchored at the target, so the tracer shrinks away from the muzzle. The white core
        // covers half of that length, and since l is a double, half of 5 stays 2.5.
        double l = rt::div(8 - effect_timer, 2) + 1;
        rt::draw_line(dest_x + l * x_lenght, dest_y + l * y_lenght, dest_x, dest_y, light_cyan);
        rt::draw_line(dest_x + l * x_lenght - x_shift, dest_y + l * y_lenght - y_shift, dest_x - x_shift,
                      dest_y - y_shift, light_cyan);
        rt::draw_line(dest_x + l / 2 * x_lenght, dest_y + l / 2 * y_lenght, dest_x, dest_y, rt::c_white);
        rt::draw_line(dest_x + l / 2 * x_lenght - x_shift, dest_y + l / 2 * y_lenght - y_shift, dest_x - x_shift,
                      dest_y - y_shift, rt::c_white);
    }
    draw_self();
}

MK_CLASS(colt_shot, rt::Instance)
MK_CLASS(colt_bullet, rifle_bullet)
MK_CLASS(colt_shot_hit, rt::Instance)
MK_CLASS(cow_ult_aim, rt::Instance)
MK_CLASS(colt_stance_shot, rt::Instance)
