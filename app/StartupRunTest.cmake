# Runs nookhaven twice over one fresh data folder: the first run must walk the whole start-up as a new
# player, the second must find a returning one; then a new player far from Europe, who sees no GDPR
# notice; then a stored minor, whose analytics backend never starts. The runs set the device's UTC offset,
# so the machine's time zone does not matter.
# Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")

function(run_app label out)
  execute_process(COMMAND "${APP}" --seconds 30 --data "${DATA}" ${ARGN} OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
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

run_app(first out --utc-offset 0 --verbose)
expect_in_order(first "${out}"
  "[SplashScreenController] The logo animation has ended; the game scene loads in the background."
  "[SplashScreenController] The GDPR notice is shown."
  "[HeadlessPlayer] The GDPR notice is shown: tapping \"Accept\"."
  "[SplashScreenController] The GDPR notice has closed."
  "[SplashScreenController] The age gate is shown."
  "[HeadlessPlayer] The age gate is shown: entering the age 30."
  "AGE INT 30"
  "[SplashScreenController] The age gate has closed: \"PlayerAge\" is 30."
  "[SplashScreenController] Attribution tracking is resumed."
  "[SplashScreenController] The advertising consent form has closed: Obtained."
  "[SplashScreenController] The game scene has loaded."
  "[SplashScreenController] The splash scene has been merged into the game scene."
  "[SplashScreenController] The splash has faded out."
  "[SplashScreenController] The start-up has finished: \"MySessions\" is 2."
  "nookhaven: start-up: finished at"
  "nookhaven: scene: Game, next session: 2, player age: 30, user type: EU")
expect_absent(first "${out}" "did not land")
expect_sessions(first 2)
# The analytics backend starts once the game scene runs and receives the opening event first (its line is
# a debug line).
expect_in_order(first "${out}"
  "Firebase Analitics Initialized"
  "Analytic: OnOpenApp Data: "
  "its ok: True"
  "nookhaven: analytics: events received by the backend ")
if(NOT out MATCHES "events received by the backend [1-9][0-9]*, user tracking not limited")
  message(FATAL_ERROR "first run: the analytics backend received nothing:\n${out}")
endif()

run_app(second out --utc-offset +1)
expect_in_order(second "${out}"
  "[SplashScreenController] The logo animation has ended"
  "[SplashScreenController] Attribution tracking is resumed."
  "[SplashScreenController] The splash scene has been merged into the game scene."
  "[SplashScreenController] The start-up has finished: \"MySessions\" is 3."
  "nookhaven: start-up: finished at"
  "nookhaven: scene: Game, next session: 3, player age: 30, user type: EU")
expect_absent(second "${out}" "The GDPR notice is shown" "The age gate is shown")
expect_sessions(second 3)

file(REMOVE_RECURSE "${DATA}")
run_app(far out --utc-offset 9)
expect_in_order(far "${out}"
  "[SplashScreenController] The age gate is shown."
  "[SplashScreenController] The start-up has finished: \"MySessions\" is 2."
  "nookhaven: start-up: finished at"
  "nookhaven: scene: Game, next session: 2, player age: 30, user type: WW")
expect_absent(far "${out}" "The GDPR notice is shown")
file(REMOVE_RECURSE "${DATA}")

file(MAKE_DIRECTORY "${DATA}")
file(WRITE "${DATA}/preferences.json" [=[{"PlayerAge": {"type": "int", "value": 12}}]=])
run_app(minor out --utc-offset 0 --verbose)
expect_in_order(minor "${out}"
  "[SplashScreenController] The start-up has finished"
  "nookhaven: analytics: events received by the backend 0, user tracking limited")
expect_absent(minor "${out}" "Firebase Analitics Initialized" "Analytic: " "its ok: ")
file(REMOVE_RECURSE "${DATA}")

# A new player who enters 12 on the number pad ends the run as a minor.
run_app(child out --utc-offset 0 --age 12 --verbose)
expect_in_order(child "${out}"
  "[HeadlessPlayer] The age gate is shown: entering the age 12."
  "AGE INT 12"
  "[SplashScreenController] Attribution tracking is stopped: the player is a minor."
  "[SplashScreenController] The start-up has finished"
  "nookhaven: analytics: events received by the backend 0, user tracking limited")
expect_absent(child "${out}" "did not land" "Firebase Analitics Initialized" "Analytic: ")
file(REMOVE_RECURSE "${DATA}")
