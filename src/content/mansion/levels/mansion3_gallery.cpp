/*
 * Runs an arena fight as a chain of timed waves, each booking the ones that follow through then().
 * The mages, armoured and cleared waves go on only when few enough breakables are left, so the
 * fight keeps pace with the hero. The last link is different: the darkness wave is booked by
 * touch_fiend, when an elite fiend touches the event, and it alone leads on to the ending. The
 * elite reference then ties the timed waves, the collision and the drawing together.
 */
#include "content/mansion/levels/mansion3_gallery.hpp"

#include "combat/artifacts.hpp"
#include "combat/elite_markers.hpp"
#include "combat/player.hpp"
#include "core/globals.hpp"
#include "effects/screenflash.hpp"
#include "monsters/beast/cheshire.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/cultist/cultist_mage.hpp"
#include "monsters/fiend/fiend.hpp"
#include "monsters/imp/imp.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/gates.hpp"
#include "world/level_events.hpp"

MK_CLASS(mansion3_gallery, level_event)

namespace {
const rt::Music msc_action_general8{"msc_action_general8"};
const rt::Music msc_explore_open1{"msc_explore_open1"};
const rt::Sprite spr_darken_palette{"spr_darken_palette"};
template <class T> rt::Class kind_of() { return rt::Class::of<T>(); }
} // namespace

void mansion3_gallery::setup(rt::ClassSetup& c) { c.collides<&mansion3_gallery::touch_fiend>(); }

void mansion3_gallery::on_create()
{
    level_event::on_create();
    // The middle of the arena is the left edge of the event's box, set after the base on_create so
    // that this value is the one that stays.
    x_mid = box().left;
    visible = true; // it draws the darkness
}

int mansion3_gallery::area_count() const
{
    return objects_in_area<breakable>(g::view_l, g::view_top, g::view_r, floor());
}

void mansion3_gallery::on_wave(int n)
{
    const player* hero = the_hero();
    const int s = x_dir;
    // Every mage and armoured cultist takes its own scatter, so no two waves stand alike.
    const auto r = [] { return rnd(64); };
    switch (Wave(n)) {
    case shut_in: {
        gate* front = found<gate>(272, 16);
        gate* back = found<gate>(-336, 16);
        if (front) front->close();
        if (back) back->start_closed();
        barrier_l = Barrier::gate(back), barrier_r = Barrier::gate(front);
        change_music(msc_action_general8, 0.25, 30, 1);
        then(cheshire, 60);
        then(specimens, 120);
        then(imp, 180);
        then(mages, 800);
        break;
    }
    case specimens: {
        // The specimens belong to the mansion's front rooms; without them the gallery goes on without.
        const rt::Class marker = rt::Class::find("specimen_appear0");
        if (marker) {
            summon_on(marker, ahead(-256), floor(), 10);
            summon_on(marker, ahead(256), floor(), 200);
        }
        then(imp, 300);
        break;
    }
    case mages:
        // One straggler is allowed here, so a single breakable left in view does not hold up the
        // next wave.
        if (!wait_until(area_count() < 2)) return;
        summon<cultist_mage_appear0>(ahead(-(120 + r())), above(4), 10, s);
        summon<cultist_mage_appear0>(ahead(-(100 + r())), above(2), 45, s);
        summon<fiend_appear0>(ahead(80), floor(), 60, -s);
        summon<cultist_mage_appear0>(ahead(120 + r()), above(4), 210, -s);
        summon<cultist_mage_appear0>(ahead(100 + r()), above(2), 245, -s);
        summon<fiend_appear0>(ahead(-80), floor(), 260, s);
        then(armoured, 600);
        break;
    case armoured:
        if (!wait_until(area_count() < 2)) return;
        summon<cultist4_appear0>(ahead(-(100 + r())), above(2), 10);
        summon<cultist4_appear0>(ahead(100 + r()), above(2), 40);
        summon<cultist4_appear0>(x_mid, floor(), 180);
        // The specimens book another imp 300 after themselves, so imps are due at 200 and at 240 +
        // 300 = 540, both before the cleared check at 800.
        then(specimens, 240);
        then(imp, 200);
        then(cheshire, 450);
        then(cleared, 800);
        break;
    case cheshire:
        // Comes in 90 px behind the hero as x_dir points: with the hero at x 500 and x_dir 1, at
        // 410. Without a hero nothing is summoned, and the chain goes on because no wave is booked
        // from here.
        if (hero) summon(kind_of<cheshire_appear0>(), hero->x - 90 * s, hero->y - 48, 15);
        break;
    // The imp comes in right of the middle whichever way x_dir points, at a height step of 0, 2 or
    // 4.
    case imp: summon<imp_appear0>(x_mid + rt::irandom_range(80, 196), above(2 * rt::irandom(2)), 10); break;
    case cleared:
        // Stricter than the earlier waits: the phantom comes only when no breakable is left.
        if (!wait_until(area_count() == 0)) return;
        then(phantom, 150);
        break;
    case phantom:
        summon<fiend_appear0>(x_mid, above(4), 15);
        kind_of<trigger_elite_phantom>().create(x_mid, standing_on(kind_of<fiend_appear0>(), above(4)), monster_layer);
        break;
    case darkness:
        // Looks again every 15 while the reference still holds the fiend; once it is empty the
        // lights, the music and the way out follow.
        if (elite) {
            darkened = true;
            again(15);
            break;
        }
        darkened = false;
        create_screenflash(10, 300);
        change_music(msc_explore_open1, 1, 240, 3);
        then(open_back, 150);
        break;
    case open_back: end(); break;
    case open_front: break; // the ending's second half
    }
}

// The phantom fiend is the gallery's champion: quicker, tougher, and the lights go out while it lives.
void mansion3_gallery::touch_fiend(fiend& f)
{
    // Contact can repeat, so the flag lets the boost, the flash and the darkness wave happen once;
    // ordinary fiends are passed over.
    if (empowered || f.elite_type <= 0) return;
    empowered = true;
    elite = &f;
    f.attack_cd_max = 120;
    f.tp_cd_max = 120;
    // An artifact value of 0 adds 14 hp, a value of 1 adds 8.
    const double more = 14 - 6 * combat::artifact(combat::elite_weakener);
    f.hp += more;
    create_screenflash(10, 300);
    then(darkness, 10);
}

void mansion3_gallery::on_draw()
{
    // Everything drawn behind the event goes dark.
    if (darkened) rt::recolour(rt::PaletteRow{spr_darken_palette, 1});
}
