// The works' second level's climb out of rising acid. At the foot of the shaft the door shuts behind the hero,
// the alarm sounds four times and the acid starts to climb floor by floor: each floor's contamination display
// counts down to the next rise, clearing a floor slides the hatch in its ceiling, and reaching the floor above
// raises the acid behind him. A display that runs out floods the floor he is still on.
#pragma once
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/particles/particles.hpp"
#include "world/level_events.hpp"

#include <array>

struct player;
struct toxic_acid;

inline const rt::Sprite spr_toxic_text_contamination_level{"spr_toxic_text_contamination_level"};
inline const rt::Sprite spr_toxic2_contamination_sign{"spr_toxic2_contamination_sign"};
inline const rt::Sprite spr_toxic_light_rg{"spr_toxic_light_rg"};
inline const rt::Sound snd_toxic_alarm{"snd_toxic_alarm"};

/// The rising-acid controller: a trigger at the foot of the shaft.
/// Once toxic2_event1.
struct toxic2_rising_acid : timed_trigger {
    enum Timers { shut_in = 0, alarm = 1, countdown = 2, floor_check = 3, alarm_again = 4 };
    enum Operations { raise_acid_op = 0 };
    static constexpr int levels = 4;
    static constexpr std::array<double, levels> acid_y{816, 624, 432, 144};
    static constexpr double pool_x = 32, door_drop = 48, hatch_slide = 80;

    int acid_level = 0;
    rt::Ref<toxic_acid> acid;
    int alarms = 3;    // alarm sounds still to come after the first
    bool shut = false; // it acts once
    Hold hold;

    toxic2_rising_acid();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override {}
    void touch_hero(player& hero);
    /// The acid climbs to its next level, unless it stands at its last.
    void raise_acid();
    /// Whether the floor in view holds nothing that can be struck and no marker still waiting.
    static bool floor_clear();
};

/// A floor's trigger: the hero standing on it (or landing on it a step after touching) has reached that floor.
/// Once toxic2_event2.
struct toxic2_floor_trigger : rt::Instance {
    enum Timers { left_it = 0, resume = 1 };
    enum Operations { reach_floor_op = 0 };
    bool active = true;
    Hold hold;

    toxic2_floor_trigger();
    static void setup(rt::ClassSetup& c);
    void on_create() override { visible = false; }
    void on_timer(int n) override;
    void on_user(int n) override;
    void on_draw() override {}
    void touch_hero(player& hero);
    void reach_floor();

private:
    bool feet_on_it() const;
};

/// A floor's contamination display: its warning sign, and a gauge that reveals itself and climbs one image
/// every `level_speed` steps; four images before the top it sets the acid flows of its screen pouring, at the
/// top it raises the acid.
struct toxic2_event_contamination : rt::Instance {
    enum Timers { start_flows = 0 };
    static constexpr int reveal_images = 4;
    bool show_warning = true;
    bool show_level = false;
    int level_frame = 0;
    int level_index = 0;
    int level_images = 0;
    int level_reveal_speed = 6;
    int level_reveal_frame = 4;
    int level_speed = 120;
    bool level_raised = false;
    bool flow = false;

    toxic2_event_contamination();
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    /// This display's floor floods, unless it has already.
    void raise();
};

/// Acid pouring from a broken pipe: a burst as it opens, then a stream; the rising acid swallows it.
struct toxic2_event_acid_flow : rt::Instance {
    enum Timers { open = 0, pour = 1 };
    rt::PartEmitter emitter;
    bool flow = false;
    int side = 1;
    int burst_number = 20;

    toxic2_event_acid_flow();
    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_timer(int n) override;
    void on_draw() override {}
    void on_clean_up() override;
    void touch_acid(toxic_acid&) { destroy(); }
};

/// A warning lamp by a hatch: red and turning while the floor is held, green once it is clear.
struct toxic_light_rg : rt::Instance {
    enum Timers { all_clear = 1 };
    toxic_light_rg();
    void on_timer(int n) override;
};
