/*
 * Holds the room's specimens back until the event is active, then hurries their turning, while the
 * waves send in two more. The mutants alive decide the pace: they delay the second specimen and
 * hold up the way out.
 */
#include "content/mansion/levels/mansion2_specimen_room.hpp"

#include "combat/player.hpp"
#include "content/mansion/levels/mansion2.hpp"
#include "content/mansion/monsters/specimen.hpp"
#include "monsters/mutant/mutant.hpp"
#include "world/exit_door.hpp"

MK_CLASS(mansion2_specimen_room, level_event)

namespace {
double side_of_hero(double x)
{
    const player* h = the_hero();
    return h && h->x < x ? -1 : 1;
}
} // namespace

void mansion2_specimen_room::on_step()
{
    level_event::on_step();
    // Once active, a specimen far from turning is moved to 30 short of transform_cd_max. With a
    // maximum of 200, a count of 0 becomes 170, which is no longer below 140, so later steps leave
    // it alone.
    rt::each<specimen>([&](specimen& s) {
        if (!s.overlaps(*this)) return;
        if (!active)
            s.transform_cd = 0; // the hero is not here yet: they wait
        else if (s.transform_cd < s.transform_cd_max - 60)
            s.transform_cd = s.transform_cd_max - 30;
    });
}

void mansion2_specimen_room::on_wave(int n)
{
    const player* h = the_hero();
    // Without a hero hx equals x, so neither wait below can pass.
    const double hx = h ? h->x : x;
    switch (Wave(n)) {
    case first_specimen:
        if (!wait_until(hx < x - 64 && none_alive<mutant>())) return;
        summon<specimen_appear0>(x, above(2), 5, int(side_of_hero(x)));
        then(second_specimen, 120);
        break;
    case second_specimen:
        // Each living mutant adds 90 to the delay: none gives 5, one gives 95.
        summon<specimen_appear0>(x, floor(), 5 + 90 * rt::Class::of<mutant>().count(), int(side_of_hero(x)));
        then(way_out, 180);
        break;
    case way_out:
        if (!wait_until(none_alive<mutant>() && hx < x)) return;
        end();
        break;
    }
}
