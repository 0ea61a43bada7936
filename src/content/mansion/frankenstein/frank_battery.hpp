// The battery panel of the test chamber's door and its sockets, and the sockets lit with a ghost's charges.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/world.hpp"

struct player_playable;

inline const rt::Sprite spr_mansion_battery_panel{"spr_mansion_battery_panel"};
inline const rt::Sprite spr_mansion_battery_slot{"spr_mansion_battery_slot"};

/// The panel beside the test chamber's door: a lit cell for each battery put in; all four open the door.
struct mansion_battery_panel : rt::Instance {
    enum Timers { insert = 0 };
    int charges = 0;
    int on_the_way = 0; // batteries being put in whose cell is not lit yet: two put in at once both count
    int inserting = 0;  // of those, the ones whose cell lights next step
    mansion_battery_panel();
    void on_create() override;
    void on_timer(int n) override;
    /// Batteries the hero still has to put in.
    int batteries_left() const { return charges - on_the_way; }
    /// A socket has taken a battery: its cell lights next step.
    void take_battery();
};

/// One socket for a battery; its children take other charges than the panel's (a candle lit for a ghost).
struct mansion_battery_slot : rt::Instance {
    enum Timers { inserted = 0, prompt_off = 1, first_child_timer };
    bool active = true;
    rt::Ref<> arrow;
    rt::Class charge_object;
    mansion_battery_slot();
    void on_create() override;
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);

    /// Charges the charge object still has to give; none when there is no charge object.
    virtual int charges_left() const;
    /// The hero has pressed Up at it: a charge is on its way.
    virtual void reserve_charge();
    /// The charge has gone in.
    virtual void take_charge();
};

/// A socket lit with one of a ghost's charges instead of a battery: `Holder` keeps them in `charges` and spends
/// one when its timer 0 runs out, which the socket sets two steps off as it lights. Lit, it flickers.
template <class Holder> struct ghost_charge_slot : mansion_battery_slot {
    enum Timers { flicker = first_child_timer };
    static constexpr int spend_after = 2, flicker_every = 60;

    void on_create() override
    {
        mansion_battery_slot::on_create();
        charge_object = rt::Class::of<Holder>();
    }
    void on_timer(int n) override
    {
        if (n != flicker) return mansion_battery_slot::on_timer(n);
        image = image == 1 ? 2 : 1;
        timers[flicker] = flicker_every;
    }
    int charges_left() const override
    {
        const Holder* holder = rt::first<Holder>();
        return holder ? holder->charges : 0;
    }
    void reserve_charge() override {}
    void take_charge() override
    {
        image = 1;
        timers[flicker] = flicker_every;
        rt::each<Holder>([](Holder& h) { h.timers[0] = spend_after; });
    }
};
