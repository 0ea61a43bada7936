/*
 * Makes the shared still hero known to the runtime as an instance class.
 */
#include "still_yard.hpp"

MK_CLASS(still_hero, rt::Instance)
