// The run over every kind of the bestiary (rows in bestiary_*.cpp): appear, act, hurt, freeze, survive a
// quick-load and die to each hero family.
#include "bestiary.hpp"

#include "combat/player_playable.hpp"
#include "combat/spawning.hpp"
#include "core/globals.hpp"
#include "drive/harness.hpp"
#include "effects/particles/builders.hpp"
#include "heroes/gunner/gunner.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/gfx/text.hpp"
#include "runtime/input/input.hpp"
#include "runtime/world.hpp"
#include "test_hero.hpp"
#include "text/fonts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

std::vector<bestiary_row>& bestiary_rows()
{
    static std::vector<bestiary_row> rows;
    return rows;
}

bool bestiary_add(std::vector<bestiary_row> rows)
{
    for (bestiary_row& r : rows) bestiary_rows().push_back(std::move(r));
    return true;
}

void bestiary_run::put_hero(double x, double feet) const
{
    hero.x = hero.real_x = x;
    hero.y = hero.real_y = feet - 16;
    hero.v_move = 0;
}

// The plainest kind is a row like any other.
MK_BESTIARY_ROWS(cultists1, {.kind = "cultist1",
                             .marker = "cultist1_appear0",
                             .x = 260,
                             .y = 303,
                             .hero_x = 180,
                             .states = {1, 2, 3, 5},
                             .script = [](bestiary_run& r) {
                                 // Up on the shelf first, so that it climbs; then beside it, so that it punches.
                                 if (r.step == 1) r.put_hero(420, 256);
                                 if (r.step > 1 && r.kind.state == 3) r.put_hero(r.kind.x + 20, 256);
                             }});

namespace {

constexpr double hero_health = 9;

std::string row_name(const ::testing::TestParamInfo<bestiary_row>& info) { return info.param.kind; }

/// The yard with a hero of the class given, the camera on it, and one kind of the row's made and woken.
class Bestiary : public ::testing::TestWithParam<bestiary_row> {
protected:
    drive::Harness h;
    player_playable* hero = nullptr;
    rt::Class kind;

    void enter(rt::Class hero_class)
    {
        effects_create_particles();
        g::player_pause = g::monster_pause = false;
        g::character = hero_class;
        rt::input().release_all();
        h.room("room_bestiary");
        h.steps(2);
        hero = static_cast<player_playable*>(hero_class.first());
        ASSERT_NE(hero, nullptr);
        kind = rt::Class::find(GetParam().kind);
        ASSERT_TRUE(kind) << "no class " << GetParam().kind;
        refill();
    }
    void TearDown() override
    {
        g::character = {};
        g::monster_pause = false;
    }
    void refill() { hero->hp = hero->hp_check = hero->hp_max = hero_health; }
    bestiary_run run_of(monster& m, int step) { return {h, m, *hero, step}; }

