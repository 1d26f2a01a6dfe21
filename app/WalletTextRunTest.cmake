# A stored soft-currency wallet whose text the game cannot use: each run ends well (exit 0), the wallet at
# its default (a text that is not a finite number) or clamped to 0 (a negative amount), the other wallets
# kept, and the stored save kept aside as it was.
# Called by ctest with -DAPP=<executable> -DWORK=<folder>.
set(soft 6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d)
set(hard 7a2e3d4b-9c5f-4a6b-8d7e-1f2a3b4c5d6e)
# Each case: a name, the JSON of the wallet's "value" (escaped for the preferences file's string) and the
# soft currency the run must show.
set(cases
  "word|\\\"abc\\\"|0"
  "nan|\\\"NaN\\\"|0"
  "infinity|\\\"Infinity\\\"|0"
  "negative|\\\"-500\\\"|0"
  "object|{\\\"a\\\":1}|0")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 value)
  list(GET parts 2 expected)
  set(data "${WORK}/${name}")
  file(REMOVE_RECURSE "${data}")
  file(MAKE_DIRECTORY "${data}")
  set(save "[{\\\"value\\\":${value},\\\"IdVariable\\\":\\\"${soft}\\\"},{\\\"value\\\":\\\"12\\\",\\\"IdVariable\\\":\\\"${hard}\\\"}]")
  file(WRITE "${data}/preferences.json" "{\"CollectionN\": {\"type\": \"string\", \"value\": \"${save}\"}}\n")
  file(READ "${data}/preferences.json" before)
  string(JSON original GET "${before}" "CollectionN" "value")

  execute_process(COMMAND "${APP}" --seconds 5 --data "${data}" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the run exited with ${rc}:\n${stdout}${stderr}")
  endif()
  string(FIND "${stdout}" "nookhaven: wallets: soft currency ${expected}, hard currency 12," at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the run did not show the soft currency ${expected} and the stored hard currency:\n${stdout}${stderr}")
  endif()
  file(READ "${data}/preferences.json" prefs)
  string(JSON aside ERROR_VARIABLE missing GET "${prefs}" "CollectionN_unreadable" "value")
  if(missing)
    message(FATAL_ERROR "${name}: the stored save was not kept aside: ${prefs}")
  endif()
  if(NOT aside STREQUAL original)
    message(FATAL_ERROR "${name}: the save kept aside is not the stored one:\n${aside}\n${original}")
  endif()
endforeach()
