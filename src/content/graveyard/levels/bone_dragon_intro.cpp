// The way down to the dragon: the floor that gives way into the cultists' pit, their sacrifice, the souls that
// leave them and the skull their ritual raises, and the door that opens once it is dead.
#include "combat/hazards.hpp"
#include "combat/player.hpp"
#include "combat/terrain_classes.hpp"
#include "content/graveyard/bone_dragon/bone_dragon.hpp"
#include "content/graveyard/grave_sounds.hpp"
#include "content/graveyard/grave_world.hpp"
#include "core/game_controller.hpp"
#include "core/globals.hpp"
#include "core/music.hpp"
#include "effects/ceiling_drop.hpp"
#include "effects/particles/level_types.hpp"
#include "monsters/cultist/cultist1.hpp"
#include "monsters/cultist/ritual.hpp"
#include "rooms/room_bone_dragon_intro.hpp"
#include "runtime/layer.hpp"
#include "world/door_table.hpp"
#include "world/exit_door.hpp"
#include "world/gold_pickups.hpp"
#include "world/justice.hpp"
#include "world/level_events.hpp"
#include "world/props.hpp"

#include <vector>

namespace {
using namespace world;
const rt::Sprite spr_trigger_box{"spr_trigger_box"};
const rt::Music msc_bg_danger2{"msc_bg_danger2"};

const DoorTable bone_dragon_intro_doors{
    door_pair("graved_door1", {.bounds = {0, whole, 768, 1184}}, {.open = true, .bounds = {0, 512, 208, 640}}),
    room_exit("graved_exit", {.open = true, .next_area = false}, "room_bone_dragon"),
};

bool grounded(const player& p) { return p.grounded > 0; }

template <class F> void each_door(F&& f, const char* name = "graved_door1_1")
{
    if (const rt::Class door = rt::Class::find(name))
        rt::world().each(door, [&](rt::Instance& d) { f(static_cast<exit_door&>(d)); });
}
} // namespace

/// The pit: standing on the floor over it, the hero brings it down, and two cultists walk in to their places.
struct graved_event1 : scene {
    enum Wave { break_floor = 0, lower_view = 1, music = 2, sacrificed = 3 };
    // The pit's view, once the floor is down, and a restart's on the pit's floor.
    static constexpr double view_top = rooms::room_bone_dragon_intro::restart_view.top;
    static constexpr double view_bot = rooms::room_bone_dragon_intro::restart_view.bot;
    static constexpr double cultist_y = 463;        // where the two walk in, on the pit's floor
    static constexpr double sacrifice_middle = 464; // between their two places
    static constexpr double cultist_reach = 6;      // how far past its place's edge a cultist stands
    bool active = false;
    bool restarted = false; // left by a restart only to give the pit its view and music as the room starts
    graved_event1()
    {
        sprite = spr_trigger_box;
        visible = false;
        runs_while_paused = false; // its clock stands still with the monsters
    }
    static void setup(rt::ClassSetup& c) { c.collides<&graved_event1::touch_hero>(); }
    /// The pit as the sacrifice leaves it, with none of the scene: the floor gone, the two cultists dead at their
    /// places, the view down on the pit and its music on. The release and the skull are still to come.
    static void as_done();
    /// Once the mission has given the room its start bounds and music, the pit takes its own.
    void on_room_start() override
    {
        event_chain::on_room_start();
        if (!restarted) return;
        g::view_bot = view_bot;
        g::view_top = view_top;
        core::music_play(0, 0, msc_bg_danger2);
        destroy();
    }
    void touch_hero(player& hero)
    {
        hold.take(Hold::timer_only, *this);
        if (active || !grounded(hero)) return;
        active = true;
        then(break_floor, 8);
        core::music_stop(8, 1);
    }
    void on_wave(int n) override
    {
        switch (Wave(n)) {
        case break_floor: {
            g::view_bot = view_bot;
            if (auto* p = place<grave_platform_destructible1>(x, y + 8)) {
                monster_hitbox blow; // the touch of a monster's blow, with no blow behind it
                p->touch_monster_hitbox(blow);
            }
            const rt::Layer monsters = rt::layer_or_create("Monsters", 200);
            for (auto [cx, side] : {std::pair{368.0, 1.0}, {560.0, -1.0}}) {
                auto* c =
                    rt::create<cultist1>(cx, cultist_y, monsters, [facing = side](cultist1& k) { k.xscale = facing; });
                if (!c) continue;
                c->summoned = true;
                c->armor = 100;
                c->chase_cd_max = 10000;
            }
            then(lower_view, 30);
            break;
        }
        case lower_view:
            g::view_top = view_top;
            then(music, 60);
            break;
        case music: {
            const player* hero = the_hero();
            if (!wait_until(hero && grounded(*hero))) return;
            core::music_play(0, 0, msc_bg_danger2);
            then(sacrificed, 10);
            break;
        }
        case sacrificed: {
            const cultist1_ritual* first = rt::first<cultist1_ritual>();
            if (!wait_until(first && first->dead)) return;
            end();
            break;
        }
        }
    }
};
MK_CLASS(graved_event1, scene)

