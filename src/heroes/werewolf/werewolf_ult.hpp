// The werewolf's Retribution, "Spirit Pack": every monster it claws is marked, and spirit wolves come for the
// marks one after another, each biting once. The wolves and the werewolf's aura are seen only as parts of the
// screen recoloured through the pack's palette.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/instance.hpp"

#include <array>
#include <functional>

struct breakable;
struct werewolf;

inline const rt::Sprite spr_werewolf_ult_palette{"spr_werewolf_ult_palette"};
inline const rt::Sound snd_werewolf_wolf_bite{"snd_werewolf_wolf_bite"};

/// Recolours the screen through the pack's palette under the shapes that `shapes` draws, given the view's corner.
void draw_spirit_shapes(rt::Surface& mask, const std::function<void(double vx, double vy)>& shapes);

struct werewolf_ult_start : rt::Instance {
    enum Timers { next_frame = 0, grow_shade = 1 };
    int framerate = 8;
    bool show_wolf = false, show_shade = false, shade_shown = false;
    double shade_scale = 1, shade_distance = 1;
    rt::Surface surf_mask;
    werewolf_ult_start();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override { rt::surface_free(surf_mask); }
};

struct werewolf_ult_control : rt::Instance {
    enum Operations { mark_target_op = 0 };
    static constexpr int targets = 8;
    rt::Ref<breakable> target_temp;
    std::array<rt::Ref<breakable>, targets> target_array{};
    std::array<int, targets> target_cd{};
    std::array<int, targets> target_hits{};
    int target_hit_max = 5, cd_max = 24, cd_max_resummon = 15;
    rt::Surface surf_mask;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_user(int n) override;
    void on_draw() override;
    void on_clean_up() override { rt::surface_free(surf_mask); }
    void mark_target();

private:
    void remove_slot(int i);
    void clear_slot(int i);
};

struct werewolf_ult_wolf : rt::Instance {
    rt::Ref<breakable> target;
    double x_distance = 4;
    int attack_delay = 12, vanish_delay = 4;
    rt::Ref<> bite_mark;
    bool bitten = false;
    void on_create() override;
    void on_step() override;
    void place_behind(const breakable& prey);
};

struct werewolf_ult_bite : rt::Instance {
    enum Timers { next_frame = 0 };
    werewolf_ult_bite();
    void on_create() override;
    void on_timer(int n) override;
};

struct werewolf_ult_end : rt::Instance {
    rt::Surface surf_mask;
    werewolf_ult_end();
    void on_create() override;
    void on_draw() override;
    void on_animation_end() override { destroy(); }
    void on_clean_up() override { rt::surface_free(surf_mask); }
};
