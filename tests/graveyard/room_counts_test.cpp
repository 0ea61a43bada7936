// Several of the graveyards' fights wait on a count taken over the whole room: no ghost left anywhere, no death
// knight standing, at most one vampire alive, no totem awake. A monster of such a kind placed anywhere else in the
// room, out of the fight's reach, would keep its fight waiting for ever; so each room holds exactly the ones its
// own fights bring to life, as the rooms are loaded.
#include "world/world_fixture.hpp"

#include <string>
#include <vector>

namespace {

using GraveRoomCounts = fixture::Yard;

int placed(const char* name)
{
    const rt::Class c = rt::Class::find(name);
    if (!c) ADD_FAILURE() << "the game has no class " << name;
    return c ? rt::world().count(c) : -1;
}

TEST_F(GraveRoomCounts, NoMonsterThatAFightCountsRoomWideStandsOutsideItsFight)
{
    const struct {
        const char* room;
        std::vector<std::pair<const char*, int>> counts; // class, how many the room holds at its start
    } rooms[] = {
        // The chest trap waits while two eyemouths live, the totem arena for no awake totem, the coffin room for
        // no coffin spawner left: the three coffins it raises itself.
        {"room_graveyard1",
         {{"eyemouth", 0},
          {"buff_totem", 0},
          {"buff_totem_inactive", 1},
          {"zombie_coffin_spawner", 0},
          {"zombie_coffin2_appear", 3}}},
        // The nave's floaters, the stair's fiend and ram, the arena's two knights and the duel's one.
        {"room_graveyard2",
         {{"cacodemon", 0},
          {"cacodemon_appear0", 0},
          {"cheshire", 0},
          {"cheshire_appear0", 0},
          {"fiend", 0},
          {"fiend_appear0", 0},
          {"ram", 0},
          {"ram_appear0", 1},
          {"death_knight", 0},
          {"death_knight_inactive", 3}}},
        // The ossuary hall counts every ghost in the room, the two halls every lich and fiend on its way.
        {"room_graveyard3", {{"ghost", 0}, {"ghost_appear", 0}, {"lich_tp", 0}, {"fiend_tp", 0}}},
        // The vault's third vampire waits for at most one alive, its end for no bat; the head's ambush counts the
        // boneguards it raises.
        {"room_graveyard4", {{"vampire", 0}, {"vampire_appear0", 0}, {"bat_appear", 0}, {"boneguard_h", 0}}},
        // The necromancer's arena sends no ghost while another lives anywhere.
        {"room_graveyard5", {{"ghost", 0}, {"ghost_appear", 0}}},
        // The knights' pit opens once no knight stands: its own two.
        {"room_graveyard6", {{"death_knight", 0}, {"death_knight_inactive", 2}}},
    };
    for (const auto& r : rooms) {
        SCOPED_TRACE(r.room);
        enter(r.room, 1);
        for (const auto& [name, n] : r.counts) EXPECT_EQ(placed(name), n) << name;
    }
}

} // namespace
