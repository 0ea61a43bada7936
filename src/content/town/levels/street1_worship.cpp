#include "content/town/levels/street1_worship.hpp"

#include "combat/elite_effects.hpp"
#include "combat/elite_markers.hpp"
#include "combat/hero_link.hpp"
#include "combat/monster.hpp"
#include "combat/player.hpp"
#include "combat/spawning.hpp"
#include "content/town/monsters/rat.hpp"
#include "core/globals.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/sparkle.hpp"
#include "monsters/beast/wyvern.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/cultist2.hpp"
#include "monsters/heretic/heretic.hpp"
#include "monsters/mutant/mutant.hpp"
#include "monsters/viper/viper.hpp"
#include "rooms/room_street1.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/gfx/sprites.hpp"
#include "runtime/random.hpp"
#include "world/exit_door.hpp"
#include "world/level_events.hpp"

MK_CLASS(street1_worship_totem, cultist_worship_item)
MK_CLASS(street1_heretic_altar, breakable)
MK_CLASS(street1_worship, level_event)

namespace {
const rt::Music msc_action_general2{"msc_action_general2"};
const rt::Music msc_explore_open4{"msc_explore_open4"};
namespace area = rooms::room_street1;
constexpr double gate_ahead = 224, gate_behind = -176;
constexpr double upper_hole = 128, lower_hole = 160, mutant_step = 96;

/// Whether an origin lies strictly inside the view's bounds as they stand.
bool inside_view(const rt::Instance& i)
{
    const rt::View& v = rt::view();
    return i.x > v.x && i.x < v.right() && i.y > v.y && i.y < v.bottom();
}

street1_heretic_altar* altar() { return rt::first<street1_heretic_altar>(); }
} // namespace

// ---- the altar

void street1_heretic_altar::setup(rt::ClassSetup& c)
{
    c.collides<&street1_heretic_altar::touch_hero>();
    c.collides<&street1_heretic_altar::touch_marker>();
}

void street1_heretic_altar::on_create()
{
    breakable::on_create();
    hp = hp_max = 100;
    armor = 100;
    summoned = true; // no kill to its name
    image_speed = 0;
    y_start = y;
}

void street1_heretic_altar::on_step()
{
    if (g::monster_pause) return;
    shield_image += 1 / shield_speed;
    if (++frame < frame_speed) return;
    frame = 0;
    image += 1;
    const rt::SpriteData* d = rt::sprite_data(sprite);
    if (image >= (d ? d->frame_count : 1)) {
        image = 0;
        y = y == y_start ? y_start + 1 : y_start; // its slow bob, a pixel each pulse round
    }
}

void street1_heretic_altar::touch_hero(rt::Instance& hero) { combat::hurt_hero(hero); }

void street1_heretic_altar::touch_marker(rt::Instance& other)
{
    if (!other.is<heretic_appear0>()) return;
    const auto* marker = static_cast<const heretic_appear0*>(&other);
    timers[vanish] = 2; // the altar goes two steps after the heretic has risen and his marker is gone
    if (marker->show_highlight && !glow) {
        glow = true;
        const rt::Box b = box();
        if (auto* drip = rt::collision_rectangle<ceiling_drop>(b.left, b.top - 400, b.right - 1, b.bottom - 1))
            drip->destroy();
    }
}

void street1_heretic_altar::on_timer(int n)
{
    breakable::on_timer(n);
    if (n == vanish) {
        destroy();
        return;
    }
    if (n != beam) return;
    // Two beams in three come from a cultist of the first kind; only one on screen is drawn in.
    const rt::Class kind = rt::irandom(2) < 2 ? rt::Class::of<cultist1>() : rt::Class::of<cultist2>();
    std::vector<rt::Instance*> all;
    rt::world().each(kind, [&](rt::Instance& i) { all.push_back(&i); });
    rt::Instance* from = all.empty() ? nullptr : all[static_cast<std::size_t>(rt::irandom(all.size() - 1.0))];
    if (!from || !inside_view(*from)) {
        timers[beam] = 1;
        return;
    }
    create_sparkle_x(from->x, from->y, x, y, 10, rt::palette_colours[rt::ega::light_red], 2, depth() + 10);
    timers[beam] = 15 + rt::irandom(75);
}

void street1_heretic_altar::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .palette = glow ? rt::PaletteRow{spr_elite_palette, 2} : rt::PaletteRow{}});
    rt::Look shield{};
    if (hit) shield.flat = rt::Paint{rt::ega::white};
    rt::draw_sprite(spr_elite_shield, shield_image, x, y, shield);
}

// ---- the worship

street1_worship::street1_worship()
{
    // Opening and ending are the chain's own: the cut-scene keeps its own time, and the gates open a side at a
    // time with the door up to the rooftops last.
    opening = {.music = MusicChange::stop(60, 3), .first_wave = kneel, .first_delay = 1};
    ending = {.view = ViewTo::door_view,
              .view_door = "street1_door10_2",
              .glide = Glide::full,
              .open_l = BarrierAt::gate(gate_behind),
              .open_r = BarrierAt::gate(gate_ahead),
              .halves = {.wave = open_behind, .delay = 90, .first_side = right},
              .finish = false};
}

void street1_worship::on_create()
{
    level_event::on_create();
    x_mid = x + 32;
    const double bottom = box().bottom;
    monster_y1 = bottom - 112, monster_y2 = bottom - 64, monster_y3 = bottom;
    rat_hole = static_cast<int>(rnd(1));
}

