// The fight's clock: the opening, the beat and its patterns, and the orders each beat gives.
#include "combat/hero_link.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/transition_fade.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <cmath>
#include <cstring>

MK_CLASS(meta_control, boss_fight_base)

namespace {
const boss_fight_settings meta_fight{.music = msc_action_boss3,
                                     .music_at = 240,
                                     .music_delay = 60,
                                     .music_fade = 0,
                                     .mission = 2,
                                     .banner = 1, // Metastasis
                                     .bar_at = 240,
                                     .release = boss_fight_settings::on_cue,
                                     .banner_wait = 420,
                                     .hold = Hold::timer_only};
constexpr int first_beat = 120;
constexpr int tendril_flourish = 30, tendril_order = 29;
constexpr double phase_line = 0.5, second_pattern_line = 0.75, third_pattern_line = 0.45;
} // namespace

namespace meta {
meta_control* control() { return rt::first<meta_control>(); }
} // namespace meta

const boss_fight_settings& meta_control::settings() const { return meta_fight; }

int meta_control::pattern_length() const { return static_cast<int>(std::strlen(patterns[cycle_pattern_current])); }

void meta_control::on_create()
{
    // The arena is the one view of the room; the control stands at its middle, on its bottom edge, so the arena
    // is read from where it stands (the level's bounds are not yet set while the room's pieces are made).
    x_min = x - 192;
    x_max = x_min + 384;
    y_min = y - 216;
    y_max = y_min + 216;
    cycle_pattern = patterns[0][0] - '0';
    for (int k = 0; k < 4; ++k) {
        const double left = k % 2 ? x : x_min, right = k % 2 ? x_max : x;
        const double top = k < 2 ? y_min : y_min + 108, bottom = k < 2 ? y_min + 108 : y_max;
        summoner[k] = rt::collision_rectangle<meta_summoner>(left, top, right, bottom);
    }
    for (int b = 0; b < 3; ++b) {
        const double top = y - 192 + 48 * b, bottom = y - 144 + 48 * b;
        hair_fireball[b] = rt::collision_rectangle<meta_hair_fire1>(x - 192, top, x, bottom);
        hair_fireball[3 + b] = rt::collision_rectangle<meta_hair_fire1>(x, top, x + 192, bottom);
    }
    if (const meta_face* f = rt::first<meta_face>()) face_x = f->x, face_y = f->y;
    boss_fight_base::on_create();
    timers[beat] = first_beat;
}

void meta_control::on_room_start()
{
    core::music_stop(75, 1);
    // The arena opens out of the dark by a fade of its own: the way in asked for none.
    if (auto* f = rt::create_at_depth<transition_fade>(rt::view().x, rt::view().y, 1)) {
        f->fade_speed = 20;
        f->palette = f->palette_max;
        f->on_user(transition_fade::fade_in_op);
    }
}

void meta_control::on_timer(int n)
{
    switch (n) {
    case open_bar:
        boss_fight_base::on_timer(n);
        let_hero_go();
        break;
    case beat: on_beat(); break;
    case claw: raise_claw(); break;
    case leech_order: order_leech(); break;
    case fire: order_fire(); break;
    case heal_landing: {
        meta_face* face = rt::first<meta_face>();
        if (face) {
            rt::create<meta_face_heal>(face->x, face->y, rt::layer_or_create("Monsters", 60));
            face->heal_mult = heals;
        }
        rt::each<meta_container_full>([](meta_container_full& c) { c.unbreakable = false; });
        heals = 0;
        break;
    }
    case regrowth: {
        rt::each<meta_container_full>([](meta_container_full& c) { c.unbreakable = false; });
        static const rt::Class grab_dummy = rt::Class::find("beast_target_dummy");
        meta_head* head = boss();
        if (!head) break;
        if (grab_dummy && grab_dummy.exists()) {
            timers[regrowth] = 1; // not while a beast holds the head
            break;
        }
        // The face grows back where it hung, over the head, wherever a beast's grab has left the head.
        head->x = head->float_x = face_x;
        head->y = head->float_y = face_y;
        rt::create<meta_face_appear>(face_x, face_y, rt::layer_or_create("Meta_Face", 195));
        break;
    }
    case exposure: check_exposure(); break;
    case end_fight: end(); break;
    default: boss_fight_base::on_timer(n); break;
    }
}

