/*
 * Gives the mage its stats, its cast and the fire column it raises. decide() starts a cast only
 * after seek_floor_under_hero() has stored a floor height in player_grounded_y; attack() creates a
 * column at that height and searches again before each further one. The column runs on its own
 * counters: it rises, burns in a loop with a separate hazard instance beside it, and takes that
 * hazard away before its last images play.
 */
#include "monsters/cultist/cultist_mage.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "combat/terrain_classes.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/level_events.hpp"

#include <cmath>

MK_CLASS(cultist_mage, cultist)
MK_CLASS(cultist_mage_appear0, monster_appear)
MK_CLASS(cultist_mage_firewall, rt::Instance)

namespace {
const rt::Sprite spr_cultist_mage_walk{"spr_cultist_mage_walk"}, spr_cultist_mage_walk_w{"spr_cultist_mage_walk_w"};
const rt::Sprite spr_cultist_mage_cast{"spr_cultist_mage_cast"}, spr_cultist_mage_cast_w{"spr_cultist_mage_cast_w"};
const rt::Sprite spr_cultist_mage_climb_up{"spr_cultist_mage_climb_up"};
const rt::Sprite spr_cultist_mage_climb_up_w{"spr_cultist_mage_climb_up_w"};
const rt::Sprite spr_cultist_mage_climb_down{"spr_cultist_mage_climb_down"};
const rt::Sprite spr_cultist_mage_climb_down_w{"spr_cultist_mage_climb_down_w"};
const rt::Sprite spr_cultist_mage_worship{"spr_cultist_mage_worship"};
const rt::Sprite spr_cultist_mage_worship_w{"spr_cultist_mage_worship_w"};
const rt::Sprite spr_cultist_mage_corpse02{"spr_cultist_mage_corpse02"};
const rt::Sprite spr_firewall_rise{"spr_cultist_mage_firewall_rise"};
const rt::Sprite spr_firewall_burn{"spr_cultist_mage_firewall_burn"};

struct cultist_mage_corpse : human_corpse {
    cultist_mage_corpse() { sprite = spr_cultist_mage_corpse02; }
};
} // namespace

MK_CLASS(cultist_mage_corpse, human_corpse)

cultist_mage::cultist_mage() { sprite = spr_cultist_mage_walk; }

void cultist_mage::on_create()
{
    cultist::on_create();
    hp_max = hp = 2;
    corpse = rt::Class::of<cultist_mage_corpse>();
    corpse_palette = 1;
    x_speed = 0.15;
    turning_rate = 8;
    // The first cast is 60 counts away, each later one the full 400, since attack() puts attack_cd
    // back to 0.
    attack_cd_max = 400, attack_cd = 340;
    attack_cycles_max = attack_cycles = 3;
    player_grounded_y = 0; // here: the floor found under the hero, 0 for none
    // Its climbing decision waits on a count that nothing raises, so the mage keeps to its floor.
    ladder_cd_max = 600, ladder_cd = 300;
    climb_speed = 8;
    sprite_array = {{spr_cultist_mage_worship, spr_cultist_mage_worship_w},
                    {spr_cultist_mage_walk, spr_cultist_mage_walk_w},
                    {spr_cultist_mage_climb_down, spr_cultist_mage_climb_down_w},
                    {spr_cultist_mage_climb_up, spr_cultist_mage_climb_up_w},
                    {spr_cultist_mage_climb_down, spr_cultist_mage_climb_down_w},
                    {spr_cultist_mage_cast, spr_cultist_mage_cast_w}};
    elite_create();
}

// Replaces the base count without calling it. Only attack_cd rises, and it stops at the limit, so
// a mage with no target in reach keeps a full cooldown until decide() can use it.
void cultist_mage::count() { attack_cd = std::min(attack_cd + 1, attack_cd_max); }

const cultist_traits& cultist_mage::traits() const
{
    static const cultist_traits t{.walk_period = 80, .touch_count = 0, .worship_odds = 26};
    return t;
}

bool cultist_mage::seek_floor_under_hero()
{
    player_grounded_y = 0;
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double feet = h->box().bottom;
    if (combat::facts(*h).grounded == 1) {
        player_grounded_y = feet;
        return true;
    }
    // Probes go downward 16 px at a time, so a higher wall is met before a lower one. With feet at
    // 200 and a 16 px wall at y 256, the probes from 200 to 248 miss, the one at 264 hits, and the
    // wall's own y, 256, is stored.
    for (int k = 0; k <= 5; ++k)
        if (rt::Instance* w = rt::collision_point<wall>(h->x, feet + 16 * k)) {
            player_grounded_y = w->y;
            return true;
        }
    return false;
}

