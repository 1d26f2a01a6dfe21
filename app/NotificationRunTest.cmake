# The end of a run sends the game to the background, as a phone does when the player leaves, and the summary
# lists the reminders pending then: one set, three "come back" reminders a day apart and one for the reception's
# tip jar. Two runs over one data folder each leave one set (nothing of the first piles up on the second); a
# new player who enters the age 12 gets the same reminders (local ones send nothing out), while the analytics
# backend still receives nothing. A pause, a return and a pause of one session are in RunSummary_test.
# Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")

function(expect_one_set label)
  execute_process(COMMAND "${APP}" --seconds 30 --data "${DATA}" --utc-offset 0 --seed 1 ${ARGN}
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${label} run exited with ${rc}:\n${stdout}${stderr}")
  endif()
  set(date "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z")
  set(expected
    "nookhaven: notifications: 4 pending after the game went to the background\n"
    "nookhaven: notification: \"The tip jar is full!\" at ${date}, 0:[0-5][0-9]:[0-5][0-9] after leaving\n"
    "nookhaven: notification: \"Your guests miss you!\" at ${date}, 24:00:00 after leaving\n"
    "nookhaven: notification: \"Your guests miss you!\" at ${date}, 48:00:00 after leaving\n"
    "nookhaven: notification: \"Your guests miss you!\" at ${date}, 72:00:00 after leaving\n"
    "nookhaven: data folder: ")
  string(JOIN "" expected ${expected})
  if(NOT stdout MATCHES "${expected}")
    message(FATAL_ERROR "${label} run did not leave one set of reminders:\n${stdout}")
  endif()
  set(stdout "${stdout}" PARENT_SCOPE)
endfunction()

expect_one_set(first)
expect_one_set(second)
file(REMOVE_RECURSE "${DATA}")

expect_one_set(minor --age 12)
if(NOT stdout MATCHES "player age: 12," OR NOT stdout MATCHES "events received by the backend 0, user tracking limited")
  message(FATAL_ERROR "the minor's run did not end as a minor's:\n${stdout}")
endif()
file(REMOVE_RECURSE "${DATA}")
