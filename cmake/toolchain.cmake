# The language, the warnings and the sanitizers, the same for every target.

option(LUMENWICK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(LUMENWICK_FUZZ "Build tests/fuzz as libFuzzer programs; needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Designated initialisers leave fields at their defaults on purpose. GCC 12's -Wrestrict misfires on
# plain string concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Game arithmetic is 32-bit float in the order written, so that a seed replays on any machine.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(LUMENWICK_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(${sanitizers})
endif()

# Clang 14 cannot assemble a coroutine that has UBSan's check of function pointers.
if(LUMENWICK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
