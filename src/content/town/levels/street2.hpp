// The Broken Bridge's own pieces: the cellar lever, the camera zone at the cellars' west end that opens their nook
// once, and the two far pieces of the town that drift behind the roofs.
#pragma once
#include "world/camera_zone.hpp"
#include "world/levers.hpp"
#include "world/parallax.hpp"

/// The cellar lever: it starts the tentacle pit, arms the drawbridge cut-scene up on the street and makes the
/// door back up a quick-save.
struct street2_lever1 : lever_active {
    void on_destroy() override;
};

/// The cellars' west end: the higher view while the hero is in it, the lower one two steps after he has gone
/// east; his first touch opens the nook behind it for good.
struct street2_camera_change1 : camera_change {
    bool active = true; // until the first touch
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void touch(player& hero);
};

/// The drowned church, far behind the roofs.
struct street2_parallax1 : parallax_restricted {
    street2_parallax1();
    void on_create() override;
};

/// The old water tower and the far bank, nearer than the church.
struct street2_parallax2 : parallax_restricted {
    street2_parallax2();
    void on_create() override;
};

namespace street2 {
/// The view right of the drawbridge cut-scene's end: the street over the second channel.
inline constexpr double east_street_r = 2208;
/// The view right of the roofs, as far as the flooded square.
inline constexpr double roofs_r = 5696;
} // namespace street2
