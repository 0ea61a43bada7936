/*
 * Carries gold and silver pieces from touch to payout on timers. Both kinds mark themselves taken
 * on the hero's touch, burst into dust and pay when the pay timer runs out, while another timer
 * toggles their sparkle. Silver first waits for a test that either makes it takeable or swaps it
 * for gold. Worth comes from global tables, indexed by the digits in the sprite's or the class's
 * name.
 */
#include "world/gold_pickups.hpp"
#include "effects/burst.hpp"
#include "world/loot_records.hpp"

#include "combat/player_playable.hpp"
#include "combat/score_ui.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

MK_CLASS(bonus_score_01, rt::Instance)
MK_CLASS(bonus_score_09, bonus_score_01)
MK_CLASS(bonus_silver_4, rt::Instance)
MK_CLASS(bonus_silver_1, bonus_silver_4)
MK_CLASS(bonus_silver_2, bonus_silver_4)
MK_CLASS(bonus_silver_3, bonus_silver_4)
MK_CLASS(bonus_silver_5, bonus_silver_4)

int digits_of(std::string_view name)
{
    // Digits are joined left to right and everything between them is ignored: bonus_silver_4 gives
    // 4, spr_bonus_score_09 gives 9, and a1b2 would give 12.
    int n = 0;
    for (char c : name)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

namespace {

constexpr rt::Falloff near_pickup{120, 450, 1};
const rt::Look all_white{.flat = rt::Paint{rt::c_white}};

/// A taken piece's shower of gold dust, from a thin column through its middle.
void taken_burst(const rt::Instance& self)
{
    const rt::Box b = self.box();
    rt::PartEmitter se = rt::particle_emitter_create(g::se_system2);
    fx::burst(se, fx::rectangle(self.x - 2, b.top + 2, self.x + 2, b.bottom - 2), pt::bonus_score_taken, 12);
    // The emitter serves this one burst, so it must not stay behind in the shared system.
    rt::particle_emitter_destroy(se);
}

void draw_piece(const rt::Instance& self, bool taken, bool sparkle, double sparkle_image)
{
    rt::draw_sprite(self.sprite, self.image, self.x, self.y, taken ? all_white : rt::Look{});
    if (sparkle) rt::draw_sprite(spr_bonus_sparkle, sparkle_image, self.x, self.y);
}

int sparkle_frames()
{
    const rt::SpriteData* d = rt::sprite_data(spr_bonus_sparkle);
    return d ? d->frame_count : 1;
}

int sparkle_wait() { return 10 + rt::irandom(13); }

} // namespace

// ---- Gold

void bonus_score_01::setup(rt::ClassSetup& c) { c.collides<&bonus_score_01::touch_hero>(); }

void bonus_score_01::on_create()
{
    // The remainder keeps the index inside the table whatever number the sprite's name holds.
    score_plus = g::score_array[static_cast<std::size_t>(digits_of(sprite.name())) % g::score_array.size()];
    image_speed = 0.05; // the art runs at one frame a step
    timers[sparkle] = 1 + rt::irandom(19);
}

void bonus_score_01::on_timer(int n)
{
    if (n == pay) {
        score_ui(score_plus);
        destroy();
    } else if (n == sparkle) {
        // The sparkle steps through its frames, one each time it lights, never showing the last.
        draw_sparkle = !draw_sparkle;
        // With 5 frames the images run 1, 2, 3, 0, 1; a one-frame sprite stays on 0.
        if (draw_sparkle && ++sparkle_image >= sparkle_frames() - 1) sparkle_image = 0;
        timers[sparkle] = sparkle_wait();
    }
}

void bonus_score_01::on_draw() { draw_piece(*this, taken, draw_sparkle, sparkle_image); }

void bonus_score_01::touch_hero(player_playable&)
{
    // The hero may still overlap the piece during the 8 steps; without this test each touch would
    // restart the pay timer.
    if (taken) return;
    taken = true;
    rt::stop(snd_bonus_score);
    rt::play_sound_at(snd_bonus_score, x, y, near_pickup, {.priority = 30});
    taken_burst(*this);
    timers[pay] = 8;
}

// ---- Silver

void bonus_silver_4::setup(rt::ClassSetup& c) { c.collides<&bonus_silver_4::touch_hero>(); }

void bonus_silver_4::on_create()
{
    // The silver classes share one sprite, so the class name has to tell them apart.
    silver_plus = g::silver_array[static_cast<std::size_t>(digits_of(cls().name())) % g::silver_array.size()];
    gold_replace = rt::Class::of<bonus_score_09>();
    spot_number = placed_spot(spot_number);
    image_speed = 0.1;
    timers[taken_test] = 1; // after the room's presets have had their say
    timers[sparkle] = 1 + rt::irandom(19);
}

void bonus_silver_4::on_timer(int n)
{
    if (n == taken_test) {
        // By default spot 3 looks at entry 41 + 3 = 44; spot 0 is unnumbered and never counts as
        // banked.
        const bool banked =
            spot_number > 0 && core::entry(g::mission_stats, g::current_mission, my_array_pointer + spot_number) > 0;
        if (!banked) {
            active = true;
            return;
        }
        // gold_replace must name bonus_score_01 or a class derived from it, as the cast is
        // unchecked. The worth is set after creation because the gold's on_create() fills in its
        // own from the table.
        if (auto* gold = static_cast<bonus_score_01*>(gold_replace.create(x, y, layer()))) {
            gold->score_plus = silver_plus;
        }
        destroy();
    } else if (n == pay) {
        score_ui(silver_plus);
        if (spot_number > 0) add_silver(silver_plus, spot_number, x, y);
        destroy();
    } else if (n == sparkle) {
        draw_sparkle = !draw_sparkle;
        if (draw_sparkle) sparkle_image = rt::irandom(sparkle_frames());
        timers[sparkle] = sparkle_wait();
    }
}

void bonus_silver_4::on_draw() { draw_piece(*this, taken, draw_sparkle, sparkle_image); }

void bonus_silver_4::touch_hero(player_playable&)
{
    // Until taken_test has run the coin cannot be taken, so a banked one is not paid as silver.
    if (!active || taken) return;
    taken = true;
    taken_burst(*this);
    rt::play_sound_at(snd_coin_pickup, x, y, near_pickup, {.priority = 30});
    timers[pay] = 8;
}
