// The cemetery's smaller scripts: the viper pen, the crypt's zones, the drop into it and the coffin room.
#include "combat/breakable.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave1_acid_spitters.hpp"
#include "content/graveyard/levels/grave1_coffin_room.hpp"
#include "content/graveyard/levels/grave1_crypt_bend.hpp"
#include "content/graveyard/levels/grave1_drop_trap.hpp"
#include "content/graveyard/levels/grave1_gallery_wall.hpp"
#include "content/graveyard/levels/grave1_viper_pen.hpp"
#include "content/graveyard/levels/grave1_waiting_eyes.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/viper/viper.hpp"
#include "world/exit_door.hpp"
#include "world/moving_pieces.hpp"

#include <vector>

MK_CLASS(grave1_viper_pen, level_event)
MK_CLASS(grave1_crypt_bend, level_event)
MK_CLASS(grave1_gallery_wall, level_event)
MK_CLASS(grave1_waiting_eyes, level_event)
MK_CLASS(grave1_acid_spitters, level_event)
MK_CLASS(grave1_drop_trap, level_event)
MK_CLASS(grave1_coffin_room, level_event)

using grave1::door;

// ---- The viper pen. The zone lies under the pen's floor, across the shaft he climbs; its line is that floor.

void grave1_viper_pen::on_wave(int n)
{
    const player* hero = the_hero();
    const rt::Class marker = rt::Class::of<viper_appear1>();
    switch (Wave(n)) {
    case shut:
        if (!hero || hero->y >= y) return; // still below: a later touch arms it again
        if (hero->x < x + past) return again(5);
        hold.take(Hold::timer_only, *this);
        if (auto* w = rt::collision_point<wall_moving>(x - 16, y)) wall_moving_set(w, w->x + 32, w->y, 2, 0);
        then(first_vipers, 90);
        break;
    case first_vipers:
        hold.end();
        glide_full();
        g::view_l = 1040, g::view_r = 1456;
        summon_on(marker, x + 346, y, 60, -1);
        summon_on(marker, x + 182, y - 32, 120, -1);
        summon_on(marker, x + 155, y - 64, 180, -1);
        then(second_vipers, 420);
        break;
    case second_vipers:
        if (!wait_until(
                !rt::collision_rectangle<viper>(rt::view().x, rt::view().y, rt::view().x + 384, rt::view().y + 216)))
            return;
        summon_on(marker, x + 171, y, 15);
        summon_on(marker, x + 72, y - 32, 45);
        summon_on(marker, x + 136, y - 96, 150);
        if (!rt::exists<grave1_lever1>()) grave1::open_pen_view(); // its way back already open
        finish();
        break;
    }
}

// ---- The crypt's zones

// The view's left bound closes on the crypt's bend, with the glide, and the door's view with it.
grave1_crypt_bend::grave1_crypt_bend() { opening = {.bound_l = 2064}; }

void grave1_crypt_bend::on_trigger(player&)
{
    if (auto* d = door("grave1_door3_2")) d->camera_view_l = opening.bound_l;
    if (auto* c = found<cover_black_wall>(-32)) c->destroy();
    stand(rt::Class::of<zombie>(), x - 96, floor(), 1);
    finish();
}

// The view closes on the gallery from the right and below, with the full glide, and the door's view with it.
grave1_gallery_wall::grave1_gallery_wall() { opening = {.bound_r = 2704, .bound_bot = 448, .glide = Glide::full}; }

void grave1_gallery_wall::on_trigger(player&)
{
    if (auto* d = door("grave1_door3_2")) {
        d->camera_view_bot = opening.bound_bot;
        d->camera_view_r = opening.bound_r;
    }
    if (auto* w = rt::collision_point<wall_moving>(x + 448, y)) wall_moving_set(w, w->x - 64, w->y, 2, 0);
    finish();
}

// Eyes that come out only once they are seen and he is near.
void grave1_waiting_eyes::on_trigger(player&)
{
    rt::Class::of<eyemouth_spawn>().create(x + 64, y - 48, monster_layer);
    rt::Class::of<eyemouth_spawn>().create(x - 48, y - 64, monster_layer);
    finish();
}

// They climb out onto the catacombs' floor, the zone's foot: a spitter never falls, so it walks where it comes out.
void grave1_acid_spitters::on_trigger(player&)
{
    summon<acid_spitter_appear0>(x + 39, floor(), 10, -1);
    summon<acid_spitter_appear0>(x - 75, floor(), 50, 1);
    finish();
}

// ---- The drop into the crypt

void grave1_drop_trap::on_touch(player& hero)
{
    if (hero.grounded <= player::in_air) return;
    hold.take(Hold::timer_only, *this);
    if (auto* f = found<grave1_fake_floor>(0, 16)) f->destroy();
    then(done, 5);
    std::vector<rt::Ref<>> covers;
    rt::each<cover_dk_gray_wall>([&](cover_dk_gray_wall& c) { covers.emplace_back(&c); });
    for (auto& c : covers) c.destroy();
}

void grave1_drop_trap::on_wave(int)
{
    hold.end();
    finish();
}

// ---- The coffin room

void grave1_coffin_room::on_trigger(player&)
{
    std::vector<rt::Ref<zombie_coffin2_appear>> coffins;
    rt::each<zombie_coffin2_appear>([&](zombie_coffin2_appear& c) { coffins.emplace_back(&c); });
    for (auto& c : coffins)
        if (auto* coffin = c.get()) coffin->on_timer(0);
}

void grave1_coffin_room::on_wave(int n)
{
    switch (Wave(n)) {
    case coffins:
        if (!wait_until(!rt::exists<zombie_coffin_spawner>())) return;
        then(doors, 45);
        break;
    case doors: end(); break;
    }
}
