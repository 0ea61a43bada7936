// The kraken's director: the splash series that bring the heads up, the pool the front eyes drain, the patterns
// that command the heads, and the final phase in which only the big head's eyes hurt it.
#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "content/town/kraken/kraken.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "text/tables/mission_text.hpp"
#include "world/water.hpp"

#include <algorithm>
#include <cmath>

// Drives the fight through the director's own timers. A splash series counts down and arms the
// next head when five splashes are left, and the head that ends a group starts or resumes the
// attack patterns. A pattern stage does not attack by itself: it writes step counts into the
// heads' timers, may raise side heads and tentacles, and arms the next stage. Beside this, a watch
// on every step turns lost eye hp into lost pool hp and opens the final phase once no front eye
// exists. `attack` is the stage counter of the patterns, the final opening and the final loop, so
// it is set back to 0 at each handover.
MK_CLASS(kraken_control, boss_fight_base)
MK_CLASS(kraken_hp_bar, boss_hp_bar)

namespace {
const rt::Music msc_action_boss3{"msc_action_boss3"};
const rt::Music msc_action_boss5{"msc_action_boss5"};
const rt::Sound snd_water_steer1{"snd_water_steer1"};
const rt::Sound snd_monster_scream_6{"snd_monster_scream_6"};

// The splashes and the heads keep the fight's time: the director calls every moment of the opening itself.
const boss_fight_settings kraken_fight{.music = msc_action_boss3,
                                       .music_at = boss_fight_settings::on_cue,
                                       .music_delay = 60,
                                       .mission = 4,
                                       .banner = 2, // Terror From The Deep
                                       .bar_at = boss_fight_settings::on_cue,
                                       .release = boss_fight_settings::on_cue,
                                       .banner_wait = 300,
                                       .hold = Hold::timer_only};

rt::Class head_f() { return rt::Class::of<kraken_head_f>(); }
rt::Class head_34() { return rt::Class::of<kraken_head_34>(); }
rt::Class head_big() { return rt::Class::of<kraken_head_big>(); }
rt::Class head_side() { return rt::Class::of<kraken_head_side>(); }

// The beam sequences of the final loop; each odd row is the row before it with left and right exchanged.
constexpr std::array<std::array<int, 10>, 6> final_pattern{{
    {8, 6, 9, 7, 6, 8, 6, 7, 9, 7},
    {9, 7, 8, 6, 7, 9, 7, 6, 8, 6},
    {6, 8, 6, 7, 9, 7, 8, 6, 9, 7},
    {7, 9, 7, 6, 8, 6, 9, 7, 8, 6},
    {8, 6, 8, 9, 7, 9, 6, 8, 7, 9},
    {9, 7, 9, 8, 6, 8, 7, 9, 6, 8},
}};
// The rows of final_pattern hold 6 to 9, so 7 and 9 count as right simply by not being named here.
bool on_left(int h) { return h == 6 || h == 8; }

// Null until the big head has been raised, so a caller has to test the result before reading its
// state.
kraken_head_big* big_head() { return rt::first<kraken_head_big>(); }

/// Whichever of two heads' eyes stands with more hp (`tie` when equal); -1 when neither has one.
int stronger(const kraken_control& k, int a, int b, int tie)
{
    // An eye that stands alone wins whatever its hp. With both present, 30 against 20 gives the
    // first head and 20 against 20 gives `tie`.
    const bool ea = k.has_eye(a), eb = k.has_eye(b);
    if (ea && eb) return k.eye_hp(a) == k.eye_hp(b) ? tie : (k.eye_hp(a) > k.eye_hp(b) ? a : b);
    return ea ? a : (eb ? b : -1);
}
} // namespace

const boss_fight_settings& kraken_control::settings() const { return kraken_fight; }

// Arms only the opening: the first splash comes after 150 steps, and everything later follows from
// the splash count reaching its marks.
void kraken_control::on_create()
{
    boss_fight_base::on_create(); // the room's pause marker: the run's clock stops, the hero keeps his keys
    const rt::View& v = rt::view();
    // The view's edges are read once here, so splash positions and the fallback water line rest on
    // where the camera stood when the director was created.
    view_x_min = v.x;
    view_x_max = v.x + 384;
    view_y_min = v.y;
    // Below this mark the patterns may call the reinforcing heads early; with hp_max at 1000 it is
    // 800.
    hp_threshold = 0.8 * hp_max;
    // make_splash compares before it counts down, so this falls on the fifth splash: a series
    // starting at 20 runs 20, 19, 18, 17 and meets 16 next.
    splashes_behold = splashes - 4;
    core::music_stop(30, 2.5);
    timers[splash] = 150;
}

