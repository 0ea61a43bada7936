// The library's book-cover arena: two cerberi, cultists sent in as they weaken, then the great book's covers
// slide apart on the bell.
// Once mansion3_event3.
#pragma once
#include "world/arena.hpp"

struct mansion3_book_arena : level_event {
    enum Wave { shut_gate = 0, wake_hounds = 1, reinforce = 2, calm = 3, open_covers = 4, open_up = 5 };
    static constexpr double cover_closed = 29, cover_open = 64;
    static constexpr double arena_l = 1072, arena_r = 1456; // the view it locks
    double cover = cover_closed;
    int sent = 0;

    mansion3_book_arena()
    {
        opening = {.bound_l = arena_l, .bound_r = arena_r, .first_wave = shut_gate, .first_delay = 10};
        ending = {.view = ViewTo::restore, .finish = false}; // it stays, holding the covers open
    }
    void on_create() override;
    void on_wave(int n) override;
    void on_draw() override;
    void on_room_end() override;
    /// Whether a hound stands in the arena's own view, above its floor.
    bool in_arena(const rt::Instance& i) const;
};
