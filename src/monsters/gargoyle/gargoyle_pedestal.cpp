/*
 * Raises a pedestal with its statue out of the ground, lets it stand as a barrier and can sink it
 * again. The settle timer decides whether it is buried or standing; rise starts a climb that ends
 * by setting settle again, and sink hands over to go_under, which ends in destroy. on_step drives
 * these phases through go_up, go_down and risen. While standing it may borrow one camera border,
 * whose old value it must give back. The statue and the blocking column are separate instances
 * held by reference.
 */
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/damage_types.hpp"
#include "monsters/gargoyle/gargoyle.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/level_camera.hpp"

#include <cmath>

MK_CLASS(gargoyle_pedestal, rt::Instance)

namespace {
const rt::Sprite spr_gargoyle_pedestal{"spr_gargoyle_pedestal"};
const rt::Sound snd_pedestal_dig_out{"snd_pedestal_dig_out"};
constexpr double statue_height = 11;

/// The camera glides to a border the pedestal moves.
void ease_camera()
{
    if (auto* c = rt::first<level_camera>()) c->camera_speed_x = c->camera_speed_x_max / 2;
}
} // namespace

gargoyle_pedestal::gargoyle_pedestal() { sprite = spr_gargoyle_pedestal; }

void gargoyle_pedestal::on_create()
{
    risen = go_up = go_down = false;
    wall_surface = {};
    wall_block = {};
    // Any negative value means that no border is held, so only borders of 0 or more can be saved
    // here.
    view_border_temp = -1;
    border_side = no_side;
    v_move = 0;
    v_move_start = 3;
    slowdown = 0.8;
    gargoyle = {};
    float_y = y;
    emitter = rt::particle_emitter_create(g::se_system1);
    // The ground is looked at one timer step after creation, not during it.
    timers[settle] = 1;
}

void gargoyle_pedestal::on_user(int n)
{
    if (n == rise_op) rise();
    if (n == sink_op) sink();
}

void gargoyle_pedestal::rise()
{
    if (risen) return;
    go_up = true;
    // go_up is already set, so for these 15 steps climb_out throws up dust and crushes monsters
    // while v_move is still 0.
    timers[climb] = 15;
    rt::play_sound_at(snd_pedestal_dig_out, x, y, {120, 450, 1}, {.priority = 20});
}

void gargoyle_pedestal::sink()
{
    rt::play_sound_at(snd_pedestal_dig_out, x, y, {120, 450, 1}, {.priority = 20});
    // Forgets the ground it came from, so that go_under looks for the floor beneath it now.
    wall_surface = {};
    go_down = true;
    // Stops hold_border, so a border still held stays moved until on_destroy returns it.
    risen = false;
    v_move = 0.1;
}

void gargoyle_pedestal::make_statue()
{
    if (auto* s = rt::create<gargoyle_inactive>(x, y - statue_height, layer())) {
        s->set_depth(depth() - 1);
        s->xscale = xscale;
        gargoyle = s;
    }
}

void gargoyle_pedestal::place_statue()
{
    // The statue does not follow by itself: call this after every change of y. A statue that is
    // already gone is skipped.
    if (rt::Instance* s = gargoyle.get()) s->y = y - statue_height;
}

double gargoyle_pedestal::surface_top() const
{
    const rt::Instance* w = wall_surface.get();
    return w ? w->box().top : y;
}

void gargoyle_pedestal::on_timer(int n)
{
    switch (n) {
    case settle:
        // A wall at the origin means buried, and the reference is kept because climb_out measures
        // its way out against that wall.
        wall_surface = rt::collision_point<wall>(x, y, wall_block.get());
        if (wall_surface) return; // buried: it waits for its rise
        risen = true;
        // After a climb the statue already exists; only a pedestal that was never buried needs one
        // here.
        if (!gargoyle) make_statue();
        if (auto* b = rt::create<wall_unstable>(x - 12, y - 112, layer())) {
            b->xscale = 1.5;
            b->yscale = 12;
            wall_block = b;
        }
        break;
    case climb:
        v_move = -v_move_start;
        make_statue();
        break;
    case delayed_rise: rise(); break;
    default: break;
    }
}

void gargoyle_pedestal::on_step()
{
    if (g::monster_pause) return;
    if (go_up) climb_out();
    if (go_down) go_under();
    if (risen) hold_border();
}

