# Fails when a lower layer includes a higher one. Run with
#   cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# layer folder -> folders it must never include
set(forbidden_platform "sdk;services;cards;engine;rules;ai;match;table;analytics;xpromo;debug;app")
set(forbidden_sdk "cards;engine;rules;ai;match;table;analytics;xpromo;debug;app")
set(forbidden_services "cards;engine;rules;ai;match;table;analytics;xpromo;debug;app")
set(forbidden_cards "engine;rules;ai;match;table;analytics;xpromo;debug;app")
set(forbidden_engine "table;match;app")
set(forbidden_rules "table;match;app")
set(forbidden_ai "table;match;app")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(problems "")
foreach(source IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
  string(REGEX MATCH "^[^/]+" layer "${source}")
  foreach(line IN LISTS includes)
    if(line MATCHES "[<\"]SDL" AND NOT source MATCHES "^platform/sdl/")
      string(APPEND problems "  ${source}: SDL outside platform/sdl: ${line}\n")
    endif()
    if(DEFINED forbidden_${layer} AND line MATCHES "\"([a-z]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(target IN_LIST forbidden_${layer})
        string(APPEND problems "  ${source}: ${layer} must not include ${target}: ${line}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layering violations:\n${problems}")
endif()
message(STATUS "Layers clean: ${SOURCE_DIR}")
