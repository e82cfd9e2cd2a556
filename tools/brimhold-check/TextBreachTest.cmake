# Takes one dialogue line out of a copy of the English texts, and puts beside the copy a source that
# names one text outright and builds another by joining; expects brimhold-check --texts to name the
# dialogue line with its dialogue and speaker and the named text with its file, and not the joined one.
# Also takes out a skill's name, a meal's description and an area's name, which the game builds by
# joining, and expects each named with the skill, meal or area that shows it; and likewise a load-screen
# tip, an option value's label, a nectar script value, a shop's title, a status tip and a save server
# error, each built by joining too, the line of the alternative paths' tip, which only its table names,
# and the body of a server letter, found by the letter's type.
# Run with -DTOOL=<brimhold-check> -DSOURCE=<tree> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/data" DESTINATION "${WORK}")
set(texts "${WORK}/data/locale/en/dialogue.json")
file(READ "${texts}" text)
string(REGEX REPLACE "[^\n]*\"CONVO_OWNER_JUNKIE_1\"[^\n]*\n" "" broken "${text}")
if(broken STREQUAL text)
  message(FATAL_ERROR "the tavern owner's first line was not found to take out")
endif()
file(WRITE "${texts}" "${broken}")
foreach(cut "skills_other.json:SKILL_NAME_FIRST_AID" "party.json:MEAL_3_DESC" "trip.json:AREA_VELDT_NAME"
            "shell.json:GAME_TIP_5" "menus.json:OPTION_3" "scripts.json:VALUE_DBOS"
            "shop.json:MENU_ODDITY_PURCHASES_TITLE" "observer.json:DIALOG_STATUS_SLEEP" "observer.json:DIALOG_ALT_PATH_2"
            "online.json:BACKEND_ERR_NO_SAVE" "story.json:MAIL_SG_BODY")
  string(REPLACE ":" ";" cut "${cut}")
  list(GET cut 0 table)
  list(GET cut 1 id)
  file(READ "${WORK}/data/locale/en/${table}" text)
  string(REGEX REPLACE "[^\n]*\"${id}\"[^\n]*\n" "" broken "${text}")
  if(broken STREQUAL text)
    message(FATAL_ERROR "${id} was not found in ${table} to take out")
  endif()
  file(WRITE "${WORK}/data/locale/en/${table}" "${broken}")
endforeach()
file(WRITE "${WORK}/src/menus/Sample.cpp" [=[
void Sample(UISystem& ui, const std::string& id) {
    ui.RequestOkDialogWithLocaleId("DIALOG_NEVER_WRITTEN");  // named: asked for
    label.SetText(texts.Get("JOINED_" + id));                // joined: the catalogues' to ask for
    ui.RequestOkChainWithLocaleIds({"DIALOG_INTRO_1", "CHAIN_NEVER_WRITTEN"});
    OpenShop("ODDITY", false);                                 // a shop shows its category's title
}
]=])
file(WRITE "${WORK}/tools/brimhold-server/Sample.cpp" [=[
void Download(httplib::Response& outResponse) { SendError(outResponse, 404, "no_save", "None here."); }
]=])
execute_process(COMMAND "${TOOL}" --texts "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "brimhold-check --texts passed texts without the tavern owner's first line")
endif()
foreach(expected
    "no English text CONVO_OWNER_JUNKIE_1 \\(asked by dialogue 1 OWNER_INTRO_1 line 1 of 2, tavern_owner\\)"
    "no English text DIALOG_NEVER_WRITTEN \\(asked by src/menus/Sample.cpp\\)"
    "no English text CHAIN_NEVER_WRITTEN \\(asked by src/menus/Sample.cpp\\)"
    "no English text SKILL_NAME_FIRST_AID \\(asked by skill FIRST_AID\\)"
    "no English text MEAL_3_DESC \\(asked by meal MEAL_3\\)"
    "no English text AREA_VELDT_NAME \\(asked by area VELDT\\)"
    "no English text GAME_TIP_5 \\(asked by the load screen's tips\\)"
    "no English text OPTION_3 \\(asked by option value NO\\)"
    "no English text VALUE_DBOS \\(asked by nectar script rows\\)"
    "no English text MENU_ODDITY_PURCHASES_TITLE \\(asked by src/menus/Sample.cpp\\)"
    "no English text DIALOG_STATUS_SLEEP \\(asked by the battle tip SEEN_SLEEP\\)"
    "no English text DIALOG_ALT_PATH_2 \\(asked by the alternative paths' tip\\)"
    "no English text BACKEND_ERR_NO_SAVE \\(asked by the save server's error code in Sample.cpp\\)"
    "no English text MAIL_SG_BODY \\(asked by server letter of type G\\)")
  if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "expected '${expected}' among:\n${err}")
  endif()
endforeach()
foreach(unexpected "JOINED_" "English text DIALOG_INTRO_1 ")
  if(err MATCHES "${unexpected}")
    message(FATAL_ERROR "'${unexpected}' was reported:\n${err}")
  endif()
endforeach()
