# Spoils five drawn items in a copy of the tree and expects brimhold-check to fail on each, naming the
# item's row: a shield that paints nothing, a sword pushed half off its canvas, a silver bar drawn as the
# copper one, a sword left without its icon and a suit's icon pushed off its canvas. Run with -DTOOL=<brimhold-check> -DSOURCE=<tree> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
# With -DKEEP=<folder>, the pictures another run kept there stand for the atlases left unspoilt.
set(keep)
if(KEEP)
  set(keep --keep-pictures "${KEEP}")
endif()
file(COPY "${SOURCE}/data" DESTINATION "${WORK}")
file(COPY "${SOURCE}/assets/art" DESTINATION "${WORK}/assets")

function(spoil file from to)
  file(READ "${WORK}/assets/art/items/${file}" text)
  string(REPLACE "${from}" "${to}" spoilt "${text}")
  if(spoilt STREQUAL text)
    message(FATAL_ERROR "'${from}' was not found in ${file} to spoil")
  endif()
  file(WRITE "${WORK}/assets/art/items/${file}" "${spoilt}")
endfunction()
spoil(shields.art "sprite i2 24 28 pivot=12,14\n  i2_art at=12,14" "sprite i2 24 28 pivot=12,14")
spoil(weapons.art "sprite i1 16 48 pivot=8,36\n  i1_art at=8,36" "sprite i1 16 48 pivot=8,36\n  i1_art at=8,12")
spoil(weapons.art "sprite i3_icon " "sprite i3_ikon ")
spoil(armour.art "  grid 2 3\n    .......HLkkkkkkkSL" "  grid 2 14\n    .......HLkkkkkkkSL")
spoil(materials.art "sprite i31 32 32 pivot=16,16\n  i31_art at=16,16" "sprite i31 32 32 pivot=16,16\n  i30_art at=16,16")

execute_process(COMMAND "${TOOL}" ${keep} "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "brimhold-check passed spoilt pictures")
endif()
foreach(expected
    "data/item_data.json: row 1 \\(2\\): key 'type': items/i2 paints nothing"
    "data/item_data.json: row 0 \\(1\\): key 'type': items/i1 is cut off by its canvas: [0-9]+ pixels lost, up to [0-9]+ past the top edge"
    "data/item_data.json: row 30 \\(31\\): key 'type': items/i31 is the very picture of items/i30"
    "data/item_data.json: row 2 \\(3\\): key 'type': the atlas items draws no i3_icon"
    "data/item_data.json: row 4 \\(5\\): key 'type': items/i5_icon is cut off by its canvas: [0-9]+ pixels lost, up to [0-9]+ past the bottom edge")
  if(NOT err MATCHES "${expected}")
    message(FATAL_ERROR "no line matching \"${expected}\" in:\n${err}")
  endif()
endforeach()
