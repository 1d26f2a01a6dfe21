# Records seeded runs' touches as macros and plays each macro in place of the player in a run from the same data:
# a new player (its main tutorial's drag and pinch included) and a returning one each reach the same summary, and
# the replay's own touches are the macro again. With TABLE, the macros a run refuses before it starts.
# Called by ctest with -DAPP=<executable> -DWORK=<folder> -DSECONDS=<game seconds> [-DKIND=fresh|returning|both]
# [-DTABLE=ON].
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(NOT KIND)
  set(KIND both)
endif()

function(run_app label expected_rc out)
  execute_process(COMMAND "${APP}" ${ARGN} OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL ${expected_rc})
    message(FATAL_ERROR "${label} run exited with ${rc}, not ${expected_rc}:\n${stdout}${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
  set(${out}_err "${stderr}" PARENT_SCOPE)
endfunction()

# The summary and status lines that must repeat: all of them but the wall time and the data folder.
function(comparable text out)
  string(REPLACE "\n" ";" lines "${text}")
  set(kept "")
  foreach(line IN LISTS lines)
    if(line MATCHES "wall time|data folder")
      continue()
    endif()
    string(APPEND kept "${line}\n")
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# Records a run on a copy of `start` (an empty folder: a new player), replays its macro on another copy, and
# compares the two runs.
function(record_and_replay name start)
  foreach(side recorded replayed)
    file(MAKE_DIRECTORY "${WORK}/${name}-${side}")
    file(GLOB files "${start}/*")
    if(files)
      file(COPY ${files} DESTINATION "${WORK}/${name}-${side}")
    endif()
  endforeach()
  set(macro "${WORK}/${name}.macro")
  set(common --seed 7 --utc-offset 0 --seconds ${SECONDS})
  run_app("${name} recording" 0 recorded --data "${WORK}/${name}-recorded" ${common} --record "${macro}")
  if(NOT recorded_err MATCHES "macro: [0-9]+ lines of the player's touches written to")
    message(FATAL_ERROR "${name}: the recording run did not write its macro:\n${recorded_err}")
  endif()
  file(READ "${macro}" text)
  if(NOT text MATCHES "^Resolution 1080 x 1920 @ 60Hz recorded [0-9-]+T[0-9:.]+Z\nWait [0-9.]+\nTap ")
    message(FATAL_ERROR "${name}: the macro does not start with the screen, the recording's start and a tap:\n${text}")
  endif()
  run_app("${name} replay" 0 replayed --data "${WORK}/${name}-replayed" ${common} --replay "${macro}" --record "${WORK}/${name}-again.macro")
  if(NOT replayed_err MATCHES "plays in place of the player's touches from the moment its recording started")
    message(FATAL_ERROR "${name}: the replay run did not say it plays the macro from its start:\n${replayed_err}")
  endif()
  file(READ "${WORK}/${name}-again.macro" again)
  if(NOT again STREQUAL text)
    message(FATAL_ERROR "${name}: the replay's touches differ from the macro's\n--- macro ---\n${text}--- replayed ---\n${again}")
  endif()
  comparable("${recorded}" a)
  comparable("${replayed}" b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${name}: the replay's summary differs from the recorded run's\n--- recorded ---\n${a}--- replayed ---\n${b}")
  endif()
  set(${name}_macro "${text}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY "${WORK}/empty")
if(KIND STREQUAL "fresh" OR KIND STREQUAL "both")
  record_and_replay(fresh "${WORK}/empty")
  # The new player's tutorial drags the view and pinches it: both are in the macro, with their lengths.
  if(NOT fresh_macro MATCHES "\nSwipe [-0-9. ]+ 0\\.1[0-9]*\n" OR NOT fresh_macro MATCHES "\nPinch [-0-9. ]+ 0\\.1[0-9]*\n")
    message(FATAL_ERROR "the new player's macro holds no drag or pinch of the tutorial:\n${fresh_macro}")
  endif()
endif()
if(KIND STREQUAL "returning" OR KIND STREQUAL "both")
  # A player who has played before: the new player's folder after its recorded run, or one made for it.
  if(NOT EXISTS "${WORK}/fresh-recorded/preferences.json")
    run_app("first session" 0 first --data "${WORK}/fresh-recorded" --seed 7 --utc-offset 0 --seconds 300)
  endif()
  record_and_replay(returning "${WORK}/fresh-recorded")
endif()

if(NOT TABLE)
  return()
endif()

# Macros a run refuses before it starts: one line naming the file, the line and what is wrong, exit 1.
set(bad "${WORK}/bad.macro")
set(screen "Resolution 1080 x 1920 @ 60Hz\n")
foreach(case
    "${screen}Wait 1\nTapp 540 460\n|line 3: \"Tapp 540 460\": \"Tapp\" is no replay command \\(the commands are End, Field, Pinch, Resolution, Swipe, Tap, Wait and While\\)"
    "${screen}Wait abc\n|line 2: \"Wait abc\": \"abc\" is not a number"
    "${screen}Wait -5\n|line 2: \"Wait -5\": a wait of -5 seconds: a wait lasts 0 seconds or more"
    "${screen}Tap 1200 100\n|line 2: \"Tap 1200 100\": the point 1200 100 lies off the recorded screen of 1080 x 1920"
    "Resolution 720 x 1280 @ 60Hz\nSwipe 10 10 800 10\n|line 2: \"Swipe 10 10 800 10\": the point 800 10 lies off the recorded screen of 720 x 1280"
    "Tap 540 2000\n|line 1: \"Tap 540 2000\": the point 540 2000 lies off the screen of 1080 x 1920"
    "${screen}Pinch 1 1 2 2 3 3\n|line 2: \"Pinch 1 1 2 2 3 3\": the line has 6 words after its command and needs at least 7"
    "${screen}Swipe 1 1 2 2 0\n|line 2: \"Swipe 1 1 2 2 0\": a gesture of \"0\" seconds: it lasts more than 0 seconds"
    "${screen}Resolution 0 x 1920 @ 60Hz\n|line 2: \"Resolution 0 x 1920 @ 60Hz\": a recorded size of 0 x 1920"
    "Resolution 1080 x 1920 @ 60Hz recorded yesterday\n|line 1: \"Resolution 1080 x 1920 @ 60Hz recorded yesterday\": the recording's start \"yesterday\" is no moment of the form 2026-12-31T03:52:10.1234567Z"
    "${screen}While 2\nField the End\nEnd\n|line 3: \"Field the End\": with a While line in the macro this line marks a loop block, and its count \"the\" is not a whole number")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 lines)
  list(GET parts 1 expected)
  string(REPLACE "\\n" "\n" lines "${lines}")
  file(WRITE "${bad}" "${lines}")
  run_app("bad macro" 1 out --data "${WORK}/bad" --seconds 1 --replay "${bad}")
  if(NOT out_err MATCHES "^nookhaven: the macro file \"[^\"]*bad.macro\", ${expected}\n$" OR NOT out STREQUAL "")
    message(FATAL_ERROR "the macro\n${lines}was not refused in one line with \"${expected}\":\n${out}${out_err}")
  endif()
endforeach()

# Without a Resolution line a macro's points are the screen's own pixels: it plays.
file(WRITE "${bad}" "Wait 0.5\nTap 540 460\nWait 0.5\n")
run_app("no resolution" 0 out --data "${WORK}/unscaled" --seconds 3 --replay "${bad}")
if(NOT out_err MATCHES "has played to its end")
  message(FATAL_ERROR "a macro without a Resolution line did not play:\n${out_err}")
endif()

# Macro files a run cannot use: one line and exit 1 (a missing name is a usage error: 2).
run_app("missing macro" 1 out --data "${WORK}/bad" --seconds 1 --replay "${WORK}/none.macro")
if(NOT out_err MATCHES "the macro file \"[^\"]*none.macro\" cannot be read: there is no such file")
  message(FATAL_ERROR "a missing macro:\n${out_err}")
endif()
run_app("folder macro" 1 out --data "${WORK}/bad" --seconds 1 --replay "${WORK}")
if(NOT out_err MATCHES "cannot be read: it is not a file")
  message(FATAL_ERROR "a folder as macro:\n${out_err}")
endif()
file(WRITE "${WORK}/empty.macro" "\n")
run_app("empty macro" 1 out --data "${WORK}/bad" --seconds 1 --replay "${WORK}/empty.macro")
if(NOT out_err MATCHES "holds no lines to play")
  message(FATAL_ERROR "an empty macro:\n${out_err}")
endif()
run_app("unwritable macro" 1 out --data "${WORK}/bad" --seconds 1 --record "${WORK}/empty.macro/inside.macro")
if(NOT out_err MATCHES "the macro file \"[^\"]*inside.macro\" cannot be written: ")
  message(FATAL_ERROR "an unwritable macro:\n${out_err}")
endif()
run_app("usage" 2 out --replay "")
