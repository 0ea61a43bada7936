// The small and medium slimes: the idle crawl, the turn, the leap at the hero, the medium's slide, and the merge
// of two idle neighbours into the next size up.
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "core/globals.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"

#include <algorithm>
#include <cmath>

// Runs the small and medium slimes as one state machine: behave() picks a method by state, and
// that method reads state_counter as its clock and chooses what follows. take() copies a size row
// into the fields the shared code reads, so the sizes differ by data and by attack(),
// partner_kind() and merge_kind(). stand() is the hub: it starts a leap or slide, a merge or a
// turn, and leaps and slides end back in idle with a new random delay. A merge replaces both
// slimes with a marker.
MK_CLASS(slime_hopper, slime)

namespace {
double next_attack_delay() { return 75 + rt::irandom(75); }

// hp, speed across and launch speed, wind-up and landing steps, merge cool-down, the frame its rise starts from;
// the jump's images (last of the wind-up, rising, top, falling, first and last of the landing); the wall-free
// merge margin, the partner's reach and the head starts; its looks (idle, turning, jumping).
// clang-format off
const slime_hopper::size_row small_size{1, 0.8, 3, 24, 12, 300, 6, {2, 3, 4, 5, 1, 0}, 8, 4, {6, 12},
                                        {spr_slime_s_idle, spr_slime_s_turn, spr_slime_s_jump}};
const slime_hopper::size_row medium_size{2, 0.5, 4, 35, 16, 240, 8, {7, 8, 9, 10, 11, 14}, 12, 8, {8, 14},
                                         {spr_slime_m_idle, spr_slime_m_turn, spr_slime_m_jump}};
// clang-format on
} // namespace

// What the two sizes share at creation; the merge cool-down starts half full.
void slime_hopper::take(const size_row& r, rt::PartType trail, rt::Class marker)
{
    hp_max = hp = r.hp;
    x_speed = r.x_speed;
    y_speed_max = r.y_speed_max;
    y_speed_delta = 0.1;
    turning_rate = 12;
    turn_delay = 24;
    state_cd = 60 + rt::irandom(60);
    jump_start_frame = r.jump_start_frame;
    landing_steps = r.landing_steps;
    // stand() adds one a step, so a new small slime (300) needs 150 idle steps before it may merge
    // and a medium one (240) needs 120.
    merge_cd_max = r.merge_cd_max, merge_cd = r.merge_cd_max / 2;
    arise_frame = r.arise_frame;
    windup_last = r.images.windup_last, rising_image = r.images.rising, top_image = r.images.top;
    falling_image = r.images.falling, landing_first = r.images.landing_first, landing_last = r.images.landing_last;
    merge_reach = r.merge_reach, partner_reach = r.partner_reach;
    head_start_close = r.head_starts.frame2_within, head_start_near = r.head_starts.frame1_within;
    leap_trail = trail;
    spawner = marker;
    state = idle;
    // The whole array is replaced here. slime_m::on_create appends its slide look as the seventh
    // entry, so it has to run take() first, and a new entry here would shift that one.
    sprite_array = {{r.looks.idle, {}}, {}, {r.looks.turn, {}}, {}, {}, {r.looks.jump, {}}};
}

void slime_hopper::behave()
{
    switch (state) {
    case idle: stand(); break;
    case turning: turn_around(); break;
    case leaping: leap(); break;
    default: break;
    }
}

void slime_hopper::stand()
{
    enemy_image_index_cycle(80);
    merge_cd = std::min(merge_cd + 1, merge_cd_max);
    // While a merge marker of either kind exists, an idle slime's count is held at zero. Merges so
    // come one after another, and a small slime then needs 300 idle steps again.
    if (rt::exists<slime_m_merge>() || rt::exists<slime_l_merge>()) merge_cd = 0;
    if (state_counter >= state_cd && facing_player_check()) {
        attack();
        // attack() leaves the clock alone, so it is restarted here. The float position is taken
        // afresh because leap() moves through it, and the hero's feet at this moment decide which
        // platforms the fall may land on.
        state_counter = 0;
        float_x = x;
        float_y = y;
        if (rt::Instance* h = combat::hero()) destination = h->box().bottom;
        return;
    }
    // A merge has destroyed this slime, so nothing more may be done with it.
    if (try_merge()) return;
    if (state_counter >= turn_delay && !facing_player_check()) enter(turning);
}

void slime_hopper::attack() { state = leaping; }

void slime_hopper::turn_around()
{
    image = 0;
    state_cd = next_attack_delay();
    enemy_turn(idle);
}

