# Fails when a committed glyph table differs from what the font tool makes now.
#   cmake -DTOOL=make_font -DKIND=terminus -DFONT=font-file -DOUTPUT=made.cpp -DCOMMITTED=font_terminus.cpp
#         -P check_font_table.cmake
execute_process(COMMAND ${TOOL} ${KIND} ${FONT} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_font failed on ${FONT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is not what make_font makes of ${FONT}: run make_font ${KIND} ${FONT} ${COMMITTED}")
endif()
