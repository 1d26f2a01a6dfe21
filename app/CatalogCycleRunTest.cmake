# The inn plays over furniture catalogs that list themselves: the main zone's catalog lists itself and a
# second catalog that lists it back. The run ends well and tells the cycle.
# Called by ctest with -DAPP=<executable> -DWORK=<scratch folder> -DCONTENT=<content>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${CONTENT}/" DESTINATION "${WORK}/content")
set(catalogs "${WORK}/content/Products/Catalogs")
file(READ "${catalogs}/Zone00_Furniture.json" main)
string(JSON count LENGTH "${main}" "_products")
string(JSON main SET "${main}" "_products" ${count} "\"Products/Catalogs/Zone00_Furniture\"")
math(EXPR count "${count} + 1")
string(JSON main SET "${main}" "_products" ${count} "\"Products/Catalogs/Zone00_Loop\"")
file(WRITE "${catalogs}/Zone00_Furniture.json" "${main}")
file(WRITE "${catalogs}/Zone00_Loop.json"
     "{\"type\": \"ProductsCatalogData\", \"_products\": [\"Products/Catalogs/Zone00_Furniture\"]}")

execute_process(COMMAND "${APP}" --seconds 60 --seed 7 --content "${WORK}/content" --data "${WORK}/data"
                OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run over cyclic catalogs exited with ${rc}:\n${stdout}${stderr}")
endif()
if(NOT "${stderr}${stdout}" MATCHES "inside itself; it is walked once")
  message(FATAL_ERROR "the run did not tell the catalog cycle:\n${stdout}${stderr}")
endif()
if(NOT stdout MATCHES "nookhaven: economy: zones open 1 of 4,")
  message(FATAL_ERROR "the economy did not start over cyclic catalogs:\n${stdout}${stderr}")
endif()
