# The inn plays headless: over a new data folder, ten minutes of game time see guests served and coins
# earned (the player taps the drops guests leave), and a second run goes on from the save with a fuller
# wallet. Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")

# Each run fixes its random draws (guests arrive in random cycles, and an unlucky draw can leave the inn
# empty for minutes), so the runs are the same every time.
set(previous 0)
set(seed 0)
foreach(run first second)
  math(EXPR seed "${seed} + 1")
  execute_process(COMMAND "${APP}" --seconds 600 --data "${DATA}" --utc-offset 0 --seed ${seed} OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} run exited with ${rc}:\n${stdout}${stderr}")
  endif()
  # A status line every game minute, with the guests by zone, the queue and the wallets.
  string(REGEX MATCHALL "nookhaven: status at [0-9]+ s: guests in the inn [0-9]+ \\(Zone00 [0-9]+[^)]*\\), reception queue [0-9]+, served this session [0-9]+, wallets: coins [0-9]+, gems [0-9]+, tickets [0-9]+\n" status "${stdout}")
  list(LENGTH status count)
  if(NOT count EQUAL 10 OR NOT stdout MATCHES "nookhaven: status at 60 s: " OR NOT stdout MATCHES "nookhaven: status at 600 s: ")
    message(FATAL_ERROR "${run} run printed ${count} status lines, not one each game minute:\n${stdout}")
  endif()
  if(NOT stdout MATCHES "nookhaven: inn this session: guests served ([0-9]+), coins collected ([0-9]+), coins spent ([0-9]+), purchases [0-9]+, reputation earned -?[0-9]+, player level [0-9]+")
    message(FATAL_ERROR "${run} run told nothing of the inn:\n${stdout}${stderr}")
  endif()
  set(served ${CMAKE_MATCH_1})
  set(collected ${CMAKE_MATCH_2})
  set(spent ${CMAKE_MATCH_3})
  if(NOT served GREATER 0 OR NOT collected GREATER 0)
    message(FATAL_ERROR "${run} run served ${served} guests and collected ${collected} coins:\n${stdout}")
  endif()
  if(NOT stdout MATCHES "nookhaven: wallets: soft currency ([0-9]+),")
    message(FATAL_ERROR "${run} run told no wallets:\n${stdout}")
  endif()
  # The wallet goes on from the last run's (a new player's empty one on the first) by what came in and out.
  set(wallet ${CMAKE_MATCH_1})
  math(EXPR expected "${previous} + ${collected} - ${spent}")
  if(NOT wallet EQUAL expected)
    message(FATAL_ERROR "the ${run} run ends with ${wallet} coins, not ${previous} + ${collected} - ${spent}:\n${stdout}")
  endif()
  set(previous ${wallet})
endforeach()
