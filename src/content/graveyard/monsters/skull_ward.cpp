/*
 * Runs each ward as two kinds of instance that replace one another: a dormant one that watches for
 * the hero and an awake one that shoots. `awaken` and `fall_dormant` create the other kind on the
 * same spot, copy facing, hit points and charge across, and then destroy the ward they were called
 * on. The awake ward remembers in `deactivate` which class it came from, so it goes back to the
 * same one. Both kinds test the hero against a cone of directions in degrees, kept facing right
 * and mirrored for wards that face left.
 */
#include "content/graveyard/monsters/skull_ward.hpp"

#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/skull_ward_fireball.hpp"

#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster_activator.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"

#include <cmath>

MK_CLASS(skull_ward_base, breakable)
MK_CLASS(skull_ward_h_spawner0, skull_ward_base)
MK_CLASS(skull_ward_h_spawner1, skull_ward_h_spawner0)
MK_CLASS(skull_ward_l_spawner0, skull_ward_h_spawner0)
MK_CLASS(skull_ward_m_spawner0, skull_ward_h_spawner0)
MK_CLASS(skull_ward_h, skull_ward_base)
MK_CLASS(skull_ward_l, skull_ward_h)
MK_CLASS(skull_ward_m, skull_ward_h)

namespace {
const rt::Sound snd_caco_attack{"snd_caco_attack"};
} // namespace

// ---- what both kinds share

bool skull_ward_base::in_cone(double d, double widen) const
{
    // A cone may run past 360, so the direction is tried a second time one turn higher. For
    // 330..390 a hero at 20 degrees fails as 20 but passes as 380.
    const double lo = attack_dir_min - widen, hi = attack_dir_max + widen;
    return (lo <= d && d <= hi) || (lo <= d + 360 && d + 360 <= hi);
}

bool skull_ward_base::sees_hero(double distance, double widen, bool need_sight) const
{
    // The cheap distance and cone tests come before the line through the terrain, which is traced
    // only if the caller asks for it.
    rt::Instance* h = combat::hero();
    if (!h || rt::point_distance(x, y, h->x, h->y) > distance) return false;
    if (!in_cone(rt::point_direction(x, y, h->x, h->y), widen)) return false;
    return !need_sight || !combat::wall_on_line(x, y, h->x, h->y);
}

void skull_ward_base::mirror_cone()
{
    // Mirroring turns direction d into 180 - d, which swaps the two ends. 345..435 becomes
    // -255..-165, and the added turn makes it 105..195, as `in_cone` never looks below the given
    // range.
    const double lo = attack_dir_min, hi = attack_dir_max;
    attack_dir_min = 180 - hi;
    attack_dir_max = 180 - lo;
    if (attack_dir_min < 0) attack_dir_min += 360, attack_dir_max += 360;
}

void skull_ward_base::on_room_start()
{
    static const rt::Class bone_wall = rt::Class::find("bone_wall");
    if (!bone_wall) return;
    auto* wall_part = dynamic_cast<breakable*>(place(bone_wall, x, y));
    if (!wall_part) return;
    // Ward and wall part both end up holding the sum: a ward with 2 and a part with 10 each get
    // 12. The operation is sent last, when the part already carries the pooled values.
    hp += wall_part->hp;
    hp_max += wall_part->hp_max;
    ult_charge = 1;
    wall_part->hp = hp;
    wall_part->hp_max = hp_max;
    wall_part->on_user(bone_wall::share_hp_op);
}

void skull_ward_base::on_destroy()
{
    // `summoned` marks a ward that was replaced by its other kind, so only a real loss scores.
    if (!summoned) combat::enemy_score_up(*this, 0);
}

// ---- dormant wards

skull_ward_h_spawner0::skull_ward_h_spawner0() { sprite = spr_skull_ward_dormant; }

void skull_ward_h_spawner0::setup(rt::ClassSetup& c) { c.collides<&skull_ward_h_spawner0::touch_activator>(); }

