// The station out of time before the ghost train: its spook flicker and trigger zones, and the train's arrival.
#pragma once
#include "content/town/subway_car.hpp"
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/instance.hpp"

#include <array>

inline const rt::Sprite spr_street_subway_train_red{"spr_street_subway_train_red"};
inline const rt::Sprite spr_street_subway_train_spook1{"spr_street_subway_train_spook1"};
inline const rt::Sprite spr_street_subway_train_spook2{"spr_street_subway_train_spook2"};
inline const rt::Sprite spr_street_subway_train_spook3{"spr_street_subway_train_spook3"};
inline const rt::Sprite spr_street_subway_train_spook4{"spr_street_subway_train_spook4"};
inline const rt::Sprite spr_street_subway_train_spook12{"spr_street_subway_train_spook12"};

inline const rt::Sprite spr_train_spook_picture{"spr_train_spook_picture"};

/// One of the pictures the flicker shows: a face in the dark, or the walls run with blood.
struct train_spook_picture : rt::Instance {
    train_spook_picture() { sprite = spr_train_spook_picture; }
    void on_create() override;
};

/// The wall of the car at the old platform, standing still with the platform outside its windows.
struct train_car_wall : rt::Instance {
    train_car_wall() { sprite = spr_street_subway_train_right; }
    void on_create() override;
};

/// The flicker's static: torn bands of noise across the view while its layer shows.
struct train_spook_static : rt::Instance {
    void on_draw() override;
};

/// The flicker of the station: three layers of the room that flash while the hero walks it, with white noise.
struct streett_event_spook : rt::Instance {
    enum Timers {
        tile_on = 0,
        sprite_on = 1,
        end_flicker = 2,
        tile_off = 3,
        sprite_off = 4,
        effect_on = 5,
        effect_off = 6
    };
    bool active = false;
    rt::Layer effect_layer, sprite_layer, tile_layer;
    int spook_delay = 10, spook_random = 40; // a flash lasts the delay and up to the random part more
    double last_x = -1e9, last_y = -1e9;

    streett_event_spook();
    void on_room_start() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_clean_up() override;
};

/// While the hero stands in it the sprite and tile layers show; they go five steps after he leaves.
struct streett_event_spook1 : rt::Instance {
    streett_event_spook1();
    void on_step() override;
    void on_timer(int n) override;
};

/// A zone that sets one of the flicker's layers flashing soon, and moves a little each time it is used.
struct streett_event_flash : rt::Instance {
    enum Timers { rearm = 0 };
    bool active = true;
    streett_event_flash();
    void on_step() override;
    void on_timer(int n) override;
    virtual int director_timer() const { return streett_event_spook::sprite_on; }
};
struct streett_event_sprite : streett_event_flash {};
struct streett_event_tile : streett_event_flash {
    int director_timer() const override { return streett_event_spook::tile_on; }
};

/// The ghost train pulls in, glitches red with faces over two waves, and the hero is in its car.
struct subway_train_boss_appear : rt::Instance {
    enum Timers { shut_door = 0, start = 1 };
    enum State { shake = 0, arrival = 1, glitch = 2 };
    struct spook_row {
        rt::Sprite sprite;
        int frame;
        double dx, dy;
    };
    static constexpr int monster_images = 12; // rows of the spook table
    inline static const std::array<spook_row, monster_images> monster_draw{{
        {spr_street_subway_train_spook1, 0, 96, 16},
        {spr_street_subway_train_spook2, 0, 204, 16},
        {spr_street_subway_train_spook3, 0, 16, 64},
        {spr_street_subway_train_spook3, 0, 112, 64},
        {spr_street_subway_train_spook3, 0, 128, 64},
        {spr_street_subway_train_spook3, 0, 224, 64},
        {spr_street_subway_train_spook4, 0, 48, 12},
        {spr_street_subway_train_spook4, 0, 96, 12},
        {spr_street_subway_train_spook4, 0, 160, 12},
        {spr_street_subway_train_spook4, 0, 320, 12},
        {rt::Sprite{"spr_train_mouth_spawner"}, 6, 176, 38},
        {rt::Sprite{"spr_train_hole"}, 2, 287, 38},
    }};

    bool active = false;
    int state = shake;
    int frame = 0;
    int start_delay = 10;
    bool ready_to_go = true;
    int go_length = 240;
    int glitch_length1 = 60, glitch_length2 = 240;
    int wave = 1;
    bool red1_on = false, red2_on = false, red_all = false;
    // The two red rectangles, in pixels of the red picture.
    double red1_x = 0, red1_y = 0, red1_w = 0, red1_h = 0;
    double red2_x = 0, red2_y = 0, red2_w = 0, red2_h = 0;
    rt::Sprite red_sprite = spr_street_subway_train_red;
    int monster_on = 0;
    int monster_random_x = 0, monster_random_y = 0;
    // The most spook pictures shown together while the glitch grows; all seven come only once the train is all red.
    int monster_frames = 3;
    std::array<int, 7> monster_frame{};
    bool glitch_change = true;
    int glitch_speed = 4;
    Hold hold;

    subway_train_boss_appear();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_clean_up() override;

    /// The pictures of one glitch change: the first row, then each further one the last plus a draw, wrapped and
    /// moved on past every row already picked, so that all shown together differ.
    template <class Draw> void pick_pictures(int first, Draw&& draw)
    {
        monster_frame[0] = first;
        for (std::size_t k = 1; k < monster_frame.size(); ++k) {
            int row = (monster_frame[k - 1] + draw()) % monster_images;
            for (std::size_t j = 0; j < k;) {
                if (monster_frame[j] == row) {
                    row = (row + 1) % monster_images;
                    j = 0;
                } else {
                    ++j;
                }
            }
            monster_frame[k] = row;
        }
    }

private:
    void run();
    void glitch_wave();
    void draw_up_glitch();
};