// Without a hero the answer is false, so the patterns then take their left-hand variants instead
// of failing.
bool kraken_control::hero_right() const
{
    const rt::Instance* h = combat::hero();
    return h && h->x > centre();
}

// Heads, tentacles and splashes are placed against this line; with no near water it falls back to
// 176 pixels below the top of the stored view.
double kraken_control::water_line() const
{
    const water2* w = kraken_near_water();
    return w ? w->y : view_y_min + 176;
}

bool kraken_control::has_eye(int h) const
{
    // Numbers from front_eyes upward have no slot in the eye array, and -1 from stronger() ends
    // here too. This test must stay ahead of the array access.
    if (h < 0 || h >= front_eyes) return false;
    const kraken_eye* e = kraken_eye_slot[static_cast<std::size_t>(h)].get();
    return e && e->exists();
}

double kraken_control::eye_hp(int h) const
{
    return has_eye(h) ? kraken_eye_slot[static_cast<std::size_t>(h)].get()->hp : 0;
}

// Heads take orders through their timers: slot t runs out after the given steps and the head acts
// then. The eye test is made when the order is given, not when it falls due, and an order to an
// absent head is dropped silently.
void kraken_control::command(int h, int t, int steps, bool needs_eye)
{
    if (needs_eye && !has_eye(h)) return;
    // A step count of 0 or less becomes 1, so the order still comes due.
    if (rt::Instance* i = head(h)) i->timers[t] = std::max(1, steps);
}

// ---- The splash series

void kraken_control::start_series(int first, int count, int interval)
{
    // Overwrites the count and interval of a series still running. The count should start above 5,
    // because make_splash arms the next head as the count comes down to exactly 5.
    splashes = count;
    splashes_cd = interval;
    timers[splash] = std::max(1, first);
}

// One call is one splash. It places the splash, then counts down and re-arms its own timer while
// splashes remain, so the series ends by itself at zero.
void kraken_control::make_splash()
{
    const water2* w = kraken_near_water();
    const double sx = rt::irandom_range(view_x_min + splash_range, view_x_max - splash_range);
    const double wl = water_line();
    const double depth = w ? w->depth() - 6 : 14;
    if (splashes % 3 == 0) {
        if (auto* s = rt::create_at_depth<water2_splash2>(sx, wl, depth)) s->silent = true;
    } else {
        // The larger the splash, the lower its sound: scale 1 plays at pitch 0.9, scale 2 at 0.8
        // and scale 3 at 0.7. The scale 2 is listed twice to make it the likelier draw.
        const double scale = rt::choose<double>({1, 2, 2, 3});
        if (auto* s = rt::create_at_depth<water2_splash1>(sx, wl, depth)) s->xscale = scale;
        rt::play_sound_at(snd_water_steer1, sx, wl, {120, 400, 1}, {.priority = 20, .pitch = 1 - 0.1 * scale});
    }
    // next_head uses this pose as the mark of the intro: while it exists, the next head that ends
    // a group starts the fight proper.
    if (splashes == splashes_behold)
        if (rt::Instance* hero = combat::hero())
            if (auto* b = rt::create<player_behold>(hero->x, hero->y, rt::layer_or_create("Players", 100))) {
                b->hold.take(Hold::still, *b);
                behold = b;
            }
    splashes -= 1;
    if (splashes > 0) timers[splash] = splashes_cd;
    // The tests from here on see the count after the decrement. The head is armed with five
    // splashes still to come, so it breaks the surface while the water is still busy.
    if (splashes == 5) timers[raise_head] = 15;
    // The halving comes after the timer was set, so it shows one splash later. An interval of 16
    // gives waits of 16, 16, 8, 8 and then 4 to the end, since 4 no longer passes the test.
    if (splashes % 2 == 0 && splashes_cd > 5) splashes_cd /= 2;
}

// ---- The heads

rt::Class kraken_control::kraken_head_type(int h)
{
    // Heads 0, 1, 3, 4, 6 and 7 share the default type, so a new head number needs its own case
    // unless it is one of that kind.
    switch (h) {
    case 2: return head_f();
    case 5: return head_big();
    case 8:
    case 9: return head_side();
    default: return head_34();
    }
}

