# Fails when the committed pictures (data/*.pal and data/*.kuv) differ from
# what the picture tool draws now, or when it draws pictures that are not
# committed, or no longer draws one that is.
#   cmake -DTOOL=draw_pictures -DOUTPUT=folder -DCOMMITTED=data -P check_pictures.cmake
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${TOOL} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "draw_pictures failed")
endif()
file(GLOB drawn RELATIVE ${OUTPUT} ${OUTPUT}/*)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.pal ${COMMITTED}/*.kuv)
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "draw_pictures draws ${drawn}, but ${COMMITTED} holds ${committed}")
endif()
foreach(picture ${drawn})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${picture} ${COMMITTED}/${picture}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${COMMITTED}/${picture} is not what draw_pictures draws: run draw_pictures ${COMMITTED}")
  endif()
endforeach()
message(STATUS "${drawn}: as draw_pictures draws them")
