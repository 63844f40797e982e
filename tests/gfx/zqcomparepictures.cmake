# Paints the pictures afresh into OUT and checks that the committed ones in
# DATA are byte for byte what the generator paints. PICTURES lists them,
# comma-separated, as a portable folder holds them ("Data/ui.png").
execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} ${FONT} RESULT_VARIABLE painted)
if(NOT painted EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${painted}")
endif()
string(REPLACE "," ";" pictures "${PICTURES}")
if(NOT pictures)
  message(FATAL_ERROR "no pictures to compare")
endif()
foreach(picture IN LISTS pictures)
  get_filename_component(sheet ${picture} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${sheet} ${DATA}/${sheet} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "Data/${sheet} is not what tools/pictures paints: run the target 'pictures'")
  endif()
endforeach()
