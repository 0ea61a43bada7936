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
    case opening:
        switch (step) {
        case 0:
            seed = right ? 2 : 1;
            head_command(right ? "40315260" : "40225280");
            timers[n] = 280;
            break;
        case 1:
            if (bonedragon_head* h = boss()) h->bites = 2;
            timers[n] = 2 * bite_time;
            break;
        case 2:
            head_command(seed == 1 ? "40315260" : "40225280");
            timers[n] = 300;
            break;
        default:
            rib_sequence(seed == 1 ? "387124365" : "312875634");
            timers[n] = 420;
            break;
        }
        ++step;
        pattern_switch(3, thrust_and_lasers, triple_sweeps, n);
        return;
    case after_interlude:
        if (step == 0) {
            seed = right ? 2 : 1;
            head_command(right ? "80310265" : "80230275");
            timers[n] = 240;
        } else if (step == 1) {
            head_command(seed == 1 ? "80310265" : "80230275");
            timers[n] = 290;
        } else {
            const int bites = rt::irandom_range(2, 4);
            if (bonedragon_head* h = boss()) h->bites = bites;
            timers[n] = bites * bite_time;
        }
        ++step;
        pattern_switch(2, lasers_and_bites, thrust_and_lasers, n);
        return;
    case lasers_and_bites:
        if (step < 3) {
            std::string s = "4";
            s += '9', s += rib_digit(), s += '9', s += rib_digit();
            rib_sequence(s);
            timers[n] = 2 * 2 * 4 * lazer_time;
        } else {
            const int bites = rt::irandom_range(2, 3);
            if (bonedragon_head* h = boss()) h->bites = bites;
            timers[n] = bites * bite_time;
        }
        step += rt::irandom_range(1, 2);
        pattern_switch(3, thrust_and_lasers, triple_sweeps, n);
        return;
    case thrust_and_lasers:
        if (step == 0) {
            head_command(right ? "90285255" : "90255285");
            timers[n] = 90;
        } else {
            rib_sequence(right ? "112" : "178");
            timers[n] = 3 * lazer_time + 40;
        }
        ++step;
        pattern_switch(3, lasers_and_bites, triple_sweeps, n);
        return;
    case triple_sweeps:
        if (step % 2 == 0) {
            head_command(right ? "42315305225235265275" : "42225235315305275265");
            timers[n] = 315;
        } else {
            head_command(right ? "41300285240255" : "41240255300285");
            timers[n] = 300;
        }
        ++step;
        pattern_switch(rt::irandom_range(1, 2), lasers_and_bites, thrust_and_lasers, n);
        return;
    case second_opening:
        head_command(right ? "40305240" : "40235300");
        timers[n] = 240;
        if (++step > 1) {
            step = 0;
            timers[n].cancel();
            timers[rt::one_in(2) ? crossfire : zoned] = 360;
        }
        return;
    case zoned: {
        if (step == 0) seed = rt::irandom_range(1, 3);
        rt::Instance* hero = combat::hero();
        const double mid = rt::world().room_width() / 2.0;
        const bool centre = hero && std::abs(hero->x - mid) <= centre_zone;
        if (step == seed)
            head_command(centre ? (rt::one_in(2) ? "10280260" : "10260280") : right ? "20290310" : "20250230");
        else
            rib_sequence(centre  ? (rt::one_in(2) ? "14536" : "15463")
                         : right ? (rt::one_in(2) ? "12314" : "13241")
                                 : (rt::one_in(2) ? "16758" : "17685"));
        timers[n] = 130;
        if (++step > 4) {
            step = 0;
            timers[n].cancel();
            timers[crossfire] = 140;
        }
        return;
    }
    case crossfire:
        if (step == 0) {
            head_command(right ? "21315295225245" : "21225245315295");
            timers[n] = 130;
        } else if (step == 1) {
            seed = right ? 1 : 2;
            rib_sequence(right ? "134" : "156");
            timers[n] = 2 * lazer_time + 20;
        } else {
            rib_sequence(seed == 1 ? "156" : "134");
            timers[n] = 2 * lazer_time;
        }
        if (++step > 2) {
            timers[zoned] = static_cast<int>(timers[n]) + 10;
            timers[n].cancel();
            step = 0;
        }
        return;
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
