// Cut short in the middle of a move: every hero, in his charged attack, his Wrath attack and his Retribution,
// is hit, paused, sent through a door, quick-loaded or loses his target. Afterwards he walks and attacks, and
// nothing of the move is left behind: no hit box, grab, pause marker or held pose.
#include "combat/hazards.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_poses.hpp"
#include "combat/hitboxes.hpp"
#include "hero_yard.hpp"
#include "heroes/beast/beast_aim.hpp"
#include "heroes/beast/beast_hero.hpp"
#include "heroes/beast/grab_dummies.hpp"
#include "world/player_exit.hpp"

#include <ostream>
#include <string>

namespace {

enum class Move { charged, wrath, retribution };
enum class Cut { hit, pause, door, quick_load, target_dies };

struct Case {
    const char* hero;
    Move move;
    Cut cut;
};

std::string name_of(const Case& c);
void PrintTo(const Case& c, std::ostream* os) { *os << name_of(c); }

std::string name_of(const Case& c)
{
    static const char* moves[] = {"charged", "wrath", "retribution"};
    static const char* cuts[] = {"hit", "pause", "door", "quick_load", "target_dies"};
    return std::string(c.hero) + "_" + moves[static_cast<int>(c.move)] + "_" + cuts[static_cast<int>(c.cut)];
}

int count_of(const char* name)
{
    const rt::Class c = rt::Class::find(name);
    return c ? c.count() : 0;
}
int pause_menus() { return count_of("pause"); }

/// What drives a Retribution or a held charge, by family; none may outlast its move.
int drivers()
{
    int n = 0;
    for (const char* name : {"war_attack_charge", "reptile_flamethrower", "reptile_ult_fire", "werewolf_ult_control",
                             "werewolf_ult_wolf", "sorc_ult_control", "war_ghost"})
        n += count_of(name);
    return n;
}

/// What a move leaves in the world while it runs and must not leave once it is over.
int leftovers()
{
    return rt::count<melee_hitbox>() + rt::count<charged_hitbox>() + rt::count<beast_target_dummy>() +
           rt::count<beast_aim>() + rt::count<player_pause_marker>() + rt::count<ult_pause>() +
           rt::count<player_buy>() + pause_menus() + drivers();
}

class Interruptions : public ::testing::TestWithParam<Case>, public hero_yard::Yard {
public:
    void SetUp() override { enter(GetParam().hero); }
    void TearDown() override { leave(); }

    /// Starts the move and runs it until it is well under way.
    void start(Move m)
    {
        player& p = *hero();
        switch (m) {
        case Move::charged:
            h.hold("x");
            h.steps(p.attack_charge_time + 4);
            h.release("x");
            // A beast's pounce is cut in the maul, once it has its prey.
            if (p.is<beast_hero>()) until([] { return rt::exists<beast_target_dummy>(); }, 60);
            h.steps(6);
            break;
        case Move::wrath:
            p.ult_charge = p.ult_charge_chunk;
            h.press("s");
            h.steps(8);
            break;
        case Move::retribution:
            p.ult_charge = p.ult_charge_max;
            h.press("a");
            h.steps(90);
            h.hold("x");
            h.steps(12);
            break;
        }
    }

