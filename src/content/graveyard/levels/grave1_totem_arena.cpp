// The cemetery's totem: the ritual at it, the blood necromancer who guards it, and the arena around it.
#include "content/graveyard/levels/grave1_totem_arena.hpp"

#include "combat/artifacts.hpp"
#include "combat/breakable.hpp"
#include "combat/elite_markers.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "content/graveyard/levels/grave1_ritual.hpp"
#include "content/graveyard/levels/grave1_totem_guard.hpp"
#include "content/graveyard/levels/graveyard1.hpp"
#include "content/graveyard/monsters/buff_totem.hpp"
#include "content/graveyard/monsters/putrid_coffin.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "monsters/acid/acid_spitter.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/cultist/cultist4.hpp"
#include "monsters/ghost/eyemouth.hpp"
#include "monsters/imp/imp.hpp"
#include "monsters/necromancer/necromancer.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"
#include "world/moving_pieces.hpp"

// Runs three zones that hand a fight on to one another. The ritual stops the run timer and passes
// that hold to the arena, whose start wave ends it. The guard brings out a necromancer and
// strengthens him once he is elite; the arena goes no further than guard_gone while the guard zone
// exists. From there the arena loops through cultists, imps, eyes and coffin, with waves counting
// down and wave_even changing the mix, until cleared finds nothing left and open_up ends it.
MK_CLASS(grave1_ritual, level_event)
MK_CLASS(grave1_totem_arena, level_event)
MK_CLASS(grave1_totem_guard, level_event)

namespace {
const rt::Music msc_action_general2{"msc_action_general2"};
const rt::Music msc_transition_open3{"msc_transition_open3"};

// The arena's floor and its two ledges, from the top of the upper ledge to the floor's foot.
constexpr double rows_top = 288, rows_bottom = 512;
constexpr double cultist_line = 448; // the ritual's floor
} // namespace

// ---- The ritual

// The view's right bound closes at once on the totem's floor and the music dies away.
grave1_ritual::grave1_ritual() { opening = {.bound_r = 3248, .glide = Glide::none, .music = MusicChange::stop(15, 2)}; }

void grave1_ritual::on_trigger(player&)
{
    // The run timer stands until the arena begins.
    hold.take(Hold::timer_only, *this);
    // The hold has to pass on before finish() ends this zone, so that the timer stays stopped
    // until the arena starts.
    if (auto* arena = rt::first<grave1_totem_arena>()) hold.pass_to(arena->hold, *arena);
    if (exit_door* d4 = grave1::door("grave1_door4_1"))
        if (exit_door* d6 = grave1::door("grave1_door6_1")) d4->camera_view_l = d6->camera_view_l;
    stand(rt::Class::of<cultist1>(), grave1::totem_mirror_x - 54, cultist_line, 1);
    stand(rt::Class::of<cultist2>(), grave1::totem_mirror_x + 54, cultist_line, -1);
    finish();
}

// ---- The totem's guard

void grave1_totem_guard::setup(rt::ClassSetup& c)
{
    c.collides<&grave1_totem_guard::touch_totem>();
    c.collides<&grave1_totem_guard::touch_dormant_totem>();
    c.collides<&grave1_totem_guard::touch_necromancer>();
}

void grave1_totem_guard::on_wave(int)
{
    // The elite trigger is laid first, on the very spot where the necromancer comes out;
    // touch_necromancer depends on his elite_type having been raised.
    rt::create<trigger_elite_blood>(x, y + 2, monster_layer);
    summon(rt::Class::of<necromancer_appear0>(), x, y + 2, 5, 1);
}

void grave1_totem_guard::touch_necromancer(necromancer& n)
{
    // A necromancer who is not elite yet is let past, and a later touch tries again. The extra
    // health is 10 when artifact() gives 0 and 7 when it gives 1. finish() follows at once, so it
    // is added a single time.
    if (n.elite_type <= 0) return;
    n.hp += 10 - 3 * combat::artifact(combat::elite_weakener);
    n.attack_cd_max = 120;
    finish();
}

// ---- The arena

// At the end the view's right bound moves on to the far door's, with the full glide, and the music turns.
grave1_totem_arena::grave1_totem_arena()
{
    ending = {.view = ViewTo::door_view,
              .view_door = "grave1_door4_1",
              .view_only = right,
              .glide = Glide::full,
              .music = {msc_transition_open3, 2, 150, 0.5}};
}

void grave1_totem_arena::on_create()
{
    level_event::on_create();
    // row is where the next cultist or imp comes out: 0 is the upper ledge, 1 the lower one, 2 the
    // floor. It carries over from wave to wave.
    row = int(rt::irandom(2));
}

// Counts across the whole width between the view bounds, not just the screen, so something
// breakable out of sight also holds back the waves that wait for 0.
int grave1_totem_arena::in_rows() { return objects_in_area<breakable>(g::view_l, rows_top, g::view_r, rows_bottom); }

double grave1_totem_arena::row_line(int r) const
{
    const double lines[] = {above(6), above(4), floor()}; // the two ledges and the floor
    return lines[r];
}

// All the ranges are centred on x + 176. The upper ledge has two separate stretches, 112 to 144
// and 208 to 240, and nothing comes out between them.
double grave1_totem_arena::row_x(int r) const
{
    if (r == 0) return x + (rt::choose({0, 1}) == 0 ? rt::irandom_range(112, 144) : rt::irandom_range(208, 240));
    if (r == 1) return x + rt::irandom_range(64, 288);
    return x + rt::irandom_range(32, 320);
}

