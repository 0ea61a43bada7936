// What the sorting floors' windows look out on: the sky strip over the roof, fixed to the view across and to the
// room up and down; the fumes drifting past the intake, lagging far behind the view; the far tank farm tiled
// behind the upper halls; and the row of near stacks in front of it. Each shows only within its own reach.
#pragma once
#include "runtime/instance.hpp"

/// The sky over the roof: its strip laid every 16 px across the view, at its own height.
struct toxic3_sky_bg_1 : rt::Instance {
    double x_max = 1584; // the view's left edge must stay left of this
    toxic3_sky_bg_1();
    void on_create() override;
    void on_draw() override;
};

/// The fumes past the intake: two bands side by side, drifting at an eighth of the view's pace across and
/// following seven eighths of it up and down.
struct toxic3_bg_parallax_cloud : rt::Instance {
    double x_max = 1584;
    toxic3_bg_parallax_cloud();
    void on_create() override;
    void on_draw() override;
};

/// The far tank farm, tiled over the whole view: an eighth of the view's pace across, a thirty-second up and
/// down; shown while the view's top lies from its y to `y_max`.
struct toxic3_bg_parallax1 : rt::Instance {
    double y_max = 624;
    toxic3_bg_parallax1();
    void on_create() override;
    void on_draw() override;
};

/// The near stacks: one row at its own height, at a quarter of the view's pace across.
struct toxic3_bg_parallax2 : rt::Instance {
    double y_max = 624;
    toxic3_bg_parallax2();
    void on_create() override;
    void on_draw() override;
};
