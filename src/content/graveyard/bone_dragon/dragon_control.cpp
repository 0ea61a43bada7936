// The fight's director: the intro, the patterns of attacks and the flame interludes between them.
#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/spawning.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "core/music.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"

#include <cmath>

MK_CLASS(bonedragon_control, boss_fight_base)

namespace {
// The opening keeps its own time (the roar must be over), so the frame's moments are all on cue.
const boss_fight_settings dragon_fight{.music = msc_action_boss2,
                                       .music_at = boss_fight_settings::on_cue,
                                       .music_delay = 10,
                                       .music_fade = 0,
                                       .loop_from = 60,
                                       .mission = 3,
                                       .banner = 2, // the Unliving Abomination
                                       .bar_at = boss_fight_settings::on_cue,
                                       .release = boss_fight_settings::on_cue,
                                       .banner_wait = 200,
                                       .hold = Hold::timer_only};
constexpr int busy_retry = 5, start_retry = 10, return_retry = 10;
constexpr double centre_zone = 40;

// The head's orders: a digit of speed, a digit of how many more sweeps follow the first, then each sweep's first
// and last angle in three digits (270 is straight down, 315 down and to the right).
constexpr const char *sweep_from_right = "40315260", *sweep_from_left = "40225280";
constexpr const char *slow_sweep_from_right = "80310265", *slow_sweep_from_left = "80230275";
constexpr const char *slowest_sweep_leftward = "90285255", *slowest_sweep_rightward = "90255285";
constexpr const char *three_sweeps_right_first = "42315305225235265275",
                     *three_sweeps_left_first = "42225235315305275265";
constexpr const char *two_sweeps_right_first = "41300285240255", *two_sweeps_left_first = "41240255300285";
constexpr const char *wide_sweep_from_right = "40305240", *wide_sweep_from_left = "40235300";
constexpr const char *quick_sweep_below_leftward = "10280260", *quick_sweep_below_rightward = "10260280";
constexpr const char *quick_sweep_out_right = "20290310", *quick_sweep_out_left = "20250230";
constexpr const char *cross_sweeps_right_first = "21315295225245", *cross_sweeps_left_first = "21225245315295";

// The rib cage's orders: a digit of speed, then the skulls that fire in turn. Skulls 1 to 4 strike the floor's
// right half from its edge inwards, 5 to 8 the left half from the middle outwards; 9 is the one nearest the hero.
constexpr const char *volley_left_first = "387124365", *volley_right_first = "312875634";
constexpr const char *lasers_far_right = "112", *lasers_far_left = "178";
constexpr const char *lasers_middle_right_first = "14536", *lasers_middle_left_first = "15463";
constexpr const char *lasers_right_half = "12314", *lasers_right_half_inner_first = "13241";
constexpr const char *lasers_left_half_inner_first = "16758", *lasers_left_half = "17685";
constexpr const char *lasers_right_inner = "134", *lasers_left_inner = "156";
constexpr char hunting_speed = '4', at_hero = '9';

char rib_digit() { return static_cast<char>('0' + rt::irandom_range(1, 8)); }
} // namespace

const boss_fight_settings& bonedragon_control::settings() const { return dragon_fight; }

void bonedragon_control::on_create()
{
    // The ribs and the intro's eyes were made before the control: it reads the one and wakes the other.
    if (auto* eyes = rt::first<bonedragon_eyes_start>()) eyes->timers[bonedragon_eyes::show] = 90;
    boss_fight_base::on_create(); // holds the run timer, as the intro's marker
    timers[fight_start] = 300;
    timers[behold] = 150;
    step = seed = phase = 0;
    flames = 2;
    threshold1 = 0.7, threshold2 = 0.4, threshold3 = 0.5;
    bite_time = 150;
    lazer_time = bone_dragon::ribs() ? bone_dragon::ribs()->speed_multiplier : 20;
}

void bonedragon_control::on_room_start() { core::music_stop(60, 1.5); }

bool bonedragon_control::below(double threshold) const
{
    const bonedragon_head* h = boss();
    return h && h->hp <= threshold * h->hp_max;
}

void bonedragon_control::head_command(const char* command)
{
    if (bonedragon_head* h = boss()) h->attack_command = command;
}

void bonedragon_control::rib_sequence(const std::string& sequence)
{
    if (bonedragon_ribs* r = bone_dragon::ribs()) r->attack_sequence = sequence;
}

