# A document's example run is true: the command its section SECTION quotes, run here, prints the lines quoted
# there (the README's example, and the whole run in docs/run-output.md). Lines quoted together are consecutive
# in the output; a "..." line stands for lines left out, and the quote starts and ends where the output does
# unless a "..." says otherwise. The wall time, the fresh folder's
# name and the reminders' dates follow the clock of the start, so they are compared as placeholders.
# Called by ctest with -DAPP=<executable> -DDOC=<markdown file> -DSECTION=<its heading> -DWORK=<folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ENV{TMPDIR} "${WORK}")  # where --fresh makes its folder

file(READ "${DOC}" doc)
string(FIND "${doc}" "\n## ${SECTION}\n" start)
if(start LESS 0)
  message(FATAL_ERROR "${DOC} has no section \"${SECTION}\"")
endif()
string(SUBSTRING "${doc}" ${start} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
if(end GREATER 0)
  string(SUBSTRING "${section}" 0 ${end} section)
endif()

# The command, in backticks: `nookhaven <options>`.
if(NOT section MATCHES "`nookhaven ([^`]+)`")
  message(FATAL_ERROR "the section \"${SECTION}\" of ${DOC} quotes no `nookhaven ...` command:\n${section}")
endif()
set(command "${CMAKE_MATCH_1}")
separate_arguments(options UNIX_COMMAND "${command}")

# Semicolons and square brackets would split or join list entries: both texts hold placeholders for them.
function(unlist out text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<bracket>" text "${text}")
  string(REPLACE "]" "</bracket>" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The quoted block: its indented "nookhaven: " lines and "..." lines, in order.
unlist(section "${section}")
string(REGEX MATCHALL "\n    (nookhaven: [^\n]*|\\.\\.\\.)" quoted "${section}")
list(LENGTH quoted count)
if(count LESS 2)
  message(FATAL_ERROR "the section \"${SECTION}\" of ${DOC} quotes ${count} lines of output:\n${section}")
endif()

# The parts that follow the clock of the start, as placeholders.
function(mask out text)
  string(REGEX REPLACE "wall time: [0-9.]+ s" "wall time: W s" text "${text}")
  string(REGEX REPLACE "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z" "DATE" text "${text}")
  string(REGEX REPLACE "data folder: [^\n]*" "data folder: DIR" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND "${APP}" ${options} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nookhaven ${command} exited with ${rc}:\n${out}${err}")
endif()
unlist(out "${out}")
mask(out "\n${out}")

# Each quoted line is looked for in what is left of the output: right at its start when the line before was
# quoted too (or it is the first), anywhere after a "...".
set(rest "${out}")
set(gap FALSE)
foreach(entry IN LISTS quoted)
  string(SUBSTRING "${entry}" 5 -1 line)
  if(line STREQUAL "...")
    set(gap TRUE)
    continue()
  endif()
  mask(line "${line}")
  string(FIND "${rest}" "\n${line}\n" at)
  if(at LESS 0 OR (NOT gap AND NOT at EQUAL 0))
    if(at LESS 0)
      set(why "is not in the output")
    else()
      set(why "does not follow the line quoted before it")
    endif()
    message(FATAL_ERROR "${DOC} quotes a line that ${why}:\n${line}\nThe run printed:${out}")
  endif()
  string(LENGTH "\n${line}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  set(gap FALSE)
endforeach()
if(NOT gap AND NOT rest STREQUAL "\n")
  message(FATAL_ERROR "the quote of ${DOC} ends before the output does (end it with \"...\" or quote the last lines).\nThe run printed:${out}")
endif()
