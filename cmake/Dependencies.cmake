# Every outside library the project links, found once here.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmpxx gmp)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbis vorbisenc vorbisfile ogg)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

# Header-only pieces Debian ships without CMake files.
add_library(brimhold_stb INTERFACE)
target_include_directories(brimhold_stb SYSTEM INTERFACE /usr/include/stb)
# Debian builds the implementations into one shared library; a program that compiles its own copy wins.
target_link_libraries(brimhold_stb INTERFACE stb)
add_library(brimhold_glm INTERFACE)
target_compile_definitions(brimhold_glm INTERFACE GLM_FORCE_SILENT_WARNINGS)
add_library(brimhold_httplib INTERFACE)
# Debian builds the library apart from its header; the header must see the options it was built with.
target_link_libraries(brimhold_httplib INTERFACE cpp-httplib OpenSSL::SSL OpenSSL::Crypto ZLIB::ZLIB Threads::Threads)
target_compile_definitions(brimhold_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT
                                                      CPPHTTPLIB_BROTLI_SUPPORT)
