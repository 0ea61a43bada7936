// The three holy pickups, rare moments of power: the grenade strikes everything in view, the shield keeps the
// hero untouchable for 12 seconds, and the sword gives an instant Retribution or keeps a running one loaded for
// 15. The loot box that holds a sword is here too.
#pragma once
#include "core/hold.hpp"
#include "world/loot_boxes.hpp"
#include "world/wrath_pickups.hpp"

struct player;

inline const rt::Sprite spr_holy_grenade{"spr_holy_grenade"};
inline const rt::Sprite spr_holy_shield{"spr_holy_shield"};
inline const rt::Sprite spr_holy_sword{"spr_holy_sword"};
inline const rt::Sprite spr_lootbox3{"spr_lootbox3"};
inline const rt::Sound snd_holy_jingle{"snd_holy_jingle"};
inline const rt::Sound snd_holy_blast{"snd_holy_blast"};

/// What the holy pickups share: they glint upward, and the base's burst runs before their own touch.
struct holy_pickup : bonus {
    enum Timers { glow = 1 };
    void on_create() override;
    void on_timer(int n) override;
    void touch_hero(player_playable& hero) override;
    virtual void bless(player_playable&) {}
};

struct holy_grenade : holy_pickup {
    holy_grenade() { sprite = spr_holy_grenade; }
    void bless(player_playable& hero) override;
};

struct holy_shield : holy_pickup {
    holy_shield() { sprite = spr_holy_shield; }
    void bless(player_playable& hero) override;
};

struct holy_sword : holy_pickup {
    holy_sword() { sprite = spr_holy_sword; }
    void bless(player_playable& hero) override;
};

/// The sword's power-up on its hero: Retribution now (or as soon as he stands on ground), then a window in which
/// his Retribution's ammunition is kept topped up, then what he held before given back.
struct holy_sword_aura : rt::Instance {
    enum Operations { engage_op = 0 };
    static constexpr int window_steps = 900, give_back_end = 1800;
    rt::Ref<> target;
    Hold hold; // while the hero makes ready
    int frame = 0;
    int frame_max = window_steps;
    bool flash = false;
    bool prepare = true;
    double ult_check = 0;
    double ult_check_max = 0;
    double ult_reserve = 0;
    double wrath_reserve = 0;
    double ult_to_frame = 1200;

    void on_create() override;
    void on_user(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void engage();

private:
    player* hero() const;
    void top_up(player& h);
};

/// The box that holds a holy sword.
struct lootbox3 : lootbox0 {
    lootbox3() { sprite = spr_lootbox3; }
    void on_create() override;
    void on_destroy() override;
};

namespace world {
/// A hero's Retribution ammunition as the sword reads it: the hunter's and the cowgirl's rounds, the reptile's
/// fire, the werewolf's bites, the sorceress's cloud and the warlock's ghosts. `mage` is set for the two mages.
struct Ammunition {
    double now = 0, full = 0;
    bool mage = false;
    bool known = false;
};
Ammunition ammunition(const player& hero);
void set_ammunition(player& hero, double value);
// Each family's rows, kept apart because the heroes' headers do not all go together.
bool gunner_ammunition(const player& hero, Ammunition& a);
bool beast_ammunition(const player& hero, Ammunition& a);
bool mage_ammunition(const player& hero, Ammunition& a);
bool set_gunner_ammunition(player& hero, double value);
bool set_beast_ammunition(player& hero, double value);
bool set_mage_ammunition(player& hero, double value);
} // namespace world
