#include "content/mansion/levels/mansion3_book_arena.hpp"

#include "combat/player.hpp"
#include "content/mansion/mansion_bell.hpp"
#include "content/mansion/monsters/cerberus.hpp"
#include "core/globals.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/gates.hpp"
#include "world/moving_pieces.hpp"

#include <algorithm>

MK_CLASS(mansion3_book_arena, level_event)

namespace {
const rt::Sprite spr_mansion_book_cover{"spr_mansion_book_cover"};
// The wall of the cellars that the opened covers bring down, far below.
constexpr double cellar_wall_x = 1440, cellar_wall_y = 3360;
} // namespace

void mansion3_book_arena::on_create()
{
    level_event::on_create();
    visible = true; // the great book's covers are its picture
}

void mansion3_book_arena::on_wave(int n)
{
    switch (Wave(n)) {
    case shut_gate:
        barrier_l = find(BarrierAt::gate(-64));
        barrier_l.close();
        then(wake_hounds, 30);
        break;
    case wake_hounds:
        if (auto* m = found<cerberus_appear1>(-48, 0)) m->timers[0] = 15;
        if (auto* m = found<cerberus_appear1>(192, 0)) m->timers[0] = 120;
        then(reinforce, 250);
        break;
    case reinforce: {
        // A cultist comes in as the hounds weaken; the second only once one of them has fallen. Only the arena's
        // own hounds count: others elsewhere on the floor would hold it shut for good.
        double h = 0;
        int hounds = 0;
        rt::each<cerberus>([&](cerberus& c) {
            if (!in_arena(c)) return;
            h += c.hp;
            ++hounds;
        });
        if ((h < 64 && sent == 0) || (h < 32 && sent == 1 && hounds < 2)) {
            sent += 1;
            const rt::Class kind = sent == 1 ? rt::Class::of<cultist2_appear0>() : rt::Class::of<cultist4_appear0>();
            summon_on(kind, ahead(-72), floor(), 5, x_dir);
            then(sent < 2 ? reinforce : calm, 30);
        } else if (sent < 2) {
            again(15);
        }
        break;
    }
    case calm:
        if (!clear()) return;
        then(open_covers, 60);
        break;
    case open_covers:
        if (!rt::is_playing(snd_moving_wall1)) rt::play_sound(snd_moving_wall1, {.loop = true});
        if (cover < cover_open) {
            cover += 1;
            again(10);
            return;
        }
        rt::stop(snd_moving_wall1);
        if (auto* b = found<mansion_bell>(80, -32)) b->timers[mansion_bell::lower_lever] = 30;
        then(open_up, 90);
        break;
    case open_up:
        view_r_temp = std::max(view_r_temp, g::view_r);
        end();
        if (auto* w = rt::Instance::place<wall_unstable>(cellar_wall_x, cellar_wall_y)) w->destroy();
        break; // it stays, holding the covers open
    }
}

bool mansion3_book_arena::in_arena(const rt::Instance& i) const
{
    return i.x >= arena_l && i.x <= arena_r && i.y >= floor() - rt::view_height && i.y <= floor();
}

void mansion3_book_arena::on_draw()
{
    rt::draw_sprite(spr_mansion_book_cover, 0, x_mid - cover, floor());
    rt::draw_sprite(spr_mansion_book_cover, 1, x_mid + cover, floor());
}

void mansion3_book_arena::on_room_end() { rt::stop(snd_moving_wall1); }
