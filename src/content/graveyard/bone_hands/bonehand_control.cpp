// The fight's clock. No hand is the boss: the control raises them one after another, shuffles them between four
// slots whenever all are down, pools their health on one bar, and quickens the fight as health goes and hands die.
#include "content/graveyard/bone_hands/bone_hand.hpp"
#include "core/globals.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

MK_CLASS(bonehand_control, boss_fight_base)

namespace {
const rt::Music msc_action_boss4{"msc_action_boss4"};

// The arena's walk-in is the opening: the fight's moments all come as it is made.
const boss_fight_settings death_grips_fight{.music = msc_action_boss4,
                                            .music_at = boss_fight_settings::on_cue,
                                            .music_delay = 20,
                                            .mission = 3,
                                            .banner = 1, // the Death Grips
                                            .bar_at = boss_fight_settings::on_cue,
                                            .release = boss_fight_settings::on_cue,
                                            .banner_wait = 105,
                                            .hold = Hold::timer_only};
constexpr int later_cycles = 432; // after hand 1: hands 2, 3 and 4

/// Digit k (from 0) of a code, counted from its right.
int digit(int code, int k)
{
    for (int i = 0; i < k; ++i) code /= 10;
    return code % 10;
}
} // namespace

const boss_fight_settings& bonehand_control::settings() const { return death_grips_fight; }

void bonehand_control::on_create()
{
    boss_fight_base::on_create();
    for (bonehand_stationary* h : grave::bone_hands()) {
        bonehand.emplace_back(h);
        bonehand_position.push_back(h->x);
        hp_max += h->hp_max;
    }
    bonehand_number = bonehand_current_number = static_cast<int>(bonehand.size());
    hp = hp_max;
    begin();
    let_hero_go();
    start_music();
}

boss_bar_setup bonehand_control::bar_setup() const
{
    boss_bar_setup bar = boss_fight_base::bar_setup();
    bar.parts = {bonehand.begin(), bonehand.end()};
    return bar;
}

void bonehand_control::on_step()
{
    boss_fight_base::on_step();
    if (g::monster_pause) return;
    active_hands = false;
    bonehand_current_number = rt::count<bonehand_stationary>();
    if (bonehand_current_number == 0) {
        destroy();
        return;
    }
    frame += 1;
    hp = 0;
    // Once a hand is broken the others strike faster: an extra step every few, the fewer left the more often.
    const bool quickened = bonehand_current_number < bonehand_number;
    for (const auto& ref : bonehand) {
        bonehand_stationary* h = ref.get();
        if (!h) continue;
        hp += h->hp;
        if (!h->active) continue;
        active_hands = true;
        if (quickened && frame % (bonehand_current_number + bonehand_speed_up) == 0) h->on_step();
    }
    if (frame > order_cd && current_hand == -1 && !active_hands) reshuffle(order[rt::irandom(codes - 1)]);
    if (frame > active_cd && current_hand != -1) {
        bonehand_stationary* next =
            current_hand < static_cast<int>(bonehand.size()) ? bonehand[current_hand].get() : nullptr;
        if (next) {
            next->active = true;
            frame = 0;
        } else {
            frame -= 1; // a broken hand's turn passes at once to the next
        }
        take_next_hand();
    }
}

void bonehand_control::take_next_hand()
{
    if (current_order > 0) {
        current_hand = current_order % 10 - 1;
        current_order /= 10;
    } else {
        current_hand = -1;
    }
}

void bonehand_control::place_hand(int k, int code)
{
    if (k >= static_cast<int>(bonehand.size())) return;
    bonehand_stationary* h = bonehand[k].get();
    const int slot = digit(code, k) - 1;
    if (!h || slot < 0 || slot >= static_cast<int>(bonehand_position.size())) return;
    h->x = h->float_x = bonehand_position[slot] + rt::irandom_range(-bonehand_x_delta, bonehand_x_delta);
}

void bonehand_control::reshuffle(int code)
{
    for (int k = 0; k < codes; ++k) place_hand(k, code);
    current_hand = 0;
    current_order = later_cycles;
    const double lost = hp_max > 0 ? (hp_max - hp) / hp_max * cd_decrease : 0;
    active_cd = static_cast<int>(rt::round(active_cd_max - lost));
    order_cd = static_cast<int>(rt::round(order_cd_max - lost / 2));
}
