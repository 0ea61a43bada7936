// The creature's fight: its opening (the walk-in, the leaf pile's dance, the creature's drop out of it and the
// hero's start back), its bar and music, and its end, which lifts the fog from the farther way out.
#include "combat/elite_markers.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/town/creature/creature.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "core/particle_systems.hpp"
#include "core/storefront/achievements.hpp"
#include "effects/burst.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/particle_sprites.hpp"
#include "missions/mission_tables.hpp"
#include "monsters/mutant/mutant.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/numbers.hpp"
#include "runtime/random.hpp"
#include "runtime/world.hpp"
#include "world/collectibles.hpp"
#include "world/level_events.hpp"

#include <cmath>

// Runs the fight's opening and end as a chain of timers, most steps arming the next. The hero's
// walk-in and the pile's dance start side by side; the dance leads to creature_appear, which
// falls, lands and puts the real creature in its place, and the controller waits for that before
// it begins the fight. After the corpse reports through corpse_done(), finish() opens a fog door
// at once or first leaves a soul and watches it. creature_peek stands apart from this chain and
// reacts to the hero's distance.
MK_CLASS(creature_control, boss_fight_base)
MK_CLASS(creature_appear, rt::Instance)
MK_CLASS(creature_peek, rt::Instance)
MK_CLASS(creature_hp_bar, boss_hp_bar)

namespace {
const rt::Sound snd_stone_impact{"snd_stone_impact"};
const rt::Music msc_action_boss1{"msc_action_boss1"}, msc_action_boss5{"msc_action_boss5"};
constexpr int ghost_town = 4;
constexpr int elite_beast_achievement = 32;

// The opening keeps its own time: the music, the bar and the hero's release all come on cue.
const boss_fight_settings creature_fight{.music = msc_action_boss1,
                                         .elite_music = msc_action_boss5,
                                         .music_at = boss_fight_settings::on_cue,
                                         .music_delay = 90,
                                         .mission = ghost_town,
                                         .banner = 0,       // the creature
                                         .elite_banner = 3, // the enhanced one
                                         .bar_at = boss_fight_settings::on_cue,
                                         .release = boss_fight_settings::on_cue,
                                         .banner_wait = 200,
                                         .hold = Hold::timer_only};

player* hero() { return rt::first<player>(); }
double view_left() { return rt::view().x; }
} // namespace

const boss_fight_settings& creature_control::settings() const { return creature_fight; }

boss_bar_setup creature_control::bar_setup() const
{
    // Keeps everything the shared setup chose and swaps only the class of bar to be created.
    boss_bar_setup bar = boss_fight::bar_setup();
    bar.bar_create = rt::Class::of<creature_hp_bar>();
    return bar;
}

void creature_control::on_create()
{
    boss_fight::on_create();
    shuffles = 3;
    fog_open = {};
    // Both countdowns run at once: the dance starts 60 steps after the walk does, whether or not
    // the hero has reached the middle.
    timers[walk_in] = 90;
    timers[leaf_dance] = 150;
}

void creature_control::on_timer(int n)
{
    player* h = hero();
    switch (n) {
    case walk_in:
        if (!h) break;
        h->xscale = 1;
        if (h->x < view_left() + 192) {
            h->h_move = 0.75 * h->move_speed_limit;
            // Rearmed for the next step, so the push is renewed until he reaches the middle of the
            // view.
            timers[walk_in] = 1;
        } else {
            timers[behold] = 30;
        }
        break;
    case behold:
        // Kept in pose because react has to find it and end it.
        if (h) pose = rt::create<player_behold>(h->x, h->y, rt::layer_or_create("Players", 0));
        break;
    case leaf_dance: dance(); break;
    case entrance:
        rt::create<creature_appear>(view_left() + 192, y - 24, layer(), [&](creature_appear& a) {
            // creature_appear does nothing in its step until active is set, so it must be set
            // here.
            a.active = true;
            a.elite_creature = elite_creature;
        });
        shuffler.destroy();
        timers[react] = 15;
        break;
    case react:
        // The hero starts back from it, one move every five steps: out of his pose, about, and a roll away.
        if (rt::Instance* p = pose.get()) {
            // Each pass does one thing and rearms: the pose goes 15 steps after the entrance, he
            // turns at 20 and rolls at 25. Without a pose the first pass goes straight to the
            // turn.
            p->destroy();
            // The hold is taken only if the fight does not have it yet.
            if (!hold.held()) hold.take(Hold::timer_only, *this);
            timers[react] = 5;
        } else if (h && h->xscale > 0) {
            h->xscale = -1;
            timers[react] = 5;
        } else {
            if (h) h->evade = true, h->evade_side = -1;
            timers[wait_for_creature] = 10;
        }
        break;
    case wait_for_creature:
        // He is turned back to the right only when the roll is over, and this is repeated on each
        // pass while the creature is still coming in.
        if (h && !h->evade) h->xscale = 1;
        if (rt::exists<creature_appear>()) {
            timers[wait_for_creature] = 1;
            break;
        }
        // creature_appear creates the creature before it destroys itself, so once it is gone there
        // is a creature for begin() to work with.
        timers[open_fight] = 45;
        core::music_stop(0, 0.5);
        start_music();
        break;
    case open_fight:
        begin();
        let_hero_go();
        break;
    case the_end: finish(); break;
    case watch_soul:
        // Looks every 60 steps while the soul is there. The first look that misses it sets
        // soul_taken and waits 120 steps; the next one gives the achievement and opens the door.
        if (rt::exists<bonus_soul>()) {
            timers[watch_soul] = 60;
        } else if (!soul_taken) {
            soul_taken = true;
            timers[watch_soul] = 120;
        } else {
            core::steam_achievement_check(elite_beast_achievement);
            if (street_fog_door* f = fog_open.get()) f->open();
        }
        break;
    // Timers below first_child_timer belong to the base fight and must still reach it.
    default: boss_fight::on_timer(n); break;
    }
}

