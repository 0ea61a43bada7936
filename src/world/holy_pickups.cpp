/*
 * Gives each holy pickup its blessing once take() has run. The grenade and the shield act at once
 * through a hitbox and an aura, while the sword's aura works in phases. If Retribution is not yet
 * on, engage() fills the charge and the prepare phase waits for ground and starts it; if it is on,
 * engage() fills the ammunition and top_up() holds it there. on_step() then counts frames until
 * the window and any reserve are spent.
 */
#include "world/holy_pickups.hpp"

#include "combat/hero_poses.hpp"
#include "combat/hitboxes.hpp"
#include "combat/player_playable.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/particles/player_types.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"
#include "world/holy_auras.hpp"
#include "world/passage.hpp"

#include <algorithm>

MK_CLASS(holy_pickup, bonus)
MK_CLASS(holy_grenade, holy_pickup)
MK_CLASS(holy_shield, holy_pickup)
MK_CLASS(holy_sword, holy_pickup)
MK_CLASS(holy_sword_aura, rt::Instance)
MK_CLASS(lootbox3, lootbox0)

namespace {
const rt::Colour light_yellow = rt::make_colour(255, 255, 85);
} // namespace

// ---- The pickups

void holy_pickup::on_create() { timers[glow] = 1 + rt::irandom(12); }

void holy_pickup::on_timer(int n)
{
    if (n != glow) return;
    rt::particle_emitter_burst(emitter(), pt::silver_glow_up, 1);
    timers[glow] = 1 + rt::irandom(10);
}

void holy_pickup::touch_hero(player_playable& hero)
{
    take();
    bless(hero);
}

void holy_grenade::bless(player_playable& hero)
{
    const rt::View& v = rt::view();
    // Starts 16 px beyond the view's corner, so pieces on the top and left edges are struck too.
    if (auto* box = rt::create<charged_hitbox>(v.x - 16, v.y - 16, hero.player_effects_layer)) {
        box->damage = 8;
        box->timers[0] = 3;
        box->xscale = 26;
        box->yscale = 15.5;
    }
    create_screenflash(12, hero.depth() + 2);
    create_screenflash_color(4, rt::c_white, hero.depth() + 1);
    create_screenshake_v(4, 4);
    rt::PartEmitter burst = rt::particle_emitter_create(g::se_system2);
    fx::burst(burst, fx::rectangle(v.x, v.y, v.x + 384, v.y + 216), pt::bonus_score_taken, 100);
    rt::particle_emitter_destroy(burst);
    rt::play_sound(snd_holy_blast, {.priority = 30});
    rt::play_sound(snd_holy_jingle, {.priority = 30});
}

void holy_shield::bless(player_playable& hero)
{
    auto* aura = rt::create_at_depth<holy_shield_aura>(hero.x, hero.y, hero.depth());
    aura->target = &hero;
    create_screenflash(8, 800);
    rt::play_sound(snd_holy_jingle, {.priority = 30});
}

void holy_sword::bless(player_playable& hero)
{
    auto* aura = rt::create_at_depth<holy_sword_aura>(hero.x, hero.y, hero.depth());
    aura->target = &hero;
    // engage() does nothing without a hero, so target has to be set first.
    aura->engage();
    create_screenflash(8, 800);
    rt::play_sound(snd_holy_jingle, {.priority = 30});
}

// ---- The sword's power-up

player* holy_sword_aura::hero() const
{
    rt::Instance* t = target.get();
    return t && t->is<player>() ? static_cast<player*>(t) : nullptr;
}

void holy_sword_aura::on_create() { hold.take(Hold::still, *this); }

void holy_sword_aura::on_user(int n)
{
    if (n == engage_op) engage();
}

