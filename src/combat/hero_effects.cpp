/*
 * Plays the effects tied to the hero: hits, the empower aura, the glow, the full bar and the slow
 * motion, and applies knock-back to his speeds. The effects look him up again whenever they need
 * him and have a way to go on or end without him; player_push holds its own reference instead.
 * Particle directions, monster_pause and the frozen particle systems are shared state, so order
 * counts: a type is aimed just before its burst, and ult_pause releases what it holds before it
 * goes.
 */
#include "combat/hero_effects.hpp"

#include "combat/core_link.hpp"
#include "combat/player.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"

#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"

namespace {
const rt::Sprite spr_player_hit_shatter{"spr_player_hit_shatter"};
const rt::Sprite spr_damage_palette{"spr_damage_palette"};
const rt::Sprite spr_darken_palette{"spr_darken_palette"};
const rt::Sound snd_player_hit{"snd_player_hit"};
const rt::Sound snd_beast_hit_reptile{"snd_beast_hit_reptile"};
const rt::Sound snd_beast_hit_ww{"snd_beast_hit_ww"};
const rt::Sound snd_empower{"snd_empower"};
const rt::Sound snd_ult_charged{"snd_ult_charged"};
const rt::Sound snd_ult_pause{"snd_ult_pause"};

void play(rt::Sound s, int priority) { rt::play_sound(s, {.priority = priority}); }
} // namespace

// ---- Hit of a gunner or mage

player_hit_shatter::player_hit_shatter() { sprite = spr_player_hit_shatter; }

void player_hit_shatter::on_create()
{
    timers[strike] = 3;
    timers[flash_end] = 8;
    // The divisor is at least 1: a sprite rate of 60 or less, or missing data, gives 0.5, and a
    // rate of 120 gives 0.25.
    image_speed = 0.5 / std::max(1.0, rt::sprite_data(sprite) ? rt::sprite_data(sprite)->rate / 60.0 : 1.0);
    play(snd_player_hit, 50);
    se = rt::particle_emitter_create(g::se_system2);
}

void player_hit_shatter::on_timer(int n)
{
    if (n == strike) {
        // The damage area is the hit-box family's own class.
        if (rt::Class area = rt::Class::find("shatter_hitbox")) {
            // The artifact widens the damage area from scale 4 to 14, and on_draw adds a ring to
            // match.
            if (rt::Instance* box = area.create(x, y, layer()))
                box->xscale = box->yscale = combat::artifact(art::holy_water) ? 14 : 4;
        }
        // blood3 stands in when the player_hit type is not there.
        rt::PartType hit = pt::player_hit ? pt::player_hit : pt::blood3;
        fx::burst(se, fx::ellipse(x - 8, y - 8, x + 8, y + 8), hit, 50);
        rt::particle_emitter_destroy(se);
    } else if (n == flash_end) {
        flash = false;
    }
}

void player_hit_shatter::on_draw()
{
    if (flash) rt::recolour(rt::PaletteRow{spr_damage_palette, 1});
    // The ring grows by 16 with each whole picture: at image 2.5 its radius is 48.
    if (combat::artifact(art::holy_water)) rt::draw_circle(x, y, 16 * (1 + std::floor(image)), rt::ega::white, true);
    rt::Look look;
    // Only these two classes get a flat colour; for another class, or with no hero, the look stays
    // plain.
    if (rt::Instance* hero = the_hero()) {
        const std::string& kind = hero->cls().name();
        if (kind == "sorceress") look.flat = rt::Paint(tint::shader_magenta);
        if (kind == "warlock") look.flat = rt::Paint(tint::shader_cyan);
    }
    rt::draw_sprite(sprite, image, x, y, look);
}

void player_hit_shatter::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Hit of a beast

void player_beast_hit::on_create()
{
    player* hero = the_hero();
    bool wolf = hero && hero->cls().name() == "werewolf";
    play(wolf ? snd_beast_hit_ww : snd_beast_hit_reptile, 70);
    blood = rt::particle_emitter_create(g::blood_system1);
    // Without a hero the blood comes from a fixed box, 14 wide and 30 high, around the effect's
    // own position.
    rt::Box b = hero ? hero->box() : rt::Box{int(x) - 7, int(y) - 14, int(x) + 7, int(y) + 16};
    fx::burst(blood, fx::ellipse(b.left + 4, b.top + 4, b.right - 4, b.bottom - 4),
              {{pt::blood1, 20}, {pt::blood2, 10}, {pt::blood3, 10}});
    timers[end] = 8;
}

void player_beast_hit::on_timer(int) { destroy(); }
void player_beast_hit::on_draw() { rt::recolour(rt::PaletteRow{spr_damage_palette, 1}); }
void player_beast_hit::on_clean_up() { rt::particle_emitter_destroy(blood); }

// ---- Empower aura

void player_empower::on_create()
{
    se = rt::particle_emitter_create(g::se_system2);
    // The type is shared, so its direction is changed before each burst: 30 particles to one side,
    // 30 to the other, then 80 over the half circle above.
    pt::empower->set_direction(0, 0, 0, 5);
    fx::burst(se, fx::ellipse(x - 8, y - 14, x + 8, y + 14), pt::empower, 30);
    pt::empower->set_direction(180, 180, 0, 5);
    rt::particle_emitter_burst(se, pt::empower, 30);
    pt::empower->set_direction(0, 180, 0, 5);
    rt::particle_emitter_burst(se, pt::empower, 80);
    // Has to come after the three bursts: it leaves the type pointing straight up for the two
    // particles a step in on_step.
    pt::empower->set_direction(90, 90, 0, 5);
    play(snd_empower, 20);
}

