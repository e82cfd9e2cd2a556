# Pictures: one bake step per atlas and one for the bundle "not_atlassed". Each depends on the files of its
# own folder of assets/art/ and on the shared palette and parts, so only what changed is baked again.
set(art_root "${BRIMHOLD_ASSET_SOURCES}/art")
file(GLOB_RECURSE art_shared CONFIGURE_DEPENDS "${art_root}/shared/*.art")
foreach(atlas core ui town tavern character enemy enemy2 ore adventure items relics not_atlassed)
  file(GLOB_RECURSE art_own CONFIGURE_DEPENDS "${art_root}/${atlas}/*.art")
  if(atlas STREQUAL "not_atlassed")
    set(index "${BRIMHOLD_ASSET_OUTPUT}/bundles/not_atlassed.json")
  else()
    set(index "${BRIMHOLD_ASSET_OUTPUT}/atlases/${atlas}.json")
  endif()
  brimhold_bake_step(KIND art TARGET ${atlas} OUTPUTS "${index}" SOURCES ${art_shared} ${art_own})
endforeach()

# The desktop icon, at the sizes IconBake.cpp writes.
file(GLOB icon_sources CONFIGURE_DEPENDS "${art_root}/icon/*.art")
set(icon_outputs "")
foreach(size 32 64 128 256)
  list(APPEND icon_outputs "${BRIMHOLD_ASSET_OUTPUT}/icons/brimhold_${size}.png")
endforeach()
brimhold_bake_step(KIND icon TARGET brimhold OUTPUTS ${icon_outputs} SOURCES ${art_shared} ${icon_sources})