void skull_ward_h_spawner0::on_create()
{
    breakable::on_create();
    trigger_distance = 140;
    hp = hp_max = 2;
    summoned = false;
    small = true;
    ult_charge = 4;
    dormant_cone();
    dark_mode = true;
    in_background = true;
    image_speed = 0;
    // A ward made facing left looks left from its first step, not only once its cone is turned 5 steps later.
    if (xscale < 0) {
        mirror_cone();
        cone_faced = true;
    }
    // Gives a ward whose `xscale` is set after its creation a second chance to turn its cone.
    // `cone_faced` prevents a double mirroring, which would point the cone right again.
    timers[face_cone] = 5;
}

void skull_ward_h_spawner1::on_create()
{
    skull_ward_h_spawner0::on_create();
    dark_mode = false;
}

// Each cone is 60 degrees wide, with 0 to the right and 90 up: this one looks up from the level,
// the next looks down, and the third looks straight ahead.
void skull_ward_h_spawner0::dormant_cone() { attack_dir_min = 0, attack_dir_max = 60; }
void skull_ward_l_spawner0::dormant_cone() { attack_dir_min = 300, attack_dir_max = 360; }
void skull_ward_m_spawner0::dormant_cone() { attack_dir_min = 330, attack_dir_max = 390; }

rt::Class skull_ward_h_spawner0::awake_kind() const { return rt::Class::of<skull_ward_h>(); }
rt::Class skull_ward_l_spawner0::awake_kind() const { return rt::Class::of<skull_ward_l>(); }
rt::Class skull_ward_m_spawner0::awake_kind() const { return rt::Class::of<skull_ward_m>(); }

void skull_ward_h_spawner0::on_timer(int n)
{
    if (n == face_cone) {
        if (xscale < 0 && !cone_faced) mirror_cone();
        cone_faced = true;
        return;
    }
    breakable::on_timer(n);
}

void skull_ward_h_spawner0::on_user(int n)
{
    if (n == cone_op) return awaken();
    breakable::on_user(n);
}

void skull_ward_h_spawner0::end_hit_flash()
{
    breakable::end_hit_flash();
    // The base handles the blow first; a ward that did not survive it must not leave an awake one
    // behind.
    if (exists() && hp > 0) awaken();
}

void skull_ward_h_spawner0::touch_activator(monster_activator&)
{
    // `awaken` destroys this ward, so another contact after that must not create a second awake
    // one.
    if (!exists()) return;
    const bool in_view = x > rt::view().x && x < rt::view().x + 384 && y > rt::view().y && y < rt::view().y + 216;
    if (in_view && sees_hero(trigger_distance, 0, true)) awaken();
}

void skull_ward_h_spawner0::awaken()
{
    const double f = xscale;
    auto* w = static_cast<skull_ward_h*>(
        awake_kind().create(x, y, layer_start ? layer_start : layer(), [&](rt::Instance& fresh) { fresh.xscale = f; }));
    // The new ward's own `on_create` has already set default hit points, look and cone, so the
    // real values go in afterwards. `set_attack_cone` needs the final `xscale`.
    if (w && w->exists()) {
        w->xscale = f;
        w->hp = hp, w->hp_max = hp_max;
        w->dark_mode = dark_mode;
        w->ult_charge = ult_charge;
        w->deactivate = cls();
        w->set_attack_cone();
    }
    summoned = true;
    destroy();
}

// ---- awake wards

skull_ward_h::skull_ward_h() { sprite = spr_skull_ward_attack; }

void skull_ward_h::setup(rt::ClassSetup& c) { c.collides<&skull_ward_h::touch_activator>(); }

void skull_ward_h::on_create()
{
    breakable::on_create();
    hp = hp_max = 2;
    ult_charge = 4;
    attack_speed = 5;
    summoned = false;
    small = true;
    right_cone();
    attack_distance = 200;
    // Starting at 70 shortens the first wait: the hero is looked for 11 steps after waking, when
    // `frame` reaches 81. Later checks come 81 steps after the last check or attack.
    frame = 70, frame_pause = 80;
    attacking = false;
    dark_mode = false;
    image_speed = 0;
    image = 0;
}

