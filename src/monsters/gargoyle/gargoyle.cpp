/*
 * Plays a fixed turret that goes from rising to idle and then back and forth between idle and
 * spitting. count fills the attack cooldown, idle waits for it to be full, and spit releases one
 * gargoyle_fireball before resetting it. Contact with the activator keeps it awake, and its
 * destruction leaves a gargoyle_corpse that plays through once.
 */
#include "monsters/gargoyle/gargoyle.hpp"

#include "combat/hero_link.hpp"
#include "combat/kill_score.hpp"
#include "combat/monster_activator.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <algorithm>

MK_CLASS(gargoyle, monster)
MK_CLASS(gargoyle_corpse, rt::Instance)

namespace {
const rt::Sound snd_gargoyle_crumble{"snd_gargoyle_crumble"}, snd_imp_fireball{"snd_imp_fireball"};
const rt::Sprite spr_gargoyle_idle{"spr_gargoyle_idle"}, spr_gargoyle_idle_w{"spr_gargoyle_idle_w"};
const rt::Sprite spr_gargoyle_rise{"spr_gargoyle_rise"};
const rt::Sprite spr_gargoyle_spit{"spr_gargoyle_spit"}, spr_gargoyle_spit_w{"spr_gargoyle_spit_w"};
const rt::Sprite spr_gargoyle_corpse{"spr_gargoyle_corpse"};
} // namespace

gargoyle::gargoyle() { sprite = spr_gargoyle_rise; }

void gargoyle::setup(rt::ClassSetup& c) { c.collides<&gargoyle::touch_activator>(); }

void gargoyle::touch_activator(monster_activator&)
{
    active = true;
    // Each touch winds the timer back to 2, so it can run out only after the contact ends.
    timers[fall_asleep] = 2;
}

void gargoyle::on_create()
{
    monster::on_create();
    // Has to come after monster::on_create to override whatever elite type was set there.
    elite_type = 0; // stone has no elite form
    hp_max = hp = 8;
    summoned = false;
    state = rising;
    up_delay = 60;
    up_speed = 8;
    attack_cd_max = 300;
    attack_cd = 180;
    active = true; // it acts before the activator first touches it
    // Rows are indexed by state, so idle is row 0 and rising row 3; a new state needs its looks at
    // its own number.
    sprite_array = {{spr_gargoyle_idle, spr_gargoyle_idle_w}, {}, {}, {spr_gargoyle_rise, {}}, {},
                    {spr_gargoyle_spit, spr_gargoyle_spit_w}};
    sprite = spr_gargoyle_rise;
    image = 0;
    rt::play_sound_on(monster_emitter, snd_gargoyle_crumble);
}

// A step with a hit counts as 61, so two hits can nearly fill the 120 counts missing at the start.
void gargoyle::count() { attack_cd = std::min(attack_cd + 1 + (hit ? 60 : 0), attack_cd_max); }

void gargoyle::act()
{
    switch (state) {
    case rising: {
        const int n = std::max(1, frame_count());
        // Holds image 0 for 60 steps, then shows each image for 8. With 5 images it enters idle at
        // counter 99, when 39 / 8 has just given the last image, 4.
        image = state_counter < up_delay ? 0 : (state_counter - up_delay) / up_speed;
        if (state_counter >= up_delay + up_speed * n - 1) enter(idle);
        break;
    }
    case idle:
        enemy_image_index_cycle(40);
        // The hero's distance and position play no part here: a full cooldown is enough.
        if (attack_cd >= attack_cd_max) enter(spitting);
        break;
    case spitting: spit(); break;
    default: break;
    }
}

void gargoyle::spit()
{
    constexpr int release = 50, done = 60;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_imp_fireball);
    enemy_image_index(0, 36, 0, 9);
    enemy_image_index(36, 12, 9, 9);
    enemy_image_index(48, 12, 10, 12);
    if (state_counter == release) {
        const double f = facing();
        if (auto* b = rt::create<gargoyle_fireball>(x + 15 * f, y + 4, monster_effects_layer)) {
            b->xscale = -f;
            // A twentieth of the way to the hero, from 0.12 to 2 px a step, always out of its mouth.
            rt::Instance* h = combat::hero();
            // Sorting and taking the middle value clamps the speed for either facing. Facing
            // right, a hero 20 px ahead gives 1, one 100 px ahead gives 5 and is held to 2, and
            // one behind gives a negative value and is raised to 0.12. With no hero it is also
            // 0.12.
            double speeds[3] = {0.12 * f, 0.05 * ((h ? h->x : x) - x), 2 * f};
            std::sort(speeds, speeds + 3);
            b->h_move = speeds[1];
        }
    }
    if (state_counter == done) {
        enter(idle);
        // Leaves 180 to 300 counts until the next spit, fewer if it is hit.
        attack_cd = rt::irandom(120);
    }
}

// Does not call monster::on_destroy, so score, remains, sound and clean-up are each handled here.
void gargoyle::on_destroy()
{
    combat::enemy_score_up(*this, 0); // a plain monster's score, never an elite's
    if (auto* c = rt::create<gargoyle_corpse>(x, y, layer_start)) c->xscale = xscale;
    rt::play_sound_at(snd_gargoyle_crumble, x, y, {120, 400, 1}, {.priority = 20});
    on_clean_up();
}

gargoyle_corpse::gargoyle_corpse() { sprite = spr_gargoyle_corpse; }

// on_step picks the image from its own count, which also lets the crumbling halt during a monster
// pause.
void gargoyle_corpse::on_create() { image_speed = 0; }

void gargoyle_corpse::on_step()
{
    if (g::monster_pause) return;
    frame += 1;
    image = frame / frame_speed;
    if (frame >= frame_speed * frame_count() - 1) destroy();
}
