# The main tutorial in the app: a new player's first run plays it whole (each block triggered, then
# "FINISH ALL TUTORIALS") and guests come by themselves afterwards; a second run triggers none; a run stopped
# in the middle starts again at the interrupted block's first step; and a step that can never finish (a
# content error) fails the run naming its block. Called by ctest with -DAPP=<executable> -DWORK=<scratch
# folder> -DCONTENT=<the content folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_app what)
  execute_process(COMMAND "${APP}" ${ARGN} --utc-offset 0 --seed 7 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

# The whole tutorial, in the order of its prerequisites.
run_app(first --seconds 120 --data "${WORK}/player")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "first run exited with ${rc}:\n${err}${out}")
endif()
string(REGEX MATCHALL "Tutorial trigger [A-Za-z]+" triggers "${err}")
set(expected "Tutorial trigger CameraControlBlock;Tutorial trigger AttendVisitorBlock;Tutorial trigger BuyCounterBlock;Tutorial trigger BuyTentBlock;Tutorial trigger BuyRoomServiceBlock;Tutorial trigger HireManagerBlock;Tutorial trigger FollowGuideBlock")
if(NOT triggers STREQUAL expected OR NOT err MATCHES "FINISH ALL TUTORIALS")
  message(FATAL_ERROR "first run: the tutorial did not play whole (${triggers}):\n${err}")
endif()
if(NOT out MATCHES "nookhaven: inn this session: guests served ([0-9]+)" OR CMAKE_MATCH_1 LESS 2)
  message(FATAL_ERROR "first run: no guests came after the tutorial:\n${out}")
endif()

# A returning player plays none of it.
run_app(second --seconds 20 --data "${WORK}/player")
if(NOT rc EQUAL 0 OR err MATCHES "Tutorial trigger" OR err MATCHES "FINISH ALL TUTORIALS")
  message(FATAL_ERROR "second run (${rc}) played the tutorial again:\n${err}")
endif()

# Stopped inside the camera block (the welcome plays from 5 s on), the next run starts that block again.
run_app(stopped --seconds 6 --data "${WORK}/stopped")
if(NOT rc EQUAL 0 OR NOT err MATCHES "Tutorial trigger CameraControlBlock" OR err MATCHES "Block finished CameraControlBlock")
  message(FATAL_ERROR "stopped run (${rc}) did not stop inside the camera block:\n${err}")
endif()
run_app(resumed --seconds 120 --data "${WORK}/stopped")
string(FIND "${err}" "Tutorial trigger CameraControlBlock" trigger)
string(FIND "${err}" "Next step called Welcome" welcome)
if(NOT rc EQUAL 0 OR trigger LESS 0 OR welcome LESS trigger OR NOT err MATCHES "FINISH ALL TUTORIALS")
  message(FATAL_ERROR "resumed run (${rc}) did not start the camera block from its first step:\n${err}")
endif()

# A coin kind no drop has: the step waits, and the run fails with its block's name.
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
file(READ "${WORK}/content/Scenes/Game.json" scene)
string(REGEX REPLACE "\"_dropType\": \\[[ \n]*\"Zone00pay\"[ \n]*\\]" "\"_dropType\": [\"Nowhere\"]" broken "${scene}")
if(broken STREQUAL scene)
  message(FATAL_ERROR "the coins step of the game scene was not found to break")
endif()
file(WRITE "${WORK}/content/Scenes/Game.json" "${broken}")
run_app(broken --fresh --seconds 400 --content "${WORK}/content")
if(rc EQUAL 0 OR NOT "${out}${err}" MATCHES "nookhaven: the tutorial block AttendVisitorBlock did not finish its step \"Coins\"")
  message(FATAL_ERROR "a step that never finishes: exited with ${rc}\n${err}${out}")
endif()
