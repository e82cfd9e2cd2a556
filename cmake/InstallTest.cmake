# cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P InstallTest.cmake
# Installs the build, checks that the desktop's pieces are where a desktop looks, then starts the installed
# game from an unrelated folder and stops it as the desktop would: it must find its assets and save.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/brimhold share/applications/brimhold.desktop share/icons/hicolor/256x256/apps/brimhold.png
             share/icons/hicolor/32x32/apps/brimhold.png share/brimhold/assets/atlases/ui.json
             share/brimhold/assets/data/locale/en/characters.json share/doc/brimhold/licences/glyphs.txt
             share/doc/brimhold/licences/soundfont.txt)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

set(elsewhere "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                        timeout -s TERM 15 "${PREFIX}/bin/brimhold" --data-dir "${PREFIX}/saves"
                WORKING_DIRECTORY "${elsewhere}" OUTPUT_VARIABLE out ERROR_VARIABLE err)
if("${out}${err}" MATCHES "No baked assets")
  message(FATAL_ERROR "the installed game did not find its assets:\n${out}${err}")
endif()
if(NOT EXISTS "${PREFIX}/saves/brimhold_2_save_data.dat")
  message(FATAL_ERROR "the installed game saved nothing:\n${out}${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
