# Baking: one custom command per atlas, font or bundle, each depending on its own sources and the baker, so
# that only what changed is baked again. Output goes to build/<preset>/assets/ (docs/formats.md).
#
# brimhold_bake_step(KIND kind TARGET name OUTPUTS file... SOURCES file...) adds one such command; a kind
# of source keeps its steps in a Bake.cmake beside its code in tools/brimhold-bake/<kind>/, which is
# included below.

if(NOT TARGET brimhold-bake)
  return()
endif()

set(BRIMHOLD_ASSET_SOURCES "${PROJECT_SOURCE_DIR}/assets")
set(BRIMHOLD_ASSET_OUTPUT "${CMAKE_BINARY_DIR}/assets")
set_property(GLOBAL PROPERTY BRIMHOLD_BAKED_OUTPUTS "")

function(brimhold_bake_step)
  cmake_parse_arguments(ARG "" "KIND;TARGET" "OUTPUTS;SOURCES" ${ARGN})
  add_custom_command(
    OUTPUT ${ARG_OUTPUTS}
    COMMAND brimhold-bake ${ARG_KIND} ${ARG_TARGET} --sources "${BRIMHOLD_ASSET_SOURCES}"
            --out "${BRIMHOLD_ASSET_OUTPUT}" --quiet
    DEPENDS brimhold-bake ${ARG_SOURCES}
    COMMENT "Baking ${ARG_KIND} ${ARG_TARGET}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY BRIMHOLD_BAKED_OUTPUTS ${ARG_OUTPUTS})
endfunction()

file(GLOB bake_kind_files "${PROJECT_SOURCE_DIR}/tools/brimhold-bake/*/Bake.cmake")
foreach(file IN LISTS bake_kind_files)
  include("${file}")
endforeach()

# One stamp stands for the whole bake, for whatever must come after all of it.
get_property(baked GLOBAL PROPERTY BRIMHOLD_BAKED_OUTPUTS)
set(BRIMHOLD_ASSETS_BAKED "${CMAKE_BINARY_DIR}/assets.stamp")
add_custom_command(OUTPUT "${BRIMHOLD_ASSETS_BAKED}" COMMAND "${CMAKE_COMMAND}" -E touch "${BRIMHOLD_ASSETS_BAKED}"
                   DEPENDS ${baked} VERBATIM)
add_custom_target(assets ALL DEPENDS "${BRIMHOLD_ASSETS_BAKED}")