void cultist_mage::decide()
{
    if (look_for_totem() || turn_check(false) || attack_cd < attack_cd_max) return;
    rt::Instance* h = combat::hero();
    // The search is more than a test: it leaves in player_grounded_y the height at which attack()
    // raises the first column.
    if (h && seek_floor_under_hero() && rt::point_distance(x, y, h->x, h->y) < 400 &&
        on_screen_check_other(*this, 0, 0))
        enter(attacking);
}

void cultist_mage::attack()
{
    // These are counter values, not durations. Going back from 96 to 42 leaves 18 counts to the
    // next raise at 60, so columns come 54 counts apart, and the voice at 1 is not repeated within
    // a cast.
    constexpr int voice = 1, raise = 60, again = 96, recast = 42, per_image = 6;
    image = state_counter / per_image;
    if (state_counter == voice) rt::play_sound_on(monster_emitter, snd_cultist_mage_cast);
    // The column takes the hero's x at this moment but its height from the latest search, made
    // some counts earlier.
    if (state_counter == raise)
        if (rt::Instance* h = combat::hero())
            rt::create<cultist_mage_firewall>(h->x, player_grounded_y, monster_effects_layer);
    if (state_counter == again) {
        attack_cycles -= 1;
        // With no floor under the hero the counter runs on past 96, so the columns left in this
        // cast are given up.
        if (attack_cycles > 0 && seek_floor_under_hero()) state_counter = recast;
    }
    if (state_counter >= frame_count() * per_image) {
        attack_cycles = attack_cycles_max;
        enter(walking);
        attack_cd = 0;
    }
}

// ---- the fire column

cultist_mage_firewall::cultist_mage_firewall() { sprite = spr_firewall_rise; }

void cultist_mage_firewall::on_create()
{
    image_speed = 0;
    // Standing in a wall, it climbs to the wall's top; the bound only guards against a room that is all wall.
    for (int n = 0; n < 64; ++n) {
        // The box is read anew on each pass because y has moved. The wall found must lie higher
        // than y, so each pass either gains height or ends the loop.
        const rt::Box b = box();
        if (!combat::wall_at(b.left, b.top - 1) || !combat::wall_at(b.right - 1, b.top - 1)) break;
        rt::Instance* w = rt::collision_point<wall>(x, b.top - 1);
        if (!w || w->y >= y) break;
        y = w->y;
    }
    emitter = rt::particle_emitter_create(g::se_system1);
    fx::aim(emitter, fx::rectangle(x - 10, y - 2, x + 10, y));
    rt::play_sound_at(snd_fire_burst, x, y, {120, 400, 1});
}

void cultist_mage_firewall::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    if (starting) {
        // The flames thicken as it rises: a negative count is one particle with a chance of 1 in that many.
        const int n = static_cast<int>(image) - 6;
        if (n > 0)
            rt::particle_emitter_burst(emitter, pt::cultist_mage_se, n);
        else if (n < 0 && rt::one_in(-n))
            rt::particle_emitter_burst(emitter, pt::cultist_mage_se, 1);
        if (frame >= frame_speed_1 * frame_count()) {
            frame = 0;
            frame_speed = frame_speed_2;
            starting = false;
            sprite = spr_firewall_burn;
            image = 0;
            const rt::SpriteData* d = rt::sprite_data(spr_firewall_burn);
            const double height = d ? d->height : 64;
            if (auto* hz = rt::create<::hazard>(x - 8, y - height + 8, layer())) {
                hz->yscale = 4.5;
                hazard = hz;
            }
        }
        return;
    }
    if (rt::one_in(2)) rt::particle_emitter_burst(emitter, pt::cultist_mage_se, 1);
    // Frames 12 to 24 repeat while the fire burns: 24 steps for the first pass and 12 for each of
    // the next three make 60. On the fourth the hazard goes and the frame runs on to the end of
    // the sprite.
    if (frame == 24) {
        cycle += 1;
        if (cycle < cycles)
            frame = 12;
        else if (rt::Instance* hz = hazard.get())
            hz->destroy();
    }
    if (frame >= 4 * frame_count()) destroy();
}

void cultist_mage_firewall::on_destroy()
{
    // A column destroyed early must not leave its hazard burning behind it.
    if (rt::Instance* hz = hazard.get()) hz->destroy();
    on_clean_up();
}

void cultist_mage_firewall::on_clean_up() { rt::particle_emitter_destroy(emitter); }
