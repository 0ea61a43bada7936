/*
 * Runs a fire column through two phases on one step counter. Creation lifts it onto the ground and
 * sets its spark emitter there; each unpaused step then goes to rise() or burn(), and the counter
 * divided by the phase's speed picks the image. rise() ends by swapping the sprite, restarting the
 * counter and creating the hazard. That hazard is a separate instance, so burn() has to shrink it
 * and destroy it along with the column.
 */
#include "content/town/elite_firewall.hpp"

#include "combat/hazards.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/screenshake.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(elite_firewall, rt::Instance)

namespace {
const rt::Sound snd_fiend_explosion{"snd_fiend_explosion"};
const rt::Sound snd_medium_impact_3{"snd_medium_impact_3"};

} // namespace

void elite_firewall::on_create()
{
    image_speed = 0;
    // Made inside solid ground, it climbs to the surface of what it stands in, and of anything stacked on that.
    for (int guard = 0; guard < 64; ++guard) {
        const rt::Box b = box();
        // Both upper corners must be buried for another climb; one free corner counts as the
        // surface.
        if (!rt::collision_point<wall>(b.left, b.top - 1) || !rt::collision_point<wall>(b.right - 1, b.top - 1)) break;
        rt::Instance* w = rt::collision_point<wall>(x, b.top - 1);
        if (!w || w->box().top >= y) break;
        y = w->box().top;
    }
    rt::play_sound_at(snd_fiend_explosion, x, y, {120, 400, 1}, {.priority = 50});
    se1 = rt::particle_emitter_create(g::se_system1);
    fx::aim(se1, fx::rectangle(x - 10, y - 2, x + 10, y));
}

void elite_firewall::sparks(int count)
{
    // A negative count -k is one spark with a chance of one in k.
    if (count > 0)
        rt::particle_emitter_burst(se1, pt::elite_mage_se, count);
    else if (count < 0 && rt::one_in(-count))
        rt::particle_emitter_burst(se1, pt::elite_mage_se, 1);
}

void elite_firewall::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (starting)
        rise();
    else
        burn();
    // burn() may have destroyed the column in this same step.
    if (exists()) image = frame / frame_speed;
}

void elite_firewall::rise()
{
    // Image 0 passes -6, a one in six chance each step; image 6 passes 0, no spark; image 8 passes
    // 2.
    sparks(static_cast<int>(image) - 6); // the higher the flame, the more it sheds
    if (frame < frame_speed_1 * frames_of(spr_elite_firewall_rise)) return;
    frame = 0;
    frame_speed = frame_speed_2;
    starting = false;
    sprite = spr_elite_mage_fire;
    const rt::SpriteData* d = rt::sprite_data(spr_elite_mage_fire);
    const double h = d ? d->height : 80;
    if (auto* hz = rt::create<::hazard>(x - 8, y - h + 8, layer())) {
        hz->yscale = 4.5;
        hazard = hz;
    }
    create_screenshake_v(3, 4);
    rt::play_sound(snd_medium_impact_3, {.priority = 10});
}

void elite_firewall::burn()
{
    const int n = frames_of(spr_elite_mage_fire);
    if (rt::Instance* hz = hazard.get()) {
        if (frame == tall_until) {
            hz->y = y - 16;
            hz->yscale = 1;
        } else if (frame == low_until) {
            hz->y = y - 8;
            hz->yscale = 0.5;
        }
    }
    sparks(-2);
    if (frame < frame_speed_2 * 9) return;
    // The first arrival at 45 makes cycle 1 and goes back to 35; the second makes it 2 and runs
    // on. The rewind lands after 29 and before 54, so neither resize of the hazard is repeated.
    if (++cycle < cycles) {
        frame = frame_speed_2 * 7; // frames 7 and 8 flare once more
        return;
    }
    // The hazard goes two images before the column does, so the last flames do no harm.
    if (frame == frame_speed_2 * (n - 2))
        if (rt::Instance* hz = hazard.get()) hz->destroy();
    if (frame >= frame_speed_2 * n) {
        if (rt::Instance* hz = hazard.get()) hz->destroy(); // gone with the column whatever the art's length
        destroy();
    }
}

void elite_firewall::on_clean_up() { rt::particle_emitter_destroy(se1); }