// Sends the pile on one trip per successful call. The first call creates it, and later ones wait
// until it is no longer active before giving it a new goal.
void creature_control::dance()
{
    leaf_shuffler* pile = shuffler.get();
    if (!pile) {
        pile = rt::create<leaf_shuffler>(x, y, layer(), [](leaf_shuffler& s) {
            s.move_speed = 3;
            s.pause_frames = 15;
        });
        shuffler = pile;
        const rt::Sprite leaves = elite_creature ? fx::spr_park_leaves_part_red : fx::spr_park_leaves_part;
        // These particle types are shared: creature_appear and creature_bg burst the same ones, so
        // the colour set here is theirs too. It is set for both kinds of fight, so neither
        // inherits the other's leaves.
        pt::park_leaves1_part->set_sprite(leaves, true, true, true);
        pt::park_leaves2_part->set_sprite(leaves, false, false, true);
    } else if (!pile->active) {
        pile->active = true;
    } else {
        // Returns before shuffles is lowered, so a retry does not use up a trip.
        timers[leaf_dance] = 5; // still on its way
        return;
    }
    if (!pile) return;
    // Across the arena and back, then to the middle, where the creature will drop out of it.
    const double v = view_left();
    if (shuffles > 1) {
        const double spread = rt::irandom_range(-24, 24);
        pile->dest_x = pile->x < v + 192 ? v + 384 - x + spread : x + spread;
        pile->dest_y = rt::irandom_range(y - 24, y + 24);
    } else {
        pile->dest_x = v + 192, pile->dest_y = y;
    }
    // From 3, two trips go across and the third to the middle. The entrance then follows 90 steps
    // after that last trip is set, without checking that the pile has arrived.
    shuffles -= 1;
    if (shuffles > 0)
        timers[leaf_dance] = 10;
    else
        timers[entrance] = 90;
}

bool creature_control::soul_owned() const
{
    // Items are numbered from 1 but their stats start at collectible_got itself, so item 3 is read
    // at collectible_got + 2.
    return missions::stat(ghost_town, missions::collectible_got + soul_item - 1) > 0;
}

void creature_control::finish()
{
    // The way out that opens is the one farther from where the creature fell.
    const creature_corpse* body = rt::first<creature_corpse>();
    // Without a corpse the controller's own x stands in.
    const double fell_at = body ? body->x : x;
    street_fog_door* farthest = nullptr;
    // Starting at -1 lets even a door at distance 0 be chosen; of two equally far, the first is
    // kept. For a fall at 250 with doors at 0 and 384, the distances are 250 and 134 and the door
    // at 0 wins.
    double best = -1;
    rt::each<street_fog_door>([&](street_fog_door& f) {
        const double d = std::abs(f.x - fell_at);
        if (d > best) best = d, farthest = &f;
    });
    // Remembered for watch_soul, which may open it long after this call.
    fog_open = farthest;
    // With no soul left to win, the door opens right away; otherwise it stays shut until
    // watch_soul has seen the soul go.
    if (!elite_creature || soul_owned()) {
        if (elite_creature) core::steam_achievement_check(elite_beast_achievement);
        if (farthest) farthest->open();
        return;
    }
    if (auto* s = rt::create<bonus_soul>(view_left() + 192, 136, rt::layer_or_create("Bonuses", 60)))
        s->item_n = soul_item;
    timers[watch_soul] = 60;
}

