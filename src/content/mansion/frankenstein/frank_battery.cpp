/*
 * The panel counts the batteries the hero holds when it is created, and the sockets draw on that
 * count. Using a socket reserves a battery at once, and nine steps later the socket passes it to
 * the panel, which lights one cell on its next timer. The last cell opens the nearest exit_door.
 * The sockets reach the panel through its class, so they share the first one found in the room.
 */
#include "content/mansion/frankenstein/frank_battery.hpp"
#include "combat/hero_poses.hpp"
#include "combat/player.hpp"
#include "combat/player_playable.hpp"
#include "core/artifact_ids.hpp"
#include "core/globals.hpp"
#include "core/progress_tables.hpp"
#include "text/arrow_up_text.hpp"
#include "world/exit_door.hpp"

MK_CLASS(mansion_battery_panel, rt::Instance)
MK_CLASS(mansion_battery_slot, rt::Instance)

namespace {
const rt::Sound snd_reload_start{"snd_reload_start"};
constexpr int first_battery = art::mysterious_battery, batteries = art::key_item_copies;
constexpr int insert_time = 9;
} // namespace

mansion_battery_panel::mansion_battery_panel() { sprite = spr_mansion_battery_panel; }

void mansion_battery_panel::on_create()
{
    image_speed = 0;
    image = 0;
    charges = 0;
    // The batteries have consecutive ids; the size test keeps the loop inside the table if it is
    // shorter.
    for (int i = 0; i < batteries; ++i)
        if (static_cast<std::size_t>(first_battery + i) < g::item_active.size())
            charges += static_cast<int>(g::item_active[static_cast<std::size_t>(first_battery + i)]);
}

void mansion_battery_panel::take_battery()
{
    // A count and not a flag, so two sockets delivering before the timer runs both get their cell.
    inserting += 1;
    timers[insert] = 1;
}

void mansion_battery_panel::on_timer(int n)
{
    if (n != insert) return;
    const int last = frame_count() - 1;
    for (; inserting > 0; --inserting) {
        // A full panel swallows what is left in the queue, which also keeps the door from being
        // opened twice.
        if (image >= last) continue;
        image += 1;
        // The battery leaves the stock and its reservation ends in the same step as its cell
        // lights, so the two counts stay in line.
        charges -= 1;
        on_the_way -= 1;
        // Every cell lit: the nearest door opens.
        if (image >= last)
            if (auto* door = rt::nearest<exit_door>(x, y)) door->open();
    }
}

mansion_battery_slot::mansion_battery_slot() { sprite = spr_mansion_battery_slot; }

void mansion_battery_slot::setup(rt::ClassSetup& c) { c.collides<&mansion_battery_slot::touch_hero>(); }

void mansion_battery_slot::on_create()
{
    image_speed = 0;
    image = 0;
    active = true;
    charge_object = rt::Class::of<mansion_battery_panel>();
}

void mansion_battery_slot::touch_hero(player_playable& hero)
{
    if (!active) return;
    // A room without a panel also gives 0 here, so its sockets go dark on the first touch.
    if (charges_left() <= 0) {
        active = false; // nothing to put in: this socket stays dark
        return;
    }
    // Renewed while the hero touches a live socket, so the arrow goes five steps after he leaves
    // or uses it.
    timers[prompt_off] = 5;
    if (!arrow.get()) {
        const rt::Box b = box();
        arrow = rt::create_at_depth<arrow_up>(b.left + (b.right - b.left) / 2.0, b.top - 12, 40);
    }
    if (!(hero.stance_up && hero.grounded > 0 && hero.action_timer == 0 && !hero.attacking && !g::player_pause)) return;
    // Switched off before the battery arrives, so the touches of the next nine steps cannot spend
    // a second one.
    active = false;
    // Reserved now because the panel's stock does not drop until the cell lights; until then
    // another socket must be able to tell that this battery is taken.
    reserve_charge();
    rt::create<player_switch>(hero.x, hero.y, rt::layer_or_create("Players", 50));
    rt::play_sound_at(snd_reload_start, x, y, {120, 450, 1}, {.priority = 30});
    timers[inserted] = insert_time;
}

namespace {
mansion_battery_panel* panel_of(rt::Class c)
{
    rt::Instance* found = c.first();
    // The type is checked before the cast because charge_object can name another class.
    return found && found->is<mansion_battery_panel>() ? static_cast<mansion_battery_panel*>(found) : nullptr;
}
} // namespace

int mansion_battery_slot::charges_left() const
{
    const mansion_battery_panel* panel = panel_of(charge_object);
    return panel ? panel->batteries_left() : 0;
}

void mansion_battery_slot::reserve_charge()
{
    if (mansion_battery_panel* panel = panel_of(charge_object)) panel->on_the_way += 1;
}

void mansion_battery_slot::take_charge()
{
    if (mansion_battery_panel* panel = panel_of(charge_object)) panel->take_battery();
}

void mansion_battery_slot::on_timer(int n)
{
    switch (n) {
    case inserted:
        image = 1;
        // The panel answers through its own timer, so the cell lights after the socket's picture
        // has changed.
        take_charge();
        if (rt::Instance* a = arrow.get()) a->destroy();
        break;
    case prompt_off:
        if (rt::Instance* a = arrow.get()) a->destroy();
        break;
    default: break;
    }
}
