/*
 * Runs bats from roost to flight, and the thrown bats that turn into them. A roosting bat skips
 * the leech's step and only watches for the hero; once `up` is set, the leech's step takes over. A
 * thrown bat tumbles for the length of its animation, then creates its `bat_spawn`, which
 * take_wing() sends off along the same line. The elite kinds reuse this path: the thrown one first
 * fans out, and the bat it ends as explodes on a timer.
 */
#include "monsters/beast/bat.hpp"

#include "combat/elite_effects.hpp"
#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/elite_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

MK_CLASS(bat, leech)
MK_CLASS(bat_appear, rt::Instance)
MK_CLASS(bat_appear_elite, bat_appear)
MK_CLASS(elite_vamp_bat_projectile, bat)

namespace {
const rt::Sprite spr_bat_hang{"spr_bat_hang"}, spr_bat_fly{"spr_bat_fly"}, spr_bat_fly_front{"spr_bat_fly_front"};
const rt::Sprite spr_bat_appear{"spr_bat_appear"};
const rt::Sprite spr_lighten_palette{"spr_lighten_palette"};

constexpr int vampire_bat_row = 2;
} // namespace

bat::bat() { sprite = spr_bat_hang; }

void bat::on_create()
{
    leech::on_create();
    sprite_move = spr_bat_fly;
    sprite_turn = spr_bat_fly_front;
    chase_cd_max = chase_cd = 80;
    turning_rate = 30;
    summoned_palette = 4;
    speed_max = 0.7;
    up = false;
    spawn_distance = 150;
    // A room may place it already flying.
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("up")) up = f->number != 0;
    if (up) sprite = spr_bat_fly;
}

void bat::on_step()
{
    if (!up) {
        roost();
        return;
    }
    leech::on_step();
}

void bat::roost()
{
    // It hangs and watches even while monsters are paused or it is out of the activator's reach.
    sprite = spr_bat_hang;
    // leech::on_step() does not run while the bat roosts, so the counter is advanced here.
    state_counter += 1;
    enemy_image_index_cycle(60);
    rt::Instance* h = combat::hero();
    if (h && on_screen_check_other(*this, 0, 0) && rt::point_distance(x, y, h->x, h->y) < spawn_distance &&
        !combat::wall_on_line(x, y, h->x, h->y)) {
        up = true;
        state_counter = 80;
        state = chasing;
        sprite = spr_bat_fly;
        rt::play_sound_on(monster_emitter, snd_bat_squeak);
    }
}

void bat::take_wing(double dir)
{
    // Call this after creation, since on_create() clears `up` and sets the speed_max used here.
    // With speed_max 0.7, dir 0 gives (0.7, 0) and dir 90 gives (0, -0.7), which is up because y
    // grows downward.
    up = true;
    state_counter = 0;
    x_speed = speed_max * rt::dcos(dir);
    y_speed = -speed_max * rt::dsin(dir);
    sprite = sprite_move;
}

// ---- the thrown bat

bat_appear::bat_appear() { sprite = spr_bat_appear; }

void bat_appear::on_create()
{
    frame_speed = 5;
    frame = 0;
    image_speed = 0;
    bat_spawn = rt::Class::of<bat>();
}

void bat_appear::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    // Whole-number division holds each image for 5 steps, so a sprite of 6 images would end the
    // tumble at frame 30.
    image = frame / frame_speed;
    // A hit uses the thrown bat up, and no bat comes of it. An invulnerable hero is passed through
    // and the tumble goes on.
    if (rt::Instance* h = combat::hero(); h && overlaps(*h) && !combat::facts(*h).invul) {
        combat::hurt_hero(*h);
        destroy();
        return;
    }
    if (frame < frame_speed * frame_count()) return;
    // If the tumble ends inside a wall, no bat is made and the thrown one just goes.
    if (!combat::wall_meets(*this, x, y) && bat_spawn) {
        rt::Instance* made = bat_spawn.create(rt::round(x), rt::round(y), rt::layer_or_create("Monsters", 100));
        if (made && made->exists() && made->is<bat>()) {
            auto& b = *static_cast<bat*>(made);
            b.xscale = xscale;
            b.summoned = true;
            b.take_wing(direction());
        }
    }
    destroy();
}

