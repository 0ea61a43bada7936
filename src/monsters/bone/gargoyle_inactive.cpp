#include "monsters/bone/gargoyle_inactive.hpp"

MK_CLASS(gargoyle_inactive, bone_appear)

namespace {
const rt::Sprite spr_gargoyle_inactive{"spr_gargoyle_inactive"};
}

gargoyle_inactive::gargoyle_inactive() { sprite = spr_gargoyle_inactive; }

void gargoyle_inactive::on_create()
{
    bone_appear::on_create();
    bone_spawn = rt::Class::find("gargoyle"); // the gargoyle kind, once it is in the game
}
