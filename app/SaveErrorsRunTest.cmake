# The save's error paths as a player meets them: a cut or damaged save is said in one short line and on the
# summary's stream, a save that cannot be written is reported once and truly, a kill in the first start-up
# keeps the session counters together, a boot scene with nothing to start fails, and a run writes its save
# only as often as the debounce allows. Called by ctest with -DAPP=<executable> -DWORK=<scratch folder>
# -DCONTENT=<content>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{TMPDIR} "${WORK}")

include(${CMAKE_CURRENT_LIST_DIR}/RunTestSupport.cmake)

# A save cut short in a long text, a byte that is not text at its end: one short error line with the byte
# escaped (the reader quotes all it read of the text), and the summary's stream says the game starts over.
string(ASCII 255 raw)
string(REPEAT "x" 6000 filler)
file(MAKE_DIRECTORY "${WORK}/cut")
file(WRITE "${WORK}/cut/preferences.json" "{\"MySessions\": {\"type\": \"int\", \"value\": 4}, \"CollectionN\": {\"type\": \"string\", \"value\": \"${filler}${raw}")
expect_run("cut save" 0 "start-up: finished" --data "${WORK}/cut" --utc-offset 0 --seconds 12)
if(NOT last_stdout MATCHES "nookhaven: the stored preferences \"${WORK}/cut/preferences.json\" could not be read; they were set aside as \"[^\"]+corrupt[^\"]*\", and the game starts over as a new player")
  message(FATAL_ERROR "cut save: stdout does not say the save was set aside\n${last_stdout}")
endif()
string(REGEX MATCH "[^\n]*could not be read \\([^\n]*" line "${last_stderr}")
string(LENGTH "${line}" length)
if(line STREQUAL "" OR length GREATER 600 OR NOT line MATCHES "xxx\\\\xff'" OR "${last_stderr}${last_stdout}" MATCHES "${raw}")
  message(FATAL_ERROR "cut save: the error line is missing, long (${length}) or holds raw bytes:\n${line}")
endif()

# A save whose "CollectionN" does not read: the game's progress is said lost (not "the others were kept").
file(MAKE_DIRECTORY "${WORK}/lost")
file(WRITE "${WORK}/lost/preferences.json" "{\"MySessions\": {\"type\": \"int\", \"value\": 4}, \"CollectionN\": {\"type\": \"string\", \"value\": 17}}")
expect_run("lost collection" 0 "start-up: finished" --data "${WORK}/lost" --utc-offset 0 --seconds 12)
if(NOT last_stdout MATCHES "nookhaven: the game's save could not be read, so its progress is lost and the game starts over; the stored preferences were kept as \"[^\"]+corrupt")
  message(FATAL_ERROR "lost collection: stdout does not say the game's save was lost\n${last_stdout}")
endif()
if(NOT last_stderr MATCHES "could not be read \\(\"CollectionN\"\\)")
  message(FATAL_ERROR "lost collection: the error stream does not name the entry\n${last_stderr}")
endif()

# A save that cannot be written (a folder where its temporary file goes, beside the earlier file): reported
# once however often the run tries, and the end says the earlier file goes on.
file(MAKE_DIRECTORY "${WORK}/stuck/preferences.json.tmp")
file(WRITE "${WORK}/stuck/preferences.json" "{\"MySessions\": {\"type\": \"int\", \"value\": 4}}")
expect_run("unwritable save" 1 "the file as last written is kept, and the next run goes on from it"
           --data "${WORK}/stuck" --utc-offset 0 --seconds 60)
count_matches("${last_stderr}" "The stored preferences could not be written" failures)
if(NOT failures EQUAL 1 OR last_stdout MATCHES "starts as a new player" OR last_stderr MATCHES "starts as a new player")
  message(FATAL_ERROR "unwritable save: reported ${failures} times, or said to start over\n${last_stderr}")
endif()

# A kill 5.5 s into the very first start-up, after the login was counted and before the start-up counted its
# session: the next run is session 2 and leaves "next session: 3", as after a whole first run.
file(MAKE_DIRECTORY "${WORK}/killed")
execute_process(COMMAND ${CMAKE_COMMAND} -E env NH_KILL_AT=5.5 ${APP} --data "${WORK}/killed" --utc-offset 0 --seconds 30
                OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(NOT stdout MATCHES "killed at" OR NOT EXISTS "${WORK}/killed/preferences.json")
  message(FATAL_ERROR "killed run: no kill, or nothing saved before it (${rc})\n${stdout}${stderr}")
endif()
file(READ "${WORK}/killed/preferences.json" stored)
if(NOT stored MATCHES "UserCurrentSession" OR stored MATCHES "MySessions")
  message(FATAL_ERROR "killed run: the kill did not fall between the two counts:\n${stored}")
endif()
expect_run("after the kill" 0 "progression: session 2, " --data "${WORK}/killed" --utc-offset 0 --seconds 30)
if(NOT last_stdout MATCHES "next session: 3,")
  message(FATAL_ERROR "after the kill: the counters are apart\n${last_stdout}")
endif()

# A boot scene with nothing to start: one line and exit 1, before any frame is played.
foreach(case "empty;{\"name\": \"Splash\", \"objects\": []}" "unnamed;{\"name\": 5, \"objects\": []}")
  list(GET case 0 name)
  list(GET case 1 scene)
  file(COPY "${CONTENT}/BuildSettings.json" DESTINATION "${WORK}/boot-${name}")
  file(WRITE "${WORK}/boot-${name}/Scenes/Splash.json" "${scene}")
  expect_run("boot scene ${name}" 1 "nookhaven: the boot scene \"Scenes/Splash\" of the content folder \"[^\"]+\" has nothing to start: it holds no active \"SplashScreenController\"\n$"
             --content "${WORK}/boot-${name}" --data "${WORK}/data-${name}")
  count_matches("${last_stderr}${last_stdout}" "nookhaven: " lines)
  if(NOT lines EQUAL 1 OR EXISTS "${WORK}/data-${name}/preferences.json")
    message(FATAL_ERROR "boot scene ${name}: more than the one line, or a save written\n${last_stderr}${last_stdout}")
  endif()
endforeach()

# A seeded run of ten game minutes writes its save at most once per debounce (3 s), only when something
# stored changed: the debug log tells how often.
expect_run("write rate" 0 "start-up: finished" --fresh --utc-offset 0 --seed 7 --seconds 600 --log "${WORK}/rate.log")
file(READ "${WORK}/rate.log" log)
if(NOT log MATCHES "\\[Preferences\\] \"[^\"]+\" was written ([0-9]+) times, ([0-9]+) bytes in all")
  message(FATAL_ERROR "write rate: no count of the save's writes in the log")
endif()
set(writes ${CMAKE_MATCH_1})
message(STATUS "ten seeded minutes: the save written ${writes} times, ${CMAKE_MATCH_2} bytes")
if(writes GREATER 200)
  message(FATAL_ERROR "write rate: the save was written ${writes} times in 600 game seconds (at most 200: one per 3 s)")
endif()

file(REMOVE_RECURSE "${WORK}")