void bonedragon_control::on_timer(int n)
{
    bonedragon_head* h = boss();
    switch (n) {
    case behold:
        if (rt::Instance* hero = combat::hero())
            rt::create<player_behold>(hero->x, hero->y, rt::layer_or_create("Players", 0));
        return;
    case fight_start:
        if (!h || h->state != bonedragon_head::idle) {
            timers[fight_start] = start_retry;
            return;
        }
        let_hero_go();
        if (auto* pose = rt::first<player_behold>()) pose->timers[player_behold::rewind] = 1;
        rt::layer_or_create("Boss_UI", 30);
        begin();
        start_music();
        timers[opening] = 30;
        return;
    case interlude_start: start_interlude(); return;
    case interlude_end: end_interlude(); return;
    default: break;
    }
    if (n == opening || !h || h->state == bonedragon_head::idle) {
        run_pattern(n);
        return;
    }
    timers[n] = busy_retry; // the head is busy: the pattern waits for it
}

void bonedragon_control::pattern_switch(int steps, int next_a, int next_b, int own)
{
    const int t = std::max(0, static_cast<int>(timers[own])) + 10;
    if ((flames > 1 && below(threshold1)) || (flames > 0 && below(threshold2))) {
        timers[interlude_start] = t;
        timers[own].cancel();
        step = 0;
    } else if (step > steps) {
        timers[own].cancel();
        step = 0;
        timers[rt::one_in(2) ? next_a : next_b] = t;
    }
}

