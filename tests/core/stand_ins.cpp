#include "core_fixture.hpp"

MK_CLASS(checkpoint_inactive1, rt::Instance)
MK_CLASS(silver_coin, rt::Instance)