// Raises the next head in kraken_head_order and decides what follows it: another head after
// `delay` steps, or, with delay 0, the end of the group and a change in the fight. Past the last
// head it does nothing, so a surplus timer is harmless.
void kraken_control::next_head()
{
    if (kraken_head_current >= heads) return;
    const int h = kraken_head_order[static_cast<std::size_t>(kraken_head_current)];
    const double side = (h == 3 || h == 4 || h == 7 || h == 9) ? -1 : 1;
    // Heads 4, 1, 5 and 7 close a group and bring no successor; the next one then waits for a new
    // splash series.
    int delay = (h == 4 || h == 1 || h == 5 || h == 7) ? 0 : 48;
    if (delay > 0 && kraken_head_current > 5) delay = 60;
    kraken_head_y = view_y_min + 80;
    if (h == 5) {
        kraken_head_y = view_y_min + 240;
        core::music_play(200, 0.5, msc_action_boss5);
    } else if (h == 8 || h == 9) {
        kraken_head_y = view_y_min + 180;
    }
    const auto at = static_cast<std::size_t>(h);
    const char* layer = kraken_head_layer[at];
    // Index 5 is the big head's, so the heads after it are guided. A guided side head chooses no
    // attack while watching and waits for the director's beam orders.
    const bool guided = kraken_head_current > 5;
    // The depth is read out of the layer's name: a B at index 12 means a background layer, and the
    // character at index 14 then picks 470 or 460. Renaming a layer in the table can therefore
    // move its head to another depth.
    const int depth = layer[12] == 'B' ? (layer[14] == '1' ? 470 : 460) : 180;
    const auto set_up = [&](rt::Instance& i) {
        i.xscale = side;
        if (auto* f = dynamic_cast<kraken_head_f*>(&i)) f->my_number = h, f->guided = guided;
        if (auto* s = dynamic_cast<kraken_head_side*>(&i)) s->guided = guided;
    };
    rt::Instance* made =
        kraken_head_type(h).create(kraken_head_x[at], kraken_head_y, rt::layer_or_create(layer, depth), set_up);
    kraken_head[at] = made;
    kraken_head_current += 1;
    // The last head leaves here whatever its delay, so no timer is armed for a head that does not
    // exist.
    if (kraken_head_current >= heads) return;
    if (delay > 0) {
        timers[raise_head] = delay;
        return;
    }
    if (player_behold* b = behold.get() ? dynamic_cast<player_behold*>(behold.get()) : nullptr) {
        // The third head of the intro: the pose is told to end, the fight's bar and music begin.
        b->timers[player_behold::rewind] = 60;
        // Letting go of the pose makes this branch run once; a later group end can then reach the
        // five-head test below.
        behold = {};
        let_hero_go();
        timers[pattern2] = 150;
        begin();
        start_music();
    } else if (kraken_head_current == 5) {
        phase = five_heads;
        // The reinforcing series left no pattern timer running, so the fight resumes here. A
        // pattern broken off midway, with attack above 0, goes on after 60 steps, and one at its
        // beginning after 90.
        timers[pattern == 2 ? pattern2 : pattern3] = attack > 0 ? 60 : 90;
    }
}

boss_bar_setup kraken_control::bar_setup() const
{
    boss_bar_setup b = boss_fight_base::bar_setup();
    b.bar_create = rt::Class::of<kraken_hp_bar>();
    return b;
}

// ---- The pool

