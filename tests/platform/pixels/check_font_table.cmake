# Fails when the committed glyph table differs from what the font tool makes now.
#   cmake -DTOOL=make_font -DHEX=unifont.hex -DOUTPUT=made.cpp -DCOMMITTED=font_8x16.cpp -P check_font_table.cmake
execute_process(COMMAND ${TOOL} ${HEX} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_font failed on ${HEX}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is not what make_font makes of ${HEX}: run make_font ${HEX} ${COMMITTED}")
endif()
