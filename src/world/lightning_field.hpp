// The electric barrier: a bolt that crackles between two ends; staying in it zaps the hero and throws him back.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "runtime/world.hpp"

struct player_playable;
struct player_push;

inline const rt::Sprite spr_lightning_field{"spr_lightning_field"};
inline const rt::Sound snd_lightning_field_zap{"snd_lightning_field_zap"};

struct lightning_field : rt::Instance {
    enum Timers {
        main_bolt = 0,
        flicker_bolt = 1,
        push_over = 2,
        shut_down = 3,
        gone = 4,
        contact_lost = 5,
        orient = 6
    };
    bool vertical = true, horizontal = false;
    double lightning_x1 = 0, lightning_y1 = 0, lightning_x2 = 0, lightning_y2 = 0;
    int l1_cycles = 8, l1_c_time = 4, l2_cycles = 4, l2_c_time = 2;
    int flicker = 0;
    int limit = 0, threshold = 5;
    bool pushing = true;
    rt::Ref<player_push> pusher;
    double part_x1 = 0, part_x2 = 0, part_y1 = 0, part_y2 = 0;
    rt::PartEmitter se;

    lightning_field() { sprite = spr_lightning_field; }
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_room_end() override { rt::particle_emitter_destroy(se); }
    void on_clean_up() override { rt::particle_emitter_destroy(se); }
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
    /// The field lies within the view widened by 32 px on both sides.
    bool near_view() const;
    void orient_field();
};