void gargoyle_pedestal::climb_out()
{
    // Rising pedestals crush the monsters they meet, also while they wait to move.
    rt::each<monster>([&](monster& m) {
        if (overlaps(m)) m.deliver(100, breakable::plain);
    });
    const rt::Instance* surface = wall_surface.get();
    if (!surface) {
        // Nothing to climb out of (it was taken away): it simply stands where it is.
        go_up = false;
        // Setting settle again lets the usual path mark it as risen and build the column.
        v_move = 0;
        timers[settle] = 1;
        return;
    }
    const double top = surface_top();
    fx::burst(emitter, fx::rectangle(x - 16, top - 4, x + 16, top), pt::bonehand_burrow, -2);
    if (v_move == 0) return;
    const double before = y;
    float_y += v_move;
    y = rt::round(float_y);
    place_statue();
    // True only on the step in which the origin crosses the surface, so the debris bursts once.
    if (before >= top && y < top) {
        rt::particle_emitter_burst(emitter, pt::bonehand_punch, 8);
        rt::particle_emitter_burst(emitter, pt::boneshard_small, 8);
    }
    // Slows the climb while the origin is still below the surface: -3 becomes -2.4, rounded to -2,
    // and from there -1.6 rounds back to -2. The speed therefore never sinks to 0 underground.
    if (y >= top && v_move < -0.5) v_move = rt::round(v_move * slowdown);
    const rt::Box b = box();
    // Asks whether the box would still touch the ground after one more step. If not, its bottom is
    // set exactly on the surface, which undoes any overshoot, and the climb ends.
    if (!surface->meets_rectangle(b.left, b.top + v_move, b.right - 1, b.bottom - 1 + v_move)) {
        y += top - box().bottom;
        float_y = y;
        place_statue();
        v_move = 0;
        go_up = false;
        timers[settle] = 1;
    }
}

void gargoyle_pedestal::go_under()
{
    // Sinking starts at 0.1 and gathers speed slowly, up to about 3 px a step.
    if (v_move < 3) v_move += 0.05;
    float_y += v_move;
    y = rt::round(float_y);
    place_statue();
    if (!wall_surface) {
        // Its own column is no floor to sink into.
        if (rt::Instance* b = wall_block.get()) b->destroy();
        wall_block = {};
        wall_surface = place<wall>(x, y);
    }
    if (!wall_surface) {
        if (y > ystart + 128) destroy(); // no floor under it at all
        return;
    }
    const double top = surface_top();
    fx::burst(emitter, fx::rectangle(x - 16, top - 4, x + 16, top), pt::bonehand_burrow, -2);
    // Gone once it is 16 px below the surface; the limit of 128 px from its start also ends a
    // sinking into a floor far below.
    if (y > top + 16 || y > ystart + 128) destroy();
}

void gargoyle_pedestal::hold_border()
{
    const rt::View& v = rt::view();
    const bool on_screen = x >= v.x && x < v.right() && y >= v.y && y < v.bottom();
    if (on_screen && view_border_temp < 0) {
        rt::Instance* h = combat::hero();
        // The border beyond the pedestal, seen from the hero, is pulled in. With the pedestal at
        // 500, the hero at 420 and view_r at 900, 900 is saved and view_r becomes 516. Without a
        // hero the left border is taken.
        if (h && h->x < x) {
            view_border_temp = g::view_r;
            g::view_r = x + 16;
            border_side = right_border;
        } else {
            view_border_temp = g::view_l;
            g::view_l = x - 16;
            border_side = left_border;
        }
        ease_camera();
    } else if (!on_screen && view_border_temp >= 0) {
        give_border_back();
    }
}

void gargoyle_pedestal::give_border_back()
{
    // The value goes back to the border it was taken from, wherever the hero stands now; a value handed in by
    // a caller with no border taken goes to the hero's side, as the arenas expect.
    int side = border_side;
    if (side == no_side) {
        rt::Instance* h = combat::hero();
        side = h && h->x < x ? right_border : left_border;
    }
    if (side == right_border)
        g::view_r = view_border_temp;
    else
        g::view_l = view_border_temp;
    // Cleared only after the value is written back; from then on hold_border may take a border
    // again.
    view_border_temp = -1;
    border_side = no_side;
    ease_camera();
}

void gargoyle_pedestal::on_destroy()
{
    // The borders are globals and would stay moved after the pedestal is gone.
    if (view_border_temp >= 0) give_border_back();
    on_clean_up();
    // The column and the statue would outlive the pedestal, leaving an unseen obstacle and a
    // statue in mid-air.
    if (rt::Instance* b = wall_block.get()) b->destroy();
    if (rt::Instance* s = gargoyle.get()) s->destroy();
}

void gargoyle_pedestal::on_clean_up() { rt::particle_emitter_destroy(emitter); }
