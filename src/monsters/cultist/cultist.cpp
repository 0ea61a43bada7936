/*
 * Runs the state machine the cultist kinds share. act() calls one handler a step by state, and
 * walk() hands over to decide(), whose checks switch state through enter(); the other shared
 * handlers lead back to walking. Kinds plug in through virtual calls: traits() for odds and reach,
 * attack() and act_other() for their moves. The counters raised in count() hold back ladders and
 * chasing until they reach their limits.
 */
#include "monsters/cultist/cultist.hpp"

#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/cultist/worship.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(cultist, monster)
MK_CLASS(cultist_corpse, human_corpse)

namespace {
const rt::Sprite spr_cultist_corpse02{"spr_cultist_corpse02"};
} // namespace

cultist_corpse::cultist_corpse() { sprite = spr_cultist_corpse02; }

void cultist::on_create()
{
    monster::on_create();
    // A room may place it facing left.
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("facing")) xscale = f->number < 0 ? -1 : 1;
    state = walking;
    ladder_cd_max = ladder_cd = 300;
    chase_cd_max = 120, chase_cd = 0;
    climb_speed = 4;
    player_grounded_y = y;
    destination = y;
    totem = {};
}

const cultist_traits& cultist::traits() const
{
    static const cultist_traits t{};
    return t;
}

// The hero's floor line moves only while he is grounded, so a jump does not shift the climbing
// target.
void cultist::count()
{
    if (rt::Instance* h = combat::hero(); h && combat::facts(*h).grounded > 0) player_grounded_y = h->box().bottom;
    // The chase count stops at 120 whatever its limit: a limit above that switches the chase off.
    ladder_cd = std::min(ladder_cd + 1, 300.0);
    chase_cd = std::min(chase_cd + 1, 120.0);
}

void cultist::act()
{
    switch (state) {
    case worshipping: worship(); break;
    case walking: walk(); break;
    case turning: turn(); break;
    case climbing_up: climb(-1); break;
    case climbing_down: climb(1); break;
    case attacking: attack(); break;
    default: act_other(); break;
    }
}

void cultist::walk()
{
    // The fraction lives in float_x: at 0.3 a step from 100, x stays 100 at 100.3 and becomes 101
    // at 100.6.
    float_x += x_speed * facing();
    x = rt::round(float_x);
    enemy_image_index_cycle(traits().walk_period);
    if (state_counter >= 10) decide();
}

void cultist::decide()
{
    if (touch_check() || look_for_totem() || climb_toward_hero() || turn_check(chase_cd >= chase_cd_max)) return;
    attack_check();
}

void cultist::turn()
{
    image = 0;
    enemy_turn(walking);
}

bool cultist::hero_feet(double& out) const
{
    rt::Instance* h = combat::hero();
    if (h) out = h->box().bottom;
    return h != nullptr;
}

bool cultist::touch_check()
{
    rt::Instance* h = combat::hero();
    if (!h || !h->contains_point(x, y) || combat::facts(*h).invul) return false;
    enter(attacking);
    state_counter = traits().touch_count; // straight into the swing: the wind-up and its sound are skipped
    return true;
}

bool cultist::look_for_totem()
{
    const int odds = traits().worship_odds;
    if (odds <= 0 || !rt::exists<cultist_worship_item>()) return false;
    totem = rt::collision_rectangle<cultist_worship_item>(x - 12, y - 32, x + 12, y);
    // irandom includes its upper end, so odds of 21 roll 0 to 20 and one value in 21 passes.
    if (!totem || rt::irandom(odds - 1) != odds - 1) return false;
    enter(worshipping);
    return true;
}

bool cultist::climb_toward_hero()
{
    if (ladder_cd < ladder_cd_max || player_grounded_y == feet()) return false;
    // The gap is cut to whole 16 px steps: a hero 40 px below gives 2 here and -2 in the next
    // call. The state afterwards tells whether either call started a climb.
    enemy_down_check(static_cast<int>((player_grounded_y - feet()) / 16), true);
    enemy_up_check(static_cast<int>((feet() - player_grounded_y) / 16), true);
    if (state != climbing_up && state != climbing_down) return false;
    state_counter = 0;
    ladder_cd = 0;
    return true;
}

bool cultist::turn_check(bool chase)
{
    enemy_turn_check(chase);
    if (state != turning) return false;
    // Under a limit of 120 this makes the next chase wait 90 to 120 counts.
    chase_cd = rt::irandom(30);
    return true;
}

bool cultist::attack_check()
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const cultist_traits& t = traits();
    const double hf = h->box().bottom, ahead = facing() * (h->x - x);
    // With the hero's feet at 200 and both bands 16, own feet from 184 to 216 pass. The roll
    // stands last, so it is made only in reach with a clear line.
    if (feet() >= hf - t.band_above && feet() <= hf + t.band_below && ahead > t.ahead_min && ahead < t.ahead_max &&
        !combat::wall_on_line(x, y, h->x, h->y) && rt::irandom(t.attack_odds - 1) == 0) {
        enter(attacking);
        return true;
    }
    return false;
}

void cultist::climb(int dy)
{
    image = state_counter / climb_speed;
    // Getting off is tested only during the first image, before the body moves again: at the
    // destination, or early beside a hero on the same level.
    if (state_counter < climb_speed) {
        rt::Instance* h = combat::hero();
        if (y == destination || (h && std::abs(h->x - x) <= 40 && h->box().bottom == feet())) {
            enter(walking);
            ladder_cd = 0;
            return;
        }
    }
    if (state_counter >= frame_count() * climb_speed) state_counter = 0;
    // One cycle of the climb is four steps on each of four images: 16 px, one rung.
    if (const int i = static_cast<int>(image); i == 1 || i == 2 || i == 7 || i == 8) {
        y += dy;
        float_y = y;
    }
}

void cultist::worship()
{
    if (state_counter <= 8)
        image = 0;
    else
        image = 1 + (state_counter % ((frame_count() - 1) * 60)) / 60;
    if (auto* t = dynamic_cast<worshipped*>(totem.get())) {
        t->worship += 1;
        return;
    }
    // With the item gone, a count past 10 restarts, and the cultist walks off when it reaches 8.
    if (state_counter > 10) state_counter = 0;
    if (state_counter == 8) {
        totem = {};
        enter(walking);
    }
}
