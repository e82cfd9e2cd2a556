# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  # The compiler cache takes files compiled with a precompiled header (below) only when told that the
  # header's definitions and time macros may be trusted; it is told so here, not in each machine's settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Rule arithmetic must come out the same on every machine: no fused multiply-add, no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(BRIMHOLD_WERROR)
  add_compile_options(-Werror)
endif()

if(BRIMHOLD_DEVELOPMENT)
  add_compile_definitions(BRIMHOLD_DEVELOPMENT=1)
endif()

# Nearly every file reads the same standard headers, and the views glm too; reading them takes most of
# a small file's time. Each target compiles them once into a precompiled header that its files start
# from (the test executables add the test framework). They stay included where they are used, so
# that a file still names what it needs.
set(BRIMHOLD_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <mutex> <optional> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map>
    <utility> <vector> <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
set(BRIMHOLD_PRECOMPILED_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