/// A cultist's place at the altar: there it gives itself up.
struct graved_event2 : rt::Instance {
    graved_event2()
    {
        sprite = spr_trigger_box;
        visible = false;
    }
    static void setup(rt::ClassSetup& c) { c.collides<&graved_event2::touch_cultist>(); }
    void touch_cultist(cultist1& c)
    {
        const double side = c.xscale;
        if (auto* r = rt::create_at_depth<cultist1_ritual>(c.x, c.y, 150)) r->xscale = side;
        c.destroy();
        destroy();
    }
    void on_draw() override {}
};
MK_CLASS(graved_event2, rt::Instance)

void graved_event1::as_done()
{
    graved_event1* pit = rt::first<graved_event1>();
    if (!pit) return;
    if (auto* floor = pit->place<grave_platform_destructible1>(pit->x, pit->y + 8)) floor->destroy();
    // Each cultist gave itself up where it reached its place: the one from the west facing east, and the other
    // facing back at it.
    std::vector<graved_event2*> places;
    rt::each<graved_event2>([&](graved_event2& e) { places.push_back(&e); });
    for (graved_event2* place : places) {
        const double side = place->x < sacrifice_middle ? 1 : -1;
        const double at = side > 0 ? place->box().left - cultist_reach : place->box().right + cultist_reach;
        if (auto* r = rt::create_at_depth<cultist1_ritual>(at, cultist_y, 150)) {
            r->xscale = side;
            r->lie_dead();
        }
        place->destroy();
    }
    pit->restarted = true;
}

/// Past the far door, the door behind the hero shuts, and the hall's end of the pair with it: the pit is walled
/// off by then, and a way back into it would leave him there with no way out.
struct graved_event3 : rt::Instance {
    graved_event3()
    {
        sprite = spr_trigger_box;
        visible = false;
    }
    static void setup(rt::ClassSetup& c) { c.collides<&graved_event3::touch_hero>(); }
    void touch_hero(player& hero)
    {
        if (hero.x <= x) return;
        const auto shut = [](exit_door& d) {
            d.active = false;
            d.image = 0;
            d.image_speed = 0;
        };
        each_door(shut);
        each_door(shut, "graved_door1_2");
        destroy();
    }
    void on_draw() override {}
};
MK_CLASS(graved_event3, rt::Instance)

/// The release: the souls leave the sacrificed, the way back is shut, and the skull their ritual called rises.
struct graved_event4 : scene {
    enum Wave { release = 0, skull_dead = 1, open_door = 2 };
    bool active = false;
    graved_event4()
    {
        sprite = spr_trigger_box;
        visible = false;
        runs_while_paused = false; // its clock stands still with the monsters
    }
    static void setup(rt::ClassSetup& c) { c.collides<&graved_event4::touch_hero>(); }
    void touch_hero(player&)
    {
        if (active) return;
        active = true;
        rt::play_sound(snd_enemy_inhale_1, {.priority = 20});
        int i = 0;
        rt::each<cultist1_ritual>([&](cultist1_ritual& r) {
            if (auto* s = rt::create_at_depth<cultist1_ritual_soul>(r.x, r.y, 120)) {
                s->xscale = r.xscale;
                s->timers[cultist1_ritual_soul::release] = 1 + 20 * i;
            }
            ++i;
        });
        if (i > 0) {
            g::view_l = 208;
            g::view_r = 640;
            for (int k = 0; k < i; ++k)
                rt::create<wall_stable>(240, 384, rt::layer_or_create("Walls", 400),
                                        [](wall_stable& w) { w.yscale = 2; });
        }
        then(release, 180);
    }
    void on_wave(int n) override
    {
        switch (Wave(n)) {
        case release:
            rt::each<bone_skull_appear1>([](bone_skull_appear1& m) { m.timers[monster_appear::wake] = 1; });
            then(skull_dead, 150);
            break;
        case skull_dead:
            if (!wait_until(!rt::exists<bone_skull>())) return;
            then(open_door, 120);
            break;
        case open_door:
            each_door([](exit_door& d) { d.open(); });
            destroy();
            break;
        }
    }
};
MK_CLASS(graved_event4, scene)

// ---- What the room gives its pieces

// A restart comes back to the checkpoint on the pit's floor past the sacrifice, which it does not show again: the
// skull's fight, the hardest thing here, starts as it did.
MK_ROOM_CODE(room_bone_dragon_intro)
{
    if (core::restarting_at_checkpoint()) graved_event1::as_done();
}

MK_PRESET(justice, graved_justice)
{
    self.justice_score_max = 12000;
    self.justice_score_min = 9000;
}
MK_PRESET(ceiling_drop, graved_drip1) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(ceiling_drop, graved_drip2) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(ceiling_drop, graved_drip3) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(ceiling_drop, graved_drip4) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(ceiling_drop, graved_drip5) { self.particle_drop = pt::drop_dk_red; }
MK_PRESET(breakable_bone, graved_bones1) { self.hp = self.hp_max = 1; }
MK_PRESET(breakable_bone, graved_bones2) { self.hp = self.hp_max = 1; }
