# Read by ctest after the test programs' own lists: each long run of the pilot and the soaks carries a limit
# that fits its size, about three times what it takes on a quiet machine, so that a busy machine does not stop
# it and a run that hangs is stopped long before the others would notice. A name takes the limit of the first
# pattern it matches; tests that match none keep the preset's limit. The limit is also the run's cost, so that a
# fresh checkout, with no times of its own yet, starts the longest runs first and the short ones fill in beside
# them.
set(mk_long_run_limits
    # The runs that take everything: the whole mission, every spot and chest, the challenges.
    "\\.OneRun" 1200
    # A hero's whole mission, from the map to the hub.
    "Finishes" 900
    # Crossings of several rooms, from a start point or a deep room to the way out.
    "FromTheDeep|SecondStart|Journey|ThePilotGoes" 600
    # A death in a boss arena of the town, the restart and the fight won again: a few seconds each.
    "TownDeath|TrainApproachRun" 60)

foreach(mk_list IN ITEMS test_playthrough_TESTS test_soak_TESTS)
  foreach(mk_test IN LISTS ${mk_list})
    list(LENGTH mk_long_run_limits mk_count)
    set(mk_i 0)
    while(mk_i LESS mk_count)
      list(GET mk_long_run_limits ${mk_i} mk_pattern)
      math(EXPR mk_j "${mk_i} + 1")
      list(GET mk_long_run_limits ${mk_j} mk_limit)
      if(mk_test MATCHES "${mk_pattern}")
        set_tests_properties(${mk_test} PROPERTIES TIMEOUT ${mk_limit} COST ${mk_limit})
        break()
      endif()
      math(EXPR mk_i "${mk_i} + 2")
    endwhile()
  endforeach()
endforeach()