void kraken_control::watch_pool()
{
    // hp_check must not be set before the first front eye exists: with no eyes counted, the last
    // test of this method would open the final phase at once.
    if (!hp_check || g::monster_pause) return;
    for (int n = 0; n < front_eyes; ++n) {
        auto& slot = kraken_eye_slot[static_cast<std::size_t>(n)];
        kraken_eye* e = slot.get();
        if (!e || !e->exists()) {
            slot = {};
            continue;
        }
        double& seen = kraken_eye_hp_current[static_cast<std::size_t>(n)];
        // Hp below zero counts as zero, so overkill is not charged: an eye last seen at 5 and now
        // at -3 costs the pool 5.
        const double left = std::max(0.0, e->hp);
        const double lost = seen - left;
        // The new value is stored even when the pool is not reduced below, so hp lost while the
        // three heads are at their floor is forgiven and not charged later.
        seen = left;
        // Three heads alone cannot be brought below 15 % and ten; and no eye dies of the pool before all five
        // heads have risen, so that heads 3 and 1 always come.
        if (phase > three_heads || hp > hp_max * 0.15 + 10) hp = std::max(0.0, hp - lost);
        // One crossed threshold closes one eye, and it has to be an eye that is being hit, so the
        // one under attack falls. The thresholds are percentages: a value of 60 with hp_max 1000
        // is crossed at 600. The index test guards the five entries.
        if (phase > three_heads && death_threshold_current < 5 &&
            hp <= death_threshold[static_cast<std::size_t>(death_threshold_current)] * hp_max / 100 && e->hit) {
            e->hp = 0;
            // With the slot empty has_eye() turns false, so orders that need an eye no longer
            // reach this head.
            slot = {};
            death_threshold_current += 1;
        }
    }
    // Near the end the eyes still standing are brought level with the pool once, so that their hp
    // and its hp run out together.
    if (phase > three_heads && hp_dec && hp <= 16) {
        for (int n = 0; n < front_eyes; ++n)
            if (kraken_eye* e = kraken_eye_slot[static_cast<std::size_t>(n)].get()) {
                e->hp = hp;
                // The stored value has to move with the eye's hp. Otherwise an eye lowered from 40
                // to 12 would be read on the next step as 28 points of damage.
                kraken_eye_hp_current[static_cast<std::size_t>(n)] = hp;
            }
        hp_dec = false;
    }
    if (rt::count<kraken_eye>() == 0) open_final();
}

// Replaces the pattern timers with the final sequence. The pool starts from zero and is filled
// again by run_refill, while hp_check goes off so that neither the watch nor a second opening
// runs.
void kraken_control::open_final()
{
    hp = 0;
    phase = final_phase;
    kraken_head_current = 5; // the big head comes next whatever came before
    // Splashes now keep 112 pixels from both view edges, a strip 160 wide in the middle where the
    // big head will rise; run_refill widens it again to 256.
    splash_range = 112;
    // Traced through make_splash, the first splash falls at step 400 and the nineteenth at 504,
    // leaving five. The head follows 15 steps later at 519, just before the refill begins at 520.
    start_series(400, 24, 16);
    timers[refill] = 520;
    hp_check = false;
    attack = 0;
    core::music_stop(60, 3);
}

// The caller puts its points in `damage` first. Side-head damage cannot empty the pool while front
// eyes stand: it stops at their number, so with three eyes a pool of 4 hit for 10 becomes 3.
void kraken_control::take_damage()
{
    hp = std::max(0.0, hp - damage);
    if (hp <= 0) hp = rt::count<kraken_eye>();
}

void kraken_control::take_final_damage()
{
    hp = std::max(0.0, hp - damage);
    if (hp <= 0) kill();
}

void kraken_control::on_user(int n)
{
    if (n == take_damage_op) take_damage();
    if (n == take_final_damage_op) take_final_damage();
}

// ---- The patterns

int kraken_control::side_heads() const { return rt::count<kraken_head_side>(); }

// False also when there is no side head, so callers pair it with side_heads(). A sinking head no
// longer holds up the next stage.
bool kraken_control::first_side_head_sinking() const
{
    const kraken_head_side* s = rt::first<kraken_head_side>();
    return s && s->state == kraken_head_side::sinking;
}

// Side is -1 for left of the centre and 1 for right. The head is turned the other way, to face the
// centre.
void kraken_control::raise_side_head(int side)
{
    const double wl = water_line();
    auto* s =
        rt::create<kraken_head_side>(centre() + side * side_head_x, wl, rt::layer_or_create("Kraken_Head_Side", 180),
                                     [&](kraken_head_side& fresh) { fresh.xscale = -side; });
    // The box is known only once the head exists, so it is made at the water line and then moved
    // until its bottom lies 16 pixels under it. With the line at 200 and the bottom at 230, y
    // changes by -14.
    if (s) s->y += wl + 16 - s->box().bottom;
}

void kraken_control::make_tentacle(double at_x, int delay, bool homing)
{
    const double wl = water_line();
    auto* t = rt::create<kraken_tentacle>(at_x, wl, rt::layer_or_create("Tentacles", 190));
    if (!t) return;
    // Sets the top of the tentacle's box 4 pixels above the water. It stays hidden and idle until
    // its rise timer runs out after `delay` steps.
    t->y += wl - 4 - t->box().top;
    t->homing = homing;
    t->timers[kraken_tentacle::rise] = delay;
}

// Asked at the head of each pattern stage. With three heads there are at most three eyes, so the
// eye test is skipped in that phase. Once remnant is armed it keeps re-arming itself, and the
// patterns do not come back.
bool kraken_control::pattern_goes_on()
{
    if (phase == final_phase) return false;
    if (phase != three_heads && rt::count<kraken_eye>() <= 3) {
        timers[remnant] = 10;
        return false;
    }
    return true;
}

