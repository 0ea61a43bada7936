// The hub's ways out. Each door says by which entry point the hero will come back and what kind of room he goes
// to; the Vault door stands shut until the first artifact comes home, the Trading Post opens with the first
// silver, the range door once the range is built, the secret shop while souls or its stock call for it.
#pragma once
#include "core/hold.hpp"
#include "world/exit_door.hpp"

struct player;

inline const rt::Sprite spr_hub_door_vault{"spr_hub_door_vault"};
inline const rt::Sprite spr_hub_door_vault_closed{"spr_hub_door_vault_closed"};
inline const rt::Sprite spr_hub_door_trading{"spr_hub_door_trading"};
inline const rt::Sprite spr_hub_door_training{"spr_hub_door_training"};
inline const rt::Sprite spr_hub_door_range{"spr_hub_door_range"};
inline const rt::Sprite spr_hub_door_secret_shop{"spr_hub_door_secret_shop"};
inline const rt::Sprite spr_hub_door_temp{"spr_hub_door_temp"};
inline const rt::Sprite spr_hub_shop_bike{"spr_hub_shop_bike"};

struct hub_door : exit_door {
    enum Timers { secret_entry = 3 };
    rt::Sprite arrow_text_sprite; // shown over the prompt instead of a label
    int arrow_text = -1;          // menu row of the label over the prompt
    int level_type = 0;           // written to the global of that name on the way out
    int hub_entry = 0;            // likewise

    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void touch_hub(player& hero);
    /// The hero may go through: Up on the ground, no action, not held.
    bool hero_may_use(const player& hero) const;
    /// The prompt over the door, kept for 5 more steps.
    void keep_prompt();
    /// The hero's way out through this door.
    virtual void leave(player& hero);
    /// Shown and usable from now on.
    void reveal();
    /// Leaves the room for `room`.
    void lead_to(rt::Room room);
};

struct hub_door_vault : hub_door {
    hub_door_vault();
    void on_create() override;
};

/// The Trading Post: open from the first hub entry with silver in hand until every row is sold.
struct hub_door_trading : hub_door {
    hub_door_trading();
    void on_create() override;
};

/// Leads each hero to his own training room.
struct hub_door_training : hub_door {
    hub_door_training();
    void on_create() override;
    void leave(player& hero) override;
};

struct hub_door_range : hub_door {
    hub_door_range();
    void on_create() override;
};

/// The secret shop's way in: a rift that darkens the screen itself instead of a door transfer.
struct hub_door_secret_shop : hub_door {
    hub_door_secret_shop();
    void on_create() override;
    void on_timer(int n) override;
    void leave(player& hero) override;
};

/// The developers' door to the start test room; kept out of the hub.
struct hub_door_temp : hub_door {
    hub_door_temp();
    void on_create() override;
};

/// The Vault door before the first artifact came home. Once called by the hub controller it waits for the hero
/// to face it from close by, then swings open, saves, and gives way to the open door.
struct hub_door_vault_closed : rt::Instance {
    enum Timers { watch = 0, swing = 1 };
    Hold hold;
    static constexpr double swing_speed = 0.1;

    hub_door_vault_closed();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_draw() override;
    /// The hero faces the door from less than 64 px across and 32 px up or down.
    bool hero_facing_close() const;
};

namespace hub {
/// The rooms the hub's doors lead to, but for the training door's, which depend on the hero (training_room).
inline constexpr const char *vault_room = "room_vault", *shop_room = "room_shop", *range_room = "room_shooting_range",
                            *secret_shop_room = "room_secret_shop";
inline constexpr const char* door_rooms[] = {vault_room, shop_room, range_room, secret_shop_room};
/// The room a hub door name leads to; none when that room is not part of the game yet.
rt::Room door_room(const char* name);
} // namespace hub
