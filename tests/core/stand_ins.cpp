#include "core_fixture.hpp"

MK_CLASS(player, rt::Instance)
MK_CLASS(hunter, player)
MK_CLASS(checkpoint_inactive1, rt::Instance)
MK_CLASS(silver_coin, rt::Instance)
MK_CLASS(player_pause_marker, rt::Instance)
