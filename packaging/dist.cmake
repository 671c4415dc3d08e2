# `cmake --build BUILD --target dist`: the release tarball of the sources,
# kalvenkuru-VERSION.tar.gz in the build folder, made by git archive from the
# commit checked out (so uncommitted changes stay out of it). It holds
# everything the build needs and nothing it fetches.
find_package(Git QUIET)
if(NOT GIT_FOUND OR NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
  return()
endif()
set(KALVENKURU_DIST_NAME kalvenkuru-${PROJECT_VERSION})
set(KALVENKURU_DIST_TARBALL ${CMAKE_BINARY_DIR}/${KALVENKURU_DIST_NAME}.tar.gz PARENT_SCOPE)
add_custom_target(dist
  COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz --prefix=${KALVENKURU_DIST_NAME}/
          -o ${CMAKE_BINARY_DIR}/${KALVENKURU_DIST_NAME}.tar.gz HEAD
  COMMENT "Writing ${KALVENKURU_DIST_NAME}.tar.gz from the commit checked out" VERBATIM)