void grave1_totem_arena::next_row()
{
    row += int(rt::irandom(2));
    // A sum of 3 becomes 1 and 4 becomes 2, which keeps row within the three entries that row_line
    // reads.
    if (row > 2) row -= 2;
}

// The arena begins once the hero has passed the dormant totem; when there is none left (it woke before he came,
// or he broke it), the first touch begins it all the same.
void grave1_totem_arena::on_touch(player&)
{
    // While the dormant totem stands, every touch sets the 15 steps anew. Without it, started and
    // the pending timer make sure that further touches neither restart nor delay the arena.
    if (rt::exists<buff_totem_inactive>())
        then(start, 15);
    else if (!started && timers[start] <= 0)
        then(start, 15);
}

double grave1_totem_arena::coffin_x(const player& hero) const
{
    // With exactly one such monster on screen, the coffin balances it on the other side of the
    // totem: a monster 40 left of totem_mirror_x gives a place 40 right of it.
    if (objects_on_screen<acid_spitter>() + objects_on_screen<putrid_coffin>() == 1) {
        const rt::Instance* lone = rt::first<acid_spitter>();
        if (const rt::Instance* p = rt::first<putrid_coffin>()) lone = p;
        if (lone) return 2 * grave1::totem_mirror_x - lone->x;
    }
    // A hero higher than the zone gets the coffin in his own column, down on the floor. Otherwise
    // it comes 32 from him, on the side towards the middle of the screen.
    if (hero.y < y) return hero.x;
    return hero.x < rt::view().x + 192 ? hero.x + 32 : hero.x - 32;
}

void grave1_totem_arena::on_wave(int n)
{
    const player* hero = the_hero();
    switch (Wave(n)) {
    case start:
        started = true;
        hold.end();
        core::music_play(0, 0, msc_action_general2);
        summon<imp_appear0>(x + 121, y - 80, 30, 1);
        summon<imp_appear0>(x + 230, y - 80, 30, -1);
        summon<cultist1_appear0>(x + 176, y + 16, 110, -1);
        summon<cultist1_appear0>(x + 224, y + 16, 130, -1);
        then(guard_gone, 30);
        break;
    case guard_gone:
        // Empty rows alone could be met before the guard's necromancer has come out, so the guard
        // zone must be gone as well.
        if (!wait_until(in_rows() == 0 && !rt::exists<grave1_totem_guard>(), 30)) return;
        then(cultists, 60);
        break;
    case cultists: {
        if (!wait_until(objects_on_screen<monster>() + objects_on_screen<monster_inactive>() < 4, 30)) return;
        for (int i = 0; i < 3; ++i) {
            // The group is cultist1, cultist2, then cultist4 on even waves or a second cultist1 on
            // the others, with delays of 5, 35 and 65.
            const rt::Class kind = i == 1                ? rt::Class::of<cultist2_appear0>()
                                   : i == 2 && wave_even ? rt::Class::of<cultist4_appear0>()
                                                         : rt::Class::of<cultist1_appear0>();
            summon_on(kind, row_x(row), row_line(row), 5 + 30 * i, rt::choose({-1, 1}));
            next_row();
        }
        then(imps, 150);
        break;
    }
    case imps:
        for (int i = 0; i < 2; ++i) {
            // The second imp's delay depends on the row it drew: 65 on the upper ledge, 35
            // elsewhere.
            const int delay = 5 + (row == 0 ? 60 : 30) * i;
            summon<imp_appear0>(row_x(row), row_line(row), delay, rt::choose({-1, 1}));
            next_row();
        }
        then(eyes, 150);
        break;
    case eyes:
        for (double dx : {96.0, 256.0})
            if (auto* e = static_cast<eyemouth_spawn*>(
                    rt::Class::of<eyemouth_spawn>().create(x + dx, y - 160, monster_layer)))
                e->forced_spawn = true;
        // At 3 the coffin is skipped, so waves has to be lowered here. wave_even stays as it is,
        // since only the coffin wave flips it.
        if (waves == 3) {
            waves -= 1;
            then(cultists, 60);
        } else {
            then(coffin, 150);
        }
        break;
    case coffin: {
        // coffin_x needs a hero, so without one the wave tries again later and spends nothing.
        if (!hero) return again(30);
        // The last coffin does not wait for the screen to thin out; it joins whatever is still
        // there.
        if (waves != 1 && !wait_until(objects_on_screen<breakable>() + objects_on_screen<monster_inactive>() < 3, 30))
            return;
        const double c = coffin_x(*hero);
        const int facing = c < rt::view().x + 192 ? -1 : 1;
        if (wave_even)
            summon<putrid_coffin_appear>(c, floor(), 5, facing);
        else
            summon<acid_coffin_appear>(c, floor(), 5, facing);
        waves -= 1;
        wave_even = !wave_even;
        // Coming in with 2 leaves 1, which schedules the last coffin and, 180 steps after it, the
        // first check of cleared. The last coffin leaves 0 and schedules nothing more.
        if (waves > 1) {
            then(cultists, 150);
        } else if (waves == 1) {
            then(coffin, 120);
            then(cleared, 300);
        }
        break;
    }
    case cleared:
        // cleared is already pending when the last coffin is due, and a missing hero can put that
        // coffin off. waves == 0 shows that it has been summoned, so the arena cannot open ahead
        // of it.
        if (!wait_until(in_rows() == 0 && waves == 0 && !rt::exists<buff_totem>(), 30)) return;
        then(open_up, 60);
        break;
    case open_up: {
        // The wall slides 48 to the left if it is found; end() runs either way.
        if (auto* w = found<wall_moving>(288, 16)) wall_moving_set(w, w->x - 48, w->y, 0.5, 0, 0.1, 0);
        end();
        break;
    }
    }
}
