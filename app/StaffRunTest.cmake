# The player's purchases in play: a returning player with 150 coins puts Beatrix and Wren, whom every player
# owns, to work, buys the eating zone, which opens the table's staff station, and sees Wren serve the table's
# orders; a second run goes on from the save with its manager and staff still at work (nothing to put to
# work again) and the eating zone still owned. The player acts through the screens: the team catalog's use
# buttons, the furniture tile's price and the skin's confirmation. (The floating offer's ads may pay for more
# managers and staff.)
# Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(save "[{\\\"value\\\":\\\"150\\\",\\\"IdVariable\\\":\\\"6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d\\\"}]")
file(WRITE "${DATA}/preferences.json" "{\"CollectionN\": {\"type\": \"string\", \"value\": \"${save}\"}}\n")

# Each run fixes its random draws, so the guests that give the staff orders come the same way every time.
function(run_inn name seed)
  execute_process(COMMAND "${APP}" --seconds 600 --data "${DATA}" --utc-offset 0 --seed ${seed} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} run exited with ${rc}:\n${out}${err}")
  endif()
  # A staff line with each progress report, at 300 s and 600 s: the last one tells the whole run.
  string(REGEX MATCHALL "nookhaven: staff: [^\n]*" lines "${out}")
  list(LENGTH lines count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "${name} run printed ${count} staff lines, not 2:\n${out}")
  endif()
  list(GET lines -1 last)
  string(REGEX MATCH "managers at work ([0-9]+), staff at work [0-9]+, furniture bought ([0-9]+), staff hired ([0-9]+), staff services ([0-9]+)" _ "${last}")
  set(managers ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(bought ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(hired ${CMAKE_MATCH_3} PARENT_SCOPE)
  set(services ${CMAKE_MATCH_4} PARENT_SCOPE)
  set(stdout "${out}${err}" PARENT_SCOPE)
endfunction()

run_inn(first 1)
foreach(line "Put the manager Beatrix to work." "Put the staff member Wren to work." "Bought EatingZone_01 for Zone00_EatingZone for 100 coins."
             "The staff member Wren serves a guest.")
  string(FIND "${stdout}" "[HeadlessPlayer] ${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the first run did not log \"${line}\":\n${stdout}")
  endif()
endforeach()
# (Wren put to work, and maybe more managers and recruits with what the floating offer's ads brought.)
if(managers LESS 1 OR bought LESS 1 OR hired LESS 1 OR NOT services GREATER 0)
  message(FATAL_ERROR "the first run had ${managers} managers at work, bought ${bought}, hired ${hired} and saw ${services} staff services:\n${stdout}")
endif()

run_inn(second 2)
# (It may buy more furniture, managers and staff with what the inn brought in.)
string(FIND "${stdout}" "[HeadlessPlayer] Put the " put)
if(NOT put EQUAL -1)
  message(FATAL_ERROR "the second run put someone to work again:\n${stdout}")
endif()
file(READ "${DATA}/preferences.json" prefs)
string(FIND "${prefs}" "EatingZone_0" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the save does not hold the eating zone's skin:\n${prefs}")
endif()
