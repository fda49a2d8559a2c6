# Fails when a folder includes one of a higher layer or another folder of its own layer,
# when code outside platform/sdl includes SDL, and when a source sits in no layer. Run with
#   cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The layers, lowest first; the folders of one layer (separated by spaces) are
# independent of each other. A file belongs to the longest folder listed that holds it,
# so a subfolder that is not listed belongs to its parent's layer.
set(layers
  "platform/core"
  "platform/crypto platform/haptics platform/audio platform/bt platform/ui platform/net"
  "platform/tween platform/video"
  "platform/anim"
  "platform/sdl"
  "sdk"
  "services"
  "cards"
  "engine"
  "rules"
  "ai analytics"
  "game"
  # The match flow shows the flyouts; the rest of the table builds on the match flow.
  "table/flyouts"
  "match"
  "table xpromo"
  "debug"
  "app")

# The only includes that go up or across, each with its reason.
set(exceptions
  # Each player creates its own score tracker, which follows the players over the bus.
  "engine -> rules")

set(folders "")
set(index 0)
foreach(layer IN LISTS layers)
  separate_arguments(members UNIX_COMMAND "${layer}")
  foreach(folder IN LISTS members)
    list(APPEND folders "${folder}")
    set(level_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# The listed folder that holds `path` (a file's or an include's), or "" for none.
function(folder_of path result)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(path MATCHES "^${folder}/" AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(problems "")
foreach(source IN LISTS sources)
  folder_of("${source}" from)
  if(from STREQUAL "")
    string(APPEND problems "  ${source}: its folder is in no layer (add it to the list)\n")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "[<\"]SDL" AND NOT from STREQUAL "platform/sdl")
      string(APPEND problems "  ${source}: SDL outside platform/sdl: ${line}\n")
    endif()
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    folder_of("${CMAKE_MATCH_1}" to)
    if(to STREQUAL "" OR to STREQUAL from OR level_${to} LESS level_${from}
       OR "${from} -> ${to}" IN_LIST exceptions)
      continue()
    endif()
    if(level_${to} EQUAL level_${from})
      set(why "its own layer")
    else()
      set(why "a higher layer")
    endif()
    string(APPEND problems "  ${source}: ${from} must not include ${to} (${why}): ${line}\n")
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layering violations:\n${problems}")
endif()
message(STATUS "Layers clean: ${SOURCE_DIR}")
