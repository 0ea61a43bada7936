/*
 * Each step act() hands control to the handler of the present state, and the handlers time their
 * frames, sounds and exits by state_counter. Standing and slithering are the two resting states;
 * both leave through decide(), which picks a hop, turn, spit or bite. count() fills the cooldowns
 * that hop_check() and spit_check() wait for, and a hop or spit sets its own back. The slithering
 * look stands 8 px ahead, so each way in adds slither_offset and each way out takes it off again.
 */
#include "monsters/viper/viper.hpp"

#include "monsters/beast/wyrm.hpp" // the snakes' shared corpse

#include "combat/hazards.hpp"
#include "combat/hero_link.hpp"
#include "combat/terrain.hpp"
#include "monsters/viper/viper_shot.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include <cmath>

MK_CLASS(viper, monster)
MK_CLASS(viper_appear0, monster_appear)
MK_CLASS(viper_appear1, monster_appear)

namespace {
const rt::Sound snd_imp_jump{"snd_imp_jump"}, snd_enemy_crawl{"snd_enemy_crawl"};
const rt::Sound snd_enemy_bite{"snd_enemy_bite"}, snd_viper_spit{"snd_viper_spit"};
const rt::Sprite spr_viper_stand{"spr_viper_stand"}, spr_viper_stand_w{"spr_viper_stand_w"};
const rt::Sprite spr_viper_slither{"spr_viper_slither"}, spr_viper_slither_w{"spr_viper_slither_w"};
const rt::Sprite spr_viper_up{"spr_viper_up"}, spr_viper_up_w{"spr_viper_up_w"};
const rt::Sprite spr_viper_down{"spr_viper_down"}, spr_viper_down_w{"spr_viper_down_w"};
const rt::Sprite spr_viper_spit{"spr_viper_spit"}, spr_viper_spit_w{"spr_viper_spit_w"};
const rt::Sprite spr_viper_bite{"spr_viper_bite"}, spr_viper_bite_w{"spr_viper_bite_w"};
} // namespace

viper::viper() { sprite = spr_viper_stand; }

void viper::on_create()
{
    monster::on_create();
    x_speed = 1.5;
    hp_max = hp = 2;
    corpse = rt::Class::of<snake_corpse>();
    corpse_palette = 0;
    destination = y;
    attack_cd_max = 360;
    // Starts at 300 or less of the 360 needed, so unless it is hit at least 60 counts pass before
    // the first spit.
    attack_cd = 300 - rt::irandom(120);
    turning_rate = 6;
    state = standing;
    jump_cd = 0, jump_cd_max = 180;
    state_delay = 12;
    idle_walk_timer_max = 360;
    idle_walk_timer = rt::irandom(idle_walk_timer_max);
    // Begins ten short of the timer, so a new viper soon sets off. The wait of state_delay still
    // holds: a timer of 5 starts the counter at -5, and it must reach 12 first.
    state_counter = idle_walk_timer - 10;
    // The turn shows the down look.
    sprite_array = {{spr_viper_stand, spr_viper_stand_w}, {spr_viper_slither, spr_viper_slither_w},
                    {spr_viper_down, spr_viper_down_w},   {spr_viper_up, spr_viper_up_w},
                    {spr_viper_down, spr_viper_down_w},   {spr_viper_spit, spr_viper_spit_w},
                    {spr_viper_bite, spr_viper_bite_w}};
    elite_create();
}

void viper::count()
{
    // A count while hit is worth 61, so six of them fill an empty cooldown of 360: hurting the
    // snake hastens its spit.
    attack_cd = std::min(attack_cd + 1 + (hit ? 60 : 0), attack_cd_max);
    jump_cd = std::min(jump_cd + 1, jump_cd_max);
}

void viper::act()
{
    switch (state) {
    case standing: stand(); break;
    case slithering: slither(); break;
    case turning:
        image = 0;
        // The stand after a turn ends as soon as state_delay is over, unless decide() finds
        // something better to do.
        idle_walk_timer = state_delay;
        enemy_turn(standing);
        break;
    case hopping_up:
    case hopping_down: hop(); break;
    case spitting: spit(); break;
    case biting: bite(); break;
    default: break;
    }
}

bool viper::hop_check()
{
    if (jump_cd < jump_cd_max) return false;
    // Both checks report by changing state, which is why it is read back afterwards.
    enemy_down_check(4, true);
    enemy_up_check(4, true);
    if (state != hopping_up && state != hopping_down) return false;
    state_counter = 0;
    jump_cd = 0;
    return true;
}

bool viper::spit_check(double margin) const
{
    rt::Instance* h = combat::hero();
    if (!h || attack_cd < attack_cd_max) return false;
    // Multiplying by the facing makes the distance positive in front on either side: at x 200
    // facing left, a hero at 140 is 60 ahead.
    const double ahead = facing() * (h->x - x);
    const rt::View& v = rt::view();
    return ahead > 32 && ahead < 120 && x >= v.x - margin && x < v.right() + margin && y >= v.y && y < v.bottom();
}

