# Every way a run of nookhaven can fail says why and exits non-zero; the debug level and the log file
# behave as documented. Called by ctest with -DAPP=<executable> -DWORK=<scratch folder> -DCONTENT=<content>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{TMPDIR} "${WORK}")  # where --fresh makes its folders

include(${CMAKE_CURRENT_LIST_DIR}/RunTestSupport.cmake)

# Usage errors: one line of the app's own, the option named with an example, "try --help", exit 2.
foreach(args "--seconds;1,5" "--fixed-step;5;--seconds;10" "--fixed-step;0.000000001;--seconds;1" "--realtime;--seconds;3"
             "--bogus" "--age=0" "--data=" "--fresh;--data" "--seconds" "--service-host;127.0.0.1:8080"
             "--service-host=http://h/api" "--screenshot=")
  expect_run("usage ${args}" 2 "^nookhaven: [^\n]*--[a-z-]+[^\n]*(such as|for example) [^\n]+; try --help\n$" ${args})
endforeach()

# Content that cannot boot.
expect_run("missing content" 1 "content folder \"${WORK}/none\" does not exist" --content "${WORK}/none")
file(WRITE "${WORK}/a-file" "x")
expect_run("content is a file" 1 "content folder \"${WORK}/a-file\" is a file, not a folder" --content "${WORK}/a-file")
file(MAKE_DIRECTORY "${WORK}/empty")
expect_run("empty content" 1 "names no boot scene" --content "${WORK}/empty" --data "${WORK}/data-empty")
file(COPY "${CONTENT}/BuildSettings.json" DESTINATION "${WORK}/broken")
file(WRITE "${WORK}/broken/Scenes/Splash.json" "{ \"objects\": [")
expect_run("broken boot scene" 1 "the boot scene \"Scenes/Splash\" could not be loaded" --content "${WORK}/broken"
           --data "${WORK}/data-broken")
if(EXISTS "${WORK}/data-broken/preferences.json")
  message(FATAL_ERROR "broken boot scene: a run that never started wrote the stored preferences")
endif()

# A game scene that cannot be read (a truncated copy): the splash stays, and the run fails instead of
# reporting a start-up it never finished.
file(COPY "${CONTENT}/" DESTINATION "${WORK}/truncated")
file(READ "${CONTENT}/Scenes/Game.json" game LIMIT 4000)
file(WRITE "${WORK}/truncated/Scenes/Game.json" "${game}")
expect_run("truncated game scene" 1 "game never reached its game scene: \"Scenes/Game\" cannot be read"
           --content "${WORK}/truncated" --fresh --utc-offset 0)
if(last_stdout MATCHES "start-up: finished" OR NOT last_stdout MATCHES "start-up: not finished after")
  message(FATAL_ERROR "truncated game scene: the start-up was reported finished\n${last_stdout}")
endif()

# A data folder that cannot be written: said at start with the system's reason, and exit 1 at the end.
expect_run("unwritable data" 1
           "data folder \"${WORK}/a-file/data\" cannot be created: Not a directory; the run goes on.*preferences.json.tmp\": Not a directory.*could not be saved to"
           --data "${WORK}/a-file/data" --utc-offset 0)

# The log file: its folder must exist, and it receives the debug lines the console hides unless --verbose.
expect_run("log folder missing" 1 "log file \"${WORK}/none/run.log\" cannot be written: its folder \"${WORK}/none\" does not exist"
           --log "${WORK}/none/run.log")
expect_run("quiet run with a log" 0 "start-up: finished" --fresh --utc-offset 0 --log "${WORK}/run.log")
if(last_stderr MATCHES "\\[debug\\]")
  message(FATAL_ERROR "quiet run: debug lines on the console without --verbose\n${last_stderr}")
endif()
file(READ "${WORK}/run.log" log)
if(NOT log MATCHES "\\[debug\\] Analytic: OnOpenApp" OR NOT log MATCHES "nookhaven: start-up: finished")
  message(FATAL_ERROR "the log file lacks the debug lines or the summary:\n${log}")
endif()
expect_run("verbose run" 0 "\\[debug\\] Analytic: OnOpenApp" --fresh --utc-offset 0 --verbose)

# The summary names the service host and the host policy (the content keeps outside hosts refused).
expect_run("service host" 0 "nookhaven: services: host http://127.0.0.1:9, outside hosts refused \\(loopback only\\)"
           --fresh --utc-offset 0 --seconds 1 --service-host http://127.0.0.1:9)

# A screenshot that cannot be written: refused with the reason and exit 1 before the run plays.
expect_run("screenshot folder is a file" 1 "the screenshot \"${WORK}/a-file/inn.png\" cannot be written: \"${WORK}/a-file\" is not a folder"
           --fresh --utc-offset 0 --screenshot "${WORK}/a-file/inn.png")

# The version is the content's own.
file(READ "${CONTENT}/GameVersion.txt" version)
string(STRIP "${version}" version)
expect_run("version" 0 "^nookhaven " --version)
if(NOT last_stdout STREQUAL "nookhaven ${version}\n")
  message(FATAL_ERROR "version: printed \"${last_stdout}\", expected \"nookhaven ${version}\"")
endif()

file(REMOVE_RECURSE "${WORK}")
