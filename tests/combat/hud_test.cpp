// The HUD of each hero family, the score popup, and a boss bar from its opening to the slain banner, in the real
// game headless. The pictures land in the build's hud_shots folder, to be looked at.
#include "combat/boss_bar.hpp"
#include "combat/player_gui.hpp"
#include "combat/quicksave_text.hpp"
#include "combat/score_ui.hpp"
#include "player_fixture.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/picture.hpp"
#include "text/fonts.hpp"

#include <filesystem>
#include <set>

/// A hero that wears any family's panel, with gauges the test sets.
struct hud_hero : test_hero {
    // hud_panel() returns a view into this string, so the view holds only until the panel is
    // changed or the hero is destroyed.
    std::string panel = "hunter";
    hero_gauges shown;
    std::string_view hud_panel() const override { return panel; }
    hero_gauges gauges() const override { return shown; }
};
MK_CLASS(hud_hero, test_hero)

namespace {

// The path is relative, so the folder appears under the directory the test is run from. An
// existing folder is kept and pictures of the same name are replaced.
std::filesystem::path shot(const std::string& name)
{
    std::filesystem::create_directories("hud_shots");
    return std::filesystem::path("hud_shots") / (name + ".png");
}

/// Pixels of an ink inside a rectangle of the last picture.
int count_ink(rt::Ink ink, int x0, int y0, int x1, int y1)
{
    // Coordinates are those of the picture itself, not of the room, and x1 and y1 lie just outside
    // the counted area.
    const rt::Image& p = rt::last_picture();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += p.at(x, y) == ink;
    return n;
}

class Hud : public fixture::Yard {
public:
    // Fonts, counters and the two display switches are set before the yard is built, so whatever
    // the base SetUp runs already finds them.
    void SetUp() override
    {
        txt::set_fonts();
        g::total_score = g::current_score = g::monster_kill_count = 0;
        g::gui_score = g::gui_kills = true;
        fixture::Yard::SetUp();
    }
    // Replaces the current hero with a hud_hero in the same place and layer. The new one is
    // created while the old still exists, because its position is read from it. A reference
    // returned by an earlier call is dead after the next one.
    hud_hero& swap_in(const std::string& panel)
    {
        test_hero& old = hero();
        auto* h2 = rt::create<hud_hero>(old.x, old.y, old.layer());
        old.destroy();
        g::character = rt::Class::of<hud_hero>();
        h2->panel = panel;
        h.steps(2);
        return *h2;
    }
};

// Scores are padded to five digits but never cut to them, and the timer drops the fraction of its
// last field, 45.6 giving 45. The popup calls at 81 and 80 sit on either side of a colour change.
TEST_F(Hud, ScoreTextsAndPopupColours)
{
    EXPECT_EQ(hud::score_text(0), "00000");
    EXPECT_EQ(hud::score_text(1234), "01234");
    EXPECT_EQ(hud::score_text(123456), "123456");
    EXPECT_EQ(hud::timer_text(0, 3, 7, 45.6), "0:03:07.45");
    EXPECT_EQ(hud::popup_ink(81).fill, rt::ega::yellow);
    EXPECT_EQ(hud::popup_ink(80).fill, rt::ega::white);
    EXPECT_EQ(hud::popup_ink(20).fill, rt::ega::dark_grey);
}

TEST_F(Hud, PopupSumsPointsGainedWhileItShows)
{
    player_gui* gui = rt::first<player_gui>();
    ASSERT_NE(gui, nullptr) << "the hero's marker makes the HUD";
    score_ui(40);
    h.steps(30);
    // The second gain comes 30 steps into the first popup: the sum becomes 40 + 20 = 60 and the
    // timer goes back to 100 instead of running on from 70.
    score_ui(20);
    EXPECT_EQ(gui->score_plus, 60);
    EXPECT_EQ(gui->score_timer, 100);
    EXPECT_EQ(g::total_score, 60);
    EXPECT_EQ(g::current_score, 60);
    h.steps(99);
    EXPECT_EQ(gui->score_plus, 60) << "still showing on its 100th frame";
    h.steps(1);
    EXPECT_EQ(gui->score_timer, 0);
    EXPECT_EQ(gui->score_plus, 0);

    // With the counter hidden the popup's count stands still, and the points still join it.
    g::gui_score = false;
    score_ui(5);
    h.steps(50);
    EXPECT_EQ(gui->score_timer, 100);
    score_ui(7);
    EXPECT_EQ(gui->score_plus, 12);
    g::gui_score = true;
    // One step with the counter shown again lets the popup be drawn while its count is still near
    // 100, in the yellow range.
    h.steps(1);
    h.screenshot(shot("popup"), 3);
    EXPECT_GT(count_ink(rt::ega::yellow, 300, 15, 384, 30), 0) << "a fresh popup is yellow on dark red";
}

TEST_F(Hud, ScoreTablesAreBuilt)
{
    score_numbers();
    EXPECT_EQ(g::score_array[1], 25);
    EXPECT_EQ(g::score_array[39], 250);
    EXPECT_EQ(g::silver_array[5], 100);
    EXPECT_EQ(g::silver_array[10], 40);
}

// The same gauges are given to each hero, whichever of them its panel uses, so a row only has to
// name the panel, hp, charge and ult state.
TEST_F(Hud, EachFamilyDrawsItsPanel)
{
    struct row {
        const char* panel;
        double hp, charge;
        bool ult_on;
    } rows[] = {{"hunter", 4, 250, false}, {"cowgirl", 5, 360, false}, {"sorceress", 2, 200, false},
                {"warlock", 1, 359, true}, {"reptile", 2, 120, false}, {"werewolf", 3, 300, true}};
    for (const row& r : rows) {
        hud_hero& hh = swap_in(r.panel);
        hh.hp = r.hp;
        hh.ult_charge = r.charge;
        hh.ult_on = r.ult_on;
        hh.stand_timer = 70;
        hh.shown = {.rifle_bullets = 6,
                    .retribution_shots = 12,
                    .attack_charge_cd = 20,
                    .attack_charge_cd_max = 30,
                    .mana = 700,
                    .mana_max = 1000,
                    .retribution_charges = 11,
                    .hp_max = 4,
                    .beast_blood = 40,
                    .beast_blood_max = 100,
                    .teeth = 3,
                    .tooth = 1,
                    .ult_fuel = 30,
                    .ult_fuel_max = 60};
        g::total_score = 1234;
        g::monster_kill_count = 7;
        h.steps(1);
        h.screenshot(shot(std::string("panel_") + r.panel), 3);
        // Something of the panel is drawn at the top-left, and the score at the top-right.
        EXPECT_GT(70 * 40 - count_ink(rt::ega::black, 0, 0, 70, 40), 400) << r.panel;
        EXPECT_GT(count_ink(rt::ega::white, 330, 4, 384, 16), 10) << r.panel;
    }
}

// A hero lives at 0 hp until a hit takes him below it: the heart he lives on is drawn, and drawn as the last.
TEST_F(Hud, TheLastHeartShowsInEveryPanel)
{
    struct row {
        const char* panel;
        int x0, y0, x1, y1; // where the first heart, or the shield, stands
    } rows[] = {{"hunter", 54, 7, 62, 14},   {"cowgirl", 54, 7, 62, 14},   {"reptile", 36, 6, 44, 17},
                {"werewolf", 36, 6, 44, 17}, {"sorceress", 10, 9, 27, 26}, {"warlock", 10, 9, 27, 26}};
    for (const row& r : rows) {
        // Both values are below one whole hit, so a fraction left over must look the same as 0.
        for (double hp : {0.0, 0.5}) {
            hud_hero& hh = swap_in(r.panel);
            hh.shown = {.mana = 700, .mana_max = 1000, .hp_max = 4, .beast_blood_max = 100, .tooth = 1};
            hh.hp = hp;
            h.steps(8); // past the flash that greets the last heart
            h.screenshot(shot(std::string("last_heart_") + r.panel), 3);
            const std::string what = std::string(r.panel) + " at " + std::to_string(hp) + " hp";
            EXPECT_GT(count_ink(rt::ega::red, r.x0, r.y0, r.x1, r.y1), 8) << what << " shows a red heart";
            EXPECT_EQ(count_ink(rt::ega::light_cyan, r.x0, r.y0, r.x1, r.y1), 0) << what << " shows no whole shield";

            // It flashes twice every 40 steps; a hero with a hit to spare shows his hearts steady.
            int flashing = 0;
            // The step is in the loop's increment, so each picture is judged before the next is
            // drawn. The window is one full 40-step cycle, which makes the count independent of
            // where it starts: two flashes of six steps give 12.
            for (int t = 0; t < 40; ++t, h.steps(1)) flashing += count_ink(rt::ega::white, r.x0, r.y0, r.x1, r.y1) > 12;
            EXPECT_EQ(flashing, 12) << what;
            hh.hp = 1;
            h.steps(1);
            flashing = 0;
            for (int t = 0; t < 40; ++t, h.steps(1)) flashing += count_ink(rt::ega::white, r.x0, r.y0, r.x1, r.y1) > 12;
            EXPECT_EQ(flashing, 0) << r.panel << " at 1 hp";
        }
    }
}

TEST_F(Hud, TheHeartbeatSoundsOnceAsTheLastHeartComes)
{
    const rt::Sound beat = rt::Sound::find("snd_last_heart");
    ASSERT_TRUE(beat);
    hud_hero& hh = swap_in("sorceress");
    hh.hp = 1;
    // The wait at 1 hp shows that neither the new hero nor a low but sufficient hp sets off the
    // sound.
    h.steps(30);
    EXPECT_FALSE(rt::is_playing(beat)) << "a hit to spare";
    hh.hp = 0;
    h.steps(1);
    EXPECT_TRUE(rt::is_playing(beat));
    h.steps(120);
    EXPECT_FALSE(rt::is_playing(beat)) << "one heartbeat, not a loop";
    // The steps at 2 hp let the HUD see the recovery; without them hp would seem to have stayed at
    // 0 and no new heartbeat would be due.
    hh.hp = 2, h.steps(2), hh.hp = 0, h.steps(1);
    EXPECT_TRUE(rt::is_playing(beat)) << "healed and hit down again, it sounds again";
}

TEST_F(Hud, BossBarFromOpeningToBanner)
{
    auto* boss = rt::create<breakable>(200, 100, hero().layer());
    boss->hp = boss->hp_max = 1000;
    combat::open_boss_bar({.boss = boss, .name = "THE TEST BEAST"});
    h.steps(11);
    h.screenshot(shot("boss_opened"), 3);
    boss_hp_bar* bar = rt::first<boss_hp_bar>();
    ASSERT_NE(bar, nullptr) << "the opening makes the bar after 2 steps a frame";
    EXPECT_FALSE(rt::exists<boss_hp_bar_appear>());

    boss->hp = 900;
    h.steps(1);
    h.steps(1);
    // A full bar is 120 pixels: 900 of 1000 hp gives 108, and the 12 just lost become the trail.
    EXPECT_EQ(bar->hp_bar, 108);
    EXPECT_EQ(bar->hp_lost_bar, 12);
    h.screenshot(shot("boss_hit"), 3);
    h.steps(29);
    EXPECT_EQ(bar->hp_lost_bar, 12) << "the trail waits 30 steps";
    h.steps(4);
    EXPECT_EQ(bar->hp_lost_bar, 10) << "then drains a pixel every two steps";

    boss->hp = 950; // healed: a hit above the old low adds no trail
    h.steps(1);
    boss->hp = 920;
    h.steps(1);
    // The bar remembers the lowest health seen, 900. Falling from 950 to 920 stays above it, so it
    // must not move.
    EXPECT_EQ(bar->hp_previous, 900);

    boss->destroy();
    h.steps(1);
    EXPECT_TRUE(bar->destroyed);
    std::vector<int> lengths;
    // The bar loses 4 pixels a step from 120. Each length is read before stepping, and one step
    // has already run, so the first is 116.
    for (int i = 0; i < 3; ++i) lengths.push_back(bar->bar_length), h.steps(1);
    EXPECT_EQ(lengths, (std::vector<int>{116, 112, 108}));
    const int breakup = 12 * 6 - 10;
    // Four of the 62 steps are already spent, one after the boss went and three in the loop above.
    h.steps(breakup - 4);
    EXPECT_FALSE(rt::exists<boss_hp_bar>());
    boss_text* banner = rt::first<boss_text>();
    ASSERT_NE(banner, nullptr);
    // The banner destroys itself during the loop, so the reference is tested after each step
    // before the plain pointer is used again.
    const rt::Ref<boss_text> ref(banner);
    int name_at = -1, slain_at = -1, gone_at = -1;
    // The limit of 300 keeps a banner that never leaves from hanging the test; gone_at then stays
    // -1 and the check below fails.
    for (int t = 1; t <= 300 && gone_at < 0; ++t) {
        h.steps(1);
        if (!ref) {
            gone_at = t;
            break;
        }
        if (name_at < 0 && banner->boss_phase == 0) name_at = t;
        if (slain_at < 0 && banner->slain_phase == 0) slain_at = t;
        // Step 160 lies between the slain line at 136 and the end at 241, so the picture catches
        // the finished banner.
        if (t == 160) h.screenshot(shot("boss_slain"), 3);
    }
    EXPECT_EQ(name_at, 75 + 31);
    EXPECT_EQ(slain_at, 75 + 61);
    EXPECT_EQ(gone_at, 75 + 166) << "the banner's last frame is 241 steps after the break-up";
}

TEST_F(Hud, BossBarOfPartsShowsWhatIsLeftOfThemAll)
{
    std::vector<rt::Ref<breakable>> parts;
    for (double x : {150.0, 250.0}) {
        auto* p = rt::create<breakable>(x, 100, hero().layer());
        p->hp = p->hp_max = 50;
        parts.emplace_back(p);
    }
    combat::open_boss_bar({.parts = parts, .name = "THE TEST PAIR"});
    h.steps(11);
    boss_hp_bar* bar = rt::first<boss_hp_bar>();
    ASSERT_NE(bar, nullptr);
    // The maximum is the sum of both parts, 50 + 50, and it stays 100 when a part is gone: the 50
    // hp left then fill 50 / 100 * 120 = 60 pixels.
    EXPECT_EQ(bar->hp_max, 100);

    parts[0]->hp = 40;
    h.steps(2);
    EXPECT_EQ(bar->hp_bar, 108) << "90 of 100 left";
    parts[0].destroy(); // a part gone counts as none of its health
    h.steps(2);
    EXPECT_EQ(bar->hp_bar, 60);
    EXPECT_FALSE(bar->destroyed);
    parts[1].destroy();
    h.steps(1);
    EXPECT_TRUE(bar->destroyed) << "the last part gone breaks the bar up";
}

} // namespace

namespace {

TEST_F(Hud, TheQuickSaveLabelBlinksRisesAndGoesAfterNinetySixSteps)
{
    // A counted reference is not enough to keep the label alive; it turns empty when the label
    // goes, and that ends the loop.
    const rt::Ref<quicksave_text> label = rt::create<quicksave_text>(200, 100);
    std::set<int> phases;
    int n = 0;
    while (label.get() && n < 200) {
        const quicksave_text* q = label.get();
        phases.insert(q->current_color);
        if (n == 50) {
            // Six pixels up after 50 steps, since y grows downwards.
            EXPECT_EQ(q->y, 100 - 6) << "a pixel with every second blink";
        }
        h.steps(1), ++n;
    }
    EXPECT_EQ(n, 96);
    // The set holds each colour index seen while the label lived, so both must occur and a third
    // value would fail.
    EXPECT_EQ(phases, (std::set<int>{0, 1}));
}

} // namespace
