// Water: the surface strip that splashes as the hero wades in, through and out of it and fills the depth below
// itself with a flat colour; its dark twin; the splashes other pieces also make at a surface; and the deep-water
// zone that raises a pair of tentacles round a hero who wades into it; and the mirror of dark water.
#pragma once
#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/instance.hpp"
#include "runtime/particles/particles.hpp"

struct player_playable;

inline const rt::Sprite spr_water1{"spr_water1"};
inline const rt::Sprite spr_water2{"spr_water2"};
inline const rt::Sprite spr_water1_splash1{"spr_water1_splash1"};
inline const rt::Sprite spr_water1_splash2{"spr_water1_splash2"};
inline const rt::Sprite spr_water2_splash1{"spr_water2_splash1"};
inline const rt::Sprite spr_water2_splash2{"spr_water2_splash2"};
inline const rt::Sprite spr_water2_splash_big{"spr_water2_splash_big"};
inline const rt::Sprite spr_water_reflection{"spr_water_reflection"};
inline const rt::Sprite spr_water_palette{"spr_water_palette"};
inline const rt::Sound snd_water_splash{"snd_water_splash"};

struct water1 : rt::Instance {
    enum Timers { left_water = 0 };
    rt::Class player_splash1, player_splash2;
    bool player_in_water = false;
    double player_position = 0;
    bool draw_extra = false;
    double draw_depth = 0;
    rt::Colour draw_extra_color = rt::palette_colours[rt::ega::blue];

    water1();
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override;
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
    rt::Instance* splash(rt::Class kind, double at);
};

struct water2 : water1 {
    water2();
};

/// The small splash at the hero's feet while he wades: only its short animation.
struct water1_splash1 : rt::Instance {
    water1_splash1() { sprite = spr_water1_splash1; }
    void on_animation_end() override { destroy(); }
};
struct water2_splash1 : water1_splash1 {
    water2_splash1() { sprite = spr_water2_splash1; }
};

/// The big splash of something entering or leaving the water: spray and, unless told to keep quiet, its sound.
struct water1_splash2 : rt::Instance {
    enum Timers { burst = 0 };
    rt::PartEmitter emitter;
    rt::PartType water_part;
    bool silent = false;
    rt::Sound water_sound = snd_water_splash;

    water1_splash2() { sprite = spr_water1_splash2; }
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override { destroy(); }
};
struct water2_splash2 : water1_splash2 {
    water2_splash2() { sprite = spr_water2_splash2; }
    void on_create() override;
};

/// The tall splash of the kraken and the flooded streets, animated by its own step so that it freezes with the
/// monsters.
struct water2_splash_big : rt::Instance {
    int frame = 0, frame_speed = 4;
    water2_splash_big() { sprite = spr_water2_splash_big; }
    void on_create() override { image_speed = 0; }
    void on_step() override;
};

struct water_hazard : rt::Instance {
    enum Timers { rearm = 0 };
    bool active = true;
    water_hazard() { visible = false; }
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
    static void setup(rt::ClassSetup& c);
};

/// A stretch of dark water that mirrors the scene above it. Each frame it copies the band of the picture just
/// above the water, flips it, squashes it to half height and draws it into the water through the dark palette.
/// Its area is its box from 8 px below the top (the surface strip keeps its own crest).
struct water_reflection_dark : rt::Instance {
    static constexpr int crest = 8; // the surface strip above the mirror
    static constexpr int gap = 16;  // the mirrored band ends this far above the mirror's top

    water_reflection_dark() { sprite = spr_water_reflection; }
    /// The part of the mirror inside the view; empty when none of it shows.
    rt::Box shown() const;
    void on_draw() override;
};
