/*
 * Works the graveyard's bone fixtures: a trigger that wakes a buried statue and later sinks its
 * pedestal, walls of bone, and the turrets set in them. A boneguard adds its hit points to the
 * wall it overlaps through bone_wall::join soon after creation, and share_hp carries the new total
 * to touching walls and to turrets that joined earlier. From then on it repeats a cycle of
 * waiting, opening its jaws, firing and closing them. The appear classes differ in sprite or in
 * the boneguard that made() names.
 */
#include "content/graveyard/monsters/bone_works.hpp"

#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/monsters/skull_ward_fireball.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "monsters/gargoyle/gargoyle.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "world/trigger_box.hpp"

#include <cmath>

MK_CLASS(bone_spawner, rt::Instance)
MK_CLASS(bone_wall, breakable)
MK_CLASS(boneguard_h, monster)
MK_CLASS(boneguard_l, boneguard_h)
MK_CLASS(boneguard_mh, boneguard_h)
MK_CLASS(boneguard_ml, boneguard_h)
MK_CLASS(boneguard_h_appear, bone_appear)
MK_CLASS(boneguard_l_appear, boneguard_h_appear)
MK_CLASS(boneguard_mh_appear, boneguard_h_appear)
MK_CLASS(boneguard_ml_appear, boneguard_h_appear)

namespace {
const rt::Sound snd_caco_attack{"snd_caco_attack"}, snd_crumble_1{"snd_crumble_1"};
const rt::Sprite spr_lighten_palette{"spr_lighten_palette"};

/// The skull wards set in walls, awake and dormant: another part of the graveyard makes them, so they are
/// known here by name. Each pools from its own starting hit points on.
struct pooled_family {
    const char* name;
    // Must equal the hp_max a member has before it joins a wall: share_hp takes anything above it
    // as already joined.
    double starting_hp_max;
};
constexpr pooled_family wards[] = {{"skull_ward_h", 2}, {"skull_ward_h_spawner0", 2}};
} // namespace

// ---- Bone spawner

bone_spawner::bone_spawner() { sprite = world::spr_trigger_box; }

void bone_spawner::on_create()
{
    monster = {};
    visible = false;
}

void bone_spawner::on_step()
{
    rt::Instance* h = combat::hero();
    if (!h || !overlaps(*h)) return;
    // Lingering on it keeps the statue waiting: it digs out 15 steps after the hero's last step here.
    if (auto* m = place<bone_appear>(reach_x(), y)) {
        monster = m;
        m->timers[bone_appear::waking] = 15;
        // Re-armed on each step of contact, so the first look for the gargoyle comes 90 steps
        // after the last one, well after the statue's 15 have run out.
        timers[poll] = 90;
    }
}

void bone_spawner::on_timer(int n)
{
    if (n == poll) {
        if (place<gargoyle>(reach_x(), y))
            timers[poll] = 10;
        else
            timers[sink] = 60;
    } else if (n == sink) {
        if (auto* p = place<gargoyle_pedestal>(reach_x(), y)) p->sink();
        destroy();
    }
}

// ---- Bone wall

bone_wall::bone_wall() { sprite = spr_bone_wall; }

void bone_wall::on_create()
{
    breakable::on_create();
    hp_max = hp = 8;
    summoned = true; // its bones pay nothing; the turrets on it do
    const rt::Box b = box();
    if (rt::Instance* w = rt::Class::of<wall_unstable>().create(x, y, layer())) {
        // The box already includes the scale, so dividing by it leaves the bare size in 16 px
        // units: a box 64 wide at xscale 2 gives 64 / 16 / 2 = 2, and times 2 a wall scale of 4. A
        // negative scale keeps its sign.
        w->xscale = xscale * std::round(b.width() / 16.0 / std::abs(xscale));
        w->yscale = yscale * std::round(b.height() / 16.0 / std::abs(yscale));
        wall = w;
    }
}

void bone_wall::on_user(int n)
{
    if (n == share_hp_op) return share_hp();
    breakable::on_user(n);
}

void bone_wall::share_hp()
{
    for (rt::Instance* i : rt::Class::of<bone_wall>().list()) {
        auto* other = static_cast<bone_wall*>(i);
        // Only walls with a lower hp_max are entered, and each is raised before it spreads
        // further, so touching walls can't call each other forever.
        if (other == this || !overlaps(*other) || other->hp_max >= hp_max) continue;
        other->hp_max = hp_max;
        other->hp = hp;
        other->share_hp();
    }
    auto give = [&](rt::Class family, double starting) {
        if (!family) return;
        for (rt::Instance* i : family.list()) {
            if (!i->is<breakable>() || !overlaps(*i)) continue;
            auto& t = static_cast<breakable&>(*i);
            // A turret still at its starting value hasn't joined yet and must be left alone, as
            // join will add the wall's pool to its own. A wall of 8 and a first boneguard of 3
            // make 11; a second makes 14, and the first is lifted to 14 here. Had the second been
            // given 11 beforehand, it would have ended at 22.
            if (t.hp_max > starting && t.hp_max < hp_max) {
                t.hp_max = hp_max;
                t.hp = hp;
            }
        }
    };
    for (const pooled_family& f : wards) give(rt::Class::find(f.name), f.starting_hp_max);
    give(rt::Class::of<boneguard_h>(), 3);
}