// One call plays one stage: it hands out the whole stage's orders in advance, sets the time of the
// next call and moves `attack` on. Returns inside the switch keep the stage where it is or leave
// the pattern.
void kraken_control::run_pattern2()
{
    if (!pattern_goes_on()) return;
    const bool right = hero_right();
    switch (attack) {
    case 0: {
        // With phase 1, d is 65: the five attacks fall at 131, 196, 261, 326 and 391, the fourth
        // being a beam, and the next stage starts at 520.
        const int d = 55 + 10 * phase;
        const std::array<int, 6> order =
            right ? std::array<int, 6>{0, 4, 1, 2, 3, 0} : std::array<int, 6>{4, 0, 3, 2, 1, 4};
        command(order[0], kraken_head_f::eye_order, 1);
        for (int i = 1; i < 6; ++i)
            command(order[static_cast<std::size_t>(i)], i == 4 ? kraken_head_f::beam_order : kraken_head_f::fan_order,
                    1 + d * (i + 1));
        // The third head in the order opens its eye half a beat after its own fan: with d at 65
        // that is 3.5 * 65, rounded to 228, against a fan at 196.
        command(order[2], kraken_head_f::eye_order, static_cast<int>(std::lround(3.5 * d)));
        timers[pattern2] = 8 * d;
        break;
    }
    case 1: {
        const int d = 25 + 10 * phase;
        const std::array<int, 6> order =
            right ? std::array<int, 6>{2, 4, 3, 0, 2, 1} : std::array<int, 6>{2, 0, 1, 4, 2, 3};
        command(order[0], kraken_head_f::eye_order, 1);
        for (int i = 1; i < 6; ++i)
            command(order[static_cast<std::size_t>(i)], kraken_head_f::beam_order, 1 + d * (i + 2));
        timers[pattern2] = d * (10 - phase);
        break;
    }
    case 2: {
        if (const int h = stronger(*this, 0, 4, 4); h >= 0) command(h, kraken_head_f::eye_order, 1);
        make_tentacle(x, 150);
        if (has_eye(1) || has_eye(3)) {
            const int h = stronger(*this, 1, 3, 3);
            command(h, kraken_head_f::eye_order, 300);
            if (has_eye(1) && has_eye(3)) command(h == 1 ? 3 : 1, kraken_head_f::fan_order, 200);
            make_tentacle(x, 450);
        }
        timers[pattern2] = 450;
        break;
    }
    case 3: {
        // Once the pool has closed an eye, no more side heads are called from here and the remnant
        // routine takes over.
        if (death_threshold_current > 0) {
            timers[remnant] = 10;
            return;
        }
        raise_side_head(right ? -1 : 1);
        if (has_eye(3)) command(has_eye(1) && !right ? 1 : 3, kraken_head_f::fan_order, 240);
        timers[pattern2] = 400;
        break;
    }
    default:
        // Polls every 10 steps until the side head of the last stage has gone or begun to sink, so
        // the two patterns do not pile side heads up.
        if (side_heads() > 0 && !first_side_head_sinking()) {
            timers[pattern2] = 10;
            return;
        }
        pattern = 3;
        attack = 0;
        if (phase == three_heads && hp < hp_threshold && !reinforced) {
            // No pattern timer is armed on this path: the splash series brings the heads, and
            // next_head starts pattern 3 when the fifth is up.
            reinforced = true;
            start_series(120, splashes_2, 8);
        } else {
            timers[pattern3] = 10;
        }
        return;
    }
    attack += 1;
}

