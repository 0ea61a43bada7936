// The festering crypt's two fights: the vault that its lever wakes, and the boneguards at the gallery's head.
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave35_boneguards.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "content/graveyard/levels/graveyard4.hpp"
#include "content/graveyard/monsters/bone_works.hpp"
#include "content/graveyard/monsters/vampire.hpp"
#include "content/graveyard/monsters/zombie.hpp"
#include "core/globals.hpp"
#include "monsters/beast/bat.hpp"
#include "monsters/bone/bone_appear.hpp"
#include "monsters/necromancer/necro_summon.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "rooms/room_graveyard4.hpp"
#include "runtime/random.hpp"
#include "world/camera_zone.hpp"
#include "world/level_events.hpp"

MK_CLASS(grave35_vault, level_event)
MK_CLASS(grave35_boneguards, level_event)

namespace {
using namespace grave35;
namespace area = rooms::room_graveyard4; // the areas the room source names
const rt::Music msc_action_general4{"msc_action_general4"}, msc_action_general2{"msc_action_general2"};
const rt::Music msc_explore_dungeon3{"msc_explore_dungeon3"}, msc_transition_open3{"msc_transition_open3"};
} // namespace

// ---- The vault

// At the end the view opens up the well to its top, with the full glide, and the crypt's music comes back.
grave35_vault::grave35_vault()
{
    ending = {.view = ViewTo::bounds,
              .bounds = {.top = 80, .r = area::well.r},
              .glide = Glide::full,
              .music = {msc_explore_dungeon3, 0.25, 30, 0.5}};
}

void grave35_vault::on_user(int n)
{
    if (n == start_arena_op) start_arena();
}

void grave35_vault::start_arena()
{
    if (active) return;
    active = true;
    g::view_r = area::vault.r;
    g::view_top = 896;
    glide_full();
    then(shut, 5);
}

void grave35_vault::send_necromancer()
{
    const double px = x + rt::irandom_range(-120, 120);
    summon(rt::Class::of<necromancer_appear0>(), px, y - 16, 15);
    --necros;
}

// The first coffin rises on the side of the hero's height, high on the right or low on the left; the second on the
// other.
void grave35_vault::send_coffin()
{
    if (seed == undecided) {
        const player* hero = the_hero();
        seed = hero && hero->y < floor() - 32 ? right : left;
    }
    const rt::Class coffin = rt::Class::of<zombie_coffin2_appear>();
    if (seed == right)
        summon(coffin, x + 160, y + 32, 5, -1), seed = left;
    else
        summon(coffin, x - 160, y + 96, 5, 1), seed = right;
    --coffins_left;
}

void grave35_vault::send_vampire(double px, double h, int delay, int facing)
{
    summon(rt::Class::of<vampire_appear0>(), px, floor() - h, delay, facing);
}

void grave35_vault::on_wave(int n)
{
    switch (Wave(n)) {
    case shut:
        wall = wall_found_at(*this, vault_wall_x, foot_walls_y);
        shift_wall(wall.get(), 48, 0.5);
        then(necromancers, 30);
        then(coffins, 450);
        change_music(msc_action_general4, 0.25, 30, 0.5);
        break;
    case necromancers: {
        const int standing = objects_on_screen<necromancer>();
        if (standing >= 2) return again(150);
        if (necros > 0) send_necromancer();
        if (necros > 0)
            then(necromancers, standing == 0 ? 60 : 300);
        else
            then(lay_the_dead, 180);
        break;
    }
    case coffins:
        if (coffins_left <= 0) return;
        send_coffin();
        if (coffins_left > 0) then(coffins, 300);
        break;
    case lay_the_dead:
        if (!wait_until(none_on_screen<monster>() && none_on_screen<zombie_coffin_spawner>() && necros == 0 &&
                        coffins_left == 0))
            return;
        for (auto& s : instances<necro_summon>())
            if (auto* summoned = s.get()) summoned->take_damage();
        then(vampires, 180);
        break;
    case vampires:
        side = rt::choose({-1, 1});
        send_vampire(x - 96 * side, 41, 60, side);
        send_vampire(x + 96 * side, 105, 180, -side);
        then(third_vampire, 400);
        break;
    case third_vampire: {
        if (!wait_until(rt::count<vampire>() <= 1)) return;
        // The last one comes out on the side away from the one still standing.
        const vampire* survivor = rt::first<vampire>();
        const int s = survivor ? (survivor->x > x ? 1 : -1) : rt::choose({-1, 1});
        send_vampire(x - 96 * s, rt::choose({41, 105}), 10, s);
        then(open_up, 250);
        break;
    }
    case open_up:
        if (!wait_until(none_on_screen<monster>() && !rt::exists<bat_appear>())) return;
        shift_wall(wall.get(), -48, 0.5);
        shift_wall(wall_found_at(*this, foot_wall_l, foot_walls_y), -48, 0.5);
        shift_wall(wall_found_at(*this, foot_wall_r, foot_walls_y), -48, 0.5);
        rt::world().each(rt::Class::find("grave35_camera_change2"),
                         [](rt::Instance& z) { static_cast<camera_change&>(z).right_side = area::gallery.r; });
        end();
        break;
    }
}

// ---- The boneguards at the gallery's head

bool grave35_boneguards::ready() const
{
    const player* hero = the_hero();
    return hero && hero->box().bottom <= box().bottom;
}

// The view's bottom comes up at once onto the gallery's head and the fight's music starts; a second later the
// heaps wake. At the end the view takes in the well and all below it at once, and the event leaves the zone across
// the gallery's head made for the bounds it opened to.
grave35_boneguards::grave35_boneguards()
{
    opening = {.bound_bot = 224,
               .glide = Glide::none,
               .music = {msc_action_general2, 0.5, 60, 0.5},
               .first_wave = release,
               .first_delay = 60};
    ending = {.view = ViewTo::bounds,
              .bounds = {.bot = world::whole, .l = area::well.l, .r = world::whole},
              .glide = Glide::none,
              .finish = false};
}

void grave35_boneguards::on_trigger(player&)
{
    hold.take(Hold::timer_only, *this);
    shift_wall(wall_found_at(*this, x, y + 160), -112, 1);
}

void grave35_boneguards::on_wave(int n)
{
    switch (Wave(n)) {
    case release:
        for (auto& b : instances<bone_appear>())
            if (auto* heap = b.get()) heap->timers[bone_appear::waking] = 1;
        hold.end();
        then(quicken, 120);
        break;
    case quicken:
        // Once the first have fallen, those in view fire twice as often.
        if (!wait_until(rt::count<boneguard_h>() < 5, 30)) return;
        rt::each<boneguard_h>([](boneguard_h& b) {
            if (b.x >= g::view_l && b.x <= g::view_r && b.y >= g::view_top && b.y <= g::view_bot) b.frame_pause = 60;
        });
        then(cleared, 60);
        break;
    case cleared:
        if (!wait_until(!rt::exists<boneguard_h>(), 30)) return;
        then(open_up, 180);
        break;
    case open_up:
        shift_wall(wall_found_at(*this, x, y + 16), 112, 1);
        for (double wx : {foot_wall_l, foot_wall_r, head_wall_far})
            shift_wall(rt::collision_point<wall_moving>(wx, head_walls_y), -48, 0.5);
        change_music(msc_transition_open3, 0.25, 30, 0.5);
        then(hand_over, 30);
        break;
    case hand_over:
        end();
        // The zone's own width six times over, across the gallery's head.
        rt::Class::find("grave35_camera_change5").create(x + 16, y + 18, layer(), [](rt::Instance& z) {
            z.xscale = 6;
        });
        finish();
        break;
    }
}
