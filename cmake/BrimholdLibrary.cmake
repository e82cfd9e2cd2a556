# The test files of a tier read mostly the same headers, so they are compiled a few to a file: each
# batch includes its files by their place under tests/, so that it reads the same in every checkout
# and the compiler cache finds it again. A helper of the same name in two files of a batch clashes.
set(BRIMHOLD_TEST_BATCH_SIZE 6)
function(brimhold_test_batches out name)
  set(batches)
  set(text "")
  set(filled 0)
  set(sources ${ARGN})
  list(LENGTH sources left)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH place "${PROJECT_SOURCE_DIR}/tests" "${source}")
    string(APPEND text "#include \"${place}\"\n")
    math(EXPR filled "${filled} + 1")
    math(EXPR left "${left} - 1")
    if(filled EQUAL BRIMHOLD_TEST_BATCH_SIZE OR left EQUAL 0)
      list(LENGTH batches index)
      set(batch "${CMAKE_CURRENT_BINARY_DIR}/tests_${name}_batches/batch_${index}.cpp")
      file(GENERATE OUTPUT "${batch}" CONTENT "${text}")
      list(APPEND batches "${batch}")
      set(text "")
      set(filled 0)
    endif()
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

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
  target_precompile_headers(brimhold_${name} PRIVATE ${BRIMHOLD_PRECOMPILED_HEADERS})

  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp")
  if(test_sources)
    brimhold_test_batches(test_batches ${name} ${test_sources})
    add_executable(tests_${name} ${test_batches})
    target_include_directories(tests_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(tests_${name} PRIVATE brimhold_${name} GTest::gtest GTest::gtest_main GTest::gmock)
    target_precompile_headers(tests_${name} PRIVATE ${BRIMHOLD_PRECOMPILED_HEADERS}
                              ${BRIMHOLD_PRECOMPILED_TEST_HEADERS})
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
  list(LENGTH sources count)
  if(count GREATER 1)
    target_precompile_headers(${name} PRIVATE ${BRIMHOLD_PRECOMPILED_HEADERS})
  endif()
endfunction()
