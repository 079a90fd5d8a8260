# Shared build helpers: one place sets warnings and declares test executables.

# Every executable links this hook, so sanitizer runs ignore leaks inside system libraries.
set(FACEOFF_LSAN_HOOK ${CMAKE_CURRENT_LIST_DIR}/lsan_suppressions.cpp)

# Warnings are shown on our own code only (third-party headers are system includes), and
# are errors where we choose: FACEOFF_WERROR is on in the project's presets (and so in CI),
# off for any other configuration, so a newer compiler's new warning never stops a player's
# or a packager's build.
option(FACEOFF_WERROR "Treat compiler warnings in our own code as errors" OFF)
# GCC 12 at -O3 reports a -Wrestrict overlap inside libstdc++'s own string copy wherever a
# literal is added to a temporary string (GCC bug 105329, fixed in GCC 13): it names no line
# of ours, so it is silenced for that compiler only.
set(FACEOFF_GCC12_RESTRICT "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>")
function(faceoff_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    $<$<BOOL:${FACEOFF_WERROR}>:-Werror> $<${FACEOFF_GCC12_RESTRICT}:-Wno-restrict>)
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

# faceoff_register_level(FUNCTION) — a mini-game folder's one line that puts the game in the
# product: FUNCTION (defined in the folder, `LevelRegistration FUNCTION()`) is called by the
# generated registry. A list written by the build, not static initialisers, because the
# linker drops an object file of a static library that nothing refers to.
function(faceoff_register_level function)
  get_property(known GLOBAL PROPERTY FACEOFF_LEVEL_REGISTRATIONS)
  if(function IN_LIST known)
    message(FATAL_ERROR "faceoff_register_level: ${function} is registered twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY FACEOFF_LEVEL_REGISTRATIONS ${function})
endfunction()

# faceoff_write_level_registry(TARGET) — writes registerBuiltLevels(), calling every
# registered function in name order, and adds it to TARGET. Called once every mini-game
# folder has been read.
function(faceoff_write_level_registry target)
  get_property(functions GLOBAL PROPERTY FACEOFF_LEVEL_REGISTRATIONS)
  list(SORT functions)
  set(declarations "")
  set(calls "")
  foreach(f IN LISTS functions)
    string(APPEND declarations "LevelRegistration ${f}();\n")
    string(APPEND calls "    list.registerLevel(${f}());\n")
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/registered_levels.cpp)
  file(CONFIGURE OUTPUT ${out} @ONLY CONTENT
"// Written by the build from every mini-game folder's faceoff_register_level line.
#include \"game/base/level_list.hpp\"
#include \"game/level_builders.hpp\"

namespace fo::game {

@declarations@
void registerBuiltLevels(LevelList& list) {
@calls@}

}  // namespace fo::game
")
  target_sources(${target} PRIVATE ${out})
endfunction()
