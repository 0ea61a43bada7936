#include "core/storefront/offline.hpp"
#include "core/storefront/storefront.hpp"

#include "core/storefront/achievements.hpp"
#include "core/storefront/egs_controller.hpp"
#include "core/storefront/gog_controller.hpp"
#include "core/storefront/steam_controller.hpp"

#include "runtime/world.hpp"

namespace core {
namespace {
OfflineSteam offline_steam;
OfflineGog offline_gog;
OfflineEos offline_eos;
SteamService* steam = &offline_steam;
GogService* gog = &offline_gog;
EosService* eos = &offline_eos;
} // namespace

SteamService& steam_service() { return *steam; }
GogService& gog_service() { return *gog; }
EosService& eos_service() { return *eos; }
void set_steam_service(SteamService* s) { steam = s ? s : &offline_steam; }
void set_gog_service(GogService* s) { gog = s ? s : &offline_gog; }
void set_eos_service(EosService* s) { eos = s ? s : &offline_eos; }

// With several settings defined the first one tested wins: Steam, then GOG, then Epic.
Storefront built_storefront()
{
#if defined(MK_STOREFRONT_STEAM)
    return Storefront::steam;
#elif defined(MK_STOREFRONT_GOG)
    return Storefront::gog;
#elif defined(MK_STOREFRONT_EPIC)
    return Storefront::epic;
#else
    return Storefront::none;
#endif
}

void connect_storefront(Storefront which)
{
    switch (which) {
    case Storefront::steam: rt::create<steam_controller>(0, 0); break;
    case Storefront::gog: rt::create<gog_controller>(0, 0); break;
    case Storefront::epic: rt::create<egs_controller>(0, 0); break;
    case Storefront::none: break;
    }
}

} // namespace core