void bonedragon_control::run_pattern(int n)
{
    const bool right = bone_dragon::hero_right();
    switch (n) {
    case opening: {
        // Its beats as `step` counts them; the first sweep comes from the hero's side, the second from the other.
        constexpr int first_sweep = 0, two_bites = 1, second_sweep = 2, volley = 3;
        constexpr int hero_right_first = 2, hero_left_first = 1; // what `seed` keeps of the first sweep
        switch (step) {
        case first_sweep:
            seed = right ? hero_right_first : hero_left_first;
            head_command(right ? sweep_from_right : sweep_from_left);
            timers[n] = 280;
            break;
        case two_bites:
            if (bonedragon_head* h = boss()) h->bites = 2;
            timers[n] = 2 * bite_time;
            break;
        case second_sweep:
            head_command(seed == hero_left_first ? sweep_from_right : sweep_from_left);
            timers[n] = 300;
            break;
        default: // the volley, and any beat after it
            rib_sequence(seed == hero_left_first ? volley_left_first : volley_right_first);
            timers[n] = 420;
            break;
        }
        ++step;
        pattern_switch(volley, thrust_and_lasers, triple_sweeps, n);
        return;
    }
    case after_interlude: {
        constexpr int first_sweep = 0, second_sweep = 1, bites = 2;
        constexpr int hero_right_first = 2, hero_left_first = 1;
        if (step == first_sweep) {
            seed = right ? hero_right_first : hero_left_first;
            head_command(right ? slow_sweep_from_right : slow_sweep_from_left);
            timers[n] = 240;
        } else if (step == second_sweep) {
            head_command(seed == hero_left_first ? slow_sweep_from_right : slow_sweep_from_left);
            timers[n] = 290;
        } else {
            const int count = rt::irandom_range(2, 4);
            if (bonedragon_head* h = boss()) h->bites = count;
            timers[n] = count * bite_time;
        }
        ++step;
        pattern_switch(bites, lasers_and_bites, thrust_and_lasers, n);
        return;
    }
    case lasers_and_bites: {
        constexpr int bites = 3; // the beats before it hunt the hero with lasers, one or two beats at a time
        if (step < bites) {
            std::string s{hunting_speed};
            s += at_hero, s += rib_digit(), s += at_hero, s += rib_digit();
            rib_sequence(s);
            timers[n] = 2 * 2 * 4 * lazer_time;
        } else {
            const int count = rt::irandom_range(2, 3);
            if (bonedragon_head* h = boss()) h->bites = count;
            timers[n] = count * bite_time;
        }
        step += rt::irandom_range(1, 2);
        pattern_switch(bites, thrust_and_lasers, triple_sweeps, n);
        return;
    }
    case thrust_and_lasers: {
        constexpr int thrust = 0, last_lasers = 3; // lasers on every beat after the thrust
        if (step == thrust) {
            head_command(right ? slowest_sweep_leftward : slowest_sweep_rightward);
            timers[n] = 90;
        } else {
            rib_sequence(right ? lasers_far_right : lasers_far_left);
            timers[n] = 3 * lazer_time + 40;
        }
        ++step;
        pattern_switch(last_lasers, lasers_and_bites, triple_sweeps, n);
        return;
    }
    case triple_sweeps: {
        const bool three = step % 2 == 0; // three sweeps and two by turns, for one or two beats
        if (three) {
            head_command(right ? three_sweeps_right_first : three_sweeps_left_first);
            timers[n] = 315;
        } else {
            head_command(right ? two_sweeps_right_first : two_sweeps_left_first);
            timers[n] = 300;
        }
        ++step;
        pattern_switch(rt::irandom_range(1, 2), lasers_and_bites, thrust_and_lasers, n);
        return;
    }
    case second_opening: {
        constexpr int last_sweep = 1; // two wide sweeps
        head_command(right ? wide_sweep_from_right : wide_sweep_from_left);
        timers[n] = 240;
        if (++step > last_sweep) {
            step = 0;
            timers[n].cancel();
            timers[rt::one_in(2) ? crossfire : zoned] = 360;
        }
        return;
    }
    case zoned: {
        // Five beats of lasers on the hero's zone, one of them (picked by `seed`, the second to the fourth)
        // a quick sweep instead.
        constexpr int first = 0, last = 4;
        if (step == first) seed = rt::irandom_range(first + 1, last - 1);
        rt::Instance* hero = combat::hero();
        const double mid = rt::world().room_width() / 2.0;
        const bool centre = hero && std::abs(hero->x - mid) <= centre_zone;
        if (step == seed)
            head_command(centre  ? (rt::one_in(2) ? quick_sweep_below_leftward : quick_sweep_below_rightward)
                         : right ? quick_sweep_out_right
                                 : quick_sweep_out_left);
        else
            rib_sequence(centre  ? (rt::one_in(2) ? lasers_middle_right_first : lasers_middle_left_first)
                         : right ? (rt::one_in(2) ? lasers_right_half : lasers_right_half_inner_first)
                                 : (rt::one_in(2) ? lasers_left_half_inner_first : lasers_left_half));
        timers[n] = 130;
        if (++step > last) {
            step = 0;
            timers[n].cancel();
            timers[crossfire] = 140;
        }
        return;
    }
    case crossfire: {
        constexpr int sweeps = 0, near_lasers = 1, far_lasers = 2;
        constexpr int hero_right = 1, hero_left = 2; // what `seed` keeps of the near side
        if (step == sweeps) {
            head_command(right ? cross_sweeps_right_first : cross_sweeps_left_first);
            timers[n] = 130;
        } else if (step == near_lasers) {
            seed = right ? hero_right : hero_left;
            rib_sequence(right ? lasers_right_inner : lasers_left_inner);
            timers[n] = 2 * lazer_time + 20;
        } else {
            rib_sequence(seed == hero_right ? lasers_left_inner : lasers_right_inner);
            timers[n] = 2 * lazer_time;
        }
        if (++step > far_lasers) {
            timers[zoned] = static_cast<int>(timers[n]) + 10;
            timers[n].cancel();
            step = 0;
        }
        return;
    }
    default: return;
    }
}

void bonedragon_control::start_interlude()
{
    bonedragon_head* h = boss();
    if (!h) return;
    h->active = false;
    if (below(threshold3)) {
        rt::Instance* hero = combat::hero();
        const bool hero_left = !hero || hero->x <= rt::world().room_width() / 2.0;
        const rt::Layer layer = rt::layer_or_create("Monsters", 60);
        for (int side : {-1, 1}) {
            monster = rt::create<bone_skull_appear0>(h->x + 72 * side, h->y + 48, layer);
            if (monster) monster->timers[monster_appear::wake] = (side < 0) == hero_left ? 120 : 390;
        }
    }
    timers[interlude_end] = 300;
}

void bonedragon_control::end_interlude()
{
    bonedragon_head* h = boss();
    if (!h) return;
    if (!h->active) {
        timers[interlude_end] = return_retry;
        return;
    }
    --flames;
    if (below(threshold3)) phase = 1, flames = 0;
    timers[phase == 0 ? after_interlude : second_opening] = 75;
}
