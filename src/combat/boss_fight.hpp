// A boss fight: the control that holds the hero while the fight opens, starts the music, opens the health bar
// and then lets him and the boss go. A fight is a child of boss_fight<its boss> with one row of settings; what
// is its own (the generators of the Prototype's room) goes in its step, after the parent's.
//
//     struct frank_control : boss_fight<frankenstein> {
//         const boss_fight_settings& settings() const override { return frank_fight; }
//         void on_step() override;
//     };
//
// The boss answers the fight's verbs: `hold_down()` every step until the fight begins, then `rise()` once.
// A boss that has no such verb is simply not held. A fight whose opening keeps time by something of its own
// (the scientist's arrival runs by its picture) sets the moments it calls itself `on_cue` and calls
// `start_music()`, `begin()` and `let_hero_go()` when they come.
#pragma once
#include "combat/boss_bar.hpp"
#include "core/hold.hpp"
#include "runtime/asset.hpp"
#include "runtime/world.hpp"

#include <vector>

/// One fight's settings.
struct boss_fight_settings {
    static constexpr int on_cue = -1; // a moment the fight calls itself, not on a timer

    rt::Music music;               // the fight's track
    rt::Music elite_music;         // the enhanced boss's, if it has one of its own
    int music_at = 30;             // steps from the start to the music
    int music_delay = 30;          // steps from then to the track's first note
    double music_fade = 0;         // its fade in, in seconds
    double loop_from = -1;         // a track that plays its opening once loops from this second; -1: the whole track
    int mission = 1;               // the banner names are the mission's bosses,
    int banner = 0;                // this one,
    int elite_banner = 0;          // or this one for the enhanced boss
    int bar_at = 90;               // steps from the start to the bar's opening, and the fight's
    int release = 30;              // steps from the bar's opening to the hero's release
    int banner_wait = 200;         // steps from the bar's break-up to the slain banner
    Hold::Kind hold = Hold::still; // how the opening holds the hero: still, or the run timer only
};

struct boss_fight_base : rt::Instance {
    enum Timers { open_bar = 0, release = 1, music = 2, first_child_timer };
    bool started = false; // the bar is open and the boss let go
    Hold hold;            // the opening's, until the hero is let go

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_destroy() override { let_hero_go(); }

    /// The fight's row; the parent's own is the plain defaults.
    virtual const boss_fight_settings& settings() const;
    /// The boss fought, if it is here.
    virtual breakable* fought() const { return nullptr; }
    /// The enhanced boss is fought (an elite), with its own music and name.
    bool enhanced() const;

protected:
    /// The fight's track begins (the enhanced boss's own, if it has one).
    void start_music();
    /// The bar opens and the boss is let go; the hero follows `release` steps later, unless on cue.
    void begin();
    /// The hero is free again: the opening's hold ends.
    void let_hero_go() { hold.end(); }
    /// What the bar follows: the boss; a fight of parts names them instead.
    virtual boss_bar_setup bar_setup() const;
    virtual void hold_boss() {}
    virtual void let_boss_go() {}
};

template <class Boss> struct boss_fight : boss_fight_base {
    Boss* boss() const { return rt::first<Boss>(); }
    breakable* fought() const override { return boss(); }

protected:
    void hold_boss() override
    {
        if constexpr (requires(Boss & b) { b.hold_down(); })
            if (Boss* b = boss()) b->hold_down();
    }
    void let_boss_go() override
    {
        if constexpr (requires(Boss & b) { b.rise(); })
            if (Boss* b = boss()) b->rise();
    }
};

/// The parts of a fight, kept by handle: the generators of a room, the totems of a body. Parts that are gone
/// are passed over.
template <class T> struct parts {
    std::vector<rt::Ref<T>> list;

    /// Takes every T in the room, in creation order.
    void gather()
    {
        list.clear();
        rt::each<T>([&](T& t) { list.emplace_back(&t); });
    }
    int size() const { return static_cast<int>(list.size()); }
    template <class F> void each(F&& f) const
    {
        for (const auto& ref : list)
            if (T* t = ref.get()) f(*t);
    }
    /// The health of those that are left.
    double health() const
    {
        double sum = 0;
        each([&](const T& t) { sum += t.hp; });
        return sum;
    }
    std::vector<rt::Ref<breakable>> as_bar_parts() const { return {list.begin(), list.end()}; }
};
