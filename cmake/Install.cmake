# `cmake --install`: the game, its baked assets beside it in share/brimhold, a desktop entry with its icons,
# the software centre's metainfo, the man page and the licence notices of what the assets are made from.
# The game finds its assets from its own place, so the installed tree runs from any folder and may be moved
# whole. `--strip` installs the program without its debug information; the component `debug` installs that
# information on its own, under lib/debug/.build-id/ where a debugger looks for it.
#
# `cpack -G DEB` (or `cmake --workflow --preset package`) makes the Debian package of the same tree, with
# its dependencies read from the libraries the game links, and beside it a -dbgsym package of the debug
# information.
include(GNUInstallDirs)

if(NOT TARGET brimhold)
  return()
endif()

# The version of the package is the build's own, from data/VERSION ("r_2.0.0_100|fileVersion=5").
file(READ "${PROJECT_SOURCE_DIR}/data/VERSION" brimhold_version_text)
if(NOT brimhold_version_text MATCHES "^([abr])_([0-9]+)\\.([0-9]+)\\.([0-9]+)_([0-9]+)\\|")
  message(FATAL_ERROR "data/VERSION is not of the form r_1.2.3_45|fileVersion=N: ${brimhold_version_text}")
endif()
set(BRIMHOLD_VERSION_NUMBER "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
set(BRIMHOLD_VERSION_BUILD "${CMAKE_MATCH_5}")
# An alpha or beta sorts before the release of the same number.
set(brimhold_stage "")
if(CMAKE_MATCH_1 STREQUAL "a")
  set(brimhold_stage "~alpha")
elseif(CMAKE_MATCH_1 STREQUAL "b")
  set(brimhold_stage "~beta")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/VERSION")

install(TARGETS brimhold RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/brimhold/assets"
        PATTERN "icons" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/dist/brimhold.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/dist/org.brimhold.Brimhold.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 32 64 128 256)
  install(FILES "${CMAKE_BINARY_DIR}/assets/icons/brimhold_${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME brimhold.png)
endforeach()
install(DIRECTORY "${PROJECT_SOURCE_DIR}/dist/licences/" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/brimhold/licences")

# The man page, compressed as Debian keeps them when gzip is at hand.
find_program(BRIMHOLD_GZIP gzip)
if(BRIMHOLD_GZIP)
  add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/brimhold.6.gz"
                     COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/dist/brimhold.6" brimhold.6
                     COMMAND "${BRIMHOLD_GZIP}" -9 -n -f brimhold.6
                     DEPENDS "${PROJECT_SOURCE_DIR}/dist/brimhold.6"
                     WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" VERBATIM)
  add_custom_target(man_page ALL DEPENDS "${CMAKE_BINARY_DIR}/brimhold.6.gz")
  add_dependencies(brimhold man_page)
  install(FILES "${CMAKE_BINARY_DIR}/brimhold.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
else()
  install(FILES "${PROJECT_SOURCE_DIR}/dist/brimhold.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endif()

# The debug information, kept aside for crash reports: only when asked for by its component.
install(CODE "set(BRIMHOLD_PROGRAM \"$<TARGET_FILE:brimhold>\")" COMPONENT debug EXCLUDE_FROM_ALL)
install(SCRIPT "${PROJECT_SOURCE_DIR}/cmake/InstallDebugInfo.cmake" COMPONENT debug EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME brimhold)
set(CPACK_PACKAGE_VENDOR "The Brimhold workshop")
set(CPACK_PACKAGE_CONTACT "The Brimhold workshop")
set(CPACK_PACKAGE_VERSION "${BRIMHOLD_VERSION_NUMBER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pixel-art party dungeon crawler")
set(CPACK_PACKAGE_DESCRIPTION
    "Run a town, hire adventurers in its tavern, script their battles and beat the dark lord through ten\n"
    "dimensions. The game is played with the mouse, in eight languages.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_VERSION "${BRIMHOLD_VERSION_NUMBER}${brimhold_stage}+${BRIMHOLD_VERSION_BUILD}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's OpenGL ES is opened at run time through EGL and the system's drivers, which the libraries the
# game links do not name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl1, libgl1-mesa-dri")
# The program is split into a stripped one and its debug information in brimhold-dbgsym.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Compressing the debug information is most of the packaging's time: on every core unless told otherwise.
set(CPACK_THREADS 0)
include(CPack)

# Installs into the build folder at two prefixes and starts each installed game from another folder, with
# no display.
add_test(NAME install_runs_from_any_folder
         COMMAND "${CMAKE_COMMAND}" "-DBUILD=${CMAKE_BINARY_DIR}" "-DPREFIX=${CMAKE_BINARY_DIR}/install-test"
                 "-DRUN_TO_TITLE=${PROJECT_SOURCE_DIR}/cmake/run-to-title"
                 -P "${PROJECT_SOURCE_DIR}/cmake/InstallTest.cmake")

# `--version` says the version of data/VERSION.
set(brimhold_stage_word "")
if(brimhold_stage)
  string(REPLACE "~" " " brimhold_stage_word "${brimhold_stage}")
endif()
string(REPLACE "." "\\." brimhold_version_pattern "${BRIMHOLD_VERSION_NUMBER}${brimhold_stage_word}")
add_test(NAME game_prints_its_version COMMAND brimhold --version)
set_tests_properties(game_prints_its_version PROPERTIES
                     PASS_REGULAR_EXPRESSION "^Brimhold ${brimhold_version_pattern} \\(build ${BRIMHOLD_VERSION_BUILD}\\)\n$")

# The man page names every option that `--help` lists.
add_test(NAME man_page_lists_every_option
         COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:brimhold>" "-DMAN_PAGE=${PROJECT_SOURCE_DIR}/dist/brimhold.6"
                 -P "${PROJECT_SOURCE_DIR}/cmake/ManPageTest.cmake")

# The metainfo is what a software centre accepts, and its newest release is this build's version.
find_program(BRIMHOLD_APPSTREAMCLI appstreamcli)
if(BRIMHOLD_APPSTREAMCLI)
  add_test(NAME metainfo_is_valid
           COMMAND "${CMAKE_COMMAND}" "-DAPPSTREAMCLI=${BRIMHOLD_APPSTREAMCLI}" "-DVERSION=${BRIMHOLD_VERSION_NUMBER}"
                   "-DMETAINFO=${PROJECT_SOURCE_DIR}/dist/org.brimhold.Brimhold.metainfo.xml"
                   -P "${PROJECT_SOURCE_DIR}/cmake/MetainfoTest.cmake")
endif()
