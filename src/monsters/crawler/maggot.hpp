// The maggots: small crawlers hatched from eggs or swarming from nests. For their first six seconds awake they
// turn at ledges like any walker; after that they walk off them, drop toward a hero below and climb toward one
// above. The grey maggot bites; the green one bursts in a spray of thorns.
#pragma once
#include "combat/monster.hpp"

struct maggot : monster {
    enum State {
        landing = 0,
        crawling = moving_state,
        turning = monster::turning,
        climbing = 3,
        falling = 4,
        attacking = monster::attacking
    };
    double fall_cd = 0, fall_cd_max = 360;

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

protected:
    /// The maggot's attack, its own in each kind.
    virtual void attack() {}
    /// Sideways drift while falling; only the grey maggot has one.
    virtual void drift() {}

private:
    void crawl();
    void climb();
    void fall();
    void land();
    bool on_ground() const;
    bool hero_on_ground() const;
};

struct maggot1 : maggot {
    double fall_x_speed = 0;
    maggot1();
    void on_create() override;

protected:
    void attack() override;
    void drift() override;
};

struct maggot2 : maggot {
    rt::PartEmitter se1;
    maggot2();
    void on_create() override;
    void on_clean_up() override;

protected:
    void attack() override;
};
