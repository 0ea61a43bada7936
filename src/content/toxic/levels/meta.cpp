// The growth's arena: what it gives its placed pieces. The two tanks on the floor, nearest the hero, are
// thicker-walled than the rest.
#include "content/toxic/meta/meta_arena.hpp"
#include "runtime/layer.hpp"

MK_PRESET(meta_container_full, metaa_tank_floor_left) { self.hp_max = self.hp = 8; }
MK_PRESET(meta_container_full, metaa_tank_floor_right) { self.hp_max = self.hp = 8; }

// The arena opens with the layers its parts are made on, behind and in front of the figures.
MK_ROOM_CODE(room_meta)
{
    rt::layer_or_create("Containers_Dead", 210);
    rt::layer_or_create("Meta_Face", 195);
}
