# Compiler settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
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
# a small file's time. Where no compiler cache is at work (none installed, or CCACHE_DISABLE set when the
# build is configured), each target compiles them once into a precompiled header that its files start
# from, the test executables the test framework too. With the cache, each file is found in it instead:
# a precompiled header would only make every hit read it again. The headers stay included where they
# are used, so that a file still names what it needs.
if(CCACHE_PROGRAM AND NOT "$ENV{CCACHE_DISABLE}")
  set(brimhold_precompile_default OFF)
else()
  set(brimhold_precompile_default ON)
endif()
option(BRIMHOLD_PRECOMPILE "Precompile the headers every file reads (on when no compiler cache is at work)"
       ${brimhold_precompile_default})
set(BRIMHOLD_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <functional> <limits> <map>
    <memory> <mutex> <optional> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map>
    <utility> <vector> <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# brimhold_precompile(TARGET [TESTS]): TARGET's files start from the precompiled headers; TESTS adds the
# test framework's.
function(brimhold_precompile target)
  if(NOT BRIMHOLD_PRECOMPILE)
    return()
  endif()
  set(headers ${BRIMHOLD_PRECOMPILED_HEADERS})
  if(ARGN STREQUAL "TESTS")
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
