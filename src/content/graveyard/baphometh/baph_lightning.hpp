// The Baphometh's lightning: a strike warns with a thin flickering thread over the hero's column, then a bolt 16 px
// wide comes down from above the view to the floor, flashing the screen and splashing where it lands.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

inline const rt::Sprite spr_baph_lightning_prepare{"spr_baph_lightning_prepare"};
inline const rt::Sprite spr_baph_lightning{"spr_baph_lightning"};

/// One strike. Its x is the left edge of the struck column; its y the column's top, above the view.
struct baph_lightning : rt::Instance {
    enum Timers { highlight_end = 0 };
    static constexpr int column_tiles = 16, tile = 16;

    int frame = 0;
    int cycles = 2; // times the warning plays before the strike
    bool show_highlight = false;
    rt::Surface highlight;
    rt::PartEmitter splash;

    baph_lightning();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;

    bool striking() const { return sprite == spr_baph_lightning; }
    /// Steps from creation to the strike.
    int warning_steps() const;

    /// A strike over the column holding x (x rounded down to a multiple of 16), its top 32 px above the view.
    static baph_lightning* at_column(double x, rt::Layer layer, bool slow = false);

private:
    void strike();
};

/// The slow strike between storms: its warning plays twice as long.
struct baph_lightning_slow : baph_lightning {
    baph_lightning_slow() { cycles = 4; }
};

/// The storm the Overseer calls: strikes on the hero's column, the gaps closing from 16 steps to 8. When it is
/// spent it leaves the slow lightning behind, or makes an existing one come sooner.
struct baph_lightning_homing1 : rt::Instance {
    int lightnings = 8; // strikes left; the boss takes off its count of storms still to come
    int frame = 0, frame_delay = 16;
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
};

/// The slow lightning between storms: a slow strike on the hero every few seconds, and against the enhanced boss
/// a second on the far half of the screen. It goes when the boss's finale begins, or when there is no boss.
struct baph_lightning_homing2 : rt::Instance {
    int frame = 0, frame_delay = 360, frame_delay_step = 60;
    void on_step() override;
    void on_draw() override {}
};
