# The baker: a library of its steps (so the tests reach them) and the program. The top folder reads this
# before it adds the tiers, so that the baker and the bake are the first work of a build: every program
# that shows the game waits for the bake, and the build tool starts the work it was given first.
file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp" "${CMAKE_CURRENT_LIST_DIR}/*.h")
list(REMOVE_ITEM bake_sources "${CMAKE_CURRENT_LIST_DIR}/main.cpp")
add_library(brimhold_bake STATIC ${bake_sources})
target_include_directories(brimhold_bake PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
target_link_libraries(brimhold_bake PUBLIC brimhold_base brimhold_stb nlohmann_json::nlohmann_json Threads::Threads)
set_target_properties(brimhold_bake PROPERTIES LINKER_LANGUAGE CXX)
# Baking runs in every build, the sanitizer build too; it must stay quick there.
target_compile_options(brimhold_bake PRIVATE -O2)
brimhold_precompile(brimhold_bake)

add_executable(brimhold-bake "${CMAKE_CURRENT_LIST_DIR}/main.cpp")
target_link_libraries(brimhold-bake PRIVATE brimhold_bake CLI11::CLI11)
set_target_properties(brimhold-bake PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

