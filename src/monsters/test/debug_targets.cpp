/*
 * Draws the remaining hit points above two test monsters, both set up by thousand_hp() after the
 * base on_create(), so that its values are the ones that stay.
 */
#include "monsters/test/debug_targets.hpp"

#include "runtime/gfx/text.hpp"

#include <fmt/format.h>

namespace {
const rt::Sprite spr_dummy_dmg_test{"spr_dummy_dmg_test"};
const rt::Sprite spr_monster_test{"spr_monster_test"};
const rt::Font fnt_timer{"fnt_timer"};

void draw_hp(const monster& m, double above)
{
    // The g format drops needless zeros: 997.5 shows as 997.5 and 1000 as 1000.
    rt::draw_text(fnt_timer, m.x, m.y - above, fmt::format("{:g}", m.hp), rt::ega::white,
                  rt::TextLayout{.halign = rt::HAlign::centre, .valign = rt::VAlign::bottom});
}

void thousand_hp(monster& m)
{
    m.hp_max = m.hp = 1000;
    m.summoned = false;
}
} // namespace

dummy_dmg_test::dummy_dmg_test() { sprite = spr_dummy_dmg_test; }

void dummy_dmg_test::on_create()
{
    monster::on_create();
    thousand_hp(*this);
    image_speed = 0;
}

void dummy_dmg_test::on_draw()
{
    // The body goes first, so the number lies on top of it; monster_test draws in the other order.
    monster::on_draw();
    draw_hp(*this, 40);
}

monster_test::monster_test() { sprite = spr_monster_test; }

void monster_test::on_create()
{
    monster::on_create();
    thousand_hp(*this);
}

void monster_test::on_draw()
{
    draw_hp(*this, 16);
    monster::on_draw();
}

MK_CLASS(dummy_dmg_test, monster)
MK_CLASS(monster_test, monster)

// In the test room the stand-in monster is summoned: its death pays nothing.
MK_PRESET(monster_test, monster_test_1) { self.summoned = true; }