void player_empower::on_step()
{
    player* hero = the_hero();
    // The aura has no timer of its own; it lasts until the hero's empower falls to 0 or he is
    // gone.
    if (!hero || hero->empower == 0) {
        destroy();
        return;
    }
    x = hero->x, y = hero->y;
    fx::burst(se, fx::ellipse(x - 8, y - 14, x + 8, y + 14), pt::empower, 2);
}

void player_empower::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Glow

void player_glow::on_create() { timers[end] = 15; }

void player_glow::on_step()
{
    player* hero = the_hero();
    if (!hero || !hero->visible) {
        destroy();
        return;
    }
    // Taken anew each step because the hero's depth can change, as ult_pause does below.
    set_depth(hero->depth() + 1);
}

void player_glow::on_draw()
{
    if (player* hero = the_hero(); hero && hero->hp >= 0) hero->draw_outline(rt::ega::light_cyan);
}

// ---- Full Wrath bar

void player_ult_charged::on_create()
{
    se = rt::particle_emitter_create(g::se_system2);
    // The emitter is aimed before the first burst, so the particles start around the hero.
    if (player* hero = the_hero()) follow(*hero);
    rt::particle_emitter_burst(se, pt::cow_ult, 50);
    play(snd_ult_charged, 20);
    timers[blink] = 10;
}

void player_ult_charged::follow(const player& hero)
{
    set_depth(hero.depth() + 1);
    fx::aim(se, fx::rectangle(hero.x - 10, hero.y - 16, hero.x + 10, hero.y + 6));
}

void player_ult_charged::on_step()
{
    player* hero = the_hero();
    // Steps 1 to 90 follow the hero and give off particles; the 91st ends the effect.
    if (!hero || ++life > 90) {
        destroy();
        return;
    }
    follow(*hero);
    rt::particle_emitter_burst(se, pt::cow_ult, 3);
}

void player_ult_charged::on_timer(int)
{
    outline = !outline;
    // The timer sets itself again, so the outline switches on or off every ten steps.
    timers[blink] = 10;
}

void player_ult_charged::on_draw()
{
    if (player* hero = the_hero(); hero && outline && hero->hp >= 0) hero->draw_outline(tint::shader_light_yellow);
}

void player_ult_charged::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- Retribution slow motion

void ult_pause::on_create()
{
    g::monster_pause = true;
    if (player* hero = the_hero()) {
        // The hero's depth is saved before it is changed, since on_step may need it to put him
        // back. He goes two levels from this darkening effect, with the particle system on the
        // level between.
        hero_depth = hero->depth();
        hero->set_depth(depth() - 2);
    }
    rt::particle_system_depth(g::se_system2, depth() - 1);
    play(snd_ult_pause, 50);
}

void ult_pause::on_step()
{
    // Monsters and blood move in one step of four.
    bool run = ++counter >= 4;
    if (run) counter = 0;
    g::monster_pause = !run;
    rt::particle_system_frozen(g::blood_system1, !run);
    rt::particle_system_frozen(g::se_system1, !run);
    player* hero = the_hero();
    // Once ult_start is cleared the hero goes back to his own layer, or to the saved depth if he
    // has none, while the slow motion lasts a little longer.
    if (hero && !hero->ult_start) {
        ++end_counter;
        hero->set_layer(hero->layer_start);
        if (!hero->layer_start) hero->set_depth(hero_depth);
        rt::particle_system_depth(g::se_system2, 51);
        set_depth(hero->depth() + 2);
    }
    // Ends on the 13th step after ult_start is cleared, or at once when there is no hero.
    if (end_counter > 12 || !hero) {
        if (hero) hero->timers[player::unpause] = 1;
        // The last step may have been a held one, so the pause and both freezes are lifted here;
        // otherwise the monsters would stay still after this object is gone.
        g::monster_pause = false;
        rt::particle_system_frozen(g::blood_system1, false);
        rt::particle_system_frozen(g::se_system1, false);
        destroy();
    }
}

void ult_pause::on_draw() { rt::recolour(rt::PaletteRow{spr_darken_palette, 1}); }

// ---- Knock-back

void player_push::on_step()
{
    player* hero = character.get();
    if (!hero) {
        destroy();
        return;
    }
    // The push is added to the hero's speeds, not set, so his own movement still counts. A push of
    // 1 adds 1, 0.66, 0.44, 0.29, 0.19 and 0.13, about 2.7 over six steps.
    hero->h_move += x_push;
    hero->v_move += y_push;
    x_push *= 0.66;
    y_push *= 0.66;
    // Shrinking by a factor would not reach 0 for a long time, so small rests are cut off; the
    // test below needs exact zeros to end the push.
    if (std::abs(x_push) < 0.1) x_push = 0;
    if (std::abs(y_push) < 0.1) y_push = 0;
    if (x_push == 0 && y_push == 0) destroy();
}

MK_CLASS(player_hit_shatter, rt::Instance)
MK_CLASS(player_beast_hit, rt::Instance)
MK_CLASS(player_empower, rt::Instance)
MK_CLASS(player_glow, rt::Instance)
MK_CLASS(player_ult_charged, rt::Instance)
MK_CLASS(ult_pause, rt::Instance)
MK_CLASS(player_push, rt::Instance)
