# `cmake --install`: the game, its baked assets beside it in share/brimhold, a desktop entry with its icon,
# and the licence notices of what the assets are made from. The game finds its assets from its own place,
# so the installed tree runs from any folder and may be moved whole.
include(GNUInstallDirs)

if(NOT TARGET brimhold)
  return()
endif()

install(TARGETS brimhold RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/brimhold/assets"
        PATTERN "icons" EXCLUDE)
install(FILES "${PROJECT_SOURCE_DIR}/dist/brimhold.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size 32 64 128 256)
  install(FILES "${CMAKE_BINARY_DIR}/assets/icons/brimhold_${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME brimhold.png)
endforeach()
install(DIRECTORY "${PROJECT_SOURCE_DIR}/dist/licences/" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/brimhold/licences")

# Installs into the build folder and starts the installed game from another folder, with no display.
add_test(NAME install_runs_from_any_folder
         COMMAND "${CMAKE_COMMAND}" "-DBUILD=${CMAKE_BINARY_DIR}" "-DPREFIX=${CMAKE_BINARY_DIR}/install-test"
                 -P "${PROJECT_SOURCE_DIR}/cmake/InstallTest.cmake")
