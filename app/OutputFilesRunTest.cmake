# The files a run writes (--screenshot, --record, --log): checked at the start, never in place of something
# that is not a regular file, never in a folder the run would make. Called by ctest with
# -DAPP=<executable> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{TMPDIR} "${WORK}")  # where --fresh makes its folders
get_filename_component(WORK_NAME "${WORK}" NAME)

include(${CMAKE_CURRENT_LIST_DIR}/RunTestSupport.cmake)

# The kind of a path as the system tells it ("symbolic link", "fifo", "character special file", ...).
function(kind_of path out)
  execute_process(COMMAND stat -c %F "${path}" OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${kind}" PARENT_SCOPE)
endfunction()

file(WRITE "${WORK}/kept.txt" "a file a link points to\n")
file(CREATE_LINK "${WORK}/kept.txt" "${WORK}/link" SYMBOLIC)
execute_process(COMMAND mkfifo "${WORK}/pipe" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
file(MAKE_DIRECTORY "${WORK}/folder")

foreach(option --screenshot --record --log)
  foreach(target link pipe folder device)
    set(path "${WORK}/${target}")
    set(kind "a symbolic link|a named pipe|a folder|a device")
    if(target STREQUAL "device")
      set(path "/dev/full")
    endif()
    expect_run("${option} ${target}" 1 "nookhaven: [^\n]*\"${path}\" cannot be written: it is (${kind}), not a regular file, and is left as it is"
               --fresh --utc-offset 0 --seconds 1 ${option} "${path}")
    # Refused at the start: the run never played.
    if("${last_stderr}${last_stdout}" MATCHES "start-up:")
      message(FATAL_ERROR "${option} ${target}: refused only after the run\n${last_stderr}${last_stdout}")
    endif()
  endforeach()
  kind_of("${WORK}/link" kind)
  kind_of("${WORK}/pipe" pipe)
  kind_of("/dev/full" device_kind)
  file(READ "${WORK}/kept.txt" kept)
  if(NOT kind STREQUAL "symbolic link" OR NOT pipe STREQUAL "fifo" OR NOT device_kind MATCHES "character special"
     OR NOT kept STREQUAL "a file a link points to\n" OR NOT IS_DIRECTORY "${WORK}/folder")
    message(FATAL_ERROR "${option}: a target was changed: link ${kind}, pipe ${pipe}, device ${device_kind}, linked file \"${kept}\"")
  endif()

  # A missing folder is not made.
  expect_run("${option} missing folder" 1 "\"${WORK}/none/deeper/out\" cannot be written: its folder \"${WORK}/none/deeper\" does not exist"
             --fresh --utc-offset 0 --seconds 1 ${option} "${WORK}/none/deeper/out")
  if(EXISTS "${WORK}/none")
    message(FATAL_ERROR "${option}: the run made the missing folder")
  endif()
endforeach()

# A macro played and recorded over itself is refused as a usage error, the macro left as it was; so is a log
# over the macro being played (it would empty it before it is read).
set(macro "Resolution 1080 1920\nWait 1\nTap 540 960\n")
file(WRITE "${WORK}/run.macro" "${macro}")
expect_run("replay over itself" 2 "--replay and --record name the same file .*; try --help"
           --fresh --utc-offset 0 --seconds 1 --replay "${WORK}/run.macro" --record "${WORK}/../${WORK_NAME}/run.macro")
expect_run("log over the macro" 2 "--replay and --log name the same file"
           --fresh --utc-offset 0 --seconds 1 --replay "${WORK}/run.macro" --log "${WORK}/run.macro")
file(READ "${WORK}/run.macro" after)
if(NOT after STREQUAL macro)
  message(FATAL_ERROR "the macro played was changed:\n${after}")
endif()

# A log file that holds an earlier run's lines says that it starts over.
file(WRITE "${WORK}/run.log" "an earlier run's lines\n")
expect_run("log over an earlier one" 0 "the log file \"${WORK}/run.log\" held 23 bytes of an earlier run; they were replaced"
           --fresh --utc-offset 0 --seconds 1 --log "${WORK}/run.log")
file(READ "${WORK}/run.log" log)
if(log MATCHES "an earlier run's lines" OR NOT log MATCHES "nookhaven: start-up:")
  message(FATAL_ERROR "the log file does not hold this run alone:\n${log}")
endif()

# A regular file is replaced as before.
expect_run("screenshot over a file" 0 "screenshot: the last frame, [0-9]+ x [0-9]+, written to \"${WORK}/kept.txt\""
           --fresh --utc-offset 0 --seconds 1 --screenshot "${WORK}/kept.txt")

file(REMOVE_RECURSE "${WORK}")