void skull_ward_h::right_cone() { attack_dir_min = 345, attack_dir_max = 435; }
void skull_ward_l::right_cone() { attack_dir_min = 285, attack_dir_max = 375; }
void skull_ward_m::right_cone() { attack_dir_min = 315, attack_dir_max = 405; }

void skull_ward_h::set_attack_cone()
{
    right_cone();
    if (xscale < 0) mirror_cone();
}

void skull_ward_h::on_user(int n)
{
    if (n == cone_op) return set_attack_cone();
    breakable::on_user(n);
}

// Each contact winds the timer back to 2, so it runs out only once the activator has stopped
// touching the ward.
void skull_ward_h::touch_activator(monster_activator&) { timers[out_of_view] = 2; }

void skull_ward_h::on_timer(int n)
{
    if (n == out_of_view) return fall_dormant();
    breakable::on_timer(n);
}

void skull_ward_h::fall_dormant()
{
    // Only a ward made by `awaken` has a class to return to; one created awake stays awake.
    if (!deactivate) return;
    const double f = xscale;
    auto* d = static_cast<skull_ward_h_spawner0*>(
        deactivate.create(x, y, layer_start ? layer_start : layer(), [&](rt::Instance& fresh) { fresh.xscale = f; }));
    if (d && d->exists()) {
        // `dark_mode` is not copied, because the dormant class sets its own in `on_create`.
        d->xscale = f;
        d->hp = hp, d->hp_max = hp_max;
        d->ult_charge = ult_charge;
    }
    summoned = true;
    destroy();
}

void skull_ward_h::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (!attacking) {
        if (frame > frame_pause) {
            const bool in_view =
                x >= rt::view().x && x <= rt::view().x + 384 && y >= rt::view().y && y <= rt::view().y + 216;
            // No clear line is asked for here, so an awake ward also shoots at a hero behind a
            // wall. A failed check resets `frame` too and costs a full pause.
            attacking = in_view && sees_hero(attack_distance, 0, false);
            frame = 0;
        }
        return;
    }
    attack();
}

void skull_ward_h::attack()
{
    const int n = frame_count();
    if (frame < attack_speed * n) image = frame / attack_speed;
    // With 8 images and `attack_speed` 5, images 0 to 7 play over frames 1 to 39 and the shot
    // leaves at 35, as the last one appears.
    if (frame == attack_speed * n - attack_speed) {
        const double f = xscale < 0 ? -1 : 1;
        if (auto* b = rt::create<skull_ward_fireball>(x + 4 * f, y + 2, monster_effects_layer)) {
            rt::Instance* h = combat::hero();
            const double to_hero = h ? rt::point_direction(x, y, h->x, h->y) : attack_dir_max;
            // The 20 extra degrees still catch a hero who slipped just outside the cone during the
            // wind-up; beyond that the shot goes along the cone's `attack_dir_max` edge. `dir` is
            // set here because the fireball's `on_create` zeroes it.
            b->dir = h && in_cone(to_hero, 20) ? to_hero : attack_dir_max;
        }
        if (rt::is_playing(snd_caco_attack)) {
            rt::stop(snd_caco_attack);
            attack_sound = rt::play_sound(snd_caco_attack, {.priority = 20});
        } else {
            attack_sound = rt::play_sound_at(snd_caco_attack, x, y, {120, 400, 1}, {.priority = 30});
        }
    }
    // The mouth closes by stepping back from image n - 3: with 8 images, 5 down to 1 over frames
    // 40 to 64, and at 65 the ward rests on image 0.
    if (frame >= attack_speed * n) image = n - 3 - (frame - attack_speed * n) / attack_speed;
    if (frame >= attack_speed * n + attack_speed * (n - 3)) {
        image = 0;
        attacking = false;
        frame = 0;
    }
}

void skull_ward_h::on_draw()
{
    rt::PaletteRow look{};
    if (hit)
        look = {spr_lighten_palette, 1};
    else if (dark_mode)
        look = {spr_dark_ward_palette, 1};
    rt::draw_sprite(sprite, image, x, y, {.xscale = xscale, .yscale = yscale, .palette = look});
}
