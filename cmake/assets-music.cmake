# Music: every assets/music/<msc_name>.abc bakes on its own into ${MK_DATA_DIR}/music/<msc_name>.ogg and .json,
# through abc2midi and FluidSynth with Debian's General MIDI sound font.
set(MK_SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2 CACHE FILEPATH "General MIDI sound font for the music")
find_program(MK_ABC2MIDI abc2midi)
find_program(MK_FLUIDSYNTH fluidsynth)
find_program(MK_OGGENC oggenc)
foreach(need MK_ABC2MIDI MK_FLUIDSYNTH MK_OGGENC)
  if(NOT ${need})
    message(FATAL_ERROR "${need} is missing: run scripts/setup")
  endif()
endforeach()
if(NOT EXISTS ${MK_SOUND_FONT})
  message(FATAL_ERROR "No sound font at ${MK_SOUND_FONT}: run scripts/setup")
endif()

file(GLOB _mk_music_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.abc)
set(MK_SOUND_TOOL ${CMAKE_SOURCE_DIR}/tools/sound)
set(_mk_music_baker ${MK_SOUND_TOOL}/bake_music.py ${MK_SOUND_TOOL}/bakelib.py ${MK_SOUND_TOOL}/loudness.py)
foreach(source IN LISTS _mk_music_sources)
  get_filename_component(name ${source} NAME_WE)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
  set(out ${MK_DATA_DIR}/music/${name}.json)
  add_custom_command(
    OUTPUT ${out} ${MK_DATA_DIR}/music/${name}.ogg
    COMMAND ${MK_PYTHON} ${MK_SOUND_TOOL}/bake_music.py ${rel} ${MK_DATA_DIR}/music ${MK_SOUND_FONT}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${source} ${_mk_music_baker}
    COMMENT "Baking music ${rel}"
    VERBATIM)
  mk_add_asset_outputs(${out} ${MK_DATA_DIR}/music/${name}.ogg)
endforeach()

# The sound font's licence travels with the music made from it.
set(_mk_sf_licence ${MK_DATA_DIR}/licences/fluid-soundfont-gm.txt)
add_custom_command(
  OUTPUT ${_mk_sf_licence}
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fluid-soundfont-gm/copyright ${_mk_sf_licence}
  DEPENDS /usr/share/doc/fluid-soundfont-gm/copyright
  VERBATIM)
mk_add_asset_outputs(${_mk_sf_licence})

if(_mk_music_sources)
  add_test(NAME assets.music.loops
           COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_music.py ${MK_DATA_DIR}/music)
  set_tests_properties(assets.music.loops PROPERTIES LABELS assets)
endif()
add_test(NAME assets.music.faults
         COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_faults.py music ${MK_SOUND_TOOL} ${MK_SOUND_FONT})
set_tests_properties(assets.music.faults PROPERTIES LABELS assets)
