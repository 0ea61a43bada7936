// The train's face, its bar and what it leaves: the face idles in a door mouth, laughs to set off the spawners
// beside it and draws back in; its death screams, bleeds and turns the car back into the station it came to.
#include "combat/gore.hpp"
#include "combat/kill_score.hpp"
#include "combat/terrain_classes.hpp"
#include "content/town/train/train.hpp"
#include "core/globals.hpp"
#include "core/particle_systems.hpp"
#include "effects/burst.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/screenflash.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/exit_door.hpp"

#include <cmath>

MK_CLASS(train_monster, monster)
MK_CLASS(train_hp_bar, boss_hp_bar)
MK_CLASS(train_monster_corpse, rt::Instance)

namespace {
const rt::Sound snd_laugh_1{"snd_laugh_1"};
const rt::Sound snd_monster_scream_1{"snd_monster_scream_1"};
const rt::Sound snd_subway_train_transform2{"snd_subway_train_transform2"};

train_control* director() { return rt::first<train_control>(); }

void show_layer(const char* name, bool shown)
{
    if (rt::Layer l = rt::find_layer(name)) rt::set_layer_visible(l, shown);
}

template <class T> void remove_all()
{
    rt::each<T>([](T& t) { t.destroy(); });
}
} // namespace

// ---- The face

train_monster::train_monster()
{
    sprite = spr_train_monster_idle;
    mask = spr_train_monster_idle;
}

void train_monster::on_create()
{
    monster::on_create();
    hp_max = hp = 128;
    ult_charge = 2;
    channeling_floor = -4;
    in_background = true;
    pushable = false;
    phase = 1;
    state = idle;
    corpse = rt::Class::of<train_monster_corpse>();
    sprite_array = {{spr_train_monster_idle, spr_train_monster_idle_w},    {}, {}, {}, {},
                    {spr_train_monster_attack, spr_train_monster_attack_w}};
}

void train_monster::come_out_at(double at_x, double at_y)
{
    x = float_x = xstart = at_x;
    y = float_y = ystart = at_y;
    state = idle;
    state_counter = 0;
}

void train_monster::on_step()
{
    if (active && !g::monster_pause) {
        state_counter += 1;
        const bool wounded = hp <= hp_max / 2;
        if (wounded) {
            phase = 2;
            if (train_control* c = director()) c->phase = 2;
        }
        const auto& looks = sprite_array[static_cast<std::size_t>(state)];
        sprite = looks[wounded ? wounded_look : normal_look];
        monster_emitter_set();
        if (state == idle) {
            enemy_image_index_cycle(80);
            if (idle_cd < idle_cd_max) idle_cd += 1 + (hit ? 15 : 0);
            if (idle_cd >= idle_cd_max || !rt::exists<train_spawner_hitbox>()) {
                state_counter = 0;
                state = laughing;
            }
        } else if (state == laughing) {
            laugh();
        }
    }
    elite_step();
}

void train_monster::laugh()
{
    image = state_counter / 8;
    if (state_counter == 7) {
        rt::play_sound_on(monster_emitter, snd_laugh_1, {.priority = 30});
        rt::each<train_spawner_hitbox>([](train_spawner_hitbox& h) { h.deliver(0, 0); });
        rt::each<train_door_mouth>(
            [&](train_door_mouth& d) { d.timers[train_door_mouth::close_timer] = 120 + door_close_cd * (1 + phase); });
    }
    if (image > frame_count() - 1) {
        image = frame_count() - 2;
        state_counter -= 16;
    }
    if (attack_count < attack_max) {
        attack_count += 1 + (hit ? 5 : 0);
        if (attack_count >= attack_max) {
            if (auto* d = rt::collision_point<train_door_mouth>(x, y)) d->timers[train_door_mouth::close_timer] = 2;
            idle_cd = 0;
            attack_count = 0;
            if (train_control* c = director()) c->resume_order(240);
        }
    }
}

void train_monster::take_damage()
{
    if (hp > hp_max / 10) damage += 1;
    monster::take_damage();
    if (hp <= 0)
        if (rt::Layer l = rt::find_layer("Monsters")) rt::set_layer_depth(l, 125);
}

void train_monster::on_user(int n)
{
    monster::on_user(n);
    if (n == become_grab_dummy_op) idle_cd = idle_cd_max; // back in play, it laughs at once
}

void train_monster::on_destroy()
{
    hp_max = 550; // its kill is worth 1100
    combat::enemy_score_up(*this, 0);
    on_clean_up();
}

// ---- The bar

void train_hp_bar::on_create()
{
    boss_hp_bar::on_create();
    hp_max = hp_previous = hp_now = 128;
    boss_timer = 420;
}

bool train_hp_bar::following() const { return rt::exists<train_monster>(); }

void train_hp_bar::follow_health()
{
    const train_monster* m = rt::first<train_monster>();
    if (!m) {
        destroyed = true;
        return;
    }
    if (m->hp < m->hp_max) hp_now = std::max(0.0, m->hp);
}

// ---- The corpse

train_monster_corpse::train_monster_corpse() { sprite = spr_train_monster_corpse; }

