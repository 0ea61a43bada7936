/*
 * Runs the hub room from entry to exit, steered by the entry number in g::hub_entry. Room start
 * moves the Vault door and the range on, places the hero, sets the combat bindings aside and saves
 * last, after those changes to the progress tables. Each step moves the listener and watches for a
 * pause request, while timers open the notices, take the bindings away again and allow the next
 * pause. The bindings live in global tables that outlast the controller, so both pausing and
 * leaving the room put them back.
 */
#include "hub/hub_controller.hpp"

#include "hub/artifact_tables.hpp"
#include "hub/hub_doors.hpp"
#include "hub/hub_stats.hpp"

#include "combat/player.hpp"
#include "core/global_stats.hpp"
#include "core/input.hpp"
#include "core/neighbours.hpp"
#include "core/particle_systems.hpp"
#include "core/percentage.hpp"
#include "core/save_file.hpp"
#include "core/storefront/achievements.hpp"
#include "core/transition_fade.hpp"
#include "runtime/audio/audio.hpp"
#include "world/passage.hpp"

MK_CLASS(game_controller_hub, controller)

namespace {

constexpr int sigil_artifact = art::sigil_of_attunement;
constexpr int range_artifacts_needed = 8;
constexpr int range_mission = 3; // the shooting range is built once the third mission is open
constexpr int vault_max_achievement = 8;
constexpr int vault_door_delay = 15;
enum Entry { selector = 0, training = 1, vault = 2, trading = 3, mission = 4, range = 5, secret_shop = 6 };

// Null both when no hero class is chosen and when the chosen class has no instance yet, so callers
// test the result.
rt::Instance* hero_in_play() { return g::character ? g::character.first() : nullptr; }

} // namespace

namespace hub {

int range_artifacts_owned()
{
    int n = 0;
    // The key items start at id 57, so ending at 56 keeps them out. The sigil, id 55, lies inside
    // the range and is skipped by name.
    for (int id = 0; id <= 56; ++id)
        if (id != sigil_artifact && hub::owned(id)) ++n;
    return n;
}

int artifacts_owned()
{
    int n = 0;
    for (int id = 0; id < g::item_number; ++id)
        if (id != sigil_artifact && hub::owned(id)) ++n;
    return n;
}

const char* entry_anchor(int hub_entry)
{
    switch (hub_entry) {
    case training: return "hub_door_training";
    case vault: return "hub_door_vault";
    case trading: return "hub_door_trading";
    case mission: return "hub_event_mission";
    case range: return "hub_door_range";
    case secret_shop: return "hub_door_secret_shop";
    default: return "";
    }
}

} // namespace hub

void game_controller_hub::on_create()
{
    pause_pause = false;
    quick_save = false;
    restart = false;
    g::current_mission = 0;
}

void game_controller_hub::on_room_start()
{
    controller::on_room_start();
    move_vault_door_on();
    if (g::hub_entry == vault) check_range();
    // Must precede the reset below, because it may create the hero or clear g::character. In the
    // second case hero_in_play gives null and the reset is skipped.
    place_hero();
    if (rt::Instance* h = hero_in_play()) h->on_user(core::respawn_reset);
    g::player_pause = false;
    g::level_type = core::hub_rooms;
    if (g::hub_entry > selector)
        if (auto* fade = rt::create_at_depth<transition_fade>(0, 0, 0)) fade->on_user(transition_fade::fade_in_op);
    set_bindings_aside();
    // Comes after player_pause is cleared above, since it sets the flag again to hold the player
    // until the notice is offered.
    if (g::global_stats[hub::sigil_message_seen] == 0 && g::global_stats[core::sigils] > 0) {
        timers[sigil_notice] = 60;
        g::player_pause = true;
    }
    core::percentage();
    core::save();
}

// Below state 2, one owned artifact is enough: the state becomes 1, the closed door's watch timer
// starts and the search stops. From state 2 on, only the achievement is left to check. It needs
// everything but the sigil, so 68 of the 69 ids.
void game_controller_hub::move_vault_door_on()
{
    if (g::global_stats[core::vault_door] < 2) {
        for (int id = 0; id < g::item_number; ++id) {
            if (!hub::owned(id)) continue;
            g::global_stats[core::vault_door] = 1;
            if (auto* door = rt::first<hub_door_vault_closed>())
                door->timers[hub_door_vault_closed::watch] = vault_door_delay;
            break;
        }
    } else if (hub::artifacts_owned() >= g::item_number - 1) {
        core::steam_achievement_check(vault_max_achievement);
    }
}

