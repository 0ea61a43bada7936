// The flesh plugs of the approach, and the tanks that heal them.
#include "combat/artifacts.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/terrain_classes.hpp"
#include "content/toxic/levels/meta_intro.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "world/level_events.hpp"

#include <algorithm>
#include <cmath>

// A breakable floor piece pairs its own picture with a separate wall object, and a tank on screen
// decides how tough it is. With one in view, a damaged piece starts a timed heal, during which
// hits cannot take it below 1 health; with none, it starts no heal and takes four times the
// damage. Once it is collapsing, the step code plays the pictures, removes the wall partway and
// leaves the last picture behind as a still.
MK_CLASS(toxicm_platform, breakable)
MK_CLASS(toxicm_container, meta_container_full)

namespace {
const rt::Sound snd_monster_heal{"snd_monster_heal"};
constexpr int heal_time = 120;
constexpr int floor_goes_at = 8; // the collapse picture from which it bears no one
constexpr double unwarded_damage = 4;
constexpr double weak_heal = 0.75;

bool tank_in_view() { return objects_on_screen<toxicm_container>() > 0; }
} // namespace

toxicm_platform::toxicm_platform()
{
    sprite = spr_toxicm_platform;
    image_speed = 0;
}

void toxicm_platform::on_create()
{
    breakable::on_create();
    hp_max = hp = 24;
    in_background = true;
    summoned = true;
    summoned_target = false;
    se = rt::particle_emitter_create(g::se_system1);
    if (auto* w = rt::create<wall_unstable>(x, y, rt::layer_or_create("Walls", 400))) {
        w->xscale = 4;
        wall = w;
    }
}

void toxicm_platform::on_step()
{
    // A pause holds the animation, cooldown and collapse; adding 1 offsets the timer's own
    // countdown, so a heal under way waits too.
    if (g::monster_pause) {
        if (timers[heal_timer].running()) timers[heal_timer] += 1;
        return;
    }
    frame += 1;
    heal_cd = std::min(heal_cd + 1, heal_cd_max);
    if (!collapsing()) {
        // What follows runs only when the idle picture flips, so a heal may start some steps after
        // its cooldown fills.
        if (frame < idle_speed) return;
        frame = 0;
        image = image == 0 ? 1 : 0;
        if (hp < hp_max && heal_cd == heal_cd_max && !unbreakable && tank_in_view()) {
            unbreakable = true;
            timers[heal_timer] = heal_time;
            rt::each<meta_hair>([](meta_hair& h) {
                if (on_screen_check_other(h, 0, 0)) h.timers[meta_hair::action_timer] = 1;
            });
        }
        return;
    }
    image = frame / destroy_speed;
    if (image >= floor_goes_at)
        if (wall_unstable* w = wall.get()) w->destroy();
    if (image < frame_count() - 1) return;
    if (rt::Layer after = rt::find_layer("Aftereffects"))
        rt::add_still(after, {.sprite = sprite,
                              .image = static_cast<double>(frame_count() - 1),
                              .x = x,
                              .y = y,
                              .xscale = xscale,
                              .yscale = yscale});
    rt::particle_emitter_destroy(se);
    destroy();
}

void toxicm_platform::on_timer(int n)
{
    if (n != heal_timer) return breakable::on_timer(n);
    const double a = combat::artifact(combat::weak_heals);
    // With the artifact at 1, a quarter of hp_heal is added; the sum never passes hp_max.
    hp = std::min(hp_max, hp + rt::round(hp_heal * (1 - weak_heal * a)));
    unbreakable = false;
    hit = true;
    timers[hit_flash] = 4;
    rt::play_sound_at(snd_monster_heal, x, y, {120, 450, 1}, {.priority = 30});
    // The cooldown restarts as the heal lands, not as it begins; until then unbreakable blocks a
    // second one.
    heal_cd = 0;
}

void toxicm_platform::take_damage()
{
    if (collapsing()) return;
    // Rounding comes before the multiplier: 2.7 becomes 2, then 8 with no tank in view, so three
    // such hits use up 24 health.
    damage = std::max(1.0, std::floor(damage));
    if (!tank_in_view()) damage *= unwarded_damage;
    hp = unbreakable ? std::max(1.0, hp - damage) : hp - damage;
    hit = true;
    timers[hit_flash] = 4;
    // The early return above makes this true only for the breaking hit, so the collapse is set up
    // once.
    const bool broke = collapsing();
    if (broke) {
        frame = 0;
        sprite = spr_toxicm_platform_collapse;
        image = 0;
    }
    const bool right = meta::hero_right_of(x + 32);
    const rt::Box b = box();
    const double mid = (b.left + b.right) / 2.0;
    // The flesh comes from the half facing the hero: for a box from 0 to 64, 32 to 64 when he is
    // on the right.
    meta::flesh_spray(se, right ? mid : b.left, b.top + 4, right ? b.right : mid, b.bottom - 4, broke ? 5 : 3, 40, 50,
                      right ? 270 : 90, right ? 420 : 240);
    if (broke) fx::burst(se, fx::rectangle(b.left + 8, b.top + 4, b.right - 8, b.bottom - 4), pt::acid_drop_part, 6);
}

void toxicm_platform::end_hit_flash()
{
    hit = false;
    damage = 0;
    if (collapsing()) frame = 0; // the collapse plays from its first picture once the flash is over
}

void toxicm_platform::on_draw()
{
    rt::Look look{.xscale = xscale, .yscale = yscale};
    if (hit) look.palette = {spr_monster_hit_palette, 1};
    rt::draw_sprite(sprite, image, x, y, look);
}

void toxicm_platform::on_destroy()
{
    // A piece removed before its collapse reaches the wall must still take it along, or the wall
    // would outlive it.
    if (wall_unstable* w = wall.get()) w->destroy();
}

void toxicm_platform::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The approach's tank

toxicm_container::toxicm_container()
{
    empty_container = {};
    empty_sprite = spr_toxic_meta_container_bg_empty;
    hit_sprite = spr_meta_container_fg;
}

void toxicm_container::on_create()
{
    // The base runs first, so the 6 health set here stands.
    meta_container_full::on_create();
    hp_max = hp = 6;
}
