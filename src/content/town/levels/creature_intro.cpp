// The park before the creature's bandstand: its five one-way gates, the way out under the fog that the creature
// lifts as it ducks away, the hidden way to the elite's park, and the park's scripted moments.
#include "content/town/levels/creature_intro.hpp"

#include "combat/artifacts.hpp"
#include "combat/player.hpp"
#include "content/graveyard/grave_sounds.hpp"
#include "content/town/park_pieces.hpp"
#include "effects/screenflash.hpp"
#include "effects/screenshake.hpp"
#include "rooms/room_creature_intro.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/layer.hpp"
#include "runtime/numbers.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"

MK_CLASS(park_leaf_guide, level_event)
MK_CLASS(park_door_swap, level_event)
MK_CLASS(park_balloon_reset, level_event)
MK_CLASS(park_lamp_ritual, streetsc_event_lamp)
MK_CLASS(park_red_tint, rt::Instance)

inline const rt::Sprite spr_creature_elite_red_palette{"spr_creature_elite_red_palette"};

namespace {
using namespace world;
namespace area = rooms::room_creature_intro;

// Each gate brings the hero out at its own spot, in the view of the garden it leads to. Gate 1 stands twice: at
// the end of the upper path and at the end of the sunken walk, back up to the west garden.
const DoorTable doors{
    one_way_door("streetc_door1", {.open = true, .bounds = area::west_garden, .music = "msc_bg_danger3"}, 176, 432),
    one_way_door("streetc_door2", {.bounds = area::rose_garden}, 1040, 432),
    one_way_door("streetc_door3", {.open = true, .bounds = area::south_lawn}, 144, 688),
    one_way_door("streetc_door4", {.open = true, .bounds = area::sunken_walk}, 912, 688),
    one_way_door("streetc_door5", {.open = true, .bounds = area::bandstand_lawn}, 1536, 688),
    room_exit("creature_intro_door_exit", {}),
};

constexpr int poll = 5;
constexpr double pile_pause_done = 48;                               // a pile made so starts to move 12 steps later
constexpr rt::Colour ritual_red = rt::palette_colours[rt::ega::red]; // #AA0000

/// A leaf pile resting on the floor 48 px above the box's bottom, sent to (dx, its own y).
leaf_shuffler* make_pile(const level_event& e, double x, double dx)
{
    auto* pile = rt::create<leaf_shuffler>(x, e.box().bottom - 48, e.layer());
    pile->send(dx, pile->y, pile_pause_done);
    return pile;
}

/// The door of that row nearest to the event.
exit_door* nearest_door(const rt::Instance& e, const char* row)
{
    return static_cast<exit_door*>(rt::world().nearest(rt::Class::find(row), e.x, e.y));
}

int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
} // namespace

// The hidden way to the elite's park stays shut until the ritual is done.
MK_PRESET(door_exit1, creature_intro_exit_elite)
{
    self.dest_x = -1;
    const rt::Room elite = rt::Room::find("room_creature_elite");
    self.dest_y = elite ? elite.index() : world::no_room;
    self.active = false;
    self.image = 0;
}

MK_ROOM_CODE(room_creature_intro)
{
    // What the ritual calls up about the hidden way is not there until then.
    rt::set_layer_visible(rt::find_layer("Fog_Tiles_2"), false);
}

// ---- the leaf pile to gate 2

void park_leaf_guide::on_trigger(player&)
{
    door = nearest_door(*this, "streetc_door2");
    pile = make_pile(*this, x + 48, x - 80);
    then(lead_on, poll);
}

void park_leaf_guide::on_wave(int n)
{
    leaf_shuffler* p = pile.get();
    exit_door* d = door.get();
    if (!p || !d) return finish();
    switch (Wave(n)) {
    case lead_on: {
        const player* h = rt::first<player>();
        if (!wait_until(h && h->x > box().right && !p->active, poll)) return;
        p->send(d->x + d->box().width() / 2, p->y);
        p->move_speed = 4;
        then(lift_fog, 30);
        break;
    }
    case lift_fog:
        if (!wait_until(!p->active, poll)) return;
        for (rt::Instance* f : rt::world().all_touching(*d, rt::Class::of<street_fog_door>()))
            static_cast<street_fog_door*>(f)->open();
        p->destroy();
        finish();
        break;
    }
}

