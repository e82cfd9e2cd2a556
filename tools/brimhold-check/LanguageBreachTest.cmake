# Gives a copy of the texts a few English lines with placeholders and tags, and German and French
# tables that translate them: one rightly (words and tags moved about), the others with a placeholder
# lost, tags crossed, a tag left open, a character the face cannot draw and an id English never had.
# Expects the plain run to fail naming each fault and to count what each language lacks without listing
# it, and the run with --texts to list the untranslated texts with the English file they come from.
# Run with -DTOOL=<brimhold-check> -DSOURCE=<tree> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/data" DESTINATION "${WORK}")
file(COPY "${SOURCE}/assets/fonts" DESTINATION "${WORK}/assets")
file(WRITE "${WORK}/data/locale/en/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_TAGGED", "value": "<color=red>{0}</color> hits {1}."},
  {"id": "FIXTURE_PLACEHOLDER", "value": "Hire {0} for {1} gold?"},
  {"id": "FIXTURE_NESTING", "value": "<size=+4><color=yellow>Boss!</color></size>"},
  {"id": "FIXTURE_UNCLOSED", "value": "<color=red>Danger</color> ahead"},
  {"id": "FIXTURE_GLYPH", "value": "A snowman, {{ melting }}"}
]}
]=])
file(WRITE "${WORK}/data/locale/de/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_TAGGED", "value": "{1} wird von <color=red>{0}</color> getroffen."},
  {"id": "FIXTURE_PLACEHOLDER", "value": "Für {1} Gold anheuern?"},
  {"id": "FIXTURE_NESTING", "value": "<size=+4><color=yellow>Boss!</size></color>"},
  {"id": "FIXTURE_GLYPH", "value": "Ein Schneemann ☃, {{ schmelzend }}"},
  {"id": "FIXTURE_NOT_IN_ENGLISH", "value": "Niemand fragt danach."}
]}
]=])
file(WRITE "${WORK}/data/locale/fr/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_UNCLOSED", "value": "<color=red>Danger devant"},
  {"id": "FIXTURE_GLYPH", "value": "Un bonhomme de neige « fondant », œuf"}
]}
]=])

execute_process(COMMAND "${TOOL}" "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "brimhold-check passed crossed tags, a lost placeholder and a missing glyph:\n${out}${err}")
endif()
foreach(expected
    "data/locale/de/fixture.json: FIXTURE_PLACEHOLDER: placeholders {1} where English has {0} {1}"
    "data/locale/de/fixture.json: FIXTURE_NESTING: </size> closes <color=yellow>"
    "data/locale/fr/fixture.json: FIXTURE_UNCLOSED: <color=red> is never closed"
    "data/locale/de/fixture.json: FIXTURE_GLYPH: the latin face has no glyph for ☃ \\(U\\+2603\\)"
    "data/locale/de/fixture.json: FIXTURE_NOT_IN_ENGLISH: English has no such text")
  if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "expected '${expected}' among:\n${err}")
  endif()
endforeach()
if(NOT out MATCHES "de holds [0-9]+ of the [0-9]+ texts the game can ask for \\([0-9]+ to translate\\)")
  message(FATAL_ERROR "expected German's count among:\n${out}")
endif()
# Moved words and tags, escaped braces, guillemets and ligatures are all sound.
foreach(unexpected "FIXTURE_TAGGED" "fr/fixture.json: FIXTURE_GLYPH" "no fr text")
  if(err MATCHES "${unexpected}")
    message(FATAL_ERROR "'${unexpected}' was reported:\n${err}")
  endif()
endforeach()

execute_process(COMMAND "${TOOL}" --texts "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected
    "data/locale/fr: no fr text FIXTURE_TAGGED \\(English in data/locale/en/fixture.json\\)"
    "data/locale/ko: no ko text FIXTURE_GLYPH \\(English in data/locale/en/fixture.json\\)")
  if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "expected '${expected}' among:\n${err}")
  endif()
endforeach()
if(err MATCHES "no de text FIXTURE_GLYPH")
  message(FATAL_ERROR "German's snowman line was listed as untranslated:\n${err}")
endif()
