// The head: the growth's life, hurt only while the face is gone.
#include "combat/kill_score.hpp"
#include "content/toxic/meta/meta_arena.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/random.hpp"

MK_CLASS(meta_head, monster)

namespace {
constexpr double extra_damage_share = 0.35; // of its health, dealt in one exposure before the bonus ends
constexpr double score_hp = 600;            // it pays as a monster of this much health
} // namespace

meta_head::meta_head() { sprite = spr_meta_head; }

void meta_head::on_create()
{
    monster::on_create();
    hp_max = hp = 128;
    armor = 10;
    park();
    in_background = true;
    channeling_floor = -5;
    ult_charge = 2;
    pushable = false;
    damage_total = 0;
    image_speed = 0;
}

void meta_head::on_step()
{
    if (parked()) damage_total = 0; // a new exposure, or the hold of a beast's grab
    monster::on_step();
}

void meta_head::act()
{
    const int half = std::max(1, frame_count() / 2);
    const int shown = (state_counter / idle_speed) % half;
    image = hp <= hp_max / 2 ? half + shown : shown;
}

void meta_head::take_damage()
{
    if (damage_total < extra_damage_share * hp_max) damage += 1;
    damage_total += damage;
    monster::take_damage();
}

void meta_head::end_hit_flash()
{
    if (hp > 0) return monster::end_hit_flash();
    hit = false;
    if (meta_control* c = meta::control()) c->timers[meta_control::end_fight] = 5;
    create_screenflash(8, 20);
    if (!rt::particle_emitter_exists(blood)) blood = rt::particle_emitter_create(g::blood_system1);
    const fx::Region around = fx::rectangle(x - 12, y - 12, x + 12, y + 12);
    double a = rt::random_range(0, 30);
    for (int i = 0; i < 6; ++i) {
        for (const rt::PartType& t : {pt::blood1, pt::blood2}) t->set_direction(a, a + 48);
        fx::burst(blood, around, {{pt::blood1, 40}, {pt::blood2, 20}});
        a += rt::random_range(45, 75);
    }
    fx::burst(blood, around, {{pt::blood4, 80}, {pt::blood3, 80}});
    hp_max = score_hp; // 1200 points and one kill
    destroy();
}