// ---- The entrance

creature_appear::creature_appear() : elite_trigger(rt::Class::of<trigger_elite_bomb>())
{
    sprite = spr_creature_appear;
}

void creature_appear::on_create()
{
    image_speed = 0;
    se = rt::particle_emitter_create(g::se_system1);
}

void creature_appear::on_step()
{
    if (!active) return;
    frame += 1;
    if (frame == 1) {
        rt::play_sound_at(snd_growl_2, x, y, {120, 400, 1}, {.priority = 20});
        fx::burst(se, fx::rectangle(x, y, x, y), pt::park_leaves2_part, 24);
    }
    // Frame 41 is the fall. With no wall at its feet, frame drops back to 40 and the next step
    // returns to 41, so the picture holds until it lands. The speed grows by 0.5 up to 4 and is
    // rounded up, giving drops of 1, 1, 2, 2, 3, 3, 4, 4 px and then 4 each step.
    if (frame == 7 * frame_speed - 1) {
        const double feet = box().bottom;
        if (rt::Instance* w = rt::world().collision_point(rt::Class::of<wall>(), x, feet)) {
            // Puts the feet exactly on the wall's top, lifting it if the last drop went too deep:
            // feet at 203 over a top at 200 move it by -3.
            y += w->box().top - feet;
            frame += 1;
            rt::play_sound_at(snd_stone_impact, x, y, {120, 400, 1}, {.priority = 20});
        } else {
            if (jump_down_y < jump_y) jump_down_y += 0.5;
            y += std::ceil(jump_down_y);
            frame -= 1;
        }
    }
    // Clamped because the last step has frame / frame_speed equal to the picture count, one past
    // the last picture.
    image = std::min(frame_count() - 1, frame / frame_speed);
    if (frame < frame_speed * frame_count()) return;
    const rt::Layer monsters = rt::layer_or_create("Monsters", 100);
    if (elite_creature) elite_trigger.create(x, y, monsters);
    rt::Instance* h = hero();
    const double side = h && h->x < x ? -1 : 1; // facing the hero, and right when he stands at its x
    rt::create<creature>(x, y, monsters, [&](creature& c) { c.xscale = side; });
    destroy();
}

void creature_appear::on_draw()
{
    rt::Look look{.xscale = xscale};
    if (elite_creature) look.palette = {spr_elite_palette, elite_type};
    rt::draw_sprite(sprite, image, x, y, look);
}

void creature_appear::on_clean_up() { rt::particle_emitter_destroy(se); }

// ---- The glimpse

void creature_peek::on_step()
{
    // Off screen it shows its first picture and its counting stands still; a retreat already begun
    // goes on when it is seen again.
    if (!on_screen_check_other(*this, 0, 0)) {
        image = 0;
        return;
    }
    const int last = frame_count() - 1;
    if (!retreat) {
        rt::Instance* h = hero();
        // With no hero this acts as if he were 1000 px to the left, which works out as picture 0.
        const double hx = h ? h->x : x - 1000;
        // One picture per 24 px: with the creature at 500, a hero at 340 gives 4 - 96 / 24 = 0 and
        // one at 400 gives 4 - 36 / 24 = 3. Nearer than 88 px, or once he has passed it, the value
        // is 4 or more.
        const int peer = std::max(0, 4 - static_cast<int>(rt::div(x - x_dist_min - hx, x_distance)));
        image = std::min(peer, retreat_image); // nearer than that it shows the same full peer
        if (peer < retreat_image) {
            // Stepping back starts the wait over; it takes nine steps in a row at full peer to set
            // off the retreat, which then cannot be called off.
            frame = 0;
        } else if (++frame > retreat_frame) {
            retreat = true;
            frame = 0;
        }
        return;
    }
    frame += 1;
    image = std::min(last, retreat_image + frame / frame_speed);
    // Each picture from the fourth on lasts 5 steps, so a sprite of 10 would take 30 steps to duck
    // away.
    if (frame < (frame_count() - retreat_image) * frame_speed) return;
    if (auto* heap = rt::create<park_leaves1>(x, y, rt::layer_or_create("Leaves", 95))) heap->rustle();
    const rt::Box b = box();
    rt::each<street_fog_door>([&](street_fog_door& f) {
        const rt::Box fb = f.box();
        // Tests the door against this box moved 32 px down, so that fog lying below it is reached;
        // edges that merely touch do not count.
        if (fb.left < b.right && fb.right > b.left && fb.top < b.bottom + 32 && fb.bottom > b.top + 32) f.open();
    });
    destroy();
}
