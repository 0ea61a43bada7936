# Art: every assets/art/**/<stem>.py is a painting source, baked on its own into
# ${MK_DATA_DIR}/sprites/<stem>.png and <stem>.json. A source is rebaked when it or the painting library
# changes; nothing else depends on it, so an edit repaints one sheet.
set(MK_SPRITE_DIR ${MK_DATA_DIR}/sprites)
file(MAKE_DIRECTORY ${MK_SPRITE_DIR})
file(GLOB_RECURSE _mk_art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.py)
file(GLOB _mk_art_library CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/mkart/*.py)
list(APPEND _mk_art_library ${CMAKE_SOURCE_DIR}/tools/art/bake.py)

set(_mk_art_outputs)
set(_mk_art_stems)
foreach(source IN LISTS _mk_art_sources)
  get_filename_component(stem ${source} NAME_WE)
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
  if(stem IN_LIST _mk_art_stems)
    message(FATAL_ERROR "${shown}: another art source is also called ${stem}.py; sheets share one folder, so stems must differ")
  endif()
  list(APPEND _mk_art_stems ${stem})
  set(out ${MK_SPRITE_DIR}/${stem}.png ${MK_SPRITE_DIR}/${stem}.json)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/bake.py ${source} ${MK_SPRITE_DIR}
    DEPENDS ${source} ${_mk_art_library}
    COMMENT "Painting ${shown}"
    VERBATIM)
  list(APPEND _mk_art_outputs ${out})
endforeach()
mk_add_asset_outputs(${_mk_art_outputs})

add_test(NAME art_sheets COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/art_test.py sheets ${MK_SPRITE_DIR})
add_test(NAME art_baker COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/art_test.py baker ${MK_SPRITE_DIR})
set_tests_properties(art_sheets art_baker PROPERTIES LABELS assets)
