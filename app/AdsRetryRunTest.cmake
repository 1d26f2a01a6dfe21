# A phone whose advertising mediation cannot start at first: the ads manager tries again (after 2 s, then 4 s
# more) and the third start succeeds, while the game plays on. NH_ADS_START_FAILURES scripts the failures.
# Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env NH_ADS_START_FAILURES=2
                        "${APP}" --seconds 30 --data "${DATA}" --utc-offset 0 --seed 1
                OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run exited with ${rc}:\n${stdout}${stderr}")
endif()
string(REGEX MATCHALL "LevelPlayOnInit(Failed|Success)" starts "${stderr}")
if(NOT starts STREQUAL "LevelPlayOnInitFailed;LevelPlayOnInitFailed;LevelPlayOnInitSuccess")
  message(FATAL_ERROR "expected two failed starts, then one that succeeds; got \"${starts}\":\n${stderr}")
endif()
if(stderr MATCHES "LevelPlayOnInitSuccess: [^\n]*appKey")
  message(FATAL_ERROR "the start report names the key:\n${stderr}")
endif()
if(NOT stdout MATCHES "nookhaven: start-up: finished")
  message(FATAL_ERROR "the start-up did not finish:\n${stdout}")
endif()
