// The artifact tables reach the core's start-up and save slots, and the chests' found-artifact labels with the
// artifact each mission chest holds.
#include "core/neighbours.hpp"
#include "hub/artifact_tables.hpp"
#include "hub/inventories.hpp"
#include "missions/mission_tables.hpp"
#include "world/loot_records.hpp"

namespace {

// Only stores callables; none of them runs here, and the lambdas look their tables up when called,
// so the tables may be filled after the wiring.
void wire_artifacts()
{
    core::Neighbours& n = core::neighbours();
    n.artifact_create = &hub::artifact_create;
    n.artifact_access = &hub::artifact_access;
    n.artifact_shop = &hub::artifact_shop;
    n.character_inventory_create = &hub::character_inventory_create;
    // An id outside the table gives 0. The sign test comes before the cast, which would turn -1
    // into a huge index.
    artifact_link.rarity = [](int id) {
        return id >= 0 && static_cast<std::size_t>(id) < g::item_color.size()
                   ? g::item_color[static_cast<std::size_t>(id)]
                   : 0;
    };
    artifact_link.width = [](int id) {
        return id >= 0 && static_cast<std::size_t>(id) < g::item_size.size()
                   ? g::item_size[static_cast<std::size_t>(id)].w
                   : 1;
    };
    artifact_link.icon = &hub::artifact_sprite_assign;
    // Gives -1 when the mission has no row or the row has no such column: a row of 3 answers for
    // indices 0 to 2.
    artifact_link.mission_chest = [](int mission, int index) {
        const core::Table& chests = g::mission_chests;
        if (mission < 0 || static_cast<std::size_t>(mission) >= chests.size()) return -1;
        const core::Row& row = chests[static_cast<std::size_t>(mission)];
        if (index < 0 || static_cast<std::size_t>(index) >= row.size()) return -1;
        return static_cast<int>(row[static_cast<std::size_t>(index)]);
    };
}

[[maybe_unused]] const bool wired = (wire_artifacts(), true);

} // namespace
