// The hub's furniture, which follows the hero roster: the Trading Post owner who rides in when the shop opens,
// the cowgirl's horse, the werewolf's barbell, the sorceress's television, the closet the warlock came out of,
// a parallax backdrop and a sky that slides from one end of the room to the other.
#pragma once
#include "world/parallax.hpp"

inline const rt::Sprite spr_hub_shop_owner{"spr_hub_shop_owner"};
inline const rt::Sprite spr_hub_shop_owner_out{"spr_hub_shop_owner_out"};
inline const rt::Sprite spr_hub_horse{"spr_hub_horse"};
inline const rt::Sprite spr_hub_horse_ear{"spr_hub_horse_ear"};
inline const rt::Sprite spr_hub_horse_leg{"spr_hub_horse_leg"};
inline const rt::Sprite spr_hub_barbell{"spr_hub_barbell"};
inline const rt::Sprite spr_hub_closet{"spr_hub_closet"};
inline const rt::Sprite spr_hub_tv{"spr_hub_tv"};
inline const rt::Sprite spr_hub_tv_still{"spr_hub_tv_still"};
inline const rt::Sprite spr_hub_parallax{"spr_hub_parallax"};
inline const rt::Sprite spr_hub_sky{"spr_hub_sky"};

inline const rt::Sprite spr_hub_gate{"spr_hub_gate"};

/// The yard's gate to the hunt, with its lanterns: the mission exit stands in it.
struct hub_gate : rt::Instance {
    hub_gate() { sprite = spr_hub_gate; }
};

inline const rt::Sprite spr_hub_hearth{"spr_hub_hearth"};
inline const rt::Sprite spr_hub_trophy{"spr_hub_trophy"};
inline const rt::Sprite spr_hub_banner{"spr_hub_banner"};
inline const rt::Sprite spr_hub_rack{"spr_hub_rack"};

// The lodge's furnishings: the fire that lights the heroes' wing, the oldest kill on its board, the order's
// banners (the room picks the crest by the image it places) and the rack of hunting weapons.
struct hub_hearth : rt::Instance {
    hub_hearth() { sprite = spr_hub_hearth; }
};
struct hub_trophy : rt::Instance {
    hub_trophy() { sprite = spr_hub_trophy; }
};
struct hub_banner : rt::Instance {
    hub_banner()
    {
        sprite = spr_hub_banner;
        image_speed = 0;
    }
    void on_create() override;
};
struct hub_rack : rt::Instance {
    hub_rack() { sprite = spr_hub_rack; }
};

/// The owner's bike, left where he got off.
struct hub_shop_bike : rt::Instance {
    hub_shop_bike();
};

struct hub_shop_owner : rt::Instance {
    bool active = false;
    bool going_in = false;
    hub_shop_owner();
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
};

struct hub_horse : rt::Instance {
    enum Timers { fidget = 0, settle = 1 };
    hub_horse();
    void on_create() override;
    void on_timer(int n) override;
    void pick_fidget();
};

struct hub_barbell : rt::Instance {
    hub_barbell();
    void on_step() override;
};

struct hub_closet : rt::Instance {
    hub_closet();
    void on_create() override;
};

struct hub_tv : rt::Instance {
    hub_tv();
    void on_step() override;
};

struct hub_parallax : parallax_restricted {
    hub_parallax();
    void on_create() override;
};

struct hub_sky : rt::Instance {
    hub_sky();
    void on_draw() override;
    /// Where the sky's left edge stands for a view whose left edge is at view_x.
    double position(double view_x) const;
};