// ---- gates 3 and 4

void park_door_swap::on_create()
{
    level_event::on_create();
    const rt::Box b = box();
    mid = (b.left + b.right) / 2;
}

void park_door_swap::on_trigger(player&)
{
    door_3 = nearest_door(*this, "streetc_door3");
    door_4 = nearest_door(*this, "streetc_door4");
    exit_door* d3 = door_3.get();
    exit_door* d4 = door_4.get();
    if (d3 && d4) {
        // Only where they stand changes: each keeps its own arrival and view.
        if (rnd(1) == 1) std::swap(d3->x, d4->x), std::swap(d3->y, d4->y);
        dest_3 = sign(d3->x - x);
        dest_4 = sign(d4->x - x);
    }
    then(show_pile, 180);
}

void park_door_swap::on_wave(int n)
{
    switch (Wave(n)) {
    case show_pile:
        if (!wait_until(on_screen_check(-32, 0), poll)) return;
        pile = make_pile(*this, mid, mid + dest_4 * 48);
        then(to_door3, 30);
        break;
    case to_door3: {
        leaf_shuffler* p = pile.get();
        if (!p) return finish();
        if (!wait_until(!p->active, poll)) return;
        if (const exit_door* d3 = door_3.get()) {
            p->send(d3->x + d3->box().width() / 2, p->y);
            p->move_speed = 3;
        }
        then(gone, 60);
        break;
    }
    case gone: {
        leaf_shuffler* p = pile.get();
        if (p && !wait_until(!p->active, poll)) return;
        if (p) p->destroy();
        finish();
        break;
    }
    }
}

// ---- the balloon

void park_balloon_reset::on_step()
{
    level_event::on_step();
    if (!on_screen_check(0, 0)) reset = false;
}

void park_balloon_reset::on_touch(player&)
{
    if (reset) return;
    reset = true;
    street_balloon* b = rt::first<street_balloon>();
    if (!b) return destroy();
    b->x = b->xstart, b->y = b->ystart;
}

// ---- the ritual

void park_lamp_ritual::on_create()
{
    streetsc_event_lamp::on_create();
    charges = 0;
    for (int i = 0; i < lamps; ++i) charges += combat::artifact(first_lamp + i) > 0 ? 1 : 0;
    dispell = charges >= lamps;
}

void park_lamp_ritual::on_timer(int n)
{
    if (n != spend) return;
    charges -= 1;
    if (dispell && charges <= 0) complete();
}

void park_lamp_ritual::complete()
{
    create_screenshake_v(8, 6);
    rt::play_sound_at(snd_monster_scream_loud_1, x, y, {120, 400, 1}, {.priority = 30});
    create_screenflash_color(4, ritual_red, 20);
    rt::create<park_red_tint>(x, y, layer());
    for (const char* row : {"streetc_door3", "streetc_door4"})
        rt::world().each(rt::Class::find(row), [](rt::Instance& d) { static_cast<exit_door&>(d).close(); });
    if (auto* fog = rt::nearest<street_fog_door>(x, y)) fog->destroy();
    if (auto* way = rt::nearest<door_exit1>(x, y)) way->open();
    rt::set_layer_visible(rt::find_layer("Fog_Tiles_2"), true);
    destroy();
}

// ---- the red of the finished ritual

void park_red_tint::on_create() { picture = rt::surface_create(rt::view_width, rt::view_height); }

void park_red_tint::on_draw()
{
    if (!rt::surface_exists(picture)) picture = rt::surface_create(rt::view_width, rt::view_height);
    rt::surface_copy_picture(picture);
    rt::draw_surface(picture, rt::view().x, rt::view().y, {.palette = {spr_creature_elite_red_palette, 1}});
}

void park_red_tint::on_clean_up() { rt::surface_free(picture); }