void kraken_control::run_pattern3()
{
    if (!pattern_goes_on()) return;
    const bool right = hero_right();
    switch (attack) {
    case 0: {
        const int d = 10 + 25 * phase;
        command(3, kraken_head_f::eye_order, 1);
        command(1, kraken_head_f::eye_order, 1);
        command(2, kraken_head_f::beam_order, 1 + 5 * d);
        command(4, kraken_head_f::beam_order, 1 + 6 * d);
        command(0, kraken_head_f::beam_order, 1 + 6 * d);
        command(3, kraken_head_f::beam_order, 1 + 8 * d);
        command(1, kraken_head_f::beam_order, 1 + 8 * d);
        // Head 2 already has a beam pending in beam_order, and both orders are given together, so
        // the later one needs the second slot.
        command(2, kraken_head_f::beam_order2, 1 + 10 * d);
        timers[pattern3] = 8 * d;
        break;
    }
    case 1: {
        command(0, kraken_head_f::eye_order, 10);
        command(4, kraken_head_f::eye_order, 10);
        make_tentacle(centre() + 48, 150, false);
        make_tentacle(centre() - 48, 150, false);
        for (int h : {2, 3, 4, 0, 1})
            if (has_eye(h)) {
                command(h, kraken_head_f::eye_order, 390);
                break;
            }
        timers[pattern3] = 480;
        break;
    }
    case 2: {
        const std::array<int, 4> order = right ? std::array<int, 4>{4, 1, 0, 3} : std::array<int, 4>{0, 3, 4, 1};
        for (int i = 0; i < 4; ++i) command(order[static_cast<std::size_t>(i)], kraken_head_f::fan_order, 1 + 90 * i);
        timers[pattern3] = 450;
        break;
    }
    case 3: {
        const int d = 30 * phase;
        command(4, kraken_head_f::beam_order, 1);
        command(0, kraken_head_f::beam_order, 1);
        command(3, kraken_head_f::beam_order, 1 + 2 * d);
        command(1, kraken_head_f::beam_order, 1 + 2 * d);
        command(2, kraken_head_f::beam_order, 1 + 4 * d);
        timers[pattern3] = 8 * d;
        break;
    }
    case 4: {
        for (int h = 0; h < front_eyes; ++h)
            if (has_eye(h)) command(h, kraken_head_f::eye_order, 10 + rt::irandom(30));
        timers[pattern3] = 280;
        break;
    }
    case 5: {
        if (death_threshold_current > 0) {
            timers[remnant] = 10;
            return;
        }
        raise_side_head(right ? -1 : 1);
        command(right ? 3 : 1, kraken_head_f::fan_order, 180);
        // This step and the common one at the end take attack from 5 to 7, past stage 6.
        if (phase == three_heads) attack += 1; // the third side head is phase 2's
        timers[pattern3] = 420;
        break;
    }
    case 6: {
        if (hp <= 0.22 * hp_max) {
            attack += 1;
            timers[pattern3] = 5;
            return;
        }
        if (side_heads() > 0 && !first_side_head_sinking()) {
            timers[pattern3] = 10;
            return;
        }
        int side = right ? -1 : 1;
        // The existing side head decides the place of the new one: a negative xscale means it
        // stands on the right, so the new head goes left, and the other way round.
        if (const kraken_head_side* s = rt::first<kraken_head_side>()) side = s->xscale < 0 ? -1 : 1;
        command(2, kraken_head_f::fan_order, 240);
        raise_side_head(side);
        timers[pattern3] = 360;
        break;
    }
    default:
        if (side_heads() >= 2 || (side_heads() == 1 && !first_side_head_sinking())) {
            timers[pattern3] = 10;
            return;
        }
        make_tentacle(x, 15);
        attack = 0;
        pattern = 2;
        // Unlike the earlier tests this one ignores hp, so the reinforcing heads come after a full
        // round even against a hero who has done little damage.
        if (phase == three_heads && !reinforced) {
            reinforced = true;
            start_series(10, splashes_2, 16);
        } else {
            timers[pattern2] = 30;
        }
        return;
    }
    attack += 1;
    if (phase == three_heads && hp < hp_threshold && !reinforced && (attack == 1 || attack == 4 || attack == 5)) {
        reinforced = true;
        // The time left must be read before the timer is cancelled. A stage due in 280 steps gives
        // a first splash at 220, and next_head re-arms the pattern once five heads are up.
        start_series(int(timers[pattern3]) - 60, 20, 16);
        timers[pattern3].cancel();
    }
}

void kraken_control::run_remnant()
{
    const int e = rt::count<kraken_eye>();
    if (e == 0 || phase == final_phase) return;
    const int dir = rt::choose<int>({-1, 1});
    int h = rt::irandom(4);
    int t = 1, found = 0;
    // Walks round the five heads from a random start in a random direction. Adding front_eyes
    // keeps the index from going negative: 0 - 1 + 5 gives 4. The limit of ten turns ends the loop
    // even when fewer slots than counted eyes are filled.
    for (int k = 0; k < 10 && found < e; ++k, h = (h + dir + front_eyes) % front_eyes) {
        if (!has_eye(h)) continue;
        // A head whose fan outlasts the round is still waiting to open its eye: its orders stand, else a lone
        // eye's order would be pushed back behind a new fan every round and it would never open again.
        if (!head(h)->timers[kraken_head_f::eye_order].running()) {
            command(h, kraken_head_f::fan_order, t);
            command(h, kraken_head_f::eye_order, t + 60);
        }
        // Fewer eyes mean quicker turns. With two eyes the fans start at 1 and 121, and the next
        // round comes at 361.
        t += 60 + 30 * e;
        found += 1;
    }
    if (e > 1 && rt::count<kraken_tentacle>() < 2) make_tentacle(x, 75 * e);
    timers[remnant] = t + 120;
}

