// The cemetery, the Burial Grounds' first level: its levers, the floor that gives way, the wall that slides back
// and the black over the crypt below, and the scripted fights and traps along the way.
#pragma once
#include "world/arena.hpp"
#include "world/levers.hpp"
#include "world/props.hpp"

struct player;

struct exit_door;

namespace grave1 {
/// The view's west bound over the cemetery as the level opens, which the viper pen's fight closes to the pen.
inline constexpr double cemetery_left = 16;
/// The view opened west again over the plots: once the pen's fight is over and its lever has opened the low way
/// back, the hero can walk out of the pen.
void open_pen_view();
/// Where the totem arena mirrors a lone coffin-spitter to bring the next coffin opposite it.
inline constexpr double totem_mirror_x = 3056;
/// The level's door of that class, if the room has it.
exit_door* door(const char* name);
/// Opens or shuts the level's door of that class, if the room has it.
void open_door(const char* name, bool open = true);
} // namespace grave1

// ---- The level's pieces

/// The lever by the viper pen: the wall beside it rises 48 px, the pen's low way back west.
struct grave1_lever1 : lever_active {
    void on_destroy() override;
};
/// The lever of the crypt's gallery: the wall under it slides 64 px right and the crypt's door opens.
struct grave1_lever2 : lever_active {
    void on_destroy() override;
};
/// The lever far along the crypt: the wall at the gallery's end rises 64 px.
struct grave1_lever3 : lever_active {
    void on_destroy() override;
};
/// The lever of the bone stair: its gate opens and the nine steps below it slide out of the wall.
struct grave1_lever4 : lever_active {
    void on_destroy() override;
};

/// The rotten floor over the crypt: it crumbles when the drop trap takes it.
struct grave1_fake_floor : wall {
    void on_create() override { visible = true; }
    void on_draw() override;
    void on_destroy() override;
};

/// A zone that puts the sliding wall 288 px to its right back where it started, on every step of contact.
struct grave1_event_wall_reset1 : rt::Instance {
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void touch_hero(player& hero);
};

/// Black over a part of the level the hero has not found yet; an event lifts it.
struct cover_black_wall : rt::Instance {
    void on_draw() override;
    virtual int shade() const;
};
/// The same in dark grey, over the crypt below the rotten floor.
struct cover_dk_gray_wall : cover_black_wall {
    int shade() const override;
};

// ---- The events