void street1_worship::on_trigger(player&)
{
    observe = true;
    if (street1_heretic_altar* a = altar()) a->timers[street1_heretic_altar::beam] = 30;
}

void street1_worship::on_step()
{
    level_event::on_step();
    if (!active) return;
    // While the camera watches the worship the run's clock stands; the hero keeps his controls.
    if (observe && !hold.held()) hold.take(Hold::timer_only, *this);
    if (!observe && hold.held()) hold.end();
}

void street1_worship::next_rat()
{
    const double hole_x[4] = {-upper_hole, upper_hole, -lower_hole, lower_hole};
    const double hole_y[4] = {monster_y1, monster_y1, monster_y3, monster_y3};
    rt::Instance* m = summon<rat_appear1>(x_mid + hole_x[rat_hole], hole_y[rat_hole], 10);
    rat_hole = (rat_hole + (rt::irandom(2) < 2 ? 1 : 2)) % 4;
    // Counted before this rat: the 6th, 8th, 10th and 12th are the tougher kind, the last two the toughest.
    int type = rats_left < 11 && rats_left % 2 == 0 ? 1 : 0;
    if (rats_left < 3) type = 2;
    if (m && m->is<rat_appear0>()) static_cast<rat_appear0*>(m)->rat_type = type;
}

void street1_worship::snake_pair()
{
    const double side = rnd(1) == 0 ? -1 : 1;
    const bool upper = snake_y == 1;
    const double hx = upper ? upper_hole : lower_hole, line = upper ? monster_y1 : monster_y3;
    snake_y = upper ? 2 : 1;
    summon<viper_appear1>(x_mid + side * hx, line, 10 + static_cast<int>(rnd(30)));
    summon<viper_appear1>(x_mid - side * hx, line, 10 + static_cast<int>(rnd(30)));
    --snakes_left;
    const player* hero = the_hero();
    const double wx = x_mid + 100 * wyvern_side;
    summon(rt::Class::of<wyvern_appear0>(), wx, (hero ? hero->y : y) - 64, 180, wx > x_mid ? left : right);
    wyvern_side = -wyvern_side;
    if (snakes_left == 1) then(snakes, 30);
}

void street1_worship::on_wave(int n)
{
    const player* hero = the_hero();
    const double side = hero && hero->x > x_mid ? -1 : 1;
    switch (Wave(n)) {
    case kneel: {
        rt::Instance* totem = rt::first<street1_worship_totem>();
        for (auto& r : instances<cultist>()) {
            cultist* c = r.get();
            if (!c || !(c->is<cultist1>() || c->is<cultist2>()) || !inside_view(*c)) continue;
            c->totem = totem;
            c->state = 0;
        }
        lock_view({.bot = g::view_bot}, Glide::none); // the bottom as it stands, to come back to
        then(draw_up, 60);
        break;
    }
    case draw_up:
        // The camera rises a pixel every three steps to the altar's height, and holds there four seconds.
        if (g::view_bot > area::altar_watch.bot) {
            g::view_bot -= 1;
            return again(3);
        }
        then(look_back, 240);
        break;
    case look_back:
        restore_height();
        observe = false;
        then(first_heretic, 30);
        break;
    case first_heretic: {
        if (!wait_until(objects_in_area<monster>(g::view_l, g::view_top, g::view_r, g::view_bot) == 0)) return;
        if (street1_heretic_altar* a = altar()) {
            summon(rt::Class::of<heretic_appear0>(), a->x, a->y, 30)->set_depth(a->depth() + 10);
            rt::create_at_depth<trigger_elite_armor>(a->x, a->y, a->depth() + 5);
        }
        for (double s : {1.0, -1.0})
            summon<mutant_appear0>(x_mid + mutant_step * s, monster_y2, 120 + static_cast<int>(rnd(20)));
        then(mutants, 450);
        change_music({.track = msc_action_general2, .fade_out = MusicChange::playing_on, .delay = 180, .fade_in = 0});
        break;
    }
    case mutants:
        if (!wait_until(objects_on_screen<mutant>() < 2)) return;
        summon<mutant_appear0>(x_mid + mutant_step * side, monster_y2, 10);
        if (--mutants_left > 0)
            again(150);
        else
            then(mutants_clear, 240);
        break;
    case mutants_clear:
        if (!clear<monster>()) return;
        then(rats, 30);
        break;
    case rats: {
        const int r = objects_on_screen<rat>(), v = objects_on_screen<viper>();
        if (!wait_until(r + v < 5 && r < 4)) return;
        next_rat();
        --rats_left;
        if (rats_left > 0)
            again(40 + 40 * (r + v));
        else
            then(rats_clear, 240);
        if (snakes_left > 0 && rats_left % 5 == 0) {
            then(snakes, 90);
            if (rats_left > 0) timers[rats] += 120;
        }
        break;
    }
    case snakes: snake_pair(); break;
    case rats_clear:
        if (!clear<monster>()) return;
        change_music(MusicChange::stop(30, 2));
        then(open_ahead, 120);
        break;
    case open_ahead:
        // The door up to the rooftops shows the whole street from now on; the gate ahead first, the one behind
        // a second and a half later, then the door.
        if (exit_door* d = door_named("street1_door10_2")) {
            d->camera_view_l = area::chapel_open.l;
            d->camera_view_r = area::chapel_open.r;
        }
        change_music({.track = msc_explore_open4, .fade_out = MusicChange::playing_on, .delay = 60, .fade_in = 2});
        end();
        then(open_door, 180);
        break;
    case open_door:
        if (exit_door* d = door_named("street1_door10_1")) d->open();
        finish();
        break;
    default: break;
    }
}
