# Fails when a test's name carries the printed bytes of its parameter, which
# change from build to build: every table names its rows, and the test lists
# leave the parameter's value out of the names.
#   cmake -DBUILD_DIR=<build folder> -DCTEST=<ctest> -P check_test_names.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*GetParam[^\n]*" printed "${listing}")
if(printed)
  list(JOIN printed "\n" lines)
  message(FATAL_ERROR "Test names with the parameter's printed value (use NO_PRETTY_VALUES and name the rows):\n${lines}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: " all "${listing}")
list(LENGTH all count)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest -N listed no tests in ${BUILD_DIR}")
endif()