void holy_sword_aura::engage()
{
    player* h = hero();
    if (!h) return;
    if (h->ult_on) {
        hold.end();
        prepare = false;
        flash = true;
        const world::Ammunition a = world::ammunition(*h);
        // With 30 of 100 left, a mage goes to 130 and keeps no reserve; the others go to 100 and
        // the 30 waits in ult_reserve.
        if (a.mage) {
            world::set_ammunition(*h, a.now + a.full);
            ult_check = a.now + a.full;
        } else {
            ult_reserve = a.now;
            world::set_ammunition(*h, a.full);
            ult_check = a.full;
        }
        ult_check_max = a.full;
    } else {
        // The charge he had is kept aside, to be added back once Retribution is on.
        wrath_reserve = h->ult_charge;
        h->ult_charge = h->ult_charge_max;
    }
}

void holy_sword_aura::top_up(player& h)
{
    const double now = world::ammunition(h).now;
    // ult_check is still 0 when engage() found no Retribution running, so nothing is topped up in
    // that case.
    if (now >= ult_check) return;
    const double missing = ult_check - now;
    if (frame < window_steps) {
        // Refills cost window time: 5 missing of a full 20 add 5 * 1200 / 20 = 300 frames to the
        // count.
        world::set_ammunition(h, now + missing);
        // A load of nothing has no usage to charge to the window: only its steps run it out.
        if (ult_check_max > 0) frame += static_cast<int>(missing * ult_to_frame / ult_check_max);
    } else if (ult_reserve >= missing) {
        // After the window the missing amount comes out of the reserve, and the last refill may be
        // partial.
        world::set_ammunition(h, now + missing);
        ult_reserve -= missing;
    } else {
        world::set_ammunition(h, now + ult_reserve);
        ult_reserve = 0;
    }
}

void holy_sword_aura::on_step()
{
    player* h = hero();
    if (!h) {
        destroy();
        return;
    }
    if (prepare) {
        if (h->grounded > 0) {
            // The hold ends before the start is requested; the following steps wait here until
            // ult_on is set.
            if (!h->ult_start && !h->ult_on) {
                hold.end();
                h->ult_start = true;
                h->action_timer = 0;
            } else if (h->ult_on) {
                prepare = false;
                flash = true;
                // The reserve goes back only if the charge has dropped below full by this step,
                // the one time this branch runs.
                if (h->ult_charge < h->ult_charge_max && wrath_reserve > 0) {
                    h->ult_charge += wrath_reserve;
                    wrath_reserve = 0;
                }
            }
        } else {
            // Keeps him from being hit while he is still in the air, waiting to land.
            h->hit_cd = h->hit_cd_max - 2;
        }
        return;
    }
    if (frame < window_steps || ult_reserve > 0) top_up(*h);
    ++frame;
    // Ends past frame 900 if the reserve is empty, and past 1800 whatever is left.
    if ((frame > window_steps && ult_reserve <= 0) || frame > give_back_end) destroy();
}

void holy_sword_aura::on_end_step()
{
    if (player* h = hero()) set_depth(h->depth() + 1);
}

void holy_sword_aura::on_draw()
{
    const player* h = hero();
    if (!flash || !h || !h->visible) return;
    for (auto [dx, dy] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{1, 0}})
        rt::draw_sprite(h->sprite, h->image, h->x + dx, h->y + dy,
                        {.xscale = h->xscale, .yscale = h->yscale, .flat = rt::Paint(light_yellow)});
}

// ---- The sword's box

void lootbox3::on_create()
{
    lootbox0::on_create();
    hp = hp_max = 12;
    my_particle = pt::plastic_piece;
}

// It drops the sword only; its plank goes with it, or the hero would stand on air where the box was.
void lootbox3::on_destroy()
{
    // Goes past lootbox0 straight to breakable_wood, so whatever lootbox0 would do here does not
    // run.
    breakable_wood::on_destroy();
    const rt::Box b = box();
    platform.destroy();
    rt::Instance* sword = rt::create<holy_sword>(x, b.bottom, rt::layer_or_create("Bonuses", 150));
    // Sets the sword's bottom on the box's: created at 200 with its own bottom at 208, it moves up
    // to 192.
    if (sword) sword->y -= sword->box().bottom - b.bottom;
}
