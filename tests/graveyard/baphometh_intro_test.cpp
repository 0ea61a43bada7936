// The crypt down to the Overseer: the chasing ghost that takes the hero through any guard, the candles that wear
// it down (four dispel it), the lever that drops the hero into the lower chamber, and the seam that shifts hero and
// camera together.
#include "combat/player.hpp"
#include "content/graveyard/levels/baphometh_intro.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "grave_yard.hpp"
#include "world/level_camera.hpp"

#include <filesystem>

namespace {

class Crypt : public grave::GraveYard {
public:
    void SetUp() override
    {
        GraveYard::SetUp();
        g::item_active.assign(std::max<std::size_t>(g::item_active.size(), 69), 0);
    }
    void candles(int ritual_candles)
    {
        for (int i = 0; i < 4; ++i) g::item_active[static_cast<std::size_t>(61 + i)] = i < ritual_candles ? 1 : 0;
    }
    graveb_ghost& ghost(double x) { return make<graveb_ghost>(x, ground - 50); }
};

TEST_F(Crypt, TheGhostWakesNearTheHeroAndTakesHimThroughHisGuard)
{
    lay("room_baph_crypt", 1200, 200);
    hero().hp = 3;
    graveb_ghost& gh = ghost(600);
    h.steps(60);
    EXPECT_FALSE(gh.active) << "asleep while the hero is far";
    EXPECT_EQ(gh.x, 600);
    hero_at(560);
    h.steps(2);
    EXPECT_TRUE(gh.active);
    hero().invul = true;
    const int took = until([&] { return hero().hp <= 0; }, 200);
    EXPECT_LE(hero().hp, 0) << "killed whatever his invulnerability";
    EXPECT_LT(took, 200);
}

TEST_F(Crypt, AnUnseenHeroIsSparedAndTheGhostLeavesAtTheRoomsEdge)
{
    lay("room_baph_crypt", 1200, 500);
    graveb_ghost& gh = ghost(540);
    const rt::Id id = gh.id();
    hero().visible = false;
    const double hp = hero().hp;
    int over = 0;
    for (int i = 0; i < 900 && rt::world().find(id); ++i) {
        hero().visible = false;
        h.steps(1);
        if (auto* g = static_cast<graveb_ghost*>(rt::world().find(id)); g && g->overlaps(hero())) ++over;
    }
    EXPECT_GT(over, 0) << "it passed over him";
    EXPECT_EQ(hero().hp, hp);
    EXPECT_FALSE(rt::world().find(id)) << "gone once it reaches x 0";
}

TEST_F(Crypt, FourLitCandlesDispelTheGhostAndThreeOnlyWearItDown)
{
    for (int carried : {4, 3}) {
        candles(carried);
        lay("room_baph_crypt", 1200, 100);
        graveb_ghost& gh = ghost(1000);
        const rt::Id id = gh.id();
        ASSERT_EQ(gh.charges, carried);
        EXPECT_EQ(gh.dispell, carried == 4);
        for (int i = 0; i < carried; ++i) {
            auto& c = make<grave_ghost_candle>(200 + 60 * i, ground - 24);
            c.take_charge();
            h.steps(3);
        }
        EXPECT_EQ(rt::world().find(id) == nullptr, carried == 4) << carried << " candles";
        if (auto* left = static_cast<graveb_ghost*>(rt::world().find(id))) {
            EXPECT_EQ(left->charges, 0);
        }
    }
}

TEST_F(Crypt, TheLeverDropsTheHeroIntoTheLowerChamberAndTheSeamShiftsHimAndTheCamera)
{
    lay("room_baph_crypt", 1200, 300);
    const double y = hero().y;
    auto& lever = make<graveb_lever1>(320, ground - 80);
    h.steps(1);
    lever.destroy();
    EXPECT_EQ(hero().y, y + 464);
    EXPECT_EQ(g::view_top, 688);
    EXPECT_EQ(g::view_bot, 912);
    EXPECT_EQ(g::view_r, 416);

    lay("room_baph_crypt", 1200, 700, [](fixture::Plan& p) { p.put("graveb_event2", 640, ground - 48, 4, 3); });
    g::view_top = 0, g::view_bot = 600;
    rt::view().x = 400; // the seam does nothing with the view at 464 or less
    double x = hero().x;
    h.steps(1);
    if (rt::view().x <= 464) {
        EXPECT_EQ(hero().x, x);
    }
    x = hero().x;
    const double hy = hero().y;
    rt::view().x = 500;
    auto& cam = camera();
    const double prev_y = cam.prev_y_view;
    rt::first<graveb_event2>()->touch_hero(hero());
    EXPECT_EQ(hero().x, x - 352);
    EXPECT_EQ(hero().y, hy + 240);
    EXPECT_EQ(g::view_top, 240);
    EXPECT_EQ(cam.prev_y_view, prev_y + 240);
    EXPECT_EQ(g::view_l, 0);
    EXPECT_EQ(g::view_r, 1616);
}

} // namespace

namespace {

// In the catacombs themselves, without a Ritual Candle: the ghost woken over its hole sweeps the whole gallery
// west and leaves, taking a hero on the gallery floor or on the steps, but passing under one on the landing.
class Catacombs : public fixture::Yard {};

TEST_F(Catacombs, TheGhostsSweepTakesTheGalleryButPassesUnderTheLanding)
{
    struct Spot {
        const char* where;
        double x, feet;
        bool survives;
    };
    for (const Spot& s : {Spot{"on the landing", 120, 288, true}, Spot{"on the gallery floor", 560, 432, false},
                          Spot{"on the lower step", 280, 384, false}}) {
        g::item_active.assign(std::max<std::size_t>(g::item_active.size(), 69), 0);
        h.room("room_baphometh_intro");
        h.steps(2);
        graveb_ghost* gh = rt::first<graveb_ghost>();
        ASSERT_NE(gh, nullptr);
        const rt::Id id = gh->id();
        const auto alive = [] {
            const player* p = rt::first<player>();
            return p && p->hp > 0;
        };
        put(s.x, s.feet - 16);
        g::view_l = 16, g::view_r = 400; // as the west wing's camera zone leaves it
        h.steps(120);
        hero().hp = hero().hp_max = 1000;
        gh->active = true;
        bool shot = false;
        for (int i = 0; i < 3000 && rt::world().find(id) && alive(); ++i) {
            put(s.x, s.feet - 16); // he holds his place
            h.steps(1);
            // The ghost as the player sees it, sweeping under the landing in the scene's recoloured colours.
            const auto* now = static_cast<const graveb_ghost*>(rt::world().find(id));
            if (s.survives && !shot && now && now->x < s.x + 40) {
                std::filesystem::create_directories(MK_GRAVEYARD_SHOTS);
                h.screenshot(std::filesystem::path(MK_GRAVEYARD_SHOTS) / "catacombs_ghost_under_landing.png", 2);
                shot = true;
            }
        }
        EXPECT_EQ(alive(), s.survives) << s.where;
        if (s.survives) {
            EXPECT_FALSE(rt::world().find(id)) << "it leaves at the room's west edge";
        }
    }
}

} // namespace
