// The hell area itself: the arrival that lays the lava and starts the area's own figures, the levers and their fire
// bowls, and the stone head that drops the map scroll.
#include "combat/player.hpp"
#include "content/hell/hell_lava.hpp"
#include "content/hell/hell_portal.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "effects/screenshake.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/layer.hpp"
#include "world/collectibles.hpp"

#include "world/trigger_box.hpp"
#include <cmath>

#include <vector>

MK_CLASS(hell_portal_lever, lever_active)
MK_CLASS(hell_portal_lever_activated, rt::Instance)
MK_CLASS(hell_portal_fire, rt::Instance)
MK_CLASS(hell_portal_head, rt::Instance)

namespace {
constexpr int flicker_every = 30;
constexpr int lava_columns = 12, lava_column_width = 32;
constexpr double lava_depth = 1100; // behind everything of the area: its sky
} // namespace

// ---- The arrival

void hell_portal_beacon::setup(rt::ClassSetup& c) { c.collides<&hell_portal_beacon::touch_hero>(); }

hell_portal_beacon::hell_portal_beacon() { sprite = world::spr_trigger_box; }

void hell_portal_beacon::on_create()
{
    visible = false;
    camera_view_top = 0;
    camera_view_bot = rt::world().room_height();
    camera_view_l = 0;
    camera_view_r = rt::world().room_width();
    map_name = "Infernal Gate";
    hell_score = hell_kills = 0;
}

// Only the first arrival changes anything: the lava is the mark that the area has been entered.
void hell_portal_beacon::touch_hero(player&)
{
    if (rt::exists<hell_lava1>()) return;
    // The lava is the area's backdrop: the room's own pictures behind the play would hide it.
    std::vector<rt::Layer> behind;
    for (const rt::LayerData& l : rt::world().layers())
        if (l.backdrop && l.depth < lava_depth) behind.push_back(rt::find_layer(l.name));
    for (rt::Layer l : behind) rt::set_layer_visible(l, false);
    const rt::Layer lava = rt::create_layer(lava_depth, "Lava");
    for (int i = 0; i < lava_columns; ++i)
        rt::create<hell_lava1>(rt::view_x() + lava_column_width * i, camera_view_top, lava);
    g::level_type = 2;
    g::lvl_map_name = map_name;
    g::level_score = hell_score;
    g::level_kills = hell_kills;
    g::current_score = 0;
    g::current_kills = 0;
}

// ---- Levers and fires

void hell_portal_lever::on_destroy()
{
    // The shootable lever's spent form is not this lever's: ours leaves its own picture and cannot be re-armed.
    if (auto* spent = rt::create<hell_portal_lever_activated>(x, y, layer())) {
        spent->xscale = xscale;
        spent->image_speed = 0;
    }
    if (auto* fire = static_cast<hell_portal_fire*>(portal_fire.get())) fire->light();
}

void hell_portal_fire::on_create()
{
    image = 0;
    image_speed = 0;
    image_add = 1;
    visible = false;
    timers[flicker] = flicker_every;
}

void hell_portal_fire::on_timer(int n)
{
    if (n != flicker) return;
    image += image_add;
    image_add = -image_add;
    timers[flicker] = flicker_every;
}

void hell_portal_fire::on_user(int n)
{
    if (n == light_op) light();
}

void hell_portal_fire::light()
{
    if (visible) return; // a bowl burns once; a second light would count it twice
    visible = true;
    rt::each<hell_portal_head>([](hell_portal_head& h) { h.add_lit_fire(); });
}

// ---- The stone head

void hell_portal_head::on_create()
{
    image = shut;
    image_speed = 0;
    active = true;
    fire_number = rt::Class::of<hell_portal_fire>().count();
    fire_activated = 0;
    my_item = -1;
    timers[check_banked] = 1;
}

// A scroll banked on an earlier win is not given twice: the head starts spent.
void hell_portal_head::on_timer(int n)
{
    if (n != check_banked || my_item <= 0) return;
    if (core::entry(g::mission_stats, g::current_mission, core::collectible_found + my_item - 1) > 0) {
        image = spent;
        active = false;
    }
}

void hell_portal_head::on_user(int n)
{
    if (n == add_lit_fire_op) add_lit_fire();
}

void hell_portal_head::add_lit_fire()
{
    if (!active) return;
    if (++fire_activated != fire_number) return;
    active = false;
    image = opened;
    if (auto* scroll = rt::create<bonus_scroll_map>(x + 32, y + 28, rt::layer_or_create("Bonuses", 150)))
        scroll->item_n = my_item;
    create_screenshake_v(6, 4);
    rt::play_sound(snd_hell_head_opens);
}

hell_portal_fire* hell_portal_fire::at(double px, double py)
{
    hell_portal_fire* found = nullptr;
    rt::each<hell_portal_fire>([&](hell_portal_fire& f) {
        if (!found && std::abs(f.x - px) < 1 && std::abs(f.y - py) < 1) found = &f;
    });
    return found;
}
