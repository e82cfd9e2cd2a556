# Gives a copy of the data a small sound catalogue and a source that plays clips in the ways the game
# does: by name, through a ternary, by table cells named for sounds, and by joins and names in passing
# that are no clip. Expects brimhold-check to name the clip the catalogue does not list, the one that
# has no source, a silent recipe, and a score that is another one's melody again; and not the rest.
# Run with -DTOOL=<brimhold-check> -DSOURCE=<tree> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/data" DESTINATION "${WORK}")
file(WRITE "${WORK}/assets/sound/catalogue.txt" "; the fixture's clips\nsfx hit\nsfx hush\nsfx ghost\nmusic jail\nmusic jail_again\n")
file(COPY "${SOURCE}/assets/sound/hit.sfx" DESTINATION "${WORK}/assets/sound")
file(WRITE "${WORK}/assets/sound/hush.sfx" "; Nothing at all.\nlayer sine 0 0.3\n  pitch 440\n  gain 0\n")
file(COPY "${SOURCE}/assets/music/jail.abc" DESTINATION "${WORK}/assets/music")
file(READ "${SOURCE}/assets/music/jail.abc" score)
string(REPLACE "T:" "T:Again, " score "${score}")
file(WRITE "${WORK}/assets/music/jail_again.abc" "${score}")
file(WRITE "${WORK}/src/menus/Sample.cpp" [=[
void Sample(bool inCaps, int inStep, const std::string& id) {
    PlaySFX("hit");                                   // listed and made
    PlaySFX(inCaps ? "caps_unlisted" : "hit");        // a ternary: both asked for
    PlaySFX("step_" + std::to_string(inStep));        // a join: no whole name
    const Look look{.launchSound = "hush", .arrivalSounds = {"thud_unmade"}};
    auto& trackImage = Sprite("slider_track");        // named in passing: a picture
    PlayMusic(id == "boss" ? "jail" : "jail_again");  // the far side of a comparison is no tune
}
]=])
execute_process(COMMAND "${TOOL}" "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "brimhold-check passed a catalogue with unlisted, missing and silent clips")
endif()
foreach(expected
    "assets/sound/catalogue.txt: sfx_caps_unlisted is not listed \\(asked by src/menus/Sample.cpp\\)"
    "assets/sound/caps_unlisted.sfx: missing: the clip sfx_caps_unlisted has no source"
    "assets/sound/catalogue.txt: sfx_thud_unmade is not listed"
    "assets/sound/catalogue.txt:4: sfx_ghost has no source assets/sound/ghost.sfx"
    "assets/sound/hush.sfx: sfx_hush is too quiet to hear"
    "assets/music/jail_again.abc: music_jail_again plays [0-9]+ intervals of its melody as music_jail does")
  if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "expected '${expected}' among:\n${err}")
  endif()
endforeach()
foreach(unexpected "sfx_step" "slider_track" "music_boss" "sfx_hit " "hit.sfx" "jail.abc")
  if(err MATCHES "${unexpected}")
    message(FATAL_ERROR "'${unexpected}' was reported:\n${err}")
  endif()
endforeach()
if(NOT out MATCHES "2 effects baked")
  message(FATAL_ERROR "expected the effects' figures among:\n${out}")
endif()
