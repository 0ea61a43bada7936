// What doors, walk-in exits and elevators share: where a transfer leads, the view bounds it applies on arrival,
// whether the arrival quick-saves and which music the departure asks for.
#pragma once
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/world.hpp"

struct player;
struct transition_fade;

namespace world {

/// A view bound that stands for the room's own width or height.
inline constexpr double whole = -1;

/// A destination room that names no room of the game.
inline constexpr double no_room = 1e9;

/// The view bounds applied on arrival, in the order the level tables give them.
struct Bounds {
    double top = 0, bot = whole, l = 0, r = whole;
};

} // namespace world

struct Passage {
    double dest_x = -1, dest_y = -1; // dest_x below 0: leave the room, to room dest_y or the next one
    double camera_view_top = 0, camera_view_bot = 0, camera_view_l = 0, camera_view_r = 0;
    bool quick_save = false;
    rt::Music music_change; // none keeps the music
    bool next_area = true;

    /// The room's size as the bounds, as every door starts.
    void whole_room_bounds();
    void set_bounds(const world::Bounds& b);
    /// Fields the room's author gave the placed instance (destination, bounds, quick-save, music, label).
    void read_placed();
    bool leaves_room() const { return dest_x < 0; }
    /// The room a departure goes to; none when it names no room the game knows and no room follows this one.
    rt::Room destination_room() const;

    /// The quick-save label over the departure piece when the arrival will save, and the music the departure
    /// asks for (with `music_after_save` the wanted track is also brought back after the quick-save).
    void announce(const rt::Instance& departure, bool arrival_saves, bool music_after_save) const;
    /// Writes the arrival bounds into the view bounds.
    void apply_bounds() const;
    /// The hero (his exact position too) at the destination.
    void place_hero(player& hero) const;
};

namespace world {

/// A door, walk-in exit or elevator ride is under way: no other may start.
bool transfer_running();
/// The fade has finished darkening and holds the screen dark.
bool fade_dark(const transition_fade* fade);
/// A fade is lightening the screen: the moment an arrival quick-saves.
bool fade_lightening();
/// A touched piece with `quick_save` asks the level controller for one, once; without a controller the flag
/// just goes.
void arrival_quick_save(bool& quick_save);
/// Lowers the playing music before a transfer leaves the room.
void duck_music();
/// Frees the hero, lets the monsters go on and ends the passage's hold.
void release_hero(player* hero, Hold& hold);
/// Every emitter of the blood, monster-effect and hero-effect systems, as a walk-in exit leaves the room.
void drop_room_emitters();
/// Rooms lay doors and lifts as a 16-px box stretched over their area: the stretched box is then the piece's
/// shape, and its picture is drawn at its own size. A piece made by code at scale 1 keeps its picture's box.
void fit_shape(rt::Instance& piece);
void draw_unstretched(const rt::Instance& piece);
/// The layer "Players", made when missing.
rt::Layer players_layer();

/// The room after a room in the game's order (the missions give their chains); none after the last.
rt::Room next_room(rt::Room room);
/// A chain of rooms walked in order: a mission declares its own.
struct RoomChain {
    RoomChain(std::initializer_list<const char*> rooms);
    explicit RoomChain(std::vector<std::string> rooms);
};

} // namespace world
