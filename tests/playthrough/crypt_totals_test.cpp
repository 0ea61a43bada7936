// What the festering crypt yields: a hero who pulls the lever pair, fights the vault and the boneguards through, then
// walks every corner of the room striking down what is left, reaches the level's score and kill totals before the
// pickups are added.
#include "content/graveyard/levels/grave35_boneguards.hpp"
#include "content/graveyard/levels/grave35_vault.hpp"
#include "content/graveyard/levels/graveyard4.hpp"
#include "grave_totals.hpp"

namespace {

class CryptTotals : public grave::CemeteryTotals {
public:
    const char* room() const override { return "room_graveyard4"; }
};

TEST_F(CryptTotals, AFullClearYieldsTheLevelsScoreAndKills)
{
    // Both levers of the pair, one after the other, open the vault; its own lever starts the fight.
    for (int i = 0; i < 2; ++i)
        if (auto* l = rt::first<grave35_lever1_1>()) l->destroy();
    fight([] { return true; }, 300, 1088, 200);
    g::view_l = 0;
    rt::first<grave35_lever2>()->destroy();
    EXPECT_TRUE(fight(running<grave35_vault>, 200, 1088)) << "the vault is fought through";
    const rt::Box head = rt::first<grave35_boneguards>()->box();
    EXPECT_TRUE(fight(running<grave35_boneguards>, head.left + 8, head.bottom)) << "the boneguards are laid";
    sweep();
    expect_totals(1270, 28);
}

} // namespace