// ---- the vampire lord's fan

void bat_appear_elite::on_create()
{
    bat_appear::on_create();
    bat_spawn = rt::Class::of<elite_vamp_bat_projectile>();
    dir_angle = 60;
    // Waiting a step lets the thrower set direction and speed after creation; on_timer() reads
    // both.
    timers[fan_out] = 1;
}

void bat_appear_elite::on_timer(int n)
{
    if (n != fan_out) return;
    // Its two new fellows are born overlapping each other, so they do not split again.
    if (place<bat_appear_elite>(x, y)) return;
    const double f = xscale < 0 ? -1 : 1;
    // Thrown along 0 degrees, the new ones fly at 300 and 60 and face right; along 180 they fly at
    // 120 and 240 and face left. This one keeps its own line as the third of the fan.
    for (const double turn : {-dir_angle, dir_angle}) {
        auto* b = rt::create<bat_appear_elite>(x, y + (turn < 0 ? -4 : 4) * f, layer());
        if (!b) continue;
        const double d = rt::wrap_degrees(direction() + turn);
        b->motion_set(d, speed());
        b->xscale = d > 90 && d < 270 ? -1 : 1;
    }
}

void bat_appear_elite::on_draw()
{
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .palette = {spr_elite_palette, vampire_bat_row}});
}

// ---- the vampire lord's bat

void elite_vamp_bat_projectile::on_create()
{
    // The bat's own values come first so that those below replace them, including an `up` taken
    // from the room. When a thrown bat makes this one, take_wing() then replaces the zero speeds
    // with a flight at speed_max 1.
    bat::on_create();
    up = true; // thrown, it never roosts
    sprite = spr_bat_fly;
    timers[burst] = 180 + rt::irandom(80);
    chase_cd = 60;
    summoned = true;
    exploding = false;
    explode_radius = 6;
    speed_x_current = speed_y_current = 0;
    x_speed = y_speed = 0;
    speed_max = 1;
    emitter = rt::particle_emitter_create(g::se_system1);
}

void elite_vamp_bat_projectile::on_step()
{
    if (exploding) return;
    bat::on_step();
    // The bat's step may have removed this instance, so that is checked before its box and emitter
    // are used.
    if (!exists() || g::monster_pause || rt::irandom(3) != 0) return;
    const rt::Box b = box();
    fx::burst(emitter, fx::rectangle(b), pt::elite_blood_explosion, 1);
}

void elite_vamp_bat_projectile::on_timer(int n)
{
    if (n == gone) {
        destroy();
        return;
    }
    if (n != burst) return bat::on_timer(n);
    // From here on_step() does nothing, so the bat stays where it is until `gone` removes it 4
    // steps later. The radius is 6 * 8 = 48 px, both for the particles and for the circle
    // on_draw() paints meanwhile.
    exploding = true;
    x_speed = y_speed = 0;
    const double r = explode_radius * 8;
    rt::play_sound_at(snd_medium_impact_1, x, y, {120, 400, 1}, {.priority = 30});
    fx::burst(emitter, fx::ellipse(x - r, y - r, x + r, y + r),
              {{pt::elite_blood_start, 80}, {pt::elite_blood_explosion, 12}});
    if (auto* box = rt::create<monster_hitbox>(x, y, monster_effects_layer)) {
        box->sprite = spr_empty_hitbox_center_round;
        box->xscale = box->yscale = explode_radius;
        box->timers[0] = 8;
    }
    timers[gone] = 4;
}

void elite_vamp_bat_projectile::on_draw()
{
    if (exploding) {
        rt::draw_circle(x, y, explode_radius * 8, rt::make_colour(255, 85, 85));
        return;
    }
    // The flash of a hit takes the place of the elite colours while `hit` is set.
    const rt::PaletteRow look =
        hit ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{spr_elite_palette, vampire_bat_row};
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .palette = look});
}

void elite_vamp_bat_projectile::on_clean_up()
{
    rt::particle_emitter_destroy(emitter);
    bat::on_clean_up();
}
