# The build-keys tool: on the content's key asset (a new asset: the framework's defaults) it writes exactly
# the expected source text; a file under a file (unwritable), a missing asset and a missing --out fail with a message.
# Called by ctest with -DTOOL=<executable> -DWORK=<folder> -DEXPECTED=<file>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${TOOL}" --out "${WORK}/KeysFile.txt" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the tool exited with ${rc}:\n${stdout}${stderr}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/KeysFile.txt" "${EXPECTED}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  file(READ "${WORK}/KeysFile.txt" got)
  message(FATAL_ERROR "the generated text differs from ${EXPECTED}:\n${got}")
endif()

execute_process(COMMAND "${TOOL}" --out "${WORK}/KeysFile.txt/inside.txt" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(rc EQUAL 0 OR NOT stderr MATCHES "could not be written")
  message(FATAL_ERROR "an unwritable file was not refused (${rc}):\n${stdout}${stderr}")
endif()
execute_process(COMMAND "${TOOL}" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(rc EQUAL 0 OR NOT "${stdout}${stderr}" MATCHES "--out")
  message(FATAL_ERROR "a run without --out did not say what it needs (${rc}):\n${stdout}${stderr}")
endif()
execute_process(COMMAND "${TOOL}" --asset NoSuchAsset --out "${WORK}/x.txt" OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(rc EQUAL 0 OR NOT stderr MATCHES "holds no key asset")
  message(FATAL_ERROR "a missing asset was not refused (${rc}):\n${stdout}${stderr}")
endif()
