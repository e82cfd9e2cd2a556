# brimhold_library(NAME [DEPS lib...]): the library of src/NAME, its sources globbed, and its
# test executable of tests/NAME when that folder has sources. Adding a file edits no list.
function(brimhold_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${name}/*.h")
  add_library(brimhold_${name} STATIC ${sources})
  target_include_directories(brimhold_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(brimhold_${name} PUBLIC ${ARG_DEPS})
  set_target_properties(brimhold_${name} PROPERTIES LINKER_LANGUAGE CXX)

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp")
  if(test_sources)
    add_executable(tests_${name} ${test_sources})
    target_include_directories(tests_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(tests_${name} PRIVATE brimhold_${name} GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "BRIMHOLD_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# brimhold_program(NAME SOURCES... DEPS lib...): one of the programs of tools/ or the game itself.
function(brimhold_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/${name}/*.cpp")
  add_executable(${name} ${sources} ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()
