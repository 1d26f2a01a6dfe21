# nh_module(<name>)
# Builds the folder's sources (all *.cpp but *_test.cpp) into the static library nh_<name>, and records
# its *_test.cpp files for the test binary <name>_tests (made by nh_add_test_binaries once every module
# is known).
set(NH_ALL_MODULES "" CACHE INTERNAL "")
set(NH_TEST_MODULES "" CACHE INTERNAL "")

# nh_link_modules(<target> [<module>])
# Links the modules as whole archives: components and assets register themselves from static
# initialisers, which a plain static link would drop. With <module>, only that module and the layers
# below it, so that a call from a lower layer into a higher one fails to link; without, every module (the
# app). Highest layer first, so that the lower layers a module depends on already follow it and are not
# repeated (a whole archive twice defines all twice).
function(nh_link_modules target)
  set(modules ${NH_ALL_MODULES})
  if(ARGC GREATER 1)
    list(FIND modules nh_${ARGV1} last)
    if(last LESS 0)
      message(FATAL_ERROR "nh_link_modules: no module ${ARGV1}")
    endif()
    math(EXPR count "${last} + 1")
    list(SUBLIST modules 0 ${count} modules)
  endif()
  list(REVERSE modules)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${modules}>")
  foreach(m ${modules})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${m} WHOLE_ARCHIVE)
  endforeach()
endfunction()

function(nh_module name)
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
  if(NOT lib_sources)
    return()  # nothing built here yet
  endif()
  # A module fills its ports and registers its per-world resets from its own Install.cpp (never from a
  # static initializer), so that NhInstallModules() runs them in layer order.
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Install.cpp OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Install.h)
    message(FATAL_ERROR "nh_module(${name}): ${CMAKE_CURRENT_SOURCE_DIR} has production code but no Install.cpp and Install.h")
  endif()

  add_library(nh_${name} STATIC ${lib_sources})
  target_include_directories(nh_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  # Each layer sees the layers built before it.
  target_link_libraries(nh_${name} PUBLIC ${NH_ALL_MODULES} ${ARGN})
  target_link_libraries(nh_${name} PRIVATE nlohmann_json::nlohmann_json)
  set(NH_ALL_MODULES ${NH_ALL_MODULES} nh_${name} CACHE INTERNAL "")
  if(test_sources)
    set(NH_TEST_MODULES ${NH_TEST_MODULES} ${name} CACHE INTERNAL "")
    set_property(GLOBAL PROPERTY NH_TESTS_${name} ${test_sources})
  endif()
endfunction()

# Gives a target the function NhInstallModules(), which installs every module up to and including `upto`
# (all modules when empty), in layer order: each fills the ports it owns, registers its per-world resets and
# installs its frame services. Each module with an Install.cpp has Install<Module>() (the platform's is
# platform::InstallPlatform()). A second call does nothing.
function(nh_install_modules target upto)
  set(includes "#include \"platform/engine/Engine.h\"\n")
  set(calls "")
  foreach(m ${NH_ALL_MODULES})
    string(REGEX REPLACE "^nh_" "" dir ${m})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/Install.cpp)
      string(SUBSTRING ${dir} 0 1 first)
      string(TOUPPER ${first} first)
      string(SUBSTRING ${dir} 1 -1 rest)
      string(APPEND includes "#include \"${dir}/Install.h\"\n")
      string(APPEND calls "    platform::Engine::SetInstallingModule(\"${dir}\");\n")
      if(dir STREQUAL "platform")
        string(APPEND calls "    platform::InstallPlatform();\n")
      else()
        string(APPEND calls "    Install${first}${rest}();\n")
      endif()
    endif()
    if(dir STREQUAL upto)
      break()
    endif()
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/install/${target}_install.cpp)
  file(GENERATE OUTPUT ${file} CONTENT "// Generated: the installs of the modules this program links, in layer order.\n${includes}\nvoid NhInstallModules() {\n    static bool installed = false;\n    if (installed) return;\n    installed = true;\n${calls}    platform::Engine::SetInstallingModule({});\n}\n")
  target_sources(${target} PRIVATE ${file})
endfunction()

function(nh_add_test_binaries)
  if(NOT NH_BUILD_TESTS)
    return()
  endif()
  foreach(name ${NH_TEST_MODULES})
    get_property(test_sources GLOBAL PROPERTY NH_TESTS_${name})
    add_executable(${name}_tests ${test_sources})
    nh_link_modules(${name}_tests ${name})
    nh_install_modules(${name}_tests ${name})
    target_link_libraries(${name}_tests PRIVATE nh_testmain GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "NH_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content" LABELS ${name} TIMEOUT 60)
  endforeach()
endfunction()