void bone_wall::join(breakable& turret)
{
    for (rt::Instance* i : rt::Class::of<bone_wall>().list()) {
        if (!turret.overlaps(*i)) continue;
        auto& w = static_cast<bone_wall&>(*i);
        turret.hp += w.hp;
        turret.hp_max += w.hp_max;
        turret.ult_charge = 1;
        w.hp_max = turret.hp_max;
        w.hp = turret.hp;
        w.share_hp();
        // One wall is enough: others touching it get the total through share_hp, and adding a
        // second would count a shared pool twice.
        return;
    }
}

void bone_wall::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = hit ? rt::PaletteRow{spr_lighten_palette, 1} : rt::PaletteRow{}});
}

void bone_wall::on_destroy()
{
    rt::PartEmitter e = rt::particle_emitter_create(g::se_system1);
    fx::burst(e, fx::rectangle(box()), {{pt::bonehand_burrow, 12}, {pt::gargoyle_break, 30}});
    rt::particle_emitter_destroy(e);
    rt::play_sound_at(snd_crumble_1, x, y, {120, 400, 1}, {.priority = 20});
    on_clean_up();
}

void bone_wall::on_clean_up()
{
    if (rt::Instance* w = wall.get()) w->destroy();
    wall = {};
}

// ---- Boneguards

boneguard_h::boneguard_h() { sprite = spr_boneguard_h; }

void boneguard_h::on_create()
{
    monster::on_create();
    small = true;
    summoned = false;
    hp = hp_max = 3;
    ult_charge = 4;
    attack_speed = 5;
    attack_dir = {75, 60, 45};
    attack_dir_current = 0;
    // A head start: the first attack opens after 51 steps, later ones after a wait of 121, since
    // the test against frame_pause is strict.
    frame = 70;
    frame_pause = 120;
    attacking = false;
    image_speed = 0;
    image = 0;
    // Must follow the default angles above, which the subclasses replace here.
    aims();
    timers[join_wall] = 1;
}

void boneguard_h::on_timer(int n)
{
    if (n != join_wall) return monster::on_timer(n);
    bone_wall::join(*this);
    // Read on the timer rather than in on_create, so a facing set just after creation still
    // counts.
    if (facing() < 0) attack_dir = attack_dir_alt;
}

void boneguard_h::on_step()
{
    // A turret set in the bones wakes with its wall, whatever the activator says.
    if (g::monster_pause) return;
    frame += 1;
    if (!attacking && frame > frame_pause) {
        attacking = true;
        frame = 0;
    }
    if (!attacking) return;
    // At least four, so that the closing run of n - 3 images is never empty or negative.
    const int n = std::max(4, frame_count());
    if (frame < attack_speed * n) {
        image = frame / attack_speed;
        // With six images at five steps each, the ball leaves once, at frame 25, as the last image
        // first shows. Frames 30 to 44 then show images 3, 2 and 1, and frame 45 ends the attack.
        if (frame == attack_speed * (n - 1)) fire();
    } else {
        image = n - 3 - (frame - attack_speed * n) / attack_speed; // the jaws close again
        if (frame >= attack_speed * n + attack_speed * (n - 3)) {
            image = 0;
            attacking = false;
            frame = 0;
        }
    }
}

void boneguard_h::fire()
{
    const double f = facing();
    if (auto* b = rt::create<skull_ward_fireball>(x + 10 * f, y + 5, monster_effects_layer))
        b->dir = attack_dir[static_cast<std::size_t>(attack_dir_current)];
    attack_dir_current = (attack_dir_current + 1) % attack_dirs;
    // A cry still sounding is cut and restarted instead of layered; the restart is played without
    // a position.
    if (rt::is_playing(snd_caco_attack)) {
        rt::stop(snd_caco_attack);
        rt::play_sound(snd_caco_attack, {.priority = 20});
    } else {
        rt::play_sound_at(snd_caco_attack, x, y, {120, 400, 1}, {.priority = 30});
    }
}

void boneguard_h::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale,
                     .yscale = yscale,
                     .palette = hit ? rt::PaletteRow{spr_lighten_palette, 1} : enemy_hit_palette_swap()});
}

void boneguard_h::on_destroy()
{
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

boneguard_l::boneguard_l() { sprite = spr_boneguard_l; }
void boneguard_l::aims()
{
    // The second row mirrors the first as 180 minus the angle, wrapped to 360: 285 becomes 255.
    // Keep the pairs in step when changing an aim, here and in the two turrets below.
    attack_dir = {285, 300, 315};
    attack_dir_alt = {255, 240, 225};
}
boneguard_mh::boneguard_mh() { sprite = spr_boneguard_mh; }
void boneguard_mh::aims()
{
    attack_dir = {30, 10, 350};
    attack_dir_alt = {150, 170, 190};
}
boneguard_ml::boneguard_ml() { sprite = spr_boneguard_ml; }
void boneguard_ml::aims()
{
    attack_dir = {350, 330, 10};
    attack_dir_alt = {190, 210, 170};
}

boneguard_h_appear::boneguard_h_appear() { sprite = spr_boneguard_appear; }
void boneguard_h_appear::on_create()
{
    bone_appear::on_create();
    // made() is virtual and is asked here, not in the constructor, where the call would reach only
    // the base version and give a boneguard_h.
    bone_spawn = made();
    particles_on = false;
}
rt::Class boneguard_h_appear::made() const { return rt::Class::of<boneguard_h>(); }
rt::Class boneguard_l_appear::made() const { return rt::Class::of<boneguard_l>(); }
rt::Class boneguard_mh_appear::made() const { return rt::Class::of<boneguard_mh>(); }
rt::Class boneguard_ml_appear::made() const { return rt::Class::of<boneguard_ml>(); }
