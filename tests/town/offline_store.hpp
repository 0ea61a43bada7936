// The offline storefront plugged in for as long as a test holds it, so that unlocked achievements are recorded.
#pragma once
#include "core/globals.hpp"
#include "core/storefront/offline.hpp"
#include "core/storefront/services.hpp"

namespace town_test {

struct OfflineStore {
    core::OfflineSteam steam;
    OfflineStore()
    {
        steam.request_stats();
        core::set_steam_service(&steam);
        g::on_steam = true;
    }
    ~OfflineStore()
    {
        g::on_steam = false;
        core::set_steam_service(nullptr);
    }
    OfflineStore(const OfflineStore&) = delete;
    OfflineStore& operator=(const OfflineStore&) = delete;
};

} // namespace town_test
