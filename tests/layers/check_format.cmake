# Fails when a C++ file of the repository differs from what .clang-format makes of it.
#   cmake -DSOURCE_DIR=<repository> -DCLANG_FORMAT=<clang-format> -P check_format.cmake
file(GLOB_RECURSE SOURCES ${SOURCE_DIR}/src/*.[ch]pp ${SOURCE_DIR}/tests/*.[ch]pp ${SOURCE_DIR}/tools/*.[ch]pp
     ${SOURCE_DIR}/bench/*.[ch]pp ${SOURCE_DIR}/fuzz/*.[ch]pp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${SOURCES} RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Not formatted (run clang-format -i on these):\n${errors}")
endif()
