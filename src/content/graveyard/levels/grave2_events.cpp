// The chapel's smaller scripts: the drop ambush, the phantom room, the loft's spitters, the fiend and the ram at
// the crypt stair, and the closing duel.
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/grave_world.hpp"
#include "content/graveyard/levels/grave2_drop_ambush.hpp"
#include "content/graveyard/levels/grave2_knight_duel.hpp"
#include "content/graveyard/levels/grave2_loft_spitters.hpp"
#include "content/graveyard/levels/grave2_phantom_room.hpp"
#include "content/graveyard/levels/grave2_stair_fiend.hpp"
#include "content/graveyard/levels/grave2_stair_ram.hpp"
#include "content/graveyard/levels/graveyard2.hpp"
#include "content/graveyard/monsters/death_knight.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "core/globals.hpp"
#include "core/hold.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/beast/ram.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "world/chests.hpp"
#include "world/exit_door.hpp"
#include "world/gates.hpp"
#include "world/level_events.hpp"

MK_CLASS(grave2_drop_ambush, level_event)
MK_CLASS(grave2_phantom_room, level_event)
MK_CLASS(grave2_loft_spitters, level_event)
MK_CLASS(grave2_stair_ram, level_event)
MK_CLASS(grave2_stair_fiend, level_event)
MK_CLASS(grave2_knight_duel, level_event)

// ---- The drop ambush: they stand on the ledge 160 px below and left of the zone.

void grave2_drop_ambush::on_wave(int)
{
    const player* hero = the_hero();
    if (!hero || hero->y <= y) return; // still above: a later touch arms it again
    const double bx = x - 200, line = y + 160;
    stand(rt::Class::of<cultist2>(), bx, line, 1);
    stand(rt::Class::of<cultist1>(), bx - 32, line, 1);
    stand(rt::Class::of<imp>(), bx - 80, line, 1);
    stand(rt::Class::of<imp>(), bx - 100, line, 1);
    finish();
}

// ---- The phantom room

void grave2_phantom_room::phantom(rt::Class marker, double px, int delay)
{
    if (rt::Instance* m = summon_on(marker, px, floor(), delay))
        rt::create<trigger_elite_phantom>(m->x, m->y, m->layer());
}

void grave2_phantom_room::on_wave(int n)
{
    const player* hero = the_hero();
    switch (Wave(n)) {
    case shut:
        if (!hero || hero->x >= x) return; // not inside yet
        started = true;
        lock_view(world::keep, 1360, Glide::full);
        // The wall drops fast behind him, easing in as it lands.
        if (auto* w = rt::first<grave_wall_movable1>()) wall_moving_set(w, w->x, w->y + 48, 0, 4, 0, 0.5);
        summon<putrid_coffin_appear>(x + 112, floor(), 35);
        summon<putrid_coffin_appear>(x - 240, floor(), 65, 1);
        then(first_pair, 240);
        break;
    case first_pair:
        phantom(rt::Class::of<cultist1_appear0>(), x, 5);
        phantom(rt::Class::of<cultist1_appear0>(), x - 160, 65);
        then(first_clear, 120);
        break;
    case first_clear:
        if (!wait_until(none_on_screen<monster>())) return;
        then(second_pair, 120);
        break;
    case second_pair:
        phantom(rt::Class::of<cultist2_appear0>(), x + 24, 65);
        phantom(rt::Class::of<cultist2_appear0>(), x - 184, 5);
        then(second_clear, 180);
        break;
    case second_clear:
        if (!clear()) return;
        then(open_up, 90);
        break;
    case open_up:
        for (auto& c : instances<bonus_chest_inactive>())
            if (auto* chest = c.get()) chest->activate();
        // The wall rises slowly, wherever the lever or the fight has left it.
        barrier_r = Barrier::shutter(rt::first<grave_wall_movable1>(), 48, 4, 0.25);
        end();
        break;
    }
}

// ---- The loft's spitters

void grave2_loft_spitters::on_touch(player& hero)
{
    then(spitters, 5);
    g::view_bot = hero.y < y ? 288 : rt::world().room_height();
    glide_full();
}

void grave2_loft_spitters::on_wave(int)
{
    const player* hero = the_hero();
    if (!hero || hero->y >= y || spawned) return;
    spawned = true;
    // One on each of the loft's beams: a spitter never falls, so it must come out standing on one.
    for (int i = 0; i < 3; ++i)
        summon<acid_spitter_appear0>(x + 72 + 128 * i, grave2::loft_beams, i == 0 ? 5 : i == 1 ? 90 : 180, 1);
}

// ---- The crypt stair

void grave2_stair_fiend::on_trigger(player&)
{
    // It lands on the stair's floor, the zone's foot: a fiend never falls, so it walks where it comes out.
    const int f = xscale < 0 ? -1 : 1;
    summon<fiend_appear1>(x - 112 * f, floor(), 5, f);
    finish();
}

// At the end the gate opens and the view reaches the stair's end, with the full glide.
grave2_stair_ram::grave2_stair_ram()
{
    ending = {
        .view = ViewTo::bounds, .bounds = {.r = grave2::stair_r}, .glide = Glide::full, .open_r = BarrierAt::gate(16)};
}

void grave2_stair_ram::setup(rt::ClassSetup& c) { c.collides<&grave2_stair_ram::touch_marker>(); }

// The stair's own fiend drops in by the flaming marker, so that kind arms the ram as the plain one does.
void grave2_stair_ram::touch_marker(monster_appear& m)
{
    if (dynamic_cast<fiend_appear0*>(&m) || dynamic_cast<fiend_appear1*>(&m)) then(ram, 60);
}

void grave2_stair_ram::on_wave(int n)
{
    const player* hero = the_hero();
    switch (Wave(n)) {
    case ram:
        if (!wait_until(!rt::exists<fiend>(), 5)) return;
        if (auto* r = rt::first<ram_appear0>()) {
            r->timers[monster_appear::wake] = 30;
            r->xscale = hero && r->x > hero->x ? -1 : 1;
        }
        then(way_on, 180);
        break;
    case way_on:
        if (!wait_until(!rt::exists<::ram>(), 5)) return;
        if (auto* z = static_cast<camera_change*>(rt::Class::find("grave2_camera_change2").first()))
            z->right_side = ending.bounds.r;
        end();
        break;
    }
}

// ---- The closing duel

void grave2_knight_duel::on_trigger(player&)
{
    hold.take(Hold::timer_only, *this);
    then(shut, 5);
}

void grave2_knight_duel::on_wave(int n)
{
    switch (Wave(n)) {
    case shut:
        // The view's west bound closes to the gate as it shuts behind the hero.
        if (auto* gt = found<gate>(-48)) {
            gt->wall_x_scale = 1;
            barrier_l = Barrier::gate(gt);
            barrier_l.close();
            lock_view(gt->x, world::keep, Glide::none);
        }
        glide_full();
        if (auto* k = found<death_knight_inactive>(144)) k->timers[bone_appear::waking] = 120;
        then(release, 120);
        break;
    case release:
        hold.end();
        then(knight_down, 120);
        break;
    case knight_down:
        if (!wait_until(!rt::exists<death_knight>())) return;
        then(open_up, 90);
        break;
    case open_up:
        for (auto& d : instances<grave_door_exit2>())
            if (auto* door = d.get()) door->open();
        end();
        break;
    }
}
