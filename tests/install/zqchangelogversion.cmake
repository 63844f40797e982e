# The package's newest changelog entry names the project's version: the
# package's version is the changelog's, the programs' the project's.
# Usage: cmake -DCHANGELOG=debian/changelog -DVERSION=<project version> -P zqchangelogversion.cmake
file(STRINGS ${CHANGELOG} entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^zqkarvo \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not begin with an entry of zqkarvo: '${entry}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} names version ${CMAKE_MATCH_1}, the project ${VERSION}")
endif()
