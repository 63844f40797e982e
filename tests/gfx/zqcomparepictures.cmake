# Paints the pictures afresh into OUT and checks that the committed ones in
# DATA are byte for byte what the generator paints.
execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} ${FONT} RESULT_VARIABLE painted)
if(NOT painted EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${painted}")
endif()
foreach(sheet bkg_main.png bkg_chess.png ui.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${sheet} ${DATA}/${sheet} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "Data/${sheet} is not what tools/pictures paints: run the target 'pictures'")
  endif()
endforeach()
