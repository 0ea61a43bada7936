// The middle floor's two arenas. Each closes the floor with two lightning fields, an unstable wall behind each,
// and opens it again once its monsters are gone: mutants in the one, cacodemons in the other.
#include "combat/terrain_classes.hpp"
#include "content/mansion/mansion4_events.hpp"
#include "heroes/unlock/unlock_scenes.hpp"
#include "monsters/demon/cacodemon.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/random.hpp"
#include "world/lightning_field.hpp"
#include "world/terrain_blocks.hpp"

#include <utility>

MK_CLASS(fenced_arena, level_event)
MK_CLASS(mansion4_event3, fenced_arena)
MK_CLASS(mansion4_event4, fenced_arena)

namespace {
constexpr double fence_height = 6; // in tiles: from 32 px under the trigger's top down to its floor
} // namespace

void fenced_arena::fence(double left, double right)
{
    const rt::Layer electricity = rt::layer_or_create("Electricity", 150);
    for (auto [ref, dx] : {std::pair{&field1, left}, std::pair{&field2, right}}) {
        lightning_field* f = rt::create<lightning_field>(x + dx, y + 32, electricity);
        f->yscale = fence_height; // the field orients itself to its new height a few steps later
        *ref = f;
    }
    wall1 = world::lay<wall_unstable>(x + left - 2, y + 32, 1, fence_height, electricity);
    wall2 = world::lay<wall_unstable>(x + right + 2, y + 32, 1, fence_height, electricity);
}

void fenced_arena::shut_fields()
{
    if (lightning_field* f = field1.get()) f->timers[lightning_field::shut_down] = 30;
    if (lightning_field* f = field2.get()) f->timers[lightning_field::shut_down] = 60;
}

void fenced_arena::take_down()
{
    restore_view();
    wall1.destroy();
    wall2.destroy();
    finish();
}

// ---- The mutant arena

void mansion4_event3::on_user(int n)
{
    if (n == show_reptile_op) show_reptile = true;
}

void mansion4_event3::on_trigger(player&)
{
    fence(-192, 240);
    lock_view(1264, 1712);
    if (monster_appear* m = found<monster_appear>(-80)) m->timers[monster_appear::wake] = 10;
    if (monster_appear* m = found<monster_appear>(80)) m->timers[monster_appear::wake] = 150;
    next(mutants, 240);
    if (show_reptile) next(reptile_watch, 120);
}

void mansion4_event3::on_wave(int n)
{
    switch (Wave(n)) {
    case mutants: {
        if (!wait_until(none_on_screen<mutant>(), 5)) return;
        const double t = rt::irandom(1) == 0 ? -1 : 1;
        summon(rt::Class::of<mutant_appear0>(), x + 32 + 160 * t, floor() - 18, 5);
        summon(rt::Class::of<mutant_appear0>(), x - 160 * t, floor() - 18, 95);
        next(fields_down, 300);
        break;
    }
    case fields_down:
        if (!wait_until(none_on_screen<mutant>(), 5)) return;
        shut_fields();
        next(open_up, 75);
        // The watcher leaves soon after the floor is won.
        if (timers[reptile_leaves] > 1) timers[reptile_leaves] = 30;
        break;
    case open_up: take_down(); break;
    case reptile_watch:
        reptile = rt::create_at_depth<reptile_unlock2>(x, y, 600);
        next(reptile_leaves, 750);
        break;
    case reptile_leaves:
        if (reptile_unlock2* r = reptile.get()) r->jump_up = true;
        break;
    }
}

// ---- The cacodemon arena

void mansion4_event4::on_trigger(player&)
{
    fence(-240, 288);
    lock_view(656, 1200);
    if (monster_appear* m = found<monster_appear>()) m->timers[monster_appear::wake] = 120;
    next(pair, 300);
}

void mansion4_event4::on_wave(int n)
{
    switch (Wave(n)) {
    case pair:
        if (!wait_until(none_alive<cacodemon>(), 5)) return;
        if (monster_appear* m = found<monster_appear>(-160)) m->timers[monster_appear::wake] = 120;
        if (monster_appear* m = found<monster_appear>(160)) m->timers[monster_appear::wake] = 300;
        next(fields_down, 450);
        break;
    case fields_down:
        if (!wait_until(none_alive<cacodemon>(), 5)) return;
        shut_fields();
        next(open_up, 75);
        break;
    case open_up: take_down(); break;
    }
}
