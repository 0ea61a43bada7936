/*
 * Gives the core tests a silver_coin class built directly on rt::Instance.
 */
#include "core_fixture.hpp"

MK_CLASS(silver_coin, rt::Instance)
