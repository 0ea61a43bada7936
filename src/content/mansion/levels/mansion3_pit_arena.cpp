#include "content/mansion/levels/mansion3_pit_arena.hpp"

#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/mansion/mansion_bell.hpp"
#include "content/mansion/monsters/cerberus.hpp"
#include "core/globals.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "world/camera_zone.hpp"
#include "world/gates.hpp"
#include "world/pit_plane.hpp"

MK_CLASS(mansion3_pit_arena, level_event)

namespace {
template <class T> rt::Class kind_of() { return rt::Class::of<T>(); }

/// Takes up to two burning books out of the pit that an event's box covers at that place.
void clear_pit(const rt::Instance& event, double px, double py)
{
    for (int i = 0; i < 2; ++i)
        if (auto* b = event.rt::Instance::place<mansion_burning_book>(px, py)) b->destroy();
}
} // namespace

void mansion3_pit_arena::on_create()
{
    level_event::on_create();
    x_mid = box().left;
}

void mansion3_pit_arena::on_trigger(player&)
{
    const rt::Box b = box();
    // Two pits flank the arena; a hero who falls in hops back onto its floor.
    auto pit = [&](double px, double back_x) {
        auto* p = static_cast<retract_plane*>(kind_of<retract_plane>().create(px, b.bottom + 16, layer()));
        p->xscale = 4;
        p->retract_x = back_x, p->retract_y = b.bottom - 16;
        return p;
    };
    plane1 = pit(b.right, b.right - 32);
    plane2 = pit(b.left - 176, b.left - 80);
}

void mansion3_pit_arena::on_wave(int n)
{
    const rt::Box b = box();
    const int s = x_dir;
    switch (Wave(n)) {
    case cheshires:
        summon(kind_of<cheshire_appear0>(), x_mid - 112, y - 8, 150, 1);
        summon(kind_of<cheshire_appear0>(), x_mid + 112, y - 8, 225, -1);
        summon(kind_of<cheshire_appear0>(), x_mid - 144, y + 40, 75, 1);
        summon(kind_of<cheshire_appear0>(), x_mid + 144, y + 40, 300, -1);
        then(cultists, 450);
        break;
    case cultists:
        if (!clear<monster>()) return;
        summon<cultist1_appear0>(ahead(-64), floor(), 60, s);
        summon<cultist1_appear0>(ahead(-78), floor(), 120, s);
        summon<cultist2_appear0>(ahead(-100), floor(), 180, s);
        summon<cultist1_appear0>(ahead(64), floor(), 240, -s);
        summon<cultist1_appear0>(ahead(78), floor(), 300, -s);
        summon<cultist2_appear0>(ahead(100), floor(), 360, -s);
        summon<cultist4_appear0>(ahead(-64), floor(), 720, s);
        summon<cultist4_appear0>(ahead(64), floor(), 840, -s);
        then(hound, 1080);
        break;
    case hound:
        if (!clear<monster>()) return;
        summon<cerberus_appear1>(ahead(-80), floor(), 5, s);
        then(calm, 200);
        break;
    case calm:
        if (!clear<monster>()) return;
        then(open_up, 60);
        break;
    case open_up:
        end();
        then(burn_out, 30);
        break;
    case burn_out: {
        // The books burn on until the gallery's arena has begun. A gallery arena already over and gone has
        // begun too: only one still waiting for the hero holds them.
        const rt::Instance* gallery = rt::Class::find("mansion3_gallery").first();
        const bool begun = !gallery || static_cast<const level_event*>(gallery)->active;
        if (!begun) return again(30);
        clear_pit(*this, b.left - 176, b.bottom + 16);
        clear_pit(*this, b.right, b.bottom + 16);
        plane1.destroy();
        plane2.destroy();
        finish();
        break;
    }
    }
}