bool slime_hopper::try_merge()
{
    if (merge_cd < merge_cd_max || state_counter < turn_delay || !merging || !partner_kind()) return false;
    const rt::Box b = box();
    if (combat::wall_on_line(b.left - merge_reach, y, b.right + merge_reach, y)) return false;
    // The search runs leftward from the left edge, so the right-hand slime of a pair normally
    // starts the merge, and d below comes out as a positive gap.
    rt::Instance* found = rt::world().collision_line(partner_kind(), b.left - partner_reach, y, b.left, y, this);
    if (!found) return false;
    auto& partner = static_cast<slime_hopper&>(*found);
    // One marker stands for the pair and carries a single summoned_parts flag, so the two must
    // agree on where it comes from.
    if (partner.summoned != summoned || partner.state != idle) return false;

    const double d = x - partner.x;
    const double mx = rt::round((x + partner.x) / 2 - 4);
    auto* marker = static_cast<slime_appear*>(merge_kind().create(mx, b.bottom, layer_start));
    if (!marker || !marker->exists()) return false;
    marker->y += b.bottom - marker->box().bottom;
    // Slimes already close together skip the start of the merge. A small pair 9 apart is past 6
    // but within 12, so it starts at frame 10, image 1; image has to match frame divided by the
    // marker's arise_speed of 10.
    if (d <= head_start_close) {
        marker->frame = 20;
        marker->image = 2;
    } else if (d <= head_start_near) {
        marker->frame = 10;
        marker->image = 1;
    }
    marker->summoned = true;
    // Hands on what the pair was before the merge, so it has to be read before both slimes are
    // marked as summoned below.
    marker->summoned_parts = summoned;
    marker->xscale = facing();
    if (is<slime_m>()) marker->merged_score = !summoned;
    marker->on_timer(monster_appear::wake);

    summoned = partner.summoned = true; // the pair is paid for by what the merge makes
    if (is<slime_m>()) drop_parts = partner.drop_parts = false;
    fx::burst(acid_se1, fx::rectangle(partner.box().left + 2, b.bottom - 2, b.right - 2, b.bottom), pt::acid_se, 8);
    partner.destroy();
    destroy();
    return true;
}

// Plays wind-up, launch, flight and landing against one clock. In flight the speed sets the pace:
// the counter is written back to w while rising and to w + l - 1 while falling. It runs freely at
// the top, which makes jump_length the time the slime hangs there. A small slime launches at -3
// and loses 0.1 a step, so it rises for about 29 steps whatever its jump_length.
void slime_hopper::leap()
{
    const int w = jump_start_frame, l = jump_length, c = state_counter;
    if (c == 1) rt::play_sound_on(monster_emitter, snd_slime_windup, {.priority = 10});
    if (c < w) {
        enemy_image_index(0, w, 0, windup_last);
        return;
    }
    if (c == w && y_speed == 0) {
        y_speed = -y_speed_max;
        image = rising_image;
        return;
    }
    if (c <= w + l) {
        if (!combat::wall_meets(*this, x + facing(), y)) {
            float_x += x_speed * facing();
            x = float_x;
        }
        if (y_speed < -y_speed_delta) {
            image = rising_image;
            y_speed += y_speed_delta;
            state_counter = w;
            if (y_speed < -y_speed_max / 2)
                fx::burst(acid_se1, fx::rectangle(x, box().bottom, x, box().bottom), leap_trail, 1);
        } else if (y_speed > y_speed_delta) {
            image = falling_image;
            state_counter = w + l - 1;
            y_speed = std::min(y_speed + y_speed_delta, y_speed_max);
        } else {
            image = top_image;
            y_speed = 0;
            // Twice the step is enough to pass the falling test next time: 0.2 is above 0.1, where
            // 0.1 itself would leave it hanging.
            if (state_counter >= w + l - 1) y_speed = 2 * y_speed_delta;
        }
        if (y_speed > 0) {
            const double dy = rt::round(y_speed);
            const double ny = y + dy;
            const rt::Box b = box();
            rt::Instance* ground = place<wall>(x, ny);
            // Platforms above the hero's height at take-off are passed through. With destination
            // 200, feet at 180 and a drop of 3, 183 falls short and no platform is looked for;
            // walls stop the fall at any height.
            if (!ground && b.bottom + dy >= destination) ground = place<platform>(x, ny);
            if (ground || falls_out_of_room(dy)) {
                // A clock of w + l makes the next step the first of the landing, and a zero speed
                // skips the move below.
                y_speed = 0;
                state_counter = w + l;
                if (is<slime_s>()) rt::stop(snd_slime_land);
                rt::play_sound_on(monster_emitter, snd_slime_land, {.priority = 10});
                if (ground)
                    y += ground->box().top - b.bottom;
                else
                    rest_on_room_bottom();
                float_y = y;
                fx::burst(acid_se1, fx::rectangle(box().left, box().bottom - 1, box().right, box().bottom),
                          pt::viper_se, 5);
            }
        }
        if (y_speed != 0 && !combat::wall_meets(*this, x, float_y + y_speed)) {
            float_y += y_speed;
            y = float_y;
        }
        return;
    }
    if (c < w + l + 1 + landing_steps) {
        enemy_image_index(w + l + 1, landing_steps, landing_first, landing_last);
        return;
    }
    enter(idle);
    state_cd = next_attack_delay();
}

