/*
 * Holds the single MK_CLASS line for the dummy declared in the header.
 */
#include "hero_yard.hpp"

MK_CLASS(yard_dummy, monster)
