# One library per folder, with the folders it may use declared one way.
#
# A folder's headers are reachable only through an include root of its own in
# the build tree (a link named after the folder), and a library sees just the
# roots of itself and of what it links. An include against the declared
# direction therefore finds no file and fails to build.

# Makes <folder> reachable as "<folder>/..." for target (scope PUBLIC,
# PRIVATE or INTERFACE), and for whatever links target when PUBLIC.
function(zq_expose_folder target scope folder)
  string(REPLACE "/" "-" name "${folder}")
  set(root "${PROJECT_BINARY_DIR}/include/${name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()

# zq_folder_library(<target> <folder> SOURCES <file>... [USES <target>...])
# A static library of the folder's sources that uses exactly the listed targets.
function(zq_folder_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "SOURCES;USES")
  add_library(${target} STATIC ${ARG_SOURCES})
  zq_expose_folder(${target} PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()