void train_monster_corpse::on_create()
{
    image_speed = 0;
    y += y + 4 - box().bottom; // its bottom 4 px below where the face fell
    monster_effects_layer = rt::layer_or_create("Monster_Effects", 78);
    blood = rt::particle_emitter_create(g::blood_system1);
    fx::aim(blood, fx::rectangle(x - 4, y - 16, x + 4, y - 8));
    rt::play_sound_at(snd_monster_scream_1, x, y, {120, 400, 1}, {.priority = 40});
    create_screenflash_color(6, rt::make_colour(0xAA, 0, 0), 60);
    remove_all<train_spawner_hitbox>();
    remove_all<train_blob>();
    remove_all<train_cell>();
    remove_all<train_eyeball>();
    remove_all<train_spawner>();
    rt::each<train_spike>([](train_spike& s) {
        s.state = train_spike::idle;
        s.attack_delay = 0;
        s.idle_speed = 8;
    });
    if (train_control* c = director()) c->stand_down();
    rt::each<train_door_mouth>([](train_door_mouth& d) {
        d.state = train_door_mouth::open;
        d.idle_speed = 8;
        d.timers[train_door_mouth::open_timer].cancel();
        d.timers[train_door_mouth::close_timer].cancel();
    });
    rt::each<train_side_mouth>([](train_side_mouth& m) {
        m.send_home();
        m.idle_speed = 8;
    });
}

void train_monster_corpse::on_step()
{
    if (!active || g::monster_pause) return;
    frame += 1;
    if (scream_cycle > 0)
        scream();
    else
        collapse();
}

void train_monster_corpse::scream()
{
    image = frame / scream_speed;
    if (image <= 1) return;
    image = 0;
    frame = 0;
    scream_cycle -= 1;
    if (scream_cycle <= 10) {
        auto slower = [](auto& part) { part.idle_speed += 2; };
        rt::each<train_spike>(slower);
        rt::each<train_door_mouth>(slower);
        rt::each<train_side_mouth>(slower);
    }
    bleed_burst();
}

void train_monster_corpse::bleed_burst()
{
    const rt::Box b = box();
    const double a = rt::irandom_range(30, 150);
    const double py = rt::irandom_range(b.top + 6, y + 4);
    const double px = a > 90 ? rt::irandom_range(b.left + 4, x) : rt::irandom_range(x, b.right - 4);
    pt::blood1->set_direction(a - 15, a + 15);
    pt::blood2->set_direction(a - 15, a + 15);
    fx::burst(blood, fx::rectangle(px - 2, py - 2, px + 2, py + 2),
              {{pt::blood1, 12}, {pt::blood2, 6}, {pt::blood4, 6}});
    if (scream_cycle % 2 == 0)
        if (auto* g = rt::create<blood_gib>(x, y, monster_effects_layer)) g->launch(rt::random_range(a - 15, a + 15));
}

void train_monster_corpse::collapse()
{
    if (frame == 1) rt::play_sound_at(snd_subway_train_transform2, x, y, {200, 600, 1}, {.priority = 40});
    if (frame % 6 == 1) {
        transformation(transform);
        transform += 1;
    }
    if (frame % 12 != 0 && !rt::collision_point<wall>(x, box().bottom + 1)) y += 1;
    const int shown = frame / 6;
    if (shown > frame_count() - 1) {
        image = frame_count() - 1;
        active = false;
        timers[open_way] = 120;
        return;
    }
    image = shown;
}

void train_monster_corpse::transformation(int n)
{
    switch (n) {
    case 0: show_layer("Wall_Tiles_2", true); break;
    case 1:
        if (train_door_mouth* d = rt::first<train_door_mouth>()) d->destroy();
        break;
    case 2: show_layer("BG_Tiles_2", true); break;
    case 3: show_layer("BG_Tiles_1", false); break;
    case 4: show_layer("Wall_Tiles_1", false); break;
    case 5: remove_all<train_side_mouth>(); break;
    case 6: show_layer("BG_Tiles_3", true); break;
    case 7: remove_all<train_door_mouth>(); break;
    case 8: {
        remove_all<train_spike>();
        const rt::Layer walls = rt::layer_or_create("Walls", 400);
        for (double px : {96.0, 208.0})
            rt::create<platform_stable>(px, 128, walls, [](platform_stable& p) { p.xscale = 5; });
        break;
    }
    case 9: show_layer("FG_Tiles_1", false); break;
    case 10: remove_all<train_spike>(); break;
    default: break;
    }
}

void train_monster_corpse::on_timer(int n)
{
    if (n != open_way) return;
    static const rt::Class door2_2 = rt::Class::find("streett_door2_2");
    static const rt::Class door2_1 = rt::Class::find("streett_door2_1");
    auto* way = static_cast<exit_door*>(rt::world().first(door2_2));
    if (!way) return;
    way->x = g::view_l + 80;
    way->y = g::view_top + 112;
    if (overlaps(*way)) way->x = g::view_l + 304;
    way->visible = true;
    way->open();
    rt::world().each(door2_1, [&](rt::Instance& i) {
        auto& d = static_cast<exit_door&>(i);
        const rt::Box b = way->box();
        d.dest_x = b.left + 8;
        d.dest_y = b.bottom - 16;
    });
}

void train_monster_corpse::on_clean_up() { rt::particle_emitter_destroy(blood); }
