/*
 * Registers grab_dummy with breakable as its parent; its struct adds only data.
 */
#include "combat/grab_dummy.hpp"

MK_CLASS(grab_dummy, breakable)