    /// Makes one of the row's kind the way a level does, and waits until it stands in the yard.
    monster* appear()
    {
        const bestiary_row& row = GetParam();
        if (row.marker.empty()) {
            h.spawn(row.kind, row.x, row.y, row.layer);
        } else {
            rt::Instance* marker = h.spawn(row.marker, row.x, row.y, row.layer);
            EXPECT_NE(marker, nullptr) << "no marker class " << row.marker;
            if (!marker) return nullptr;
            marker->on_user(monster_appear::spawn_op);
        }
        for (int n = 0; n < 400 && !kind.first(); ++n) h.steps(1);
        auto* m = static_cast<monster*>(kind.first());
        if (m && row.prepare) row.prepare(*m);
        return m;
    }
    monster* current() { return static_cast<monster*>(kind.first()); }
};

TEST_P(Bestiary, AppearsActsHurtsFreezesAndComesBackFromAQuickLoad)
{
    const bestiary_row& row = GetParam();
    enter(rt::Class::of<test_hero>());
    hero->x = hero->real_x = row.hero_x;
    hero->y = hero->real_y = row.hero_feet - 16;
    h.steps(2);
    monster* m = appear();
    ASSERT_NE(m, nullptr) << row.kind << " never appeared";

    // Its states and a hit on the hero who stands where the row puts him.
    std::set<int> seen;
    int hurts = 0;
    int step = 0;
    auto missing = [&] {
        std::ostringstream out;
        for (int s : row.states)
            if (!seen.contains(s)) out << ' ' << s;
        return out.str();
    };
    for (; step < row.limit && (hurts == 0 || !missing().empty()); ++step) {
        m = current();
        ASSERT_NE(m, nullptr) << row.kind << " vanished at step " << step;
        seen.insert(m->state);
        if (row.script) {
            bestiary_run r = run_of(*m, step);
            row.script(r);
        }
        h.steps(1);
        if (hero->hp < hero_health) ++hurts;
        refill();
    }
    EXPECT_EQ(missing(), "") << row.kind << ": states never reached in " << row.limit << " steps";
    EXPECT_GT(hurts, 0) << row.kind << " never hurt the hero";

    if (row.spent_by_its_blow) {
        for (int n = 0; n < 60 && current(); ++n) h.steps(1), refill();
        EXPECT_EQ(current(), nullptr) << row.kind << " outlived its blow";
        hero->x = hero->real_x = row.hero_x;
        hero->y = hero->real_y = row.hero_feet - 16;
        m = appear();
    }

    // Paused monsters hold still, mid-animation, and go on where they stopped.
    m = current();
    ASSERT_NE(m, nullptr);
    const double x = m->x, y = m->y;
    const int counter = m->state_counter, state = m->state;
    g::monster_pause = true;
    h.steps(40);
    m = current();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x, x);
    EXPECT_EQ(m->y, y);
    EXPECT_EQ(m->state, state);
    EXPECT_EQ(m->state_counter, counter);
    g::monster_pause = false;

    // A quick-save in the middle of its attack, and a quick-load: the same moment, and the game goes on.
    for (int n = 0; n < row.limit && current() && current()->state != row.attack_state; ++n) {
        if (row.script) {
            bestiary_run r = run_of(*current(), step++);
            row.script(r);
        }
        h.steps(1);
        refill();
    }
    m = current();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->state, row.attack_state) << row.kind << " never attacked again";
    h.steps(2);
    const int at = current()->state_counter;
    const rt::Snapshot saved = rt::world().snapshot();
    h.steps(25);
    rt::world().restore(saved);
    hero = static_cast<player_playable*>(g::character.first()); // the quick-load made the hero anew
    ASSERT_NE(hero, nullptr);
    m = current();
    ASSERT_NE(m, nullptr) << "the quick-load brought it back";
    EXPECT_EQ(m->state, row.attack_state);
    EXPECT_EQ(m->state_counter, at);
    for (int n = 0; n < 240; ++n) {
        h.steps(1);
        refill();
    }
    EXPECT_TRUE(current() != nullptr || rt::count<monster>() == 0);
}

/// Each family kills one through the keys: walk up to it, face it, aim at it, attack.
struct kill_case {
    bestiary_row row;
    const char* hero;
};
void PrintTo(const kill_case& c, std::ostream* out) { *out << c.row.kind << " by the " << c.hero; }

class BestiaryKills : public ::testing::TestWithParam<kill_case> {
protected:
    drive::Harness h;
};

std::vector<kill_case> kill_cases()
{
    std::vector<kill_case> cases;
    for (const bestiary_row& r : bestiary_rows())
        for (const char* hero : {"hunter", "werewolf", "sorceress"}) cases.push_back({r, hero});
    return cases;
}

