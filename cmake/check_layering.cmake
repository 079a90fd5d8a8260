# Fails when an include runs upward: the engine reaching into the game, a shared folder of
# the game reaching a folder above it (or the game's top, or a mini-game), or a mini-game
# reaching another mini-game or the game's top. Tests are left out: they boot the whole
# product on purpose.
#
#   cmake -DROOT=<source dir> -P check_layering.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_layering: pass -DROOT=<source dir>")
endif()

# Each shared folder with the folders it may include, lowest first. A folder not listed
# here is reported, so a new one gets its place in the order.
set(below_base base)
set(below_services base services)
set(below_feedback ${below_services} feedback)
set(below_match ${below_feedback} match)
set(below_tournament ${below_match} tournament)
# The kit serves the mini-games; it sees the match framework but not the front end, which
# may show what the kit defines (the controls line of the mode panel).
set(below_kit ${below_tournament} kit)
set(below_front ${below_kit} front)
set(shared_folders base services feedback match tournament kit front)
# Whatever a mini-game may use: every shared folder.
set(below_levels ${shared_folders})

set(faults "")

# The folder of game/ that an include names ("game/match/x.hpp" -> match); a file at the
# top of game/ reads as "<top>", a mini-game as "levels/<its folder>".
function(included_folder include out)
  string(REGEX REPLACE "^game/" "" rest "${include}")
  if(rest MATCHES "^levels/([^/]+)/")
    set(${out} "levels/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(rest MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "<top>" PARENT_SCOPE)
  endif()
endfunction()

function(game_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "\"([^\"]+)\"")
      list(APPEND found "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(source_files dir out)
  file(GLOB_RECURSE all LIST_DIRECTORIES false "${dir}/*.hpp" "${dir}/*.cpp" "${dir}/*.h")
  set(files "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    if(NOT rel MATCHES "(^|/)tests/")
      list(APPEND files "${f}")
    endif()
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Reports every include of game/ in `files` that names a folder outside `allowed`, as
# "<file>: <who> may not include <include>".
function(check_game_includes files allowed who)
  set(found "")
  foreach(f IN LISTS files)
    game_includes("${f}" incs)
    foreach(inc IN LISTS incs)
      if(NOT inc MATCHES "^game/")
        continue()
      endif()
      included_folder("${inc}" to)
      if(NOT to IN_LIST allowed)
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        list(APPEND found "${rel}: ${who} may not include ${inc}")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} ${found} PARENT_SCOPE)
endfunction()

# The engine knows nothing of the game or the application.
source_files("${ROOT}/engine" engine_files)
foreach(f IN LISTS engine_files)
  game_includes("${f}" incs)
  foreach(inc IN LISTS incs)
    if(inc MATCHES "^app/")
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      list(APPEND faults "${rel}: the engine may not include ${inc}")
    endif()
  endforeach()
endforeach()
check_game_includes("${engine_files}" "" "the engine")

file(GLOB game_dirs LIST_DIRECTORIES true "${ROOT}/game/*")
foreach(dir IN LISTS game_dirs)
  get_filename_component(folder "${dir}" NAME)
  if(NOT IS_DIRECTORY "${dir}" OR folder STREQUAL "tests" OR folder STREQUAL "levels")
    continue()
  endif()
  if(NOT folder IN_LIST shared_folders)
    list(APPEND faults "game/${folder}: a shared folder without a place in the layering (cmake/check_layering.cmake)")
    continue()
  endif()
  source_files("${dir}" files)
  check_game_includes("${files}" "${below_${folder}}" "game/${folder}")
endforeach()

# The game's top assembles the scenes from the shared folders; the mini-games reach it only
# through the generated registry.
file(GLOB top_files LIST_DIRECTORIES false "${ROOT}/game/*.hpp" "${ROOT}/game/*.cpp")
check_game_includes("${top_files}" "${shared_folders};<top>" "the game's top")

file(GLOB level_dirs LIST_DIRECTORIES true "${ROOT}/game/levels/*")
foreach(dir IN LISTS level_dirs)
  if(IS_DIRECTORY "${dir}")
    get_filename_component(level "${dir}" NAME)
    source_files("${dir}" files)
    check_game_includes("${files}" "${below_levels};levels/${level}" "a mini-game")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that run upward:\n  ${text}")
endif()
message(STATUS "every include runs downward")
