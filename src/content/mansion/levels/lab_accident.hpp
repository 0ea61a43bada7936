// The laboratory accident, on the approach to the scientist: a lab hand turns, shakes its acid bottle until it
// bursts in its hands and crawls on in what is left of it, and as it dies the scientist walks in
// (`mansion_scientist_arrive`) and crushes it. The walk-in (`mansions_walk_in`) starts it.
#pragma once
#include "runtime/audio/audio.hpp"
#include "runtime/particles/particles.hpp"
#include "world/level_events.hpp"

inline const rt::Sound snd_body_explode{"snd_body_explode"};

/// The lab hand of the cut-scene, drawn with the lab cultist's looks. The walk-in starts it and hands it the hold.
struct mansion_lab_accident : scene {
    enum Wave { turn = 0, face = 1, shake = 2, reshake = 3, burst = 4, blow_up = 5, crawl = 6 };
    enum Operations { splat_op = 0 };
    static constexpr double meeting_x = 1488;                // where the scientist crushes it
    static constexpr rt::Falloff sound_falloff{120, 400, 1}; // the scene's sounds, its own and the scientist's
    double crawl_speed = 1;
    bool splattered = false;
    bool arrival_made = false;
    rt::PartEmitter se;

    mansion_lab_accident();
    void on_create() override;
    void on_wave(int n) override;
    void on_user(int n) override;
    void on_clean_up() override;
    void splat();
};

namespace mansion {
/// Shows a layer of the room by name, if it has one.
void show_layer(const char* name);
} // namespace mansion
