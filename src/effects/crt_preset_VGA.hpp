// The game's one tube look for the screen filter, made for the 384 x 216 picture. It lives on its own layer
// "CRT" for as long as the Filter option is on: made, it turns the filter on; cleaned up (before a quick-save,
// or when removed) it turns it off and frees what the filter drew with.
#pragma once
#include "runtime/gfx/crt.hpp"
#include "runtime/instance.hpp"

struct crt_preset_VGA : rt::Instance {
    rt::CrtSettings settings; // the filter's defaults with the preset's nine changes, set before creation

    crt_preset_VGA();
    void on_create() override;
    void on_room_start() override;
    void on_clean_up() override;
};
