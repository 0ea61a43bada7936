# Fonts: each font bakes on its own into ${MK_DATA_DIR}/fonts/<font>.png and .json, holding the glyphs that
# the texts in assets/text/*.txt use; a change of any text rebakes the fonts (each takes well under a second).
set(MK_FONT_TOOL ${CMAKE_SOURCE_DIR}/tools/fonts)
set(_mk_font_baker ${MK_FONT_TOOL}/bake.py ${MK_FONT_TOOL}/pcf.py ${MK_FONT_TOOL}/lettering.py
    ${CMAKE_SOURCE_DIR}/tools/sound/bakelib.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MK_FONT_TOOL}/bake.py)
execute_process(COMMAND ${MK_PYTHON} ${MK_FONT_TOOL}/bake.py --list
                OUTPUT_VARIABLE _mk_fonts RESULT_VARIABLE _mk_fonts_ok OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _mk_fonts_ok EQUAL 0)
  message(FATAL_ERROR "tools/fonts/bake.py --list failed")
endif()
string(REPLACE "\n" ";" _mk_fonts "${_mk_fonts}")
file(GLOB _mk_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/text/*.txt)
set(_mk_text_args)
foreach(text IN LISTS _mk_texts)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${text})
  list(APPEND _mk_text_args ${rel})
endforeach()
set(_mk_bitmap_faces)
foreach(f h10.pcf.gz h12.pcf.gz h14.pcf.gz h16.pcf.gz h24.pcf.gz b10.pcf.gz b12.pcf.gz b16.pcf.gz
          wenquanyi_9pt.pcf wenquanyi_13px.pcf wenquanyi_12pt.pcf)
  if(NOT EXISTS /usr/share/fonts/X11/misc/${f})
    message(FATAL_ERROR "The bitmap face /usr/share/fonts/X11/misc/${f} is missing: run scripts/setup")
  endif()
  list(APPEND _mk_bitmap_faces /usr/share/fonts/X11/misc/${f})
endforeach()

foreach(font IN LISTS _mk_fonts)
  set(out ${MK_DATA_DIR}/fonts/${font}.json)
  add_custom_command(
    OUTPUT ${out} ${MK_DATA_DIR}/fonts/${font}.png
    COMMAND ${MK_PYTHON} ${MK_FONT_TOOL}/bake.py ${font} ${MK_DATA_DIR}/fonts ${_mk_text_args}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${_mk_font_baker} ${_mk_texts} ${_mk_bitmap_faces}
    COMMENT "Baking font ${font}"
    VERBATIM)
  mk_add_asset_outputs(${out} ${MK_DATA_DIR}/fonts/${font}.png)
endforeach()

# The faces' licences go with the glyphs taken from them.
foreach(pkg xfonts-efont-unicode xfonts-wqy)
  set(licence ${MK_DATA_DIR}/licences/${pkg}.txt)
  add_custom_command(
    OUTPUT ${licence}
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/${pkg}/copyright ${licence}
    DEPENDS /usr/share/doc/${pkg}/copyright
    VERBATIM)
  mk_add_asset_outputs(${licence})
endforeach()

add_test(NAME assets.fonts.coverage
         COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_fonts.py ${MK_DATA_DIR}/fonts ${_mk_texts})
set_tests_properties(assets.fonts.coverage PROPERTIES LABELS assets)
add_test(NAME assets.fonts.faults
         COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_faults.py fonts ${MK_FONT_TOOL})
set_tests_properties(assets.fonts.faults PROPERTIES LABELS assets)
