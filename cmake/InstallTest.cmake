# cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -DRUN_TO_TITLE=<run-to-title> -P InstallTest.cmake
# Installs the build at two prefixes, checks that the desktop's pieces are where a desktop looks, then starts
# each installed game from an unrelated folder and stops it as the desktop would: it must find its assets,
# reach its title and save in the user's data folder. The second install is moved whole before it starts.
file(REMOVE_RECURSE "${PREFIX}")
set(elsewhere "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")

foreach(place first/usr second/opt/games)
  set(root "${PREFIX}/${place}")
  set(target "${root}")
  if(place MATCHES "^second")
    set(target "${PREFIX}/before-the-move")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${target}"
                  OUTPUT_QUIET RESULT_VARIABLE installed)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install --prefix ${target} failed")
  endif()
  if(NOT target STREQUAL root)
    get_filename_component(parent "${root}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(RENAME "${target}" "${root}")
  endif()
  foreach(file bin/brimhold share/applications/brimhold.desktop share/icons/hicolor/256x256/apps/brimhold.png
               share/icons/hicolor/32x32/apps/brimhold.png share/brimhold/assets/atlases/ui.json
               share/brimhold/assets/data/locale/en/characters.json share/doc/brimhold/licences/glyphs.txt
               share/doc/brimhold/licences/soundfont.txt share/metainfo/org.brimhold.Brimhold.metainfo.xml)
    if(NOT EXISTS "${root}/${file}")
      message(FATAL_ERROR "the install at ${root} lacks ${file}")
    endif()
  endforeach()
  file(GLOB man_page "${root}/share/man/man6/brimhold.6*")
  if(NOT man_page)
    message(FATAL_ERROR "the install at ${root} lacks the man page")
  endif()

  # Each install gets its own user, whose data folder is the XDG one.
  string(MAKE_C_IDENTIFIER "${place}" id)
  set(user "${PREFIX}/home-${id}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=BRIMHOLD_ASSETS "XDG_DATA_HOME=${user}/data"
                          "HOME=${user}" bash "${RUN_TO_TITLE}" 120 "${root}/bin/brimhold"
                  WORKING_DIRECTORY "${elsewhere}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE ran)
  if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the game installed at ${root} did not reach its title:\n${out}${err}")
  endif()
  if(NOT EXISTS "${user}/data/brimhold/brimhold_2_save_data.dat")
    message(FATAL_ERROR "the game installed at ${root} saved nothing in the user's data folder:\n${out}${err}")
  endif()
  # A sanitizer build's program is large: one install at a time is on the disk.
  file(REMOVE_RECURSE "${root}")
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
