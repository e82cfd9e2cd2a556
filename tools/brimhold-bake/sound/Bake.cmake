# Sounds and music: one bake step for the whole "audio" bundle; it keeps clips whose sources did not change.
find_file(BRIMHOLD_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
find_program(BRIMHOLD_ABC2MIDI abc2midi REQUIRED)
target_compile_definitions(brimhold_bake PRIVATE BRIMHOLD_SOUNDFONT="${BRIMHOLD_SOUNDFONT}"
                                               BRIMHOLD_ABC2MIDI="${BRIMHOLD_ABC2MIDI}")
target_link_libraries(brimhold_bake PUBLIC PkgConfig::VORBIS PkgConfig::FLUIDSYNTH)

file(GLOB audio_sources CONFIGURE_DEPENDS "${BRIMHOLD_ASSET_SOURCES}/sound/*.sfx"
     "${BRIMHOLD_ASSET_SOURCES}/music/*.abc")
brimhold_bake_step(KIND audio TARGET audio OUTPUTS "${BRIMHOLD_ASSET_OUTPUT}/bundles/audio/index.json"
                   SOURCES ${audio_sources})
