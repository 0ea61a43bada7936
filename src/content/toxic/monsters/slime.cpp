/*
 * The base of the slime sizes drips acid, hurts on touch, plays the rise and throws small slimes,
 * while the sizes fill in touches(), behave() and split(). act() holds back behave() until the
 * rise has ended. A death with drop_parts set runs split() from on_destroy, unless the slime only
 * retreated.
 */
#include "content/toxic/monsters/slime.hpp"

#include "combat/hero_link.hpp"
#include "combat/score_ui.hpp"
#include "combat/terrain.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/monster_types.hpp"
#include "runtime/random.hpp"

MK_CLASS(slime, monster)

namespace {
constexpr int toxic_after = 30; // a fresh slime's touch is harmless for half a second
constexpr int immune_charged = 15, immune_melee = 12;
constexpr double merge_bonus = 8;
} // namespace

void slime::on_create()
{
    monster::on_create();
    toxic = false;
    timers[turn_toxic] = toxic_after;
    acid_se1 = rt::particle_emitter_create(g::se_system1);
    destination = box().bottom;
    float_x = x;
    float_y = y;
}

void slime::on_timer(int n)
{
    if (n == turn_toxic) {
        toxic = true;
        // This timer is the slime's own, so it is not passed on to monster.
        return;
    }
    monster::on_timer(n);
}

void slime::on_clean_up()
{
    rt::particle_emitter_destroy(acid_se1);
    monster::on_clean_up();
}

void slime::count()
{
    if (elite_type == 0) {
        const rt::Box b = box();
        const fx::Region body = fx::rectangle(b.left, b.top + 4, b.right, y);
        if (rt::one_in(puddle_chance())) fx::burst(acid_se1, body, pt::acid_puddle_particle, 1);
        if (rt::one_in(spray_chance())) fx::burst(acid_se1, body, pt::acid_se, 1);
    }
    if (toxic)
        if (rt::Instance* h = combat::hero(); h && touches(*h)) combat::hurt_hero(*h);
}

void slime::act()
{
    if (state == rising) {
        rise(after_rise());
        return;
    }
    behave();
}

void slime::rise(int next)
{
    image_speed = 0;
    // With arise_frame 6, counters 0 to 4 show frame 6 and 5 to 9 show frame 7; reaching the last
    // frame hands over to next.
    image = state_counter / 5 + arise_frame;
    if (image >= frame_count() - 1) {
        image = frame_count() - 1;
        enter(next);
    }
}

slime_s* slime::throw_small(double at_x, double at_y, double side, bool upward)
{
    auto* s = static_cast<slime_s*>(
        rt::Class::of<slime_s>().create(at_x, at_y, layer_start, [&](rt::Instance& fresh) { fresh.xscale = side; }));
    // Callers must expect null: a slime already gone after its creation counts as none.
    if (!s || !s->exists()) return nullptr;
    s->summoned = summoned_parts;
    s->merging = merging_parts;
    s->state = leaping;
    // It starts out marked as hit, for 15 steps, and as struck by melee, for 12; the two timers
    // bound these marks.
    s->hit = true;
    s->timers[hit_flash] = immune_charged;
    s->melee_cd = true;
    s->timers[melee_release] = immune_melee;
    if (upward) {
        s->state_counter = s->jump_start_frame;
        s->y_speed = -(1.5 + rt::random(3));
    } else {
        // Thrown down, it joins the jump at its last step, 35 with the defaults 24 and 12, already
        // falling; thrown up, it starts the jump rising at 1.5 to 4.5.
        s->state_counter = s->jump_start_frame + s->jump_length - 1;
        s->y_speed = 0.2;
    }
    return s;
}

void slime::on_destroy()
{
    if (drop_parts && !retreated()) {
        split();
        if (merged_score) {
            score_ui(merge_bonus);
            g::monster_kill_count += 2;
            g::current_kills += 2;
        }
    }
    monster::on_destroy();
}
