# Rooms. Each theme in tools/rooms/themes paints its tile set, backdrop and props as sprites; each room source
# in assets/rooms/<area>/ bakes to a Tiled map. Every one is its own command, so they bake in parallel, and a
# depfile names the Python modules each one read, so an edit rebakes only what used it.
set(MK_ROOMS_TOOLS ${CMAKE_SOURCE_DIR}/tools/rooms)
file(GLOB _mk_themes CONFIGURE_DEPENDS ${MK_ROOMS_TOOLS}/themes/*.py)
file(GLOB_RECURSE _mk_room_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/rooms/*.py)
file(MAKE_DIRECTORY ${MK_DATA_DIR}/sprites ${MK_DATA_DIR}/rooms ${CMAKE_BINARY_DIR}/rooms)

foreach(theme_py IN LISTS _mk_themes)
  get_filename_component(theme ${theme_py} NAME_WE)
  set(outputs)
  foreach(stem tls_${theme} bg_${theme} spr_${theme}_props)
    list(APPEND outputs ${MK_DATA_DIR}/sprites/${stem}.png ${MK_DATA_DIR}/sprites/${stem}.json)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${MK_PYTHON} ${MK_ROOMS_TOOLS}/bake_theme.py ${theme} ${MK_DATA_DIR}/sprites
            --depfile ${CMAKE_BINARY_DIR}/rooms/theme_${theme}.d
    DEPENDS ${theme_py} ${MK_ROOMS_TOOLS}/bake_theme.py
    DEPFILE ${CMAKE_BINARY_DIR}/rooms/theme_${theme}.d
    COMMENT "Painting the ${theme} theme"
    VERBATIM)
  mk_add_asset_outputs(${outputs})
endforeach()

set(_mk_room_stems)
# Each bake also writes the room's named areas as a header, rooms/<room>.hpp under MK_ROOM_HEADERS, which the
# room's code and its mission's table include; the game's code waits for the bakes that write them.
set(MK_ROOM_HEADERS ${CMAKE_BINARY_DIR}/generated)
set(_mk_room_maps)
foreach(source IN LISTS _mk_room_sources)
  get_filename_component(stem ${source} NAME_WE)
  if(stem IN_LIST _mk_room_stems)
    message(FATAL_ERROR "Two room sources are called ${stem}: room names are unique across areas (${source})")
  endif()
  list(APPEND _mk_room_stems ${stem})
  set(output ${MK_DATA_DIR}/rooms/${stem}.json)
  # A room that stands walkers (one by one or as a crowd) reads their kinds' sprite sheets, so it bakes after the art.
  file(READ ${source} _mk_room_text)
  set(_mk_room_art)
  if(_mk_room_text MATCHES "\\.(stand|crowd)\\(")
    foreach(sheet IN LISTS _mk_art_outputs)
      if(sheet MATCHES "\\.json$")
        list(APPEND _mk_room_art ${sheet})
      endif()
    endforeach()
  endif()
  set(header ${MK_ROOM_HEADERS}/rooms/${stem}.hpp)
  add_custom_command(
    OUTPUT ${output}
    BYPRODUCTS ${header}
    COMMAND ${MK_PYTHON} ${MK_ROOMS_TOOLS}/bake.py ${source} ${MK_DATA_DIR}/rooms
            --depfile ${CMAKE_BINARY_DIR}/rooms/${stem}.d --header ${header}
    DEPENDS ${source} ${MK_ROOMS_TOOLS}/bake.py ${_mk_room_art}
    DEPFILE ${CMAKE_BINARY_DIR}/rooms/${stem}.d
    COMMENT "Baking room ${stem}"
    VERBATIM)
  mk_add_asset_outputs(${output})
  list(APPEND _mk_room_maps ${output})
endforeach()
add_custom_target(mk_room_areas DEPENDS ${_mk_room_maps})

add_test(NAME rooms_check COMMAND ${MK_PYTHON} ${MK_ROOMS_TOOLS}/check.py ${MK_DATA_DIR}/rooms)
add_test(NAME rooms_faults COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/rooms_test.py)
add_test(NAME rooms_draw_test_room
         COMMAND ${MK_PYTHON} ${MK_ROOMS_TOOLS}/draw room_test --data ${MK_DATA_DIR}
                 -o ${CMAKE_BINARY_DIR}/rooms/room_test.png)
set_tests_properties(rooms_check rooms_faults rooms_draw_test_room PROPERTIES LABELS assets)
set_tests_properties(rooms_faults PROPERTIES ENVIRONMENT MK_SPRITES=${MK_DATA_DIR}/sprites)
# What `cmake --install` makes: the rooms the game plays and no others, within the game's budget on disk.
add_test(NAME installed_game
         COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/installed_game.py ${CMAKE_BINARY_DIR})
set_tests_properties(installed_game PROPERTIES LABELS assets)
