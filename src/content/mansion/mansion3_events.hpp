// The third floor's ambushes and arenas, each a short list of named waves.
#pragma once
#include "world/arena.hpp"

struct fiend;
struct gate;
struct retract_plane;

/// The fiends in the landing: three waves from the ledges, then the gate to the stairs lifts.
struct mansion3_event1 : level_event {
    enum Wave { first = 0, second = 1, third = 2, last_fiend = 3, open_up = 4 };
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// Breaking the reading room's wooden cover opens the whole west wing to the camera.
struct mansion3_event2 : level_event {
    enum Wave { cover_gone = 0 };
    void on_step() override;
    void on_wave(int n) override;
};

/// The library's book-cover arena: two cerberi, cultists sent in as they weaken, then the great book's covers
/// slide apart on the bell.
struct mansion3_event3 : level_event {
    enum Wave { shut_gate = 0, wake_hounds = 1, reinforce = 2, calm = 3, open_covers = 4, open_up = 5 };
    static constexpr double cover_closed = 29, cover_open = 64;
    static constexpr double arena_l = 1072, arena_r = 1456; // the view it locks
    double cover = cover_closed;
    int sent = 0;
    rt::Ref<gate> gate_behind;

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    void on_draw() override;
    void on_room_end() override;
    /// Whether a hound stands in the arena's own view, above its floor.
    bool in_arena(const rt::Instance& i) const;
};

/// The pit arena over the burning books: cheshires, a line of cultists, a cerberus.
struct mansion3_event4 : level_event {
    enum Wave { cheshires = 0, cultists = 1, hound = 2, calm = 3, open_up = 4, burn_out = 5 };
    rt::Ref<retract_plane> plane1, plane2;

    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
};

/// The gallery arena shut between two gates, ending in the elite phantom fiend that darkens the room.
struct mansion3_event5 : level_event {
    enum Wave {
        shut_in = 0,
        specimens = 1,
        mages = 2,
        armoured = 3,
        cheshire = 4,
        imp = 5,
        cleared = 6,
        phantom = 7,
        darkness = 8,
        open_back = 9,
        open_front = 10,
    };
    static constexpr double half_width = 336;
    rt::Ref<gate> gate_a, gate_b;
    rt::Ref<fiend> elite;
    bool empowered = false;
    bool darkened = false;

    static void setup(rt::ClassSetup& c);
    void on_create() override;
    void on_trigger(player& hero) override;
    void on_wave(int n) override;
    void on_draw() override;
    void touch_fiend(fiend& f);
    /// The breakables in the gallery's part of the view down to the arena's floor.
    int area_count() const;
};

/// A mage wakes on the gallery above.
struct mansion3_event6 : level_event {
    void on_trigger(player& hero) override;
};
