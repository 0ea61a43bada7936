// The way down to the growth: flesh that has grown through the works' lowest hall. Fleshy plugs block the
// shaft and heal while a tank of the growth's fluid stands in view; claws come up under a hero who jumps the
// acid, and on a timer while the plugs are in view.
#pragma once
#include "content/toxic/meta/meta_arena.hpp"
#include "runtime/asset.hpp"

inline const rt::Sprite spr_toxicm_platform{"spr_toxicm_platform"};
inline const rt::Sprite spr_toxicm_platform_collapse{"spr_toxicm_platform_collapse"};
inline const rt::Sprite spr_toxic_meta_container_bg_empty{"spr_toxic_meta_container_bg_empty"};
inline const rt::Sprite spr_toxic_lvlm_maggot1{"spr_toxic_lvlm_maggot1"};
inline const rt::Sprite spr_toxicm_bg_parallax_cloud{"spr_toxicm_bg_parallax_cloud"};
inline const rt::Sprite spr_toxicm_sky_bg{"spr_toxicm_sky_bg"};

struct player_playable;
struct wall_unstable;

/// A plug of flesh in the floor: it can be broken through, but heals while a tank stands in view, and while
/// none does it takes four times the damage.
struct toxicm_platform : breakable {
    enum Timers { heal_timer = 0 };
    double hp_heal = 20;
    bool unbreakable = false;
    int heal_cd = 90, heal_cd_max = 90;
    int idle_speed = 30, destroy_speed = 3;
    int frame = 0;
    rt::Ref<wall_unstable> wall;
    rt::PartEmitter se;

    toxicm_platform();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void on_destroy() override;
    void on_clean_up() override;
    void take_damage() override;
    void end_hit_flash() override;
    bool collapsing() const { return hp <= 0; }
};

/// The approach's tank: sturdier, leaves its stain behind, and reports to no fight.
struct toxicm_container : meta_container_full {
    toxicm_container();
    void on_create() override;
    void report_to_control() override {}
};

/// An unseen box of the approach that acts on the hero's touch.
struct toxicm_zone : rt::Instance {
    toxicm_zone();
    void on_draw() override {}
};

/// A stretch where a jump brings claws up from below: one, or a row that follows the jump.
struct toxic_lvlm_event_spike1 : toxicm_zone {
    enum Timers { rearm = 0 };
    const char* spike_layer = "Spikes";
    bool spike_on = true;
    int spike_cd = 80;
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
};

/// Once entered, claws come up under the hero every few seconds while a plug is in view.
struct toxic_lvlm_event_spike2 : toxicm_zone {
    enum Timers { claw = 0, left_zone = 1, speed_up = 2 };
    const char* spike_layer = "Monsters";
    bool spike_on = false;
    int spike_cd = 150;
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
};

/// Passed downward, the claws of the shaft's lowest reach come quicker.
struct toxicm_claws_quicken : toxicm_zone {
    static void setup(rt::ClassSetup& c);
    void touch_hero(player_playable& hero);
};

/// The exploration track dies away here; leaving on the far side brings in the danger.
struct toxic_lvlm_event_music : toxicm_zone {
    enum Timers { left_zone = 0 };
    bool active = false, change = true;
    static void setup(rt::ClassSetup& c);
    void on_timer(int n) override;
    void touch_hero(player_playable& hero);
};

/// A band of fog that follows the view at seven eighths of its motion.
struct toxicm_bg_parallax_cloud : rt::Instance {
    rt::Layer start_layer;
    toxicm_bg_parallax_cloud();
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

/// The sky strip and the works' far silhouettes, drifting at a twentieth of the view's motion.
struct toxicm_sky_bg : rt::Instance {
    toxicm_sky_bg();
    void on_draw() override;
};

/// A maggot of the growth, writhing now and then.
struct toxic_lvlm_maggot1 : rt::Instance {
    enum Timers { writhe = 0 };
    toxic_lvlm_maggot1();
    void on_create() override;
    void on_timer(int n) override;
    void on_animation_end() override;
};
