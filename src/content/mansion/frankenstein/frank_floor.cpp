/*
 * Charges a strip of floor plates and then strikes along it. Once electrified, the floor climbs
 * through its sprite's frames, and at the last one it creates a bolt over each tile and flashes
 * the screen. Each bolt carries its own hazard, flickers, drops the hazard and fades out. The
 * floor stays lit until no bolts are left, then returns to frame 0.
 */
#include "combat/hazards.hpp"
#include "content/mansion/frankenstein/frank_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/sparkle_burst.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(frank_electrified_floor, rt::Instance)
MK_CLASS(frank_floor_lightning, rt::Instance)

frank_electrified_floor::frank_electrified_floor() { sprite = spr_frank_electric_floor; }

// The strip's width comes from its stretch: xscale 2.6 makes 3 tiles, and 0.2 still makes 1.
int frank_electrified_floor::tiles() const { return std::max(1, static_cast<int>(std::round(xscale))); }

void frank_electrified_floor::on_create()
{
    floor_frame = 0;
    floor_sprite = spr_frank_electric_floor;
    floor_sprite_number = std::max(1, rt::Instance::frame_count());
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
    fx::aim(se, fx::rectangle(x, y - 24, x + 16 * tiles(), y));
}

void frank_electrified_floor::on_user(int n)
{
    if (n == electrify_op) electrify();
}

void frank_electrified_floor::on_timer(int n)
{
    const int N = floor_sprite_number;
    if (n == charge) {
        floor_frame += 1;
        // With 8 frames the level climbs to 6 on this timer, and reaching 7 fires the bolts.
        if (floor_frame < N - 1) {
            timers[charge] = electrify_speed;
            return;
        }
        floor_frame = N - 1;
        rt::play_sound_at(snd_zap_attack_3, x + 8 * tiles(), y, {120, 600, 1}, {.priority = 40});
        timers[discharge] = 2;
        // Neighbouring bolts start on alternate images, so they flicker out of step.
        for (int i = 0; i < tiles(); ++i)
            if (auto* l = rt::create<frank_floor_lightning>(x + 16 * i, y - 64, layer())) l->image = i % 2;
        create_screenflash_color(6, rt::palette_colours[rt::ega::cyan], 600);
    }
    if (n == discharge) {
        rt::particle_emitter_burst(se, pt::frank_lightning1, tiles());
        // This asks for bolts from any floor, so strips that fired together go dark together.
        if (rt::exists<frank_floor_lightning>())
            timers[discharge] = 2;
        else
            floor_frame = 0;
    }
}

void frank_electrified_floor::on_step()
{
    // The warning: sparks rise off the plates for the last levels of the charge.
    if (floor_frame > 0 && floor_frame >= floor_sprite_number - 4)
        rt::particle_emitter_burst(se, pt::frank_lightning1, floor_frame / 2);
}

void frank_electrified_floor::on_draw()
{
    for (int i = 0; i < tiles(); ++i) rt::draw_sprite(floor_sprite, floor_frame, x + 16 * i, y);
}

frank_floor_lightning::frank_floor_lightning() { sprite = spr_frank_floor_lightning; }

void frank_floor_lightning::on_create()
{
    image_speed = 0;
    if (auto* h = rt::create<hazard>(x, y, layer())) {
        h->yscale = 5;
        hurt = h;
    }
}

void frank_floor_lightning::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    if (frame % frame_speed != 0) return;
    const int pic = static_cast<int>(image);
    // Only image 1 adds to the count while the bolt flickers between 0 and 1, so cycle grows on
    // every second change. Past the limit the hazard goes first, and the remaining images play as
    // a harmless fade.
    cycle += pic;
    const bool mirror = rt::one_in(2);
    xscale = mirror ? -1 : 1;
    x = xstart + (mirror ? 16 : 0);
    y = ystart + rt::irandom_range(-4, 4);
    if (cycle >= cycles) {
        if (hazard* h = hurt.get()) h->destroy();
        if (pic + 1 >= frame_count()) return destroy();
        image = pic + 1;
    } else {
        image = pic == 0 ? 1 : 0;
    }
}

void frank_floor_lightning::on_clean_up()
{
    if (hazard* h = hurt.get()) h->destroy();
}
