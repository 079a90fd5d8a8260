# Shared build helpers: one place sets warnings and declares test executables.

# Every executable links this hook, so sanitizer runs ignore leaks inside system libraries.
set(FACEOFF_LSAN_HOOK ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp)

# Warnings are errors on our own code only (third-party headers are system includes).
function(faceoff_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
endfunction()

# faceoff_library(NAME SOURCES ... [DEPS ...]) — a static library whose headers are
# included as "engine/<module>/x.hpp" or "game/..." from the repository root.
function(faceoff_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  faceoff_warnings(${name})
endfunction()

# faceoff_test(NAME SOURCES ... [DEPS ...]) — one GoogleTest executable, registered with CTest.
function(faceoff_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${FACEOFF_LSAN_HOOK})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  faceoff_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}:"
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy\\;SDL_AUDIODRIVER=dummy")
endfunction()
