# Fonts: one bake step a assets/fonts/*.font, writing the plain and the outlined face.
find_file(BRIMHOLD_HEX_FONT unifont.hex PATHS /usr/share/unifont /usr/local/share/unifont REQUIRED)
target_compile_definitions(brimhold_bake PRIVATE BRIMHOLD_HEX_FONT="${BRIMHOLD_HEX_FONT}")

file(GLOB font_specs CONFIGURE_DEPENDS "${BRIMHOLD_ASSET_SOURCES}/fonts/*.font")
file(GLOB_RECURSE font_sources CONFIGURE_DEPENDS "${BRIMHOLD_ASSET_SOURCES}/fonts/*.glyphs"
     "${BRIMHOLD_ASSET_SOURCES}/fonts/*.txt" "${PROJECT_SOURCE_DIR}/data/locale/*.json")
foreach(spec IN LISTS font_specs)
  get_filename_component(font "${spec}" NAME_WE)
  set(outputs "")
  foreach(face "${font}" "${font}_outline")
    list(APPEND outputs "${BRIMHOLD_ASSET_OUTPUT}/fonts/${face}.json" "${BRIMHOLD_ASSET_OUTPUT}/fonts/${face}.png")
  endforeach()
  brimhold_bake_step(KIND font TARGET ${font} OUTPUTS ${outputs} SOURCES ${font_specs} ${font_sources}
                     "${BRIMHOLD_HEX_FONT}")
endforeach()
