# Texts: the language files go to the data directory as they are, and the text check runs as a test.
file(GLOB _mk_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/text/*.txt)
set(_mk_text_outputs)
foreach(src IN LISTS _mk_text_sources)
  get_filename_component(name ${src} NAME)
  set(out ${MK_DATA_DIR}/text/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src}
    COMMENT "Copying text ${name}")
  list(APPEND _mk_text_outputs ${out})
endforeach()
mk_add_asset_outputs(${_mk_text_outputs})

enable_testing()
add_test(NAME text_check COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tools/text/check_text.py ${CMAKE_SOURCE_DIR}/assets/text)
set_tests_properties(text_check PROPERTIES LABELS text)

# The build stops on a language file that lacks a row, lost a placeholder or holds bytes that are not UTF-8.
set(_mk_text_stamp ${CMAKE_BINARY_DIR}/text_check.stamp)
add_custom_command(
  OUTPUT ${_mk_text_stamp}
  COMMAND ${MK_PYTHON} ${CMAKE_SOURCE_DIR}/tools/text/check_text.py --build ${CMAKE_SOURCE_DIR}/assets/text ${_mk_text_stamp}
  DEPENDS ${_mk_text_sources} ${CMAKE_SOURCE_DIR}/tools/text/check_text.py
  COMMENT "Checking the language files"
  VERBATIM)
mk_add_asset_outputs(${_mk_text_stamp})