TEST_P(BestiaryKills, AHeroOfEachFamilyKillsOne)
{
    const kill_case& c = GetParam();
    effects_create_particles();
    g::player_pause = g::monster_pause = false;
    g::character = rt::Class::find(c.hero);
    rt::input().release_all();
    h.room("room_bestiary");
    h.steps(2);
    auto* hero = static_cast<player_playable*>(g::character.first());
    ASSERT_NE(hero, nullptr);
    const rt::Class kind = rt::Class::find(c.row.kind);
    ASSERT_TRUE(kind);
    hero->x = hero->real_x = c.row.kill_x.value_or(c.row.hero_x);
    hero->y = hero->real_y = c.row.kill_feet.value_or(c.row.hero_feet) - 16;
    h.steps(20);
    if (c.row.marker.empty())
        h.spawn(c.row.kind, c.row.x, c.row.y, c.row.layer);
    else if (rt::Instance* marker = h.spawn(c.row.marker, c.row.x, c.row.y, c.row.layer))
        marker->on_user(monster_appear::spawn_op);
    for (int n = 0; n < 400 && !kind.first(); ++n) h.steps(1);
    auto* m = static_cast<monster*>(kind.first());
    ASSERT_NE(m, nullptr);
    if (c.row.prepare) c.row.prepare(*m);

    const double before = g::current_score;
    const bool beast = std::string(c.hero) == "werewolf";
    // Close enough for each family's plainest attack: the sorceress's uncharged bolt flies 96 px.
    const bool sorceress = std::string(c.hero) == "sorceress";
    const double reach = beast ? 26 : sorceress ? 88 : 120;
    rt::Class corpse;
    bool plain = true, summoned = false, spent = false;
    int n = 0;
    bool reloading = false;
    for (; n < c.row.kill_limit && (m = static_cast<monster*>(kind.first())); ++n) {
        // A lunge or a knock that carries him into the yard's pit, which has no floor, stands him back where the
        // fight began: the fight is what is tried here, not the yard.
        if (hero->y > c.row.hero_feet + 80) bestiary_run{h, *m, *hero, n}.put_hero(c.row.hero_x, c.row.hero_feet);
        corpse = m->corpse;
        plain = m->status == breakable::plain;
        summoned = m->summoned;
        if (c.row.spent_itself) spent = c.row.spent_itself(*m);
        // A gunner's magazine fills only while he stands or walks doing nothing else: with it empty and the kind
        // out of his rifle butt's reach, he lets the keys go and backs off a little (never into the pit).
        const bool butt_reach =
            std::abs(m->x - hero->x) <= 48 &&
            std::abs((m->box().top + m->box().bottom) / 2 - (hero->box().top + hero->box().bottom) / 2) <= 24;
        if (auto* gun = dynamic_cast<::gunner*>(static_cast<rt::Instance*>(hero));
            gun && gun->rifle_bullets == 0 && !butt_reach) {
            if (!reloading)
                for (const char* key : {"left", "right", "up", "down", "x"}) h.release(key);
            reloading = true;
            const bool left = m->x > hero->x;
            const bool blocked = (left ? hero->x < 40 : hero->x > 680) || std::abs(m->x - hero->x) > 100;
            h.release(left ? "right" : "left");
            if (blocked)
                h.release(left ? "left" : "right");
            else
                h.hold(left ? "left" : "right");
            h.steps(1);
            hero->hp = hero->hp_check = hero->hp_max = hero_health;
            continue;
        }
        if (reloading)
            for (const char* key : {"left", "right"}) h.release(key);
        reloading = false;
        const double dx = m->x - hero->x;
        const double dy = (m->box().top + m->box().bottom) / 2 - (hero->box().top + hero->box().bottom) / 2;
        const char* toward = dx < 0 ? "left" : "right";
        const char* away = dx < 0 ? "right" : "left";
        h.release(away);
        // Walk up to it (never into the pit), or turn to face it.
        const bool walk = std::abs(dx) > reach && !(dx > 0 && hero->x > 680);
        if (walk || hero->xscale * dx < 0)
            h.hold(toward);
        else
            h.release(toward);
        if (dy < -36 && !walk) { // aim once there: a hero aiming up or down does not walk
            h.release("down");
            h.hold("up");
        } else if (dy > 36 && !walk) {
            h.release("up");
            h.hold("down");
        } else {
            h.release("up");
            h.release("down");
        }
        // Taps, or for a kind that turns plain hits away, attacks held until they are charged.
        const bool charge = c.row.charged_kill && !beast;
        const int period = charge ? 100 : 10, held = charge ? 90 : 2;
        if (n % period == 0 && !walk) h.hold("x");
        if (n % period == held) h.release("x");
        h.steps(1);
        hero->hp = hero->hp_check = hero->hp_max = hero_health;
    }
    rt::input().release_all();
    ASSERT_EQ(kind.first(), nullptr) << c.hero << " did not kill the " << c.row.kind << " in " << n << " steps";
    EXPECT_FALSE(spent) << "the " << c.row.kind << " went by its own rule, not to the " << c.hero << "'s blow";
    h.steps(3);
    if (plain && corpse && !c.row.remains_are_stains) {
        int left = corpse.count();
        for (const std::string& r : c.row.remains)
            if (rt::Class k = rt::Class::find(r)) left += k.count();
        EXPECT_GT(left, 0) << c.row.kind << " left no remains";
    }
    if (!summoned) {
        EXPECT_GT(g::current_score, before) << "the kill pays its score";
    }
}