void meta_control::on_beat()
{
    meta_head* head = boss();
    if (!head) return; // no head: the clock stops
    if (head->hp < phase_line * head->hp_max) {
        phase = 1;
        if (!rt::exists<meta_homing_claw>()) rt::create<meta_homing_claw>(x, y, rt::layer_or_create("Monsters", 60));
    }
    schedule_heal();

    const int digit = cycle_pattern;
    rt::each<meta_hair>([](meta_hair& h) { h.timers[meta_hair::idle_timer] = tendril_flourish; });
    switch (digit) {
    case claw_beat:
        timers[claw] = spike_delay;
        spikes_current = spikes_max + 2 * phase;
        break;
    case leech_beat:
        timers[leech_order] = summon_delay;
        summons_current = summons_max + phase;
        summoner_current = rt::irandom(3);
        break;
    case fire_beat:
        timers[fire] = 1;
        fireballs += 1;
        break;
    default: break;
    }
    timers[beat] = cycle_frames;

    // A fire position may fire again: once more in the first phase at even odds, once or twice in the second.
    if (digit == fire_beat && phase + rt::irandom(fireball_danger) >= fireballs) return;

    fireballs = 0;
    cycle_pattern_i += 1;
    if (cycle_pattern_i > pattern_length()) {
        cycle_pattern_i = 0;
        if (head->hp < second_pattern_line * head->hp_max) cycle_pattern_current = 1;
        if (head->hp < third_pattern_line * head->hp_max) cycle_pattern_current = 2;
    }
    // Position 0 reads as the pattern's first digit, an idle beat; the rest read from the first digit on.
    const char* p = patterns[cycle_pattern_current];
    cycle_pattern = (cycle_pattern_i == 0 ? p[0] : p[cycle_pattern_i - 1]) - '0';
}

void meta_control::schedule_heal()
{
    if (heal_cd > 0) heal_cd -= 1;
    if (heal_cd != 0) return;
    meta_face* face = rt::first<meta_face>();
    auto pump = [] {
        rt::each<meta_hair_heal1>([](meta_hair_heal1& h) { h.timers[meta_hair::action_timer] = tendril_order; });
    };
    if (face && rt::exists<meta_container_full>()) {
        if (face->hp >= face->hp_max - 2) return;
        pump();
        heals = rt::count<meta_container_full>();
        timers[heal_landing] = heal_delay;
        face->unbreakable = true;
        rt::each<meta_container_full>([](meta_container_full& c) { c.unbreakable = true; });
        heal_cd = heal_cd_max - phase;
    } else if (!face && !rt::exists<meta_container_empty>()) {
        pump();
        timers[regrowth] = heal_delay;
        rt::each<meta_container_full>([](meta_container_full& c) { c.unbreakable = true; });
        heal_cd = heal_cd_max - phase;
    }
}

void meta_control::container_filled(bool forced)
{
    if (forced)
        heal_cd = 0;
    else if (rt::exists<meta_container_empty>())
        heal_cd = 2 + phase;
    else
        heal_cd += 1;
}

void meta_control::face_died(double head_hp)
{
    hp_measure = head_hp;
    timers[exposure] = 300;
}

void meta_control::check_exposure()
{
    meta_head* head = boss();
    if (!head) return;
    if (rt::exists<meta_face>()) {
        hp_measure_current = hp_measure_min;
        return;
    }
    if (hp_measure - head->hp > head->hp_max * hp_measure_current) {
        // The head has bled too much at once: the tanks fill again at once, glowing, and cannot be broken.
        rt::each<meta_container_empty>([](meta_container_empty& c) { c.fill_now(); });
        rt::each<meta_container_full>([](meta_container_full& c) {
            c.unbreakable = true;
            c.timers[meta_container_full::harden] = 30;
        });
        return;
    }
    timers[exposure] = 3;
    if (hp_measure_current < hp_measure_max) hp_measure_current += 0.0002;
}

void meta_control::raise_claw()
{
    rt::Instance* h = combat::hero();
    rt::create<meta_claw>(h ? h->x : x, y_max, rt::layer_or_create("Monsters", 60));
    spikes_current -= 1;
    if (spikes_current > 0) timers[claw] = spike_delay - static_cast<int>(rt::round(phase * 0.25 * spike_delay));
}

void meta_control::order_leech()
{
    if (rt::Instance* h = combat::hero()) {
        const int q = static_cast<int>(rt::div(h->x - x_min, 192) + 2 * rt::div(h->y - y_min, 108));
        if (summoner_current == q) summoner_current = (summoner_current + 1) % 4;
    }
    if (meta_summoner* s = summoner[summoner_current].get()) s->timers[meta_summoner::queue] = 5 + rt::irandom(45);
    summoner_current = (summoner_current + 1) % 4;
    summons_current -= 1;
    if (summons_current > 0) timers[leech_order] = summon_delay + 20 * rt::count<meta_leech>();
}

void meta_control::order_fire()
{
    rt::Instance* h = combat::hero();
    const double hx = h ? h->x : x, hy = h ? h->y : y;
    int band = 1;
    if (hy < y_min + 64) band = 2;
    if (hy > y_min + 128) band = 0;
    const int target = band + (hx < x ? 3 : 0);
    if (fireball_point < 0 || fireball_point % 3 != band) {
        fireball_point = target;
    } else {
        // The last shot came from this band: the next comes from another on the same side.
        const int last = fireball_point % 3;
        if (last == 0)
            fireball_point += 2;
        else if (last == 2)
            fireball_point -= 2;
        else
            fireball_point += rt::choose({-1, 1});
    }
    if (meta_hair_fire1* t = hair_fireball[fireball_point].get()) t->timers[meta_hair::action_timer] = tendril_order;
    fireball_danger = 1;
}
