/*
 * Joins the hero to the rooms, the hazards and the monsters' side of combat. Creation installs the
 * bridge callbacks and then runs the room start, which finds the layers that later hits and deaths
 * draw on. Touching a hazard and the bridge's `hurt` both end in `take_hit`, which either staggers
 * the hero or goes on to `die`. `respawn_reset` puts the state that hits and death leave behind
 * back to its start.
 */
#include "combat/player_playable.hpp"

#include "combat/breakable.hpp"
#include "combat/core_link.hpp"
#include "combat/gore.hpp"
#include "combat/hero_effects.hpp"
#include "combat/hero_link.hpp"
#include "combat/hero_poses.hpp"
#include "combat/terrain_classes.hpp"
#include "effects/burst.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/layer.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"

#include "effects/particles/damage_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/player_types.hpp"

namespace {
bool pet_forbidden(rt::Room r)
{
    const std::string& n = r ? r.name() : std::string();
    return n == "room_hub" || n == "room_victory" || n == "room_retreat";
}
} // namespace

namespace {
// The monsters' side reads the hero through the bridge; any hero of the player chain answers the same way.
void link_hero()
{
    // An instance that is not a player gets the default facts, so the caller needs no type check.
    combat::hero_bridge.read = [](const rt::Instance& i) {
        combat::hero_facts f;
        if (!i.is<player>()) return f;
        const auto& p = static_cast<const player&>(i);
        f.invul = p.invul;
        f.grounded = p.grounded;
        f.v_move = p.v_move;
        f.attacking = p.attacking;
        f.attack_dir = p.attack_dir;
        return f;
    };
    combat::hero_bridge.hurt = [](rt::Instance& i) {
        if (i.is<player>()) static_cast<player&>(i).take_hit();
    };
    combat::hero_bridge.recoil = [](rt::Instance& i, double px, double py) {
        if (!i.is<player>()) return;
        auto& p = static_cast<player&>(i);
        p.attack_push_x += px;
        p.attack_push_y += py;
    };
    // Copies the target's values at the moment of the call, so it has to be called before the
    // damage is taken off its hp. The one amount feeds both the ultimate and the blood charge.
    combat::hero_bridge.charge = [](rt::Instance&, rt::Instance& m, double amount) {
        if (!m.is<breakable>()) return;
        const auto& b = static_cast<const breakable&>(m);
        ChargeTarget t{b.summoned, b.small, b.hp, b.hp_max, b.ult_charge, b.elite_type, b.x, b.y};
        player_ult_charge(t, amount);
        blood_charge(t, amount);
    };
}
} // namespace

void player_playable::setup(rt::ClassSetup& c) { c.collides<&player_playable::touch_hazard>(); }

void player_playable::on_create()
{
    player::on_create();
    link_hero();
    persistent = true;
    player_emitter = rt::create_emitter();
    on_room_start();
}

void player_playable::find_layers()
{
    player_effects_layer = rt::layer_or_create("Player_Effects", 40);
    player_ui_layer = rt::layer_or_create("Player_UI", 12);
}

void player_playable::on_room_start()
{
    find_layers();
    rt::Layer players = rt::layer_or_create("Players", 50);
    set_layer(players);
    layer_start = players;
    // Whatever held the hero in the last room let go of him when it went.
    rooted = false;
    if (combat::artifact(art::fire_drake_egg) && !pet_forbidden(rt::world().room())) {
        if (!pet_layer) pet_layer = rt::layer_or_create("Player_Pet", 52);
        if (rt::Class dragon = rt::Class::find("dragon")) {
            // The pet appears 8 px behind the hero's back and 20 px above him: at x 100 facing
            // right, it starts at 92.
            if (rt::Instance* d = dragon.create(x - 8 * facing(), y - 20, pet_layer)) d->set_depth(depth() + 2);
        }
    }
}

void player_playable::on_user(int n)
{
    if (n == combat::respawn_reset_op) respawn_reset();
}

// Place the hero before calling this: `real_x` and `real_y` are copied from where he stands. It
// leaves hp alone, so the caller has to restore that itself.
void player_playable::respawn_reset()
{
    visible = true;
    h_move = v_move = 0;
    real_x = x;
    real_y = y;
    jump_start = false;
    jump_length = jump_extend = jump_buffer = 0;
    grounded = in_air;
    action_timer = 0;
    evade = false;
    evade_buffer = evade_cd = 0;
    evade_side = 1;
    stance_up = stance_down = false;
    attack_press = attack_release = attacking = attack_melee = false;
    attack_buffer = release_buffer = 0;
    invul = false;
    ult_start = ult_end = ult_on = false;
    ult_charge = 0;
    stand_timer = walking_timer = idle_timer = 0;
    layer_start = layer();
    // Full, so the stagger test in `player_fall_start` doesn't take the restart for a fresh hit.
    hit_cd = hit_cd_max;
    empower = 0;
    rooted = false; // a trap's hold must not outlive the restart
    find_layers();
}

// `invul` goes up first, so a second hazard touched in the same step does nothing. The hero still
// lives at 0 hp: a hit at 1 leaves 0, and the next one leaves -1 and kills.
void player_playable::take_hit()
{
    if (invul || hp < 0) return;
    invul = true;
    g::player_pause = true;
    hp -= 1;
    hit_cd = 0;
    empower = 0;
    evade = attacking = attack_melee = false;
    action_timer = 0;
    h_move = v_move = 0;
    if (hp < 0) {
        // Death returns here, so nothing is dropped and the unpause timer is not armed;
        // `player_pause` stays raised.
        die();
        return;
    }
    if (is_beast) {
        rt::create<player_beast_hit>(x, y, player_effects_layer);
    } else {
        rt::create<player_hit_shatter>(x, y, player_effects_layer);
    }
    drop_on_hit();
    timers[unpause] = hit_stagger;
}

// The order matters: the game-over object, the spray and the gibs all take their place from the
// hero, so he is moved away last.
void player_playable::die()
{
    combat::stop_camera();
    rt::create_at_depth<player_game_over>(x, y, 25);
    visible = false;
    rt::Box b = box();
    // The spray and the gibs start 4 px inside the box on each side.
    double l = b.left + 4, t = b.top + 4, r = b.right - 4, bt = b.bottom - 4;
    rt::PartEmitter spray = rt::particle_emitter_create(g::blood_system1);
    fx::burst(spray, fx::ellipse(l, t, r, bt),
              {{pt::blood1, 50}, {pt::blood2, 25}, {pt::blood3, 25}, {pt::blood4, 25}});
    rt::particle_emitter_destroy(spray);
    for (int i = 0; i < 15; ++i) {
        auto* drop = rt::create<blood_gib>(rt::random_range(l, r), rt::random_range(t, bt), player_effects_layer);
        if (drop) drop->launch(rt::irandom(359));
    }
    // Both pairs of coordinates move together; a stale `real_x` or `real_y` would still hold the
    // place of death.
    x = y = real_x = real_y = -3000;
}

MK_CLASS(player_playable, player)