// ---- The final phase

void kraken_control::run_refill()
{
    kraken_head_big* big = big_head();
    if (hp < hp_max) {
        hp = std::min(hp_max, hp + 2);
        // The big head counts eye_delay upward while idle. Pressing it back to 0 here keeps its
        // eyes in until the pool is full.
        if (big) big->eye_delay = std::min(big->eye_delay, 0);
    }
    if (hp < hp_max) {
        timers[refill] = 1;
        return;
    }
    splash_range = 64;
    timers[final_opening] = 30;
    // The bar ignores a pool equal to its own maximum, so its values have to be set by hand when
    // the refill ends.
    if (auto* b = rt::first<kraken_hp_bar>()) b->hp_max = b->hp_previous = b->hp_now = hp;
}

// A stage that finds its heads ready returns after arming what comes next; one that does not
// breaks out and is tried again 10 steps later with `attack` unchanged.
void kraken_control::run_final_opening()
{
    kraken_head_big* big = big_head();
    const bool right = hero_right();
    switch (attack) {
    case 0:
        if (!big || big->state != kraken_head_big::suck) break;
        start_series(90, 12, 8);
        attack = 1;
        timers[final_opening] = 200;
        return;
    case 1: {
        if (!head(6) || !head(7)) break;
        const std::array<int, 2> order = right ? std::array<int, 2>{6, 7} : std::array<int, 2>{7, 6};
        // The first head gets its fan at 60 and beams at 420 and 780, the second the same 180
        // steps later. These heads have no slot among the front eyes, so the eye test has to be
        // off.
        for (int i = 0; i < 2; ++i) {
            command(order[static_cast<std::size_t>(i)], kraken_head_f::fan_order, 60 + 180 * i, false);
            command(order[static_cast<std::size_t>(i)], kraken_head_f::beam_order, 60 + 180 * (i + 2), false);
            command(order[static_cast<std::size_t>(i)], kraken_head_f::beam_order2, 60 + 180 * (i + 4), false);
        }
        if (big) big->timers[kraken_head_big::stop_suck] = 360;
        attack = 2;
        timers[final_opening] = 720;
        return;
    }
    case 2:
        if (!big || big->state != kraken_head_big::mouth) break;
        start_series(30, 10, 4);
        attack = 3;
        timers[final_opening] = 200;
        return;
    default: {
        if (!head(8)) break;
        // Heads 8 and 9 are side heads yet are ordered through kraken_head_f's slot numbers, so
        // the beam slots of both classes must keep the same values.
        const std::array<int, 4> order = right ? std::array<int, 4>{8, 9, 6, 7} : std::array<int, 4>{9, 8, 7, 6};
        for (int i = 0; i < 4; ++i)
            command(order[static_cast<std::size_t>(i)], kraken_head_f::beam_order, 10 + 120 * i, false);
        if (big) big->timers[kraken_head_big::stop_suck] = 600;
        attack = 0;
        timers[final_loop] = 840;
        return;
    }
    }
    timers[final_opening] = 10;
}

