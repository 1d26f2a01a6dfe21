# nh_module(<name> [DEPS <targets>...])
# Builds the folder's sources (all *.cpp but *_test.cpp) into the static library nh_<name>, and its
# *_test.cpp files into the test binary <name>_tests registered with ctest.
set(NH_ALL_MODULES "" CACHE INTERNAL "")

# Links every module built so far as whole archives: components and assets register themselves from
# static initialisers, which a plain static link would drop.
function(nh_link_modules target)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${NH_ALL_MODULES}>")
  foreach(m ${NH_ALL_MODULES})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${m} WHOLE_ARCHIVE)
  endforeach()
endfunction()

function(nh_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources "")
  set(test_sources "")
  foreach(src ${all_sources})
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${src})
    elseif(NOT src MATCHES "/testmain/")
      list(APPEND lib_sources ${src})
    endif()
  endforeach()

  add_library(nh_${name} STATIC ${lib_sources})
  target_include_directories(nh_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(nh_${name} PUBLIC ${ARG_DEPS})
  target_link_libraries(nh_${name} PRIVATE nlohmann_json::nlohmann_json)
  target_precompile_headers(nh_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)
  set(NH_ALL_MODULES ${NH_ALL_MODULES} nh_${name} CACHE INTERNAL "")

  if(NH_BUILD_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources})
    nh_link_modules(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE nh_testmain GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    target_precompile_headers(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h <gtest/gtest.h>)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "NH_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content")
  endif()
endfunction()
