# Effects: every assets/sound/**/<stem>.py bakes on its own into ${MK_DATA_DIR}/sounds/ (its .ogg files and
# <stem>.json). The json is the command's output; it is written last, so it stands for the whole source.
set(MK_SOUND_TOOL ${CMAKE_SOURCE_DIR}/tools/sound)
file(GLOB_RECURSE _mk_sound_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sound/*.py)
file(GLOB _mk_sound_library CONFIGURE_DEPENDS ${MK_SOUND_TOOL}/mksound/*.py)
set(_mk_sound_baker ${MK_SOUND_TOOL}/bake_sound.py ${MK_SOUND_TOOL}/bakelib.py ${_mk_sound_library})

set(_mk_sound_stems)
foreach(source IN LISTS _mk_sound_sources)
  get_filename_component(stem ${source} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
  if(stem IN_LIST _mk_sound_stems)
    message(FATAL_ERROR "${rel}: another sound source is also called ${stem}.py; stems name the baked index")
  endif()
  list(APPEND _mk_sound_stems ${stem})
  set(index ${MK_DATA_DIR}/sounds/${stem}.json)
  add_custom_command(
    OUTPUT ${index}
    COMMAND ${MK_PYTHON} ${MK_SOUND_TOOL}/bake_sound.py ${rel} ${MK_DATA_DIR}/sounds
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${source} ${_mk_sound_baker}
    COMMENT "Baking sounds of ${rel}"
    VERBATIM)
  mk_add_asset_outputs(${index})
endforeach()

if(_mk_sound_sources)
  add_test(NAME assets.sound.levels
           COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_sounds.py ${MK_DATA_DIR}/sounds)
  set_tests_properties(assets.sound.levels PROPERTIES LABELS assets)
endif()
add_test(NAME assets.sound.faults
         COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_faults.py sound ${MK_SOUND_TOOL})
set_tests_properties(assets.sound.faults PROPERTIES LABELS assets)