// ---- Small

MK_CLASS(slime_s, slime_hopper)

slime_s::slime_s() { sprite = spr_slime_s_idle; }

void slime_s::on_create()
{
    slime::on_create();
    take(small_size, pt::acid_se, rt::Class::of<slime_s_appear>());
    small = true;
    jump_length = rt::irandom_range(11, 16);
    // Thrown out beside a wall, it is pushed clear of it at once.
    for (int i = 0; i < 32 && combat::wall_at(box().right - 1, y); ++i) x -= 1;
    for (int i = 0; i < 32 && combat::wall_at(box().left, y); ++i) x += 1;
    float_x = x;
}

bool slime_s::touches(const rt::Instance& h) const { return h.meets_rectangle(x - 2, y - 2, x + 2, y + 2); }

void slime_s::attack()
{
    jump_length = rt::irandom_range(11, 16);
    state = leaping;
}

rt::Class slime_s::partner_kind() const { return rt::Class::of<slime_s>(); }
rt::Class slime_s::merge_kind() const { return rt::Class::of<slime_m_merge>(); }

// ---- Medium

MK_CLASS(slime_m, slime_hopper)

slime_m::slime_m() { sprite = spr_slime_m_idle; }

void slime_m::on_create()
{
    slime::on_create();
    take(medium_size, pt::acid_coffin2, rt::Class::of<slime_m_appear>());
    jump_length = 12;
    slide_speed = 6, slide_distance_check = 8;
    drop_parts = true;
    merging_parts = true;
    summoned_parts = false;
    sprite_array.push_back({spr_slime_m_slide, {}});
}

bool slime_m::touches(const rt::Instance& h) const { return h.meets_rectangle(x - 3, y - 6, x + 3, y + 6); }

rt::Class slime_m::partner_kind() const { return rt::Class::of<slime_m>(); }
rt::Class slime_m::merge_kind() const { return rt::Class::of<slime_l_merge>(); }

// Tests the body at floor level at eight points 16 pixels apart, so the run is sampled for 128
// pixels. A slide moves for at most 31 steps of 3 pixels, or 93, and stays inside that. One gap, a
// hero more than 32 pixels higher or lower, or no hero gives false and so a leap.
bool slime_m::level_run_ahead() const
{
    rt::Instance* h = combat::hero();
    if (!h || std::abs(y - h->y) > 32) return false;
    const double bottom = box().bottom;
    for (int k = 1; k <= slide_distance_check; ++k) {
        const double cx = x + 16 * k * facing();
        if (!combat::wall_meets(*this, cx, bottom) && !place_meeting<platform>(cx, bottom)) return false;
    }
    return true;
}

void slime_m::attack() { state = level_run_ahead() && rt::one_in(2) ? sliding : leaping; }

void slime_m::behave()
{
    if (state == sliding)
        slide();
    else
        slime_hopper::behave();
}

void slime_m::slide()
{
    constexpr int wind_up = 28, slide_end = 58, recover_from = 59, recovery = 16, done = 74;
    const int c = state_counter;
    if (c < wind_up) enemy_image_index(0, wind_up, 0, 6);
    if (c == wind_up) rt::play_sound_on(monster_emitter, snd_slime_slide, {.priority = 10});
    if (c >= wind_up && c <= slide_end) {
        image = 7;
        const rt::Box b = box();
        fx::burst(acid_se1, fx::rectangle(x, b.bottom - 1, x, b.bottom), pt::acid_se, 1);
        const double front = facing() > 0 ? b.right - 1 : b.left;
        const bool ground_ahead = combat::wall_at(front, b.bottom) || combat::platform_at(front, b.bottom);
        if (combat::wall_meets(*this, x + 2 * facing(), y) || !ground_ahead) {
            // The clock jumps to 58, so the recovery that begins at 59 follows at once.
            state_counter = slide_end;
            return;
        }
        if (!combat::wall_meets(*this, x + facing(), y)) {
            x += slide_speed * x_speed * facing();
            float_x = x;
        }
    }
    if (c >= recover_from) enemy_image_index(recover_from, recovery, 8, 11);
    if (c >= done) {
        enter(idle);
        state_cd = next_attack_delay();
    }
}

void slime_m::split()
{
    double first = facing(), second = -facing();
    const bool wall_right = combat::wall_meets(*this, x + 8, y), wall_left = combat::wall_meets(*this, x - 8, y);
    // A wall close by turns both small slimes to the open side. With walls on both sides the left
    // test comes last, and both go right.
    if (wall_right) first = second = -1;
    if (wall_left) first = second = 1;
    throw_small(x + 4 * first, y + rt::irandom_range(-4, 4), first, true);
    throw_small(x + 4 * second, y + rt::irandom_range(-4, 4), second, true);
}