void kraken_control::run_final_loop()
{
    kraken_head_big* big = big_head();
    const bool right = hero_right();
    if (attack == 0) {
        if (!big || big->state != kraken_head_big::idle) {
            timers[final_loop] = 10;
            return;
        }
        const std::array<int, 2> order = right ? std::array<int, 2>{7, 6} : std::array<int, 2>{6, 7};
        for (int i = 0; i < 2; ++i)
            command(order[static_cast<std::size_t>(i)], kraken_head_f::fan_order, 10 + 240 * i, false);
        timers[final_loop] = 360;
        attack = 1;
        return;
    }
    if (!big || big->state != kraken_head_big::suck) {
        timers[final_loop] = 10;
        return;
    }
    // Rows go in pairs and the pairs take turns. After row 3 the sum is (1 + 1) % 3 * 2 = 4, and
    // after row 5 it wraps to 0. Only the first pick is random.
    int even = final_pattern_random < 0 ? 2 * rt::irandom(2) : (final_pattern_random / 2 + 1) % 3 * 2;
    const int row = right ? even : even + 1;
    final_pattern_random = row;
    int t = 10;
    for (int i = 0; i < 10; ++i) {
        const int h = final_pattern[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)];
        const bool turn =
            i == 0 ||
            on_left(h) != on_left(final_pattern[static_cast<std::size_t>(row)][static_cast<std::size_t>(i - 1)]);
        // A change of side gives the hero 90 steps, a beam from the same side 50. Row 0 has four
        // such turns, counting the first beam, and six short gaps, so it ends at 10 + 360 + 300 =
        // 670. Time is added before the test for a missing head, which keeps the rhythm.
        t += turn ? 90 : 50;
        rt::Instance* hd = head(h);
        if (!hd) continue;
        // A head appears up to three times in a row of the table and each beam needs a free slot.
        // A fourth appearance would overwrite the third.
        const int slot = hd->timers[kraken_head_f::beam_order2].running()  ? kraken_head_f::beam_order3
                         : hd->timers[kraken_head_f::beam_order].running() ? kraken_head_f::beam_order2
                                                                           : kraken_head_f::beam_order;
        hd->timers[slot] = t;
    }
    big->timers[kraken_head_big::stop_suck] = t + 160;
    timers[final_loop] = t + 320;
    attack = 0;
}

// ---- The kill

void kraken_control::kill()
{
    create_screenflash(8, 20);
    rt::play_sound(snd_monster_scream_6, {.priority = 30});
    // With parent_hp at 0 the eye's take_damage skips its report, so the last blow cannot come
    // back through take_final_damage and start the kill again.
    rt::each<kraken_eye_big>([](kraken_eye_big& e) {
        e.hp = 1;
        e.parent_hp = 0;
        e.damage = 1;
        e.take_damage();
    });
    // Orders still pending in slots 0 to 4 would otherwise run out during the death scene.
    auto clear = [](rt::Instance& i) {
        for (int t = 0; t <= 4; ++t) i.timers[t].cancel();
    };
    rt::each<kraken_head_big>([&](kraken_head_big& b) {
        b.state = kraken_head_big::dying;
        b.frame = 0;
        clear(b);
        b.hold.take(Hold::timer_only, b); // the run's clock stands until the victory
    });
    rt::each<kraken_head_f>([&](kraken_head_f& f) {
        f.die();
        clear(f);
    });
    rt::each<kraken_head_side>([&](kraken_head_side& s) {
        s.state = kraken_head_side::sinking;
        s.frame = 0;
        clear(s);
    });
    if (player* h = the_hero()) {
        // Position and real position are written together so that the two cannot disagree after
        // the move.
        h->x = h->real_x = std::clamp(h->x, 72.0, 312.0);
        h->y = h->real_y = std::min(h->y, 160.0);
    }
    rt::each<kraken_lazer_h>([](kraken_lazer_h& l) { l.destroy(); });
    rt::each<kraken_fireball>([](kraken_fireball& f) { f.destroy(); });
    rt::each<kraken_explosion>([](kraken_explosion& e) { e.destroy(); });
    destroy();
}

void kraken_control::on_destroy() { boss_fight_base::on_destroy(); }

// ---- The clock

void kraken_control::on_step()
{
    boss_fight_base::on_step();
    watch_pool();
}

void kraken_control::on_timer(int n)
{
    switch (n) {
    case splash: make_splash(); break;
    case raise_head: next_head(); break;
    case pattern2: run_pattern2(); break;
    case pattern3: run_pattern3(); break;
    case remnant: run_remnant(); break;
    case refill: run_refill(); break;
    case final_opening: run_final_opening(); break;
    case final_loop: run_final_loop(); break;
    default: boss_fight_base::on_timer(n); break;
    }
}

// ---- The bar

bool kraken_hp_bar::following() const { return rt::exists<kraken_control>(); }

void kraken_hp_bar::follow_health()
{
    const kraken_control* k = rt::first<kraken_control>();
    if (!k) {
        destroyed = true;
        return;
    }
    // Copies the pool's maximum on the first call. After that a full pool is not followed, which
    // is why the refill sets the bar itself.
    if (!primed) {
        hp_max = hp_previous = hp_now = k->hp_max;
        primed = true;
    }
    if (k->hp < hp_max) hp_now = k->hp;
}
