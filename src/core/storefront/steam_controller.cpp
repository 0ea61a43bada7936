/*
 * Brings the Steam connection up by polling and keeps it fed. Creation asks for the stats or,
 * while the service is not initialised, sets a timer to try again. A second timer raises
 * g::on_steam, which gates the callbacks of each step and the shutdown at game end.
 */
#include "core/storefront/steam_controller.hpp"

#include "core/globals.hpp"
#include "core/storefront/services.hpp"

namespace {

// Asks for the stats once the service runs; until then tries again every second.
void check_service(steam_controller& self)
{
    core::SteamService& steam = core::steam_service();
    if (steam.initialised())
        steam.request_stats();
    else
        self.timers[steam_controller::retry_init] = 60;
}

} // namespace

void steam_controller::on_create()
{
    persistent = true;
    check_service(*this);
    // Runs apart from the retries: g::on_steam goes up after ten steps whatever `initialised` has
    // answered.
    timers[ready] = 10;
}

void steam_controller::on_timer(int n)
{
    if (n == retry_init) check_service(*this);
    if (n == ready) g::on_steam = true;
}

void steam_controller::on_step()
{
    if (g::on_steam) core::steam_service().run_callbacks();
}

void steam_controller::on_game_end()
{
    if (g::on_steam) core::steam_service().shutdown();
}

MK_CLASS(steam_controller, rt::Instance)

namespace core {
bool on_steam_deck()
{
    // The instance test comes first, so without a steam_controller the service is not asked at
    // all.
    return rt::exists<steam_controller>() && steam_service().initialised() && steam_service().on_steam_deck();
}
} // namespace core