// The whole bestiary side by side, in its walking (or first) look, each with its name: docs/bestiary.png is
// copied from this picture.
TEST(BestiaryPicture, EveryKindSideBySide)
{
    drive::Harness h;
    h.room("room_bestiary");
    h.steps(1);
    struct Figure {
        rt::Sprite sprite;
        std::string name;
        double image = 0;
    };
    std::vector<Figure> figures;
    for (const bestiary_row& row : bestiary_rows()) {
        // Made where its row puts it and left to settle into its usual look (a spirit first fades in).
        auto* m = static_cast<monster*>(h.spawn(row.kind, row.x, row.y, row.layer));
        ASSERT_NE(m, nullptr) << row.kind;
        const rt::Id id = m->id();
        m->active = true;
        h.steps(45);
        rt::Instance* i = rt::world().find(id);
        figures.push_back({i ? i->sprite : rt::Sprite{}, row.kind, i ? i->image : 0});
        if (i) i->destroy();
        h.steps(1);
    }
    constexpr int cell_w = 96, cell_h = 88, per_row = 8;
    const int rows = (static_cast<int>(figures.size()) + per_row - 1) / per_row;
    const rt::Surface sheet = rt::surface_create(cell_w * per_row, cell_h * rows);
    rt::set_target(sheet);
    rt::clear_target(rt::ega::black);
    for (std::size_t n = 0; n < figures.size(); ++n) {
        const Figure& f = figures[n];
        const int cx = static_cast<int>(n % per_row) * cell_w + cell_w / 2;
        const int cy = static_cast<int>(n / per_row) * cell_h;
        rt::draw_rectangle(cx - cell_w / 2 + 1, cy + 1, cx + cell_w / 2 - 2, cy + cell_h - 2, rt::ega::dark_grey, true);
        if (const rt::SpriteData* d = rt::sprite_data(f.sprite)) {
            // What the frame draws, not its margins, stands on the cell's floor line; a figure larger than the
            // cell (a boss with its wings spread) is drawn smaller until it fits between the cell's edges.
            const int frame = d->frame_index(f.image);
            int left = d->width, top = d->height, right = 0, bottom = 0;
            for (int y = 0; y < d->height; ++y)
                for (int x = 0; x < d->width; ++x)
                    if (d->solid(frame, x, y)) {
                        left = std::min(left, x), right = std::max(right, x + 1);
                        top = std::min(top, y), bottom = std::max(bottom, y + 1);
                    }
            if (right > left) {
                const double room_w = cell_w - 6, room_h = cell_h - 20;
                const double scale = std::min({1.0, room_w / (right - left), room_h / (bottom - top)});
                const double mid = (left + right) / 2.0 - d->origin_x;
                rt::draw_sprite(f.sprite, f.image, cx - mid * scale, cy + cell_h - 16 - (bottom - d->origin_y) * scale,
                                {.xscale = scale, .yscale = scale});
            }
        }
        rt::draw_text(g::font_version, cx, cy + cell_h - 12, f.name, rt::ega::light_grey,
                      {.halign = rt::HAlign::centre});
    }
    rt::reset_target();
    const std::filesystem::path out = std::filesystem::path(MK_MONSTER_SHOTS) / "bestiary.png";
    std::filesystem::create_directories(out.parent_path());
    rt::write_png(out, *rt::surface_image(sheet));
    rt::surface_free(sheet);
    EXPECT_TRUE(std::filesystem::exists(out));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Bestiary, ::testing::ValuesIn(bestiary_rows()), row_name);
INSTANTIATE_TEST_SUITE_P(Kinds, BestiaryKills, ::testing::ValuesIn(kill_cases()),
                         [](const ::testing::TestParamInfo<kill_case>& info) {
                             return info.param.row.kind + "_" + info.param.hero;
                         });

} // namespace