void game_controller_hub::check_range()
{
    if (g::global_stats[hub::range_message_seen] != 0) return;
    // The size test comes first, so a mission table too short to hold index 3 counts as a closed
    // mission instead of being read past its end.
    if (static_cast<std::size_t>(range_mission) >= g::mission_access.size() ||
        g::mission_access[static_cast<std::size_t>(range_mission)] <= 0)
        return;
    if (hub::range_artifacts_owned() < range_artifacts_needed) return;
    g::global_stats[core::shooting_range_open] = 1;
    if (auto* door = rt::first<hub_door_range>()) door->reveal();
    timers[range_notice] = 32;
}

void game_controller_hub::place_hero()
{
    if (g::hub_entry <= selector) {
        // Without a class there is no hero for the notices either, so they wait while the choice
        // is open. Setting pause_pause keeps the pause key and button from working meanwhile.
        g::character = {};
        rt::Class::find("hub_player_selector").create_at_depth(x, y, 10);
        pause_pause = true;
        return;
    }
    rt::Instance* anchor = rt::Class::find(hub::entry_anchor(g::hub_entry)).first();
    if (!anchor || !g::character) return;
    // The hero is placed from the anchor's box, not its origin: a box with right 100 and bottom
    // 200 puts him at 108, 184.
    const rt::Box b = anchor->box();
    const double hx = b.right + 8, hy = b.bottom - 16;
    rt::Instance* h = hero_in_play();
    if (h) {
        h->x = hx, h->y = hy;
    } else {
        h = g::character.create(hx, hy, world::players_layer());
    }
    if (!h) return;
    // A player also carries its position in real_x and real_y, so both pairs are set to the same
    // spot.
    if (h->is<player>()) {
        auto* p = static_cast<player*>(h);
        p->real_x = hx, p->real_y = hy;
    }
    h->xscale = g::hub_entry == secret_shop ? -1 : 1;
    core::cls::level_camera.create_at_depth(x, y, depth());
}

void game_controller_hub::set_bindings_aside()
{
    // A second call without this guard would copy the -1 entries over the saved bindings and lose
    // the real ones.
    if (bindings_set_aside) return;
    for (int i = 0; i < combat_keys; ++i) {
        // The two tables start at different offsets: i = 2 pairs controls[7] with
        // gamepad_current[3].
        auto k = static_cast<std::size_t>(first_combat_key + i), b = static_cast<std::size_t>(first_combat_button + i);
        saved_controls[static_cast<std::size_t>(i)] = g::controls[k];
        saved_gamepad[static_cast<std::size_t>(i)] = g::gamepad_current[b];
        g::controls[k] = -1;
        g::gamepad_current[b] = -1;
    }
    bindings_set_aside = true;
}

void game_controller_hub::restore_bindings()
{
    if (!bindings_set_aside) return;
    for (int i = 0; i < combat_keys; ++i) {
        auto k = static_cast<std::size_t>(first_combat_key + i), b = static_cast<std::size_t>(first_combat_button + i);
        g::controls[k] = saved_controls[static_cast<std::size_t>(i)];
        g::gamepad_current[b] = saved_gamepad[static_cast<std::size_t>(i)];
    }
    bindings_set_aside = false;
}

void game_controller_hub::on_step()
{
    rt::set_listener(rt::view().x + 192, rt::view().y + 108);
    const auto* pads = rt::first<gamepad_controller>();
    const bool pad_lost = pads && pads->gamepad_dc;
    // pause_pause holds back only the key and the button; a lost gamepad opens the menu
    // regardless.
    const bool asked =
        !pause_pause && (core::key_pressed(core::key_escape) || core::pad_pressed(g::gamepad_in_use, core::pad_start));
    if (pad_lost || asked) open_pause();
}

void game_controller_hub::open_pause()
{
    pause_pause = true;
    timers[pause_release] = 30;
    // The real bindings must be back before the menu is created. The one-step timer then sets them
    // aside again, saving whatever the slots hold by that time, including changes made in the
    // menu.
    restore_bindings();
    timers[bindings_aside] = 1;
    core::cls::pause_menu.create(x, y, layer());
}

// While the hero is absent or a fade runs, the same timer is set to 1, so the test repeats until
// the window can open.
void game_controller_hub::offer(int timer, const char* window_class)
{
    if (hero_in_play() && !rt::exists<transition_fade>())
        rt::Class::find(window_class).create_at_depth(x, y, 12);
    else
        timers[timer] = 1;
}

void game_controller_hub::on_timer(int n)
{
    switch (n) {
    case sigil_notice: offer(n, "text_sigil"); break;
    case range_notice: offer(n, "text_repair"); break;
    case bindings_aside: set_bindings_aside(); break;
    case pause_release: pause_pause = false; break;
    default: break;
    }
}

void game_controller_hub::on_room_end()
{
    restore_bindings();
    if (rt::Instance* h = hero_in_play()) h->destroy();
    core::clear_level_particles_and_emitters();
}
