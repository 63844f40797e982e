# ZQ_PICTURES: the picture sheets' files, named as a portable folder holds
# them ("Data/bkg_main.png", ...), in the order the sheets' layout
# (gfx/zqsheetlayout.h) names them. That header is the one place that names
# them: the game and the pictures' generator include it, and the build reads
# it here for the links, the install, the data marker and the comparison with
# what the generator paints.
set(ZQ_SHEET_LAYOUT ${PROJECT_SOURCE_DIR}/gfx/zqsheetlayout.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZQ_SHEET_LAYOUT})
file(READ ${ZQ_SHEET_LAYOUT} layout)
string(REGEX MATCHALL "\\[\\] = L\"Data/[^\"]+\"" ZQ_PICTURES "${layout}")
list(TRANSFORM ZQ_PICTURES REPLACE "^.*\"(.+)\"$" "\\1")
if(NOT ZQ_PICTURES)
  message(FATAL_ERROR "${ZQ_SHEET_LAYOUT} names no picture file")
endif()
