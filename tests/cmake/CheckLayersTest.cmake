# Runs CheckLayers.cmake on one-file source trees and fails unless each is judged as
# its row says. Run with
#   cmake -DCHECK=<repo>/cmake/CheckLayers.cmake -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake

cmake_minimum_required(VERSION 3.25)

# file | its include | "clean", or a piece of the violation's line
set(cases
  "engine/TrickTurn.cpp|\"ai/HeartsAIBrain.h\"|engine must not include ai (a higher layer)"
  "engine/events/TrickInfo.h|\"ai/HeartsAIBrain.h\"|engine must not include ai"
  "game/HeartsGame.cpp|\"ai/HeartsAIBrain.h\"|clean"
  "engine/BasePlayer.cpp|\"rules/PlayerScoreTracking.h\"|clean"
  "rules/ScoreController.cpp|\"engine/EventSystemHandler.h\"|clean"
  "cards/Card.cpp|\"rules/RulesDefaults.h\"|cards must not include rules"
  "platform/ui/Button.cpp|\"platform/tween/Tween.h\"|platform/ui must not include platform/tween (a higher layer)"
  "platform/audio/Mixer.cpp|\"platform/ui/Text.h\"|platform/audio must not include platform/ui (its own layer)"
  "platform/core/Log.cpp|\"services/Manager.h\"|platform/core must not include services"
  "platform/tween/Tween.cpp|\"platform/ui/RectTransform.h\"|clean"
  "match/MatchTimeController.cpp|\"table/flyouts/TextFlyoutManager.h\"|clean"
  "table/flyouts/OneTextFlyout.cpp|\"match/MatchController.h\"|table/flyouts must not include match"
  "ai/BotPlayer.cpp|\"match/MatchController.h\"|ai must not include match"
  "app/headless/HeadlessMatch.cpp|\"app/scenes/BaseMatchScene.h\"|clean"
  "cards/Card.cpp|<SDL.h>|SDL outside platform/sdl"
  "platform/sdl/SdlWindow.cpp|<SDL.h>|clean"
  "sdk/Local.cpp|<nlohmann/json.hpp>|clean"
  "tools/Helper.cpp|\"cards/Card.h\"|its folder is in no layer"
  "platform/Helper.cpp|\"platform/core/Log.h\"|its folder is in no layer")

set(failures "")
set(number 0)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 source)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  math(EXPR number "${number} + 1")
  set(tree "${WORK_DIR}/case${number}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${source}" "#include ${include}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "clean")
    if(NOT status EQUAL 0)
      string(APPEND failures "  ${source} including ${include} should be clean:\n${output}\n")
    endif()
    continue()
  endif()
  string(FIND "${output}" "${source}: " named)
  string(FIND "${output}" "${expected}" found)
  if(status EQUAL 0 OR named EQUAL -1 OR found EQUAL -1)
    string(APPEND failures "  ${source} including ${include} should give '${expected}':\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The layer check judged wrongly:\n${failures}")
endif()
