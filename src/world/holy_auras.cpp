/*
 * Counts steps while following its target and renews the hero's hit cooldown on each one. The
 * outline is lit at first and blinks towards the end, with a sound each time it goes dark. A
 * missing target, or one that is not a player_playable, ends the aura.
 */
#include "world/holy_auras.hpp"

#include "combat/player_playable.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"

MK_CLASS(holy_shield_aura, rt::Instance)

inline const rt::Sound snd_holy_shield_end{"snd_holy_shield_end"};

namespace {

player_playable* hero_of(rt::Ref<>& target)
{
    rt::Instance* t = target.get();
    return t && t->is<player_playable>() ? static_cast<player_playable*>(t) : nullptr;
}

/// The hero's own frame drawn flat white 1 px above, left and right of it: an outline.
void outline(const rt::Instance& hero)
{
    for (auto [dx, dy] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{1, 0}})
        rt::draw_sprite(hero.sprite, hero.image, hero.x + dx, hero.y + dy,
                        {.xscale = hero.xscale, .yscale = hero.yscale, .flat = rt::Paint(rt::c_white)});
}

} // namespace

void holy_shield_aura::on_step()
{
    ++frame;
    flash_old = flash;
    // With frame_max 720 this takes effect at frame 577; from 580 on, 10 steps dark alternate with
    // 10 lit.
    if (frame > frame_max * 4 / 5) flash = frame % 20 >= 10;
    if (flash_old && !flash) rt::play_sound(snd_holy_shield_end, {.priority = 20});
    if (frame > frame_max) {
        destroy();
        return;
    }
    player_playable* hero = hero_of(target);
    if (!hero) {
        destroy();
        return;
    }
    // Written again on every step, so the cooldown cannot run down while the aura lives.
    hero->hit_cd = hero->hit_cd_max - 2;
}

void holy_shield_aura::on_end_step()
{
    if (player_playable* hero = hero_of(target)) set_depth(hero->depth() + 1);
}

void holy_shield_aura::on_draw()
{
    player_playable* hero = hero_of(target);
    if (flash && hero && hero->visible) outline(*hero);
}
