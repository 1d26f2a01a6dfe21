# A player's wallets stay in the save between runs of nookhaven: a data folder whose save holds coins,
# gems and tickets starts with them, and still holds them after two runs have written the save. The amounts
# are below every price on offer to a new player, so the headless player's shopping leaves them as they are.
# Called by ctest with -DAPP=<executable> -DDATA=<folder>.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(save "[{\\\"value\\\":\\\"50\\\",\\\"IdVariable\\\":\\\"6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d\\\"},{\\\"value\\\":\\\"12\\\",\\\"IdVariable\\\":\\\"7a2e3d4b-9c5f-4a6b-8d7e-1f2a3b4c5d6e\\\"},{\\\"value\\\":\\\"3\\\",\\\"IdVariable\\\":\\\"8b3f4e5c-0d6a-4b7c-9e8f-2a3b4c5d6e7f\\\"}]")
file(WRITE "${DATA}/preferences.json" "{\"CollectionN\": {\"type\": \"string\", \"value\": \"${save}\"}}\n")

foreach(run first second)
  execute_process(COMMAND "${APP}" --seconds 10 --data "${DATA}" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} run exited with ${rc}:\n${stdout}${stderr}")
  endif()
  string(FIND "${stdout}" "nookhaven: wallets: soft currency 50, hard currency 12, ad tickets 3" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${run} run did not start with the stored wallets:\n${stdout}${stderr}")
  endif()
endforeach()

file(READ "${DATA}/preferences.json" prefs)
string(JSON stored GET "${prefs}" "CollectionN" "value")
foreach(id 6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d 7a2e3d4b-9c5f-4a6b-8d7e-1f2a3b4c5d6e 8b3f4e5c-0d6a-4b7c-9e8f-2a3b4c5d6e7f)
  string(FIND "${stored}" "${id}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the save lost the wallet ${id}: ${stored}")
  endif()
endforeach()
