# Every outside library. scripts/setup installs them; the test libraries only with --tests.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(EBUR128 REQUIRED IMPORTED_TARGET libebur128)

# A player's build goes without the tests and the benchmarks. LUMENWICK_TESTS insists on them, so
# that a missing test library fails the configuration rather than silently leaving tests out.
option(LUMENWICK_TESTS "Fail unless the tests and benchmarks can be built" OFF)
set(test_libraries QUIET)
if(LUMENWICK_TESTS)
  set(test_libraries REQUIRED)
endif()
find_package(GTest ${test_libraries})
find_package(benchmark ${test_libraries})