    void cut(Cut c, rt::Ref<yard_dummy>& target)
    {
        player& p = *hero();
        switch (c) {
        case Cut::hit: {
            p.invul = false;
            auto* blow = rt::create<monster_hitbox>(p.x, p.y, rt::layer_or_create("Monster_Effects", 45));
            blow->xscale = blow->yscale = 2;
            h.steps(3);
            break;
        }
        case Cut::pause:
            h.release("x");
            h.press("escape");
            h.steps(40);
            ASSERT_TRUE(pause_menus() > 0) << "the pause menu is open";
            h.press("escape");
            h.steps(5);
            break;
        case Cut::door: {
            auto* door = rt::create<player_exit>(p.x, p.y, p.layer());
            door->whole_room_bounds();
            door->dest_x = 300, door->dest_y = 224;
            h.steps(60);
            break;
        }
        case Cut::quick_load:
            core::level_controller()->on_user(game_controller::quick_load_op);
            h.steps(3);
            break;
        case Cut::target_dies:
            // Killed outright, or, while a beast holds it off the map, taken away by whatever else ends it.
            if (yard_dummy* t = target.get()) t->x < 0 ? t->destroy() : t->deliver(1000, 0);
            h.steps(3);
            break;
        }
    }
};

TEST_P(Interruptions, LeaveTheHeroPlayableAndNothingBehind)
{
    const Case c = GetParam();
    ASSERT_TRUE(hero());
    hero()->hp = hero()->hp_check = std::max(hero()->hp, 2.0); // a hit in the middle must not end the life
    rt::Ref<yard_dummy> target = dummy(hero()->is<beast_hero>() ? 190 : 160); // where a pounce reaches
    if (c.cut == Cut::quick_load) {
        core::level_controller()->on_user(game_controller::quick_save_op);
        h.steps(2);
    }
    start(c.move);
    if (c.move == Move::charged && hero()->is<beast_hero>()) {
        ASSERT_TRUE(rt::exists<beast_target_dummy>()) << "the beast holds its prey when the cut comes";
    }
    cut(c.cut, target);
    h.release("x");
    h.steps(20);
    if (c.cut == Cut::target_dies) {
        EXPECT_FALSE(rt::exists<beast_target_dummy>()) << name_of(c) << ": a grab outlives its prey";
    }
    // A maul or a Retribution may hold the hero for a while, but not for good.
    EXPECT_GE(until([] { return !g::player_pause; }, 900), 0) << name_of(c) << ": held for good after the cut";

    // Let whatever runs on its own finish. A Retribution waits for something to spend itself on: the hero attacks
    // until it is over, with a fresh monster ahead of him whenever none is near.
    h.steps(40);
    const int spent = until(
        [&] {
            player* p = hero();
            if (!p || !p->ult_on) return true;
            bool near = false;
            rt::each<yard_dummy>([&](yard_dummy& d) { near |= std::abs(d.x - p->x) < 120; });
            if (!near) {
                for (rt::Instance* d : rt::Class::of<yard_dummy>().list()) d->destroy();
                dummy(p->x + 60 * p->facing(), p->y - 1);
            }
            h.press("x");
            return false;
        },
        2400);
    h.release("x");
    player* p = hero();
    ASSERT_TRUE(p) << name_of(c);
    EXPECT_GE(spent, 0) << name_of(c) << ": the Retribution never ends";
    for (rt::Instance* t : rt::Class::of<yard_dummy>().list()) t->destroy();
    h.steps(120);

    EXPECT_FALSE(g::player_pause) << name_of(c);
    EXPECT_FALSE(g::monster_pause) << name_of(c);
    EXPECT_EQ(leftovers(), 0) << name_of(c);
    EXPECT_TRUE(p->visible) << name_of(c);
    EXPECT_FALSE(p->rooted) << name_of(c);
    EXPECT_GT(p->hp, 0) << name_of(c);

    // He walks...
    put(200, 224);
    const double x0 = hero()->x;
    hold_for("right", 20);
    h.steps(10);
    EXPECT_GT(hero()->x, x0 + 20) << name_of(c) << ": the hero does not walk";
    // ...and attacks.
    bool attacked = false;
    h.press("x");
    for (int i = 0; i < 20 && !attacked; ++i) {
        attacked = hero()->attacking || hero()->action_timer != 0;
        h.steps(1);
    }
    EXPECT_TRUE(attacked) << name_of(c) << ": the hero does not attack";
    h.steps(120);
    EXPECT_EQ(leftovers(), 0) << name_of(c);
    EXPECT_EQ(count_of("hunters_charged_shot_bar"), 0) << name_of(c) << ": the cool-down gauge stays up";
}

std::vector<Case> all_cases()
{
    std::vector<Case> cases;
    for (const char* hero : hero_yard::all_heroes)
        for (Move m : {Move::charged, Move::wrath, Move::retribution})
            for (Cut c : {Cut::hit, Cut::pause, Cut::door, Cut::quick_load, Cut::target_dies})
                cases.push_back({hero, m, c});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Heroes, Interruptions, ::testing::ValuesIn(all_cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return name_of(i.param); });

} // namespace
