/*
 * Keeps the flame breath going for as long as the reptile attacks. In each such step the breath
 * object moves to the mouth, sheds one flame and turns towards the hero's aim before it gives the
 * flame its heading. A flame flies on by itself, may turn back off what it touches, and hands its
 * last frames to a tail that is no attack. The hero holds a reference to the breath object, which
 * is cleared when the attack stops.
 */
#include "heroes/reptile/reptile_flamethrower.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "heroes/reptile/reptile.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include "effects/particles/player_types.hpp"

MK_CLASS(reptile_flamethrower, rt::Instance)
MK_CLASS(reptile_ult_fire, channeling_attack)
MK_CLASS(reptile_ult_fire_inactive, rt::Instance)

namespace {
// Null when no reptile is in play, so callers must test it.
reptile* breather() { return rt::first<reptile>(); }
} // namespace

double code_angle(int attack_dir)
{
    // In degrees, with a minus sign mirroring to the left: 4 is 45 and -4 is 135. Code 1 and
    // unknown codes give 0.
    switch (attack_dir) {
    case -1: return 180;
    case 4: return 45;
    case -4: return 135;
    case 7: return 315;
    case -7: return 225;
    default: return 0;
    }
}

void reptile_flamethrower::on_create()
{
    const reptile* r = breather();
    attack_dir = r ? r->attack_charge_dir : 1;
    attack_angle1 = attack_angle2 = code_angle(attack_dir);
    attack_se = rt::particle_emitter_create(g::se_system2);
}

void reptile_flamethrower::on_step()
{
    reptile* r = breather();
    if (!r || !r->attacking) {
        // The hero's reference is emptied before the object goes, so breath_branch can make a new
        // one for the next attack.
        if (r) r->ult_flamethrower = {};
        destroy();
        return;
    }
    x = r->x + 5 * r->facing();
    y = r->y - 10;
    attack_angle2 = code_angle(r->attack_charge_dir);
    auto* flame = rt::create<reptile_ult_fire>(x + rt::random_range(-2, 2), y + rt::random_range(-2, 2), layer());
    // Lifts the smaller angle past 360 so the turn takes the short way across 0. From 45 to 315,
    // 45 becomes 405, the gap is -90 and the breath sweeps down by 5 a step.
    if (attack_angle2 > 270 && attack_angle1 < 90) attack_angle1 += 360;
    if (attack_angle1 > 270 && attack_angle2 < 90) attack_angle2 += 360;
    const double gap = attack_angle2 - attack_angle1;
    // A gap of up to 90 is swept, so 0 to 45 takes nine steps; 0 to 180 jumps.
    if (gap == 0 || std::abs(gap) > 90)
        attack_angle1 = attack_angle2; // turning round is immediate
    else
        attack_angle1 += 5 * rt::sign(gap);
    if (flame) flame->set_direction(attack_angle1);
    // The particle type is shared, so its direction must be set right before the burst that uses
    // it.
    pt::reptile_ult_spark->set_direction(attack_angle1 - 5, attack_angle1 + 5, 0, 10);
    fx::burst(attack_se, fx::rectangle(x - 2, y - 2, x + 2, y + 2), pt::reptile_ult_spark, 2);
}

void reptile_flamethrower::on_clean_up()
{
    rt::particle_emitter_destroy(attack_se);
    // breath_branch starts this sound as a loop, so it would play on if it were not stopped here.
    if (rt::is_playing(snd_beast_flamethrower)) rt::stop(snd_beast_flamethrower);
}

void reptile_ult_fire::setup(rt::ClassSetup& c)
{
    c.collides<&reptile_ult_fire::touch_wall>();
    c.collides<&reptile_ult_fire::touch_breakable>();
}

void reptile_ult_fire::on_create()
{
    damage = 1.5;
    status = 1;
    threshold = 11;
    bounce = 0;
    set_speed(3);
    image_speed = 0.5;
    xscale = rt::choose({-1.0, 1.0});
    yscale = rt::choose({-1.0, 1.0});
    // Fires when four frames are left: 12 frames at 0.5 per step give (12 - 4) / 0.5 = 16 steps.
    // The 0.5 must match image_speed.
    timers[fade] = static_cast<int>((frame_count() - 4) / 0.5);
}

void reptile_ult_fire::on_timer(int n)
{
    if (n != fade) return;
    image = frame_count() - 4;
    // The tail takes over place, heading, speed, frame and mirroring, so the change from flame to
    // tail does not show.
    if (auto* tail = rt::create<reptile_ult_fire_inactive>(x, y, layer())) {
        tail->motion_set(direction(), 3);
        tail->image = image;
        tail->xscale = xscale;
        tail->yscale = yscale;
    }
    destroy();
}

void reptile_ult_fire::bounce_off()
{
    // Counts calls from walls and breakables together. The fourth turns the flame roughly round
    // and sets fade to 1, so it becomes a tail almost at once.
    bounce += 1;
    if (bounce < 4) return;
    set_direction(direction() + rt::irandom_range(150, 210));
    bounce = -300; // it turns only once
    timers[fade] = 1;
}
