// The charged blast and the gauge of its cool-down. The cowgirl's Wrath form (and every charge of hers with
// the barrel of doom) is supercharged: a longer, taller box and a burst of sparks along the aim.
#include "combat/aim.hpp"
#include "combat/core_link.hpp"
#include "combat/hitboxes.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "heroes/gunner/gunner.hpp"
#include "heroes/gunner/gunner_shots.hpp"
#include "runtime/numbers.hpp"
#include "runtime/world.hpp"

#include <cstdlib>

namespace {
// Everything that changes with the aim. The angle turns the hit box, burst_top and burst_bottom
// are offsets from the shot's y (negative is upward), and the two directions bound a fan of
// degrees centred on the angle.
struct AimRow {
    int aim;
    double angle, burst_top, burst_bottom, dir_min, dir_max;
};
constexpr AimRow aim_rows[] = {
    {aim::side, 0, -12, 12, -20, 20},  {-aim::side, 180, -12, 12, 160, 200}, {aim::up, 45, -16, 4, 30, 60},
    {-aim::up, 135, -16, 4, 120, 150}, {aim::down, 315, -4, 16, 300, 330},   {-aim::down, 225, -4, 16, 210, 240},
};
const AimRow& row_of(int aim)
{
    for (const AimRow& r : aim_rows)
        if (r.aim == aim) return r;
    // An unlisted code falls back to the side row, so the caller gets a valid reference into the
    // static table either way.
    return aim_rows[0];
}
} // namespace

void charged_rifle_shot::on_create()
{
    player* hero = the_hero();
    shot_side = hero ? hero->attack_dir : 1;
    damage = 2 + gunners::a(art::blessed_shotshells);
    bool cowgirl = hero && hero->cls().name() == "cowgirl";
    // Worked out once and kept, because rifle_attack clears the hero's own empower when the
    // recovery ends. With another hero, or none, it stays false.
    empower = cowgirl && (hero->empower != 0 || gunners::a(art::barrel_of_doom));
    empower_damage = 3 + gunners::a(art::demon_skull);
    // The extra point goes to a plain charge only. Without the skull, a cowgirl with both
    // artifacts deals 4 on a plain charge and 3 on a Wrath one.
    if (hero && hero->empower == 0 && gunners::a(art::blessed_shotshells) && gunners::a(art::barrel_of_doom))
        empower_damage += 1;
    if (empower) empower_se = rt::particle_emitter_create(g::se_system2);
    image_speed = 1; // the sprite's own rate is a quarter frame a step
    if (empower)
        aim_sprite(*this, shot_side, spr_supercharged_rifle_shot_h, spr_supercharged_rifle_shot_v);
    else
        aim_sprite(*this, shot_side, spr_charged_rifle_shot_h, spr_charged_rifle_shot_v);
    timers[strike] = 2;
}

void charged_rifle_shot::on_timer(int n)
{
    if (n != strike) return;
    const AimRow& r = row_of(shot_side);
    auto* hit = rt::create<charged_hitbox>(x, y, layer());
    if (!hit) return;
    hit->sprite = spr_empty_hitbox_side_square;
    hit->xscale = empower ? 8.5 : 4.5;
    hit->yscale = empower ? 3.5 : 3;
    hit->angle = r.angle;
    hit->damage = empower ? empower_damage : damage;
    box = hit;
    if (empower) {
        double f = gunners::sign(shot_side);
        if (pt::empower_burst) pt::empower_burst->set_direction(r.dir_min, r.dir_max, 0, 5);
        fx::burst(empower_se, fx::ellipse(x, y + r.burst_top, x + 30 * f, y + r.burst_bottom), pt::empower_burst, 100);
    }
}

void charged_rifle_shot::on_animation_end() { destroy(); }

void charged_rifle_shot::on_clean_up()
{
    // Only a supercharged blast has made an emitter, so the handle is tested before it is
    // destroyed.
    if (rt::particle_emitter_exists(empower_se)) rt::particle_emitter_destroy(empower_se);
    empower_se = {};
}

void hunters_charged_shot_bar::on_step()
{
    player* who = the_hero();
    auto* hero = who && who->is<gunner>() ? static_cast<gunner*>(who) : nullptr;
    if (!hero || hero->attack_charge_cd >= hero->attack_charge_cd_max || !hero->visible) {
        destroy();
        return;
    }
    int frames = std::max(1, frame_count());
    // The cast comes first so that the division keeps its fraction. With 11 frames and a cool-down
    // at 110 of 220 this gives 10 * 110 / 220, frame 5.
    image = rt::round(static_cast<double>(frames - 1) * hero->attack_charge_cd / hero->attack_charge_cd_max);
    x = hero->x;
    y = hero->y - 22;
}

MK_CLASS(charged_rifle_shot, rt::Instance)
MK_CLASS(hunters_charged_shot_bar, rt::Instance)
