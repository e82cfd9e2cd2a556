# Gives a copy of the texts an English line that follows a count, in its two forms, and translations
# that write it: Spanish and Korean rightly, Russian without its many form and with an other form it never
# uses, German with a form it never uses, French as a plain row, and Portuguese with its count lost.
# Chinese lacks it. Beside the copy, one source asks for the line with Get and refuses with it without a
# count, another asks with GetPlural and refuses with its count. Expects the plain run to fail naming each
# fault of the tables and the first source (only), and --texts to list the Chinese text once, by the id the
# game asks for.
# Run with -DTOOL=<brimhold-check> -DSOURCE=<tree> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/data" DESTINATION "${WORK}")
file(COPY "${SOURCE}/assets/fonts" DESTINATION "${WORK}/assets")
file(WRITE "${WORK}/data/locale/en/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT@one", "value": "Catch {0} eel"},
  {"id": "FIXTURE_COUNT@other", "value": "Catch {0} eels"}
]}
]=])
file(WRITE "${WORK}/data/locale/es/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT@one", "value": "Pesca {0} anguila"},
  {"id": "FIXTURE_COUNT@other", "value": "Pesca {0} anguilas"}
]}
]=])
file(WRITE "${WORK}/data/locale/ko/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT@other", "value": "장어 {0}마리 잡기"}
]}
]=])
file(WRITE "${WORK}/data/locale/ru/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT@one", "value": "Поймать {0} угря"},
  {"id": "FIXTURE_COUNT@few", "value": "Поймать {0} угрей"},
  {"id": "FIXTURE_COUNT@other", "value": "Поймать {0} угрей"}
]}
]=])
file(WRITE "${WORK}/data/locale/de/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT@one", "value": "{0} Aal fangen"},
  {"id": "FIXTURE_COUNT@few", "value": "{0} Aale fangen"},
  {"id": "FIXTURE_COUNT@other", "value": "{0} Aale fangen"}
]}
]=])
file(WRITE "${WORK}/data/locale/fr/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT", "value": "Pêcher {0} anguilles"}
]}
]=])
file(WRITE "${WORK}/data/locale/pt/fixture.json" [=[{"strings": [
  {"id": "FIXTURE_COUNT@one", "value": "Pescar uma enguia"},
  {"id": "FIXTURE_COUNT@other", "value": "Pescar {0} enguias"}
]}
]=])
file(WRITE "${WORK}/src/menus/Uncounted.cpp" [=[
Verdict Uncounted(UIText& label, const Locale& texts, int n) {
    label.SetText(texts.Get("FIXTURE_COUNT", {std::to_string(n)}));
    return Refusal{"FIXTURE_COUNT", {std::to_string(n)}};
}
]=])
file(WRITE "${WORK}/src/menus/Counted.cpp" [=[
Verdict Counted(UIText& label, const Locale& texts, int n) {
    label.SetText(texts.GetPlural("FIXTURE_COUNT", n, {std::to_string(n)}));
    return Refusal{"FIXTURE_COUNT", {std::to_string(n)}, n};
}
]=])

execute_process(COMMAND "${TOOL}" "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "brimhold-check passed counted texts without the forms their languages need:\n${out}${err}")
endif()
foreach(expected
    "data/locale/ru/fixture.json: FIXTURE_COUNT: follows a count but lacks the form FIXTURE_COUNT@many that RU needs"
    "data/locale/ru/fixture.json: FIXTURE_COUNT@other: RU counts nothing as other"
    "data/locale/de/fixture.json: FIXTURE_COUNT@few: DE counts nothing as few"
    "data/locale/fr/fixture.json: FIXTURE_COUNT: English follows a count here, so FR needs the forms @one, @other"
    "data/locale/pt/fixture.json: FIXTURE_COUNT@one: placeholders none where English has {0}"
    "src/menus/Uncounted.cpp: FIXTURE_COUNT: English writes it in the forms of a count")
  if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "expected '${expected}' among:\n${err}")
  endif()
endforeach()
foreach(unexpected "es/fixture.json" "ko/fixture.json" "de/fixture.json: FIXTURE_COUNT: " "English has no such text"
    "menus/Counted.cpp")
  if(err MATCHES "${unexpected}")
    message(FATAL_ERROR "'${unexpected}' was reported:\n${err}")
  endif()
endforeach()

execute_process(COMMAND "${TOOL}" --texts "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "data/locale/zh: no zh text FIXTURE_COUNT \\(English in data/locale/en/fixture.json\\)")
  message(FATAL_ERROR "expected the Chinese text listed once by its id among:\n${err}")
endif()
foreach(unexpected "no zh text FIXTURE_COUNT@" "no ko text FIXTURE_COUNT" "no ru text FIXTURE_COUNT")
  if(err MATCHES "${unexpected}")
    message(FATAL_ERROR "'${unexpected}' was listed:\n${err}")
  endif()
endforeach()