bool viper::bite_check() const
{
    rt::Instance* h = combat::hero();
    if (!h) return false;
    const double ahead = facing() * (h->x - x);
    // Takes in 32 px ahead, just where the spit's range leaves off, so the two never compete. The
    // wall test comes last and runs only for a hero in reach.
    return y >= h->y - 24 && y < h->y + 18 && ahead >= 0 && ahead <= 32 && !combat::wall_on_line(x, y, h->x, h->y);
}

// The order is the priority: a ladder hop beats a turn, and both beat the attacks. A caller that
// gets true must leave the state alone, as a new one has been set.
bool viper::decide(bool slithering_now)
{
    if (hop_check()) return true;
    // A hero just behind it, within 32 px, turns it; walls, ledges and hits as for every walker.
    rt::Instance* h = combat::hero();
    const bool chase = h && !facing_player_check() && facing() * (h->x - x) >= -32;
    if (slithering_now) {
        enemy_turn_check(chase);
    } else {
        // Standing, it judges walls and ledges from where its slithering head would be.
        shift(slither_offset);
        enemy_turn_check(chase);
        shift(-slither_offset);
    }
    if (state == turning) return true;
    if (spit_check(slithering_now ? 16 : 0)) {
        enter(spitting);
        return true;
    }
    if (bite_check()) {
        enter(biting);
        return true;
    }
    return false;
}

void viper::stand()
{
    image = state_counter / 40;
    if (state_counter < state_delay || decide(false)) return;
    if (state_counter >= idle_walk_timer) {
        enter(slithering);
        shift(slither_offset);
    }
}

void viper::slither()
{
    shift(x_speed);
    image = state_counter / 5;
    if (state_counter < state_delay) return;
    if (decide(true)) {
        // Whatever was decided, the 8 px lead is given back before the other look is shown.
        leave_slither();
        return;
    }
    if (state_counter >= idle_walk_timer) {
        enter(standing);
        // This timer also bounds the next slither, as stand() does not draw a new one.
        idle_walk_timer = 60 + rt::irandom(idle_walk_timer_max);
        leave_slither();
    }
}

void viper::hop()
{
    constexpr int rise = 16, hold = 44, done = 60;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_imp_jump);
    if (state_counter <= rise)
        image = state_counter / 4;
    else if (state_counter <= hold)
        image = 4;
    else
        image = std::max(0, 4 - (state_counter - hold) / 4);
    // Travel starts once the rise is over, at 2 px a step. A 32 px hop takes steps 17 to 32, then
    // the counter jumps to 44 so that the landing frames follow at once.
    if (state_counter > rise && y != destination) {
        y += 2 * rt::sign(destination - y);
        float_y = y;
        if (y == destination && state_counter < hold) state_counter = hold;
    }
    if (state_counter > done) {
        enter(slithering);
        shift(slither_offset);
        jump_cd = rt::irandom(30);
        idle_walk_timer = 60 + rt::irandom(idle_walk_timer_max);
    }
}

void viper::spit()
{
    constexpr int release = 49, done = 56;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_crawl);
    image = state_counter <= 47 ? state_counter / 8 : 7 + (state_counter - 48) / 4;
    if (state_counter == release) {
        const double f = facing();
        // Lunges 4 px unless a wall is there. float_x must follow, or the next shift() would round
        // x back from the old place.
        if (!combat::wall_meets(*this, x + 4 * f, y)) {
            x += 4 * f;
            float_x = x;
        }
        if (auto* s = rt::create<viper_shot>(x + 10 * f, y - 12, monster_effects_layer)) {
            // The gob's on_create() zeroes h_move and destination, so the throw is set on the
            // finished gob.
            s->h_move = 2 * f;
            if (rt::Instance* h = combat::hero()) s->destination = h->box().bottom;
            // A low ceiling ahead flattens the arc.
            if (rt::collision_rectangle<wall>(x + 16 * f, y - 96, x + 48 * f, y - 64)) s->v_move = -2.5;
        }
        rt::play_sound_on(monster_emitter, snd_viper_spit);
    }
    if (state_counter > done) {
        enter(standing);
        idle_walk_timer = 60 + rt::irandom(180);
        attack_cd = rt::irandom(60);
    }
}

void viper::bite()
{
    constexpr int strike = 42, done = 48;
    if (state_counter == 1) rt::play_sound_on(monster_emitter, snd_enemy_crawl);
    image = state_counter <= 35 ? state_counter / 6 : 7 + (state_counter - 36) / 4;
    // The push begins at step 36, where the image goes from 5 to 7, and lasts to the end of the
    // bite.
    if (image > 6) enemy_push_x(facing());
    if (state_counter == strike) {
        rt::create<monster_hitbox>(x - 8 + 16 * facing(), y - 8, monster_effects_layer);
        rt::play_sound_on(monster_emitter, snd_enemy_bite);
    }
    if (state_counter > done) {
        // A bite leaves attack_cd alone, so a spit that was ready stays ready.
        enter(standing);
        idle_walk_timer = 60 + rt::irandom(180);
    }
}
