/*
 * Carries out the common parts of moving the hero between places and rooms: reading a passage's
 * settings, finding the destination, setting the camera limits and handling save text and music.
 * The values set in code serve as defaults, and read_placed() replaces those the room gives. The
 * functions in world answer whether a transfer or fade is under way, and undo the pause, hold and
 * hidden hero when it ends. Room order comes from chains that RoomChain objects register in one
 * shared list, which next_room() searches.
 */
#include "world/passage.hpp"

#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/quicksave_text.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "core/transition_fade.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "world/exit_auto.hpp"
#include "world/player_elevator.hpp"
#include "world/player_exit.hpp"
#include "world/trigger_box.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<std::string>>& chains()
{
    // Built on first use, so a RoomChain constructed during static initialisation in another
    // source file finds the list ready.
    static std::vector<std::vector<std::string>> all;
    return all;
}

double number(const rt::Placement& p, const char* name, double fallback)
{
    const rt::PlacedField* f = p.field(name);
    return f ? f->number : fallback;
}

} // namespace

void Passage::whole_room_bounds()
{
    camera_view_top = 0, camera_view_l = 0;
    camera_view_bot = rt::world().room_height(), camera_view_r = rt::world().room_width();
}

void Passage::set_bounds(const world::Bounds& b)
{
    // Only the bottom and right limits may be world::whole, which stands for the room's own size;
    // top and left are taken as given.
    camera_view_top = b.top;
    camera_view_bot = b.bot == world::whole ? rt::world().room_height() : b.bot;
    camera_view_l = b.l;
    camera_view_r = b.r == world::whole ? rt::world().room_width() : b.r;
}

void Passage::read_placed()
{
    const rt::Placement* p = rt::placement();
    if (!p) return;
    dest_x = number(*p, "dest_x", dest_x);
    dest_y = number(*p, "dest_y", dest_y);
    // dest_y has two uses: a room index for destination_room() and a vertical position for
    // place_hero(). A named room is read after the number and therefore wins over it.
    if (const rt::PlacedField* f = p->field("dest_room")) dest_y = rt::Room::find(f->text).index();
    camera_view_top = number(*p, "camera_view_top", camera_view_top);
    camera_view_bot = number(*p, "camera_view_bot", camera_view_bot);
    camera_view_l = number(*p, "camera_view_l", camera_view_l);
    camera_view_r = number(*p, "camera_view_r", camera_view_r);
    quick_save = number(*p, "quick_save", quick_save) != 0;
    next_area = number(*p, "next_area", next_area) != 0;
    if (const rt::PlacedField* f = p->field("music_change"); f && !f->text.empty())
        music_change = rt::Music::find(f->text);
}

rt::Room Passage::destination_room() const
{
    if (dest_y >= 0) {
        // The cap at 1e9 keeps the conversion within the range of int.
        const rt::Room r = rt::Room::from_index(static_cast<int>(std::min(dest_y, 1e9)));
        // An index counts only if its name leads back to the same room; otherwise the result is an
        // empty room. A negative dest_y takes the next room of the chain instead.
        return rt::Room::find(r.name()) == r ? r : rt::Room();
    }
    return world::next_room(rt::world().room());
}

void Passage::announce(const rt::Instance& departure, bool arrival_saves, bool music_after_save) const
{
    if (arrival_saves) {
        rt::create_at_depth<quicksave_text>(departure.x + 8 * departure.xscale, departure.y - 24, 60);
        // Covers a save without a music change: the current track is passed on, provided there is
        // one.
        if (music_after_save && !music_change && g::music_index) core::music_qucksave(150, 2, g::music_index);
    }
    if (!music_change) return;
    // A different track replaces the current one. The same track is handed to the save call when
    // arrival saves, and otherwise plays on untouched.
    if (!(music_change == g::music_index)) {
        core::music_stop(5, 1.5);
        core::music_play(150, 2, music_change);
    } else if (arrival_saves) {
        core::music_qucksave(150, 2, music_change);
    }
}

void Passage::apply_bounds() const
{
    g::view_top = camera_view_top, g::view_bot = camera_view_bot;
    g::view_l = camera_view_l, g::view_r = camera_view_r;
}

void Passage::place_hero(player& hero) const
{
    hero.x = hero.real_x = dest_x;
    hero.y = hero.real_y = dest_y;
}

namespace world {

bool transfer_running()
{
    // One player_exit is enough by existing, while an exit_auto must be running and an elevator
    // full. The loops only add to the result, so a later idle one cannot clear it.
    bool running = rt::exists<player_exit>();
    rt::each<exit_auto>([&](exit_auto& e) { running = running || e.running; });
    rt::each<player_elevator>([&](player_elevator& e) { running = running || e.full; });
    return running;
}

bool fade_dark(const transition_fade* fade)
{
    // True only between the two phases, with the palette at its maximum; a null or vanished fade
    // is not dark.
    return fade && fade->exists() && !fade->fade_out && !fade->fade_in && fade->palette >= fade->palette_max;
}

bool fade_lightening()
{
    bool lightening = false;
    rt::each<transition_fade>([&](transition_fade& f) { lightening = lightening || f.fade_in; });
    return lightening;
}

void arrival_quick_save(bool& quick_save)
{
    if (!quick_save || !fade_lightening()) return;
    // Cleared in the caller's variable before the save, so calling this in every step of the fade
    // saves once. Before the fade lightens the request stays pending.
    quick_save = false;
    if (game_controller* c = core::level_controller()) c->on_user(game_controller::quick_save_op);
}

void duck_music() { rt::set_gain(g::music_track, g::music_volume * g::music_low_gain, 1.0); }

void release_hero(player* hero, Hold& hold)
{
    if (hero) {
        hero->invul = false;
        hero->visible = true;
    }
    // Runs without a hero too, so the pause and the hold end even if he is gone.
    g::monster_pause = false;
    hold.end();
}

void drop_room_emitters()
{
    // Code that keeps an emitter in one of these systems must check that it still exists before
    // using it, as door_auto_lock1::on_step does.
    for (rt::PartSystem* s : {&g::blood_system1, &g::se_system1, &g::se_system2}) rt::particle_emitters_destroy_all(*s);
}

namespace {
}

void fit_shape(rt::Instance& piece)
{
    if (piece.xscale != 1 || piece.yscale != 1) piece.mask = world::spr_trigger_box;
}

void draw_unstretched(const rt::Instance& piece)
{
    // Keeps only the sign of each scale: 3 draws at 1 and -2 at -1, so a stretched piece can be
    // mirrored but its picture keeps its size.
    rt::draw_sprite(piece.sprite, piece.image, piece.x, piece.y,
                    {.xscale = piece.xscale < 0 ? -1.0 : 1.0, .yscale = piece.yscale < 0 ? -1.0 : 1.0});
}

rt::Layer players_layer()
{
    rt::Layer l = rt::world().find_layer("Players");
    return l ? l : rt::world().create_layer(50, "Players");
}

rt::Room next_room(rt::Room room)
{
    // In a chain A, B, C, room A leads to B, and C leads to an empty room unless another chain
    // continues from it. If a room has a successor in two chains, the one registered first wins.
    for (const std::vector<std::string>& chain : chains())
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            if (chain[i] == room.name()) return rt::Room::find(chain[i + 1]);
    return {};
}

// Constructing the object is what registers the chain; the names are copied, so the entry outlives
// the object.
RoomChain::RoomChain(std::initializer_list<const char*> rooms) { chains().emplace_back(rooms.begin(), rooms.end()); }
RoomChain::RoomChain(std::vector<std::string> rooms) { chains().push_back(std::move(rooms)); }

} // namespace world
