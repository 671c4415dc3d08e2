# Fails when a source file includes across the layers the wrong way:
#   pc        src/pc/                      only pc: the seams of the PC stand-in
#   game      src/game/<sublayer>/         pc and the game's sublayers up to its own:
#             console < state < pictures < engine < locations < play
#             (only play knows the location table and how a game starts)
#   service   src/services/<name>/         pc and itself
#   faces     src/faces/*.{hpp,cpp}        pc, the game's play and each other
#   face      src/faces/<name>/            pc, the game's play, services, faces and itself
#   app       src/app/                     anything
# The game and the seams also stay free of the operating system (POSIX or
# Windows) and of every outside library.
#
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake

set(GAME_SUBLAYERS console state pictures engine locations play)

# layer: the layer's kind; name: the service's or face's folder, or the
# game's sublayer; rank: the sublayer's place in GAME_SUBLAYERS.
function(layer_of path out_layer out_name out_rank)
  set(name "")
  set(rank -1)
  if(path MATCHES "^pc/")
    set(layer pc)
  elseif(path MATCHES "^game/([^/]+)/")
    set(name ${CMAKE_MATCH_1})
    list(FIND GAME_SUBLAYERS ${name} rank)
    if(rank EQUAL -1)
      set(layer unknown)
    else()
      set(layer game)
    endif()
  elseif(path MATCHES "^services/([^/]+)/")
    set(layer service)
    set(name ${CMAKE_MATCH_1})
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
  set(${out_rank} ${rank} PARENT_SCOPE)
endfunction()

# POSIX, Windows and the outside libraries.
set(SYSTEM_HEADERS "windows\\.h|winsock2?\\.h|shlobj\\.h|knownfolders\\.h|io\\.h|direct\\.h|process\\.h|conio\\.h|unistd\\.h|fcntl\\.h|sys/|poll\\.h|termios\\.h|pty\\.h|signal\\.h|csignal|dirent\\.h|pwd\\.h|dlfcn\\.h|pthread\\.h|thread|filesystem|fstream|curses|ncurses|SDL|chafa|png\\.h|emscripten")

file(GLOB_RECURSE SOURCES RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.hpp ${SOURCE_DIR}/src/*.cpp)
set(faults "")
foreach(source ${SOURCES})
  layer_of(${source} layer name rank)
  if(layer STREQUAL "unknown")
    string(APPEND faults "  src/${source}: in no layer\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(included ${CMAKE_MATCH_1})
      layer_of(${included} to to_name to_rank)
      set(allowed FALSE)
      if(layer STREQUAL "app" OR to STREQUAL "pc")
        set(allowed TRUE)
      elseif(to STREQUAL "game" AND layer STREQUAL "game" AND NOT to_rank GREATER rank)
        set(allowed TRUE)
      elseif(to STREQUAL "game" AND to_name STREQUAL "play" AND layer MATCHES "^(faces|face)$")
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
    elseif(layer MATCHES "^(pc|game)$" AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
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
