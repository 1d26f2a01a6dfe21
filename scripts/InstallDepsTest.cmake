# scripts/install-deps on a machine that lacks two packages, with stand-ins for the system's commands:
# not root and no sudo, it prints the exact line to run as root and fails without installing; not root
# with sudo, it installs exactly the missing packages through sudo; with everything present it does
# nothing. Called by ctest with -DSCRIPT=<install-deps> -DWORK=<scratch folder>.
find_program(BASH bash REQUIRED)
find_program(GREP grep REQUIRED)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")

function(stub name body)
  file(WRITE "${WORK}/bin/${name}" "#!${BASH}\n${body}\n")
  file(CHMOD "${WORK}/bin/${name}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
file(CREATE_LINK "${GREP}" "${WORK}/bin/grep" SYMBOLIC)
stub(id "echo 1000")
# Everything is installed but the packages listed in MISSING.
stub(dpkg-query "for p in $MISSING; do [ \"\${@: -1}\" = \"$p\" ] && exit 1; done; printf 'install ok installed'")
stub(apt-get "echo \"apt-get $*\" >> '${WORK}/ran'")

function(run_deps out_rc out_text missing)
  file(REMOVE "${WORK}/ran")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/bin" "MISSING=${missing}" ${BASH} "${SCRIPT}"
                  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE rc)
  set(${out_rc} ${rc} PARENT_SCOPE)
  set(${out_text} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

# Not root, no sudo.
run_deps(rc text "libcli11-dev ccache")
if(rc EQUAL 0 OR EXISTS "${WORK}/ran")
  message(FATAL_ERROR "no sudo: exited with ${rc} or ran apt-get itself\n${text}")
endif()
if(NOT text MATCHES "missing Debian packages: libcli11-dev ccache\n"
   OR NOT text MATCHES "run this as root"
   OR NOT text MATCHES "\n    (apt-get update && )?apt-get install -y --no-install-recommends libcli11-dev ccache\n")
  message(FATAL_ERROR "no sudo: the advice lacks the missing packages or the line to run as root\n${text}")
endif()

# Not root, with sudo: the same packages, through sudo.
stub(sudo "echo \"sudo $*\" >> '${WORK}/ran'")
run_deps(rc text "libcli11-dev ccache")
file(READ "${WORK}/ran" ran)
if(NOT rc EQUAL 0 OR NOT ran MATCHES "sudo apt-get install -y --no-install-recommends libcli11-dev ccache\n")
  message(FATAL_ERROR "sudo: exited with ${rc}; ran:\n${ran}\n${text}")
endif()

# Nothing missing: silent, and nothing run.
run_deps(rc text "")
if(NOT rc EQUAL 0 OR EXISTS "${WORK}/ran" OR NOT text STREQUAL "")
  message(FATAL_ERROR "nothing missing: exited with ${rc}, or ran or said something\n${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
