/*
 * Turns the run's score, or one of two artifacts, into pickups. The justice statue judges one step
 * after creation and, for the full reward, creates a health statue; that one waits a step of its
 * own, then raises the pickup for the hero's family. For beasts this is a heart that pays blood
 * through take_damage, and bonus_hp_cultist1 varies its life and payment.
 */
#include "world/justice.hpp"

#include "combat/artifacts.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/save_file.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/layer.hpp"
#include "world/wrath_pickups.hpp"

#include <cmath>

MK_CLASS(justice, rt::Instance)
MK_CLASS(hp_heart_statue, rt::Instance)
MK_CLASS(bonus_hp_heart, monster)
MK_CLASS(bonus_hp_cultist1, bonus_hp_heart)

namespace {
constexpr int full_reward_artifact = art::bloody_coin, wrath_artifact = art::charred_coin;
constexpr int extra_blood = art::drop_of_blood, double_last_blood = art::hungering_blade;
enum Family { gunners, beasts, mages };

enum HeroIndex { reptile_index = 2, werewolf_index = 3, sorceress_index = 4, warlock_index = 5 };

// Without a character the index is -1, which family() files under gunners, like every index it
// does not list.
int hero_index() { return g::character ? core::character_save(g::character) : -1; }

Family family()
{
    switch (hero_index()) {
    case reptile_index:
    case werewolf_index: return beasts;
    case sorceress_index:
    case warlock_index: return mages;
    default: return gunners;
    }
}

rt::Layer bonuses() { return rt::layer_or_create("Bonuses", 150); }
} // namespace

// ---- The justice statue

justice::justice()
{
    sprite = spr_justice;
    image_speed = 0;
}

void justice::on_create()
{
    image_speed = 0;
    health_x = x + 92, health_y = y + 53;
    wrath_x = x + 62, wrath_y = y;
    timers[judge] = 1; // after the room's presets
}

void justice::on_timer(int n)
{
    if (n != judge) return;
    const rt::Layer layer = bonuses();
    // The full reward is tested first, since a score that earns it would normally pass the lower
    // threshold too. Either artifact replaces its threshold at any score.
    if (g::total_score >= justice_score_max || combat::artifact(full_reward_artifact)) {
        if (auto* statue = rt::create<hp_heart_statue>(health_x, health_y, this->layer())) statue->image = statue_index;
        rt::create<bonus_sp>(wrath_x, wrath_y, layer);
        image = full_reward;
    } else if (g::total_score >= justice_score_min || combat::artifact(wrath_artifact)) {
        image = wrath_only;
        rt::create<bonus_sp>(wrath_x, wrath_y, layer);
    } else {
        image = nothing;
    }
}

// ---- The health statue

hp_heart_statue::hp_heart_statue()
{
    sprite = spr_hp_heart_statue;
    image_speed = 0;
}

void hp_heart_statue::on_create()
{
    image_speed = 0;
    timers[raise] = 1; // after the justice statue has set its look
}

void hp_heart_statue::on_timer(int n)
{
    if (n != raise) return;
    const rt::Layer layer = bonuses();
    switch (family()) {
    case gunners: rt::create<bonus_hp_cross>(x, y - 53, layer); break;
    case beasts:
        // Added to the image the justice statue assigned from statue_index: with 1 there, gunners
        // keep 1, beasts get 3 and mages 5.
        image += 2;
        rt::create<bonus_hp_heart>(x, y - 24, layer);
        break;
    case mages:
        image += 4;
        if (rt::exists<justice>()) xscale = -1;
        rt::create<bonus_hp_shield>(x - 17 * xscale, y - 56, layer);
        break;
    }
}

// ---- The heart

bonus_hp_heart::bonus_hp_heart()
{
    sprite = spr_bonus_hp_heart;
    image_speed = 0;
}

void bonus_hp_heart::on_create()
{
    monster::on_create();
    hp = hp_max = 8;
    small = true;
    summoned = true;
    summoned_target = false;
    ult_charge = 1;
    pushable = false;
    image_speed = 0;
    heart_se = rt::particle_emitter_create(g::se_system2);
    const rt::Box b = box();
    fx::aim(heart_se, fx::ellipse(b.left - 1, b.top - 1, b.right - 1, b.bottom - 1));
}

void bonus_hp_cultist1::on_create()
{
    bonus_hp_heart::on_create();
    // Must follow the parent's on_create, which sets 8. Fewer points of life, but more blood each:
    // 4 times 32 and 8 times 16 both make 128.
    hp = hp_max = 4;
    blood_chunk = 32;
}

void bonus_hp_heart::act()
{
    // A cycle lasts 61 steps: image 0 for 48, then image 1 for 13.
    ++frame;
    image = frame > 48 ? 1 : 0;
    if (frame > 60) frame = 0;
    if (frame % 20 == 0) rt::particle_emitter_burst(heart_se, pt::bonus_blood, 1);
}

void bonus_hp_heart::take_damage()
{
    if (hp <= 0) return;
    // Replaces whatever damage the strike carried, so a stronger blow counts no more than a weak
    // one.
    damage = 1;
    monster::take_damage();
    // Only a beast drinks from it; the heart is summoned, so it pays no Wrath and no kill.
    if (family() != beasts) return;
    player* p = rt::first<player>();
    if (!p) return;
    // With the artifact counting 1 and ult_charge at 1, a chunk of 16 gives 24. The next line
    // reads hp after the parent's take_damage, so the last blow is recognised and can double that
    // to 48.
    const double gain = std::ceil(blood_chunk * (1 + 0.5 * combat::artifact(extra_blood)) * ult_charge);
    p->add_blood(hp <= 0 && combat::artifact(double_last_blood) ? 2 * gain : gain);
}

void bonus_hp_heart::on_clean_up()
{
    rt::particle_emitter_destroy(heart_se);
    monster::on_clean_up();
}
