// The cult totem: a carved post that strengthens the monsters around it. Dormant, it drinks the worship of the
// cultists who stop at it; at 300 it flashes and wakes, and from then on, every 128 steps, it strikes one
// nearby monster that it has not yet chosen with a red bolt from the sky, lifting it two hit points above its
// maximum; red sparks rain over the monster's head until the extra points are gone. It holds four at a time.
#pragma once
#include "combat/breakable.hpp"
#include "monsters/cultist/worship.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"

#include <array>

inline const rt::Sprite spr_buff_totem_inactive{"spr_buff_totem_inactive"};
inline const rt::Sprite spr_buff_totem{"spr_buff_totem"};

struct buff_totem_inactive : breakable, worshipped {
    double buff_distance = 220;
    double worship_activate = 300;
    double worship_before = 0;
    rt::Voice snd_worship;
    int activate_frame = 0;
    rt::Ref<cultist_worship_item> worship_item;
    rt::PartEmitter emitter;

    buff_totem_inactive();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;

private:
    void wake();
};

struct buff_totem : breakable {
    int frame = 64, frame_buff = 128;
    double buff_distance = 220;
    static constexpr int buff_instances = 4;
    std::array<rt::Ref<>, buff_instances> slots;
    rt::PartEmitter emitter;

    buff_totem();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;

private:
    void strike();
    void aim_at_top() const;
};

/// The sign of a totem's gift over a monster's head, for as long as it stands above its maximum.
struct buff_totem_buff : rt::Instance {
    enum Operations { apply_buff_op = 0 };
    rt::Ref<> monster;
    rt::PartEmitter emitter;

    void on_create() override;
    void on_step() override;
    void on_user(int n) override;
    void on_draw() override {}
    void on_clean_up() override;
    void apply_buff();
};
