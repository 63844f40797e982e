# Compiles each probe with the build's own command for it (from COMMANDS, the
# build's compile_commands.json), checking syntax only: "allowed" ones must
# compile; "forbidden" ones must fail because their header cannot be found
# (not for any other reason).
file(READ "${COMMANDS}" database)
string(JSON count LENGTH "${database}")
math(EXPR last "${count} - 1")

# The command and folder the build compiles the probe's source with.
function(probe_command target out_command out_directory)
  foreach(i RANGE ${last})
    string(JSON file GET "${database}" ${i} file)
    if(file MATCHES "/${target}\\.cpp$")
      string(JSON command GET "${database}" ${i} command)
      string(JSON directory GET "${database}" ${i} directory)
      separate_arguments(command UNIX_COMMAND "${command}")
      set(${out_command} "${command}" PARENT_SCOPE)
      set(${out_directory} "${directory}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${target}: no compile command in ${COMMANDS}")
endfunction()

foreach(probe IN LISTS PROBES)
  string(REPLACE "|" ";" probe "${probe}")
  list(GET probe 0 kind)
  list(GET probe 1 target)
  list(GET probe 2 header)
  probe_command(${target} command directory)
  execute_process(COMMAND ${command} -fsyntax-only WORKING_DIRECTORY "${directory}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(kind STREQUAL "allowed" AND NOT result EQUAL 0)
    message(FATAL_ERROR "${target}: including ${header} should compile:\n${output}")
  endif()
  if(kind STREQUAL "forbidden")
    string(FIND "${output}" "${header}: No such file or directory" missing)
    if(result EQUAL 0 OR missing EQUAL -1)
      message(FATAL_ERROR "${target}: including ${header} should fail for want of the file:\n${output}")
    endif()
  endif()
  message(STATUS "${kind}: ${target} (${header})")
endforeach()
