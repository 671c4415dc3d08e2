# Fails when a source file includes across the layers the wrong way:
#   platform    src/platform/*.{hpp,cpp}     includes only platform
#   service     src/platform/<name>/         platform and itself
#   game        src/{console,graphics,state,game,locations}/   platform and game
#   faces       src/faces/*.hpp              platform and game
#   face        src/faces/<name>/            platform, game, services, faces and itself
#   app         src/app/                     anything
# The game and the platform interfaces also stay free of the operating system
# (POSIX or Windows) and of every outside library.
#
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake

function(layer_of path out_layer out_name)
  set(name "")
  if(path MATCHES "^platform/([^/]+)/")
    set(layer service)
    set(name ${CMAKE_MATCH_1})
  elseif(path MATCHES "^platform/")
    set(layer platform)
  elseif(path MATCHES "^(console|graphics|state|game|locations)/")
    set(layer game)
  elseif(path MATCHES "^faces/([^/]+)/")
    set(layer face)
    set(name ${CMAKE_MATCH_1})
  elseif(path MATCHES "^faces/")
    set(layer faces)
  elseif(path MATCHES "^app/")
    set(layer app)
  else()
    set(layer unknown)
  endif()
  set(${out_layer} ${layer} PARENT_SCOPE)
  set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

# POSIX, Windows and the outside libraries.
set(SYSTEM_HEADERS "windows\\.h|winsock2?\\.h|shlobj\\.h|knownfolders\\.h|io\\.h|direct\\.h|process\\.h|conio\\.h|unistd\\.h|fcntl\\.h|sys/|poll\\.h|termios\\.h|pty\\.h|signal\\.h|csignal|dirent\\.h|pwd\\.h|dlfcn\\.h|pthread\\.h|thread|filesystem|fstream|curses|ncurses|SDL|chafa|png\\.h|emscripten")

file(GLOB_RECURSE SOURCES RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.hpp ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(source ${SOURCES})
  layer_of(${source} layer name)
  if(layer STREQUAL "unknown")
    string(APPEND faults "  src/${source}: in no layer\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(included ${CMAKE_MATCH_1})
      layer_of(${included} to to_name)
      set(allowed FALSE)
      if(layer STREQUAL "app")
        set(allowed TRUE)
      elseif(to STREQUAL "platform")
        set(allowed TRUE)
      elseif(to STREQUAL "game" AND layer MATCHES "^(game|faces|face)$")
        set(allowed TRUE)
      elseif(to STREQUAL "service" AND layer STREQUAL "service" AND to_name STREQUAL name)
        set(allowed TRUE)
      elseif(to STREQUAL "service" AND layer STREQUAL "face")
        set(allowed TRUE)
      elseif(to STREQUAL "faces" AND layer MATCHES "^(faces|face)$")
        set(allowed TRUE)
      elseif(to STREQUAL "face" AND layer STREQUAL "face" AND to_name STREQUAL name)
        set(allowed TRUE)
      endif()
      if(NOT allowed)
        string(APPEND faults "  src/${source} (${layer} ${name}) includes ${included} (${to} ${to_name})\n")
      endif()
    elseif(layer MATCHES "^(platform|game)$" AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      # The include's match last: each MATCHES sets CMAKE_MATCH_1 anew.
      set(included ${CMAKE_MATCH_1})
      if(included MATCHES "^(${SYSTEM_HEADERS})")
        string(APPEND faults "  src/${source} (${layer}) includes <${included}>, which ties it to the operating system or a library\n")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that cross the layers the wrong way:\n${faults}")
endif()
list(LENGTH SOURCES count)
message(STATUS "${count} source files keep to their layers")
