#include "monsters/cultist/cultist1.hpp"

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/cultist/worship.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(cultist1, monster)
MK_CLASS(cultist1_appear0, monster_appear)
MK_CLASS(cultist_corpse, human_corpse)

namespace {
const rt::Sprite spr_cultist1_walk{"spr_cultist1_walk"}, spr_cultist1_walk_w{"spr_cultist1_walk_w"};
const rt::Sprite spr_cultist1_attack{"spr_cultist1_attack"}, spr_cultist1_attack_w{"spr_cultist1_attack_w"};
const rt::Sprite spr_cultist1_climb_up{"spr_cultist1_climb_up"}, spr_cultist1_climb_up_w{"spr_cultist1_climb_up_w"};
const rt::Sprite spr_cultist1_climb_down{"spr_cultist1_climb_down"};
const rt::Sprite spr_cultist1_climb_down_w{"spr_cultist1_climb_down_w"};
const rt::Sprite spr_cultist1_worship{"spr_cultist1_worship"}, spr_cultist1_worship_w{"spr_cultist1_worship_w"};
const rt::Sprite spr_cultist_corpse02{"spr_cultist_corpse02"};
} // namespace

cultist1::cultist1() { sprite = spr_cultist1_walk; }

cultist_corpse::cultist_corpse() { sprite = spr_cultist_corpse02; }

void cultist1::on_create()
{
    monster::on_create();
    // A room may place it facing left.
    if (const rt::Placement* p = rt::placement())
        if (const rt::PlacedField* f = p->field("facing")) xscale = f->number < 0 ? -1 : 1;
    hp_max = hp = 2;
    corpse = rt::Class::of<cultist_corpse>();
    corpse_palette = 0;
    x_speed = 0.3;
    turning_rate = 8;
    state = walking;
    ladder_cd_max = ladder_cd = 300;
    chase_cd_max = 120, chase_cd = 0;
    climb_speed = 4;
    player_grounded_y = y;
    destination = y;
    totem = {};
    // The turn shows the first image of the climb down.
    sprite_array = {
        {spr_cultist1_worship, spr_cultist1_worship_w},       {spr_cultist1_walk, spr_cultist1_walk_w},
        {spr_cultist1_climb_down, spr_cultist1_climb_down_w}, {spr_cultist1_climb_up, spr_cultist1_climb_up_w},
        {spr_cultist1_climb_down, spr_cultist1_climb_down_w}, {spr_cultist1_attack, spr_cultist1_attack_w}};
    elite_create();
}

void cultist1::count()
{
    if (rt::Instance* h = combat::hero(); h && combat::facts(*h).grounded > 0) player_grounded_y = h->box().bottom;
    // The chase count stops at 120 whatever its limit: a limit above that switches the chase off.
    ladder_cd = std::min(ladder_cd + 1, 300.0);
    chase_cd = std::min(chase_cd + 1, 120.0);
}

void cultist1::act()
{
    switch (state) {
    case worshipping: worship(); break;
    case walking: walk(); break;
    case turning:
        image = 0;
        enemy_turn(walking);
        break;
    case climbing_up: climb(-1); break;
    case climbing_down: climb(1); break;
    case punching: punch(); break;
    default: break;
    }
}

void cultist1::walk()
{
    float_x += x_speed * facing();
    x = rt::round(float_x);
    enemy_image_index_cycle(80);
    if (state_counter < 10) return;
    rt::Instance* h = combat::hero();
    if (h && h->contains_point(x, y) && !combat::facts(*h).invul) {
        enter(punching);
        state_counter = 24; // straight into the swing: the wind-up and its sound are skipped
        return;
    }
    if (look_for_totem() || climb_toward_hero()) return;
    enemy_turn_check(chase_cd >= chase_cd_max);
    if (state == turning) {
        chase_cd = rt::irandom(30);
        return;
    }
    if (!h) return;
    const double hf = h->box().bottom, ahead = facing() * (h->x - x);
    if (feet() >= hf - 16 && feet() <= hf + 16 && ahead > 0 && ahead < 48 && !combat::wall_on_line(x, y, h->x, h->y) &&
        rt::irandom(40) == 0)
        enter(punching);
}

bool cultist1::look_for_totem()
{
    if (!rt::exists<cultist_worship_item>()) return false;
    totem = rt::collision_rectangle<cultist_worship_item>(x - 12, y - 32, x + 12, y);
    if (!totem || rt::irandom(20) != 20) return false;
    enter(worshipping);
    return true;
}

bool cultist1::climb_toward_hero()
{
    if (ladder_cd < ladder_cd_max || player_grounded_y == feet()) return false;
    enemy_down_check(static_cast<int>((player_grounded_y - feet()) / 16), true);
    enemy_up_check(static_cast<int>((feet() - player_grounded_y) / 16), true);
    if (state != climbing_up && state != climbing_down) return false;
    state_counter = 0;
    ladder_cd = 0;
    return true;
}

void cultist1::climb(int dy)
{
    image = state_counter / climb_speed;
    if (state_counter < climb_speed) {
        rt::Instance* h = combat::hero();
        if (y == destination || (h && std::abs(h->x - x) <= 40 && h->box().bottom == feet())) {
            enter(walking);
            ladder_cd = 0;
            return;
        }
    }
    if (state_counter >= frame_count() * climb_speed) state_counter = 0;
    // One cycle of the climb is four steps on each of four images: 16 px, one rung.
    if (const int i = static_cast<int>(image); i == 1 || i == 2 || i == 7 || i == 8) {
        y += dy;
        float_y = y;
    }
}

void cultist1::punch()
{
    constexpr int sound = 1, lunge = 40, swing = 48, done = 64;
    if (state_counter == sound) rt::play_sound_on(monster_emitter, snd_zombie_punch);
    enemy_image_index(0, lunge, 0, 6);
    enemy_image_index(lunge, swing - lunge, 7, 8);
    enemy_image_index(swing, done - swing, 9, 10);
    if (state_counter >= lunge && state_counter < swing) enemy_push_x(facing());
    if (state_counter == swing) {
        rt::play_sound_on(monster_emitter, snd_enemy_sweep);
        if (auto* b = rt::create<monster_hitbox>(x - 4 * facing(), y - 8, monster_effects_layer))
            b->xscale = 2.5 * facing();
    }
    if (state_counter == done) enter(walking);
}

void cultist1::worship()
{
    if (state_counter <= 8)
        image = 0;
    else
        image = 1 + (state_counter % ((frame_count() - 1) * 60)) / 60;
    if (auto* t = dynamic_cast<worshipped*>(totem.get())) {
        t->worship += 1;
        return;
    }
    if (state_counter > 10) state_counter = 0;
    if (state_counter == 8) {
        totem = {};
        enter(walking);
    }
}
