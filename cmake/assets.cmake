# Baking is part of the build. Each kind of source has its own file here, which calls
# mk_add_asset_outputs() for what it bakes; every program that reads data depends on mk_assets.
function(mk_add_asset_outputs)
  set_property(GLOBAL APPEND PROPERTY MK_ASSET_OUTPUTS ${ARGN})
endfunction()

file(MAKE_DIRECTORY ${MK_DATA_DIR})
file(GLOB _mk_asset_kinds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets-*.cmake)
foreach(kind IN LISTS _mk_asset_kinds)
  include(${kind})
endforeach()

function(mk_assets_finish)
  get_property(outputs GLOBAL PROPERTY MK_ASSET_OUTPUTS)
  add_custom_target(mk_assets ALL DEPENDS ${outputs})
endfunction()
