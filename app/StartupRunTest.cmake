# Runs nookhaven twice over one fresh data folder: the first run must walk the whole start-up as a new
# player, the second must find a returning one. Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")

# The GDPR notice follows the device's UTC offset: the runs take place in UTC, whatever the host's zone.
function(run_app label out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC "${APP}" --seconds 30 --data "${DATA}" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${label} run exited with ${rc}:\n${stdout}${stderr}")
  endif()
  set(${out} "${stderr}${stdout}" PARENT_SCOPE)
endfunction()

# Each expected line must follow the one before it.
function(expect_in_order label text)
  set(rest "${text}")
  foreach(line IN LISTS ARGN)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${label} run: missing, or out of order: \"${line}\"\n--- output ---\n${text}")
    endif()
    string(LENGTH "${line}" len)
    math(EXPR next "${at} + ${len}")
    string(SUBSTRING "${rest}" ${next} -1 rest)
  endforeach()
endfunction()

function(expect_absent label text)
  foreach(line IN LISTS ARGN)
    string(FIND "${text}" "${line}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${label} run: unexpected \"${line}\"\n--- output ---\n${text}")
    endif()
  endforeach()
endfunction()

function(expect_sessions label expected)
  file(READ "${DATA}/preferences.json" prefs)
  string(JSON stored GET "${prefs}" "MySessions" "value")
  if(NOT stored EQUAL expected)
    message(FATAL_ERROR "${label} run: stored \"MySessions\" is ${stored}, expected ${expected}")
  endif()
endfunction()

run_app(first out)
expect_in_order(first "${out}"
  "[SplashScreenController] The logo animation has ended; the game scene loads in the background."
  "[SplashScreenController] The GDPR notice is shown."
  "[HeadlessPlayer] The GDPR notice is shown: tapping \"Accept\"."
  "[SplashScreenController] The GDPR notice has closed."
  "[SplashScreenController] The age gate is shown."
  "[HeadlessPlayer] The age gate is shown: entering the age 30."
  "[SplashScreenController] The age gate has closed: \"PlayerAge\" is 30."
  "[SplashScreenController] Attribution tracking is resumed."
  "[SplashScreenController] The advertising consent form has closed: Obtained."
  "[SplashScreenController] The game scene has loaded."
  "[SplashScreenController] The splash scene has been merged into the game scene."
  "[SplashScreenController] The splash has faded out."
  "[SplashScreenController] The start-up has finished: \"MySessions\" is 2."
  "nookhaven: scene: Game, sessions: 2, player age: 30")
expect_absent(first "${out}" "did not land")
expect_sessions(first 2)

run_app(second out)
expect_in_order(second "${out}"
  "[SplashScreenController] The logo animation has ended"
  "[SplashScreenController] Attribution tracking is resumed."
  "[SplashScreenController] The splash scene has been merged into the game scene."
  "[SplashScreenController] The start-up has finished: \"MySessions\" is 3."
  "nookhaven: scene: Game, sessions: 3, player age: 30")
expect_absent(second "${out}" "The GDPR notice is shown" "The age gate is shown")
expect_sessions(second 3)
file(REMOVE_RECURSE "${DATA}")
