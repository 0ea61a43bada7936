/*
 * Registers the fixture's starter class, which a test room places by name.
 */
#include "missions_fixture.hpp"

MK_CLASS(missions_test_starter, mid_starter)
