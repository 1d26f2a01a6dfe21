# What the scripted runs of nookhaven share; included by the run tests, which are called by ctest with
# -DAPP=<executable>.

# Runs the app with the given arguments; fails unless it exits with `status` and its output (the error
# stream, then the standard one) matches `pattern`. Leaves last_stdout and last_stderr.
function(expect_run label status pattern)
  execute_process(COMMAND "${APP}" ${ARGN} OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  set(out "${stderr}${stdout}")
  if(NOT rc EQUAL status)
    message(FATAL_ERROR "${label}: exited with ${rc}, expected ${status}\n--- output ---\n${out}")
  endif()
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${label}: no match for \"${pattern}\"\n--- output ---\n${out}")
  endif()
  set(last_stdout "${stdout}" PARENT_SCOPE)
  set(last_stderr "${stderr}" PARENT_SCOPE)
endfunction()

# How many times `pattern` matches in `text`.
function(count_matches text pattern out)
  string(REGEX MATCHALL "${pattern}" all "${text}")
  list(LENGTH all n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()
