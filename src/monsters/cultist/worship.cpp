/*
 * The zone holds the running total and overwrites its totem's with it each step; a parent that is
 * not worshipped is skipped.
 */
#include "monsters/cultist/worship.hpp"

namespace {
const rt::Sprite spr_empty_hitbox_center_square{"spr_empty_hitbox_center_square"};
}

MK_CLASS(cultist_worship_item, rt::Instance)

cultist_worship_item::cultist_worship_item()
{
    sprite = spr_empty_hitbox_center_square;
    visible = false;
}

void cultist_worship_item::on_step()
{
    if (auto* totem = dynamic_cast<worshipped*>(parent_totem.get())) totem->worship = worship;
}
