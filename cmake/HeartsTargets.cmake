# Helpers that keep each folder's CMakeLists.txt to a few lines.

add_library(hearts_warnings INTERFACE)
target_compile_options(hearts_warnings INTERFACE -Wall -Wextra -Wpedantic
  $<$<BOOL:${HEARTS_WARNINGS_AS_ERRORS}>:-Werror>
  # GCC 12 raises false -Wrestrict alarms inside libstdc++ for "text" + std::string
  # in optimised builds.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
# The same alarms come back as -Wstringop-overflow when link-time optimisation inlines
# across files: the link reports them, so it needs the switch too.
target_link_options(hearts_warnings INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict -Wno-stringop-overflow>)

if(HEARTS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every library is instrumented for coverage; only the fuzz targets link the fuzzer's main.
if(HEARTS_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HEARTS_BUILD_FUZZERS needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # clang 14 cannot emit coroutines with coverage and the function-type check together
  # ("Cannot represent a difference across sections"); that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Where the program finds its assets when none sit beside the executable.
set(HEARTS_SOURCE_ASSETS_DIR "${PROJECT_SOURCE_DIR}/assets")

# hearts_add_library(NAME SOURCES ... DEPS ...)
function(hearts_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE hearts_warnings)
endfunction()

# hearts_add_executable(NAME SOURCES ... DEPS ...)
function(hearts_add_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hearts_warnings)
endfunction()

# hearts_add_tests(NAME SOURCES ... DEPS ...): one GoogleTest executable,
# every test registered with CTest and run in a fresh data folder.
function(hearts_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} hearts_test_support hearts_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# hearts_add_fuzzer(NAME SOURCES ... DEPS ...): a libFuzzer target; its seed inputs
# live in fuzz/corpus/NAME and scripts/test runs it for a bounded time.
function(hearts_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
