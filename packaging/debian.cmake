# The Debian package: cpack -G DEB in a build configured with
# -DKALVENKURU_DEBIAN_LAYOUT=ON. The program goes to /usr/games, its pictures
# to /usr/share/games/kalvenkuru, the documents as Debian's policy wants them;
# dpkg-shlibdeps gives the dependencies with the versions the binary needs.
set(KALVENKURU_MAINTAINER "The Kalvenkuru developers <peli@kalvenkuru.fi>" CACHE STRING
    "The package's maintainer, as Debian's control file and changelog name them")
find_program(GZIP gzip REQUIRED)
set(DEBIAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/debian)

# Gzipped with the most compression and no name or time stamp, as lintian asks.
function(kalvenkuru_gzipped input output)
  add_custom_command(OUTPUT ${output} COMMAND ${GZIP} -9nc ${input} > ${output} DEPENDS ${input} ${ARGN})
endfunction()

# The changelog in Debian's format, from CHANGELOG.md.
set(changelog "")
foreach(version IN LISTS KALVENKURU_RELEASES)
  string(APPEND changelog "kalvenkuru (${version}) unstable; urgency=medium\n\n")
  foreach(n RANGE 1 ${KALVENKURU_RELEASE_${version}_CHANGES})
    kalvenkuru_fill(item "${KALVENKURU_RELEASE_${version}_CHANGE_${n}}" 79 "  * " "    ")
    string(APPEND changelog "${item}")
  endforeach()
  kalvenkuru_rfc5322_date(date ${KALVENKURU_RELEASE_${version}_DATE})
  string(APPEND changelog "\n -- ${KALVENKURU_MAINTAINER}  ${date}\n\n")
endforeach()
file(WRITE ${DEBIAN_DIR}/changelog "${changelog}")

# The copyright file in Debian's machine-readable form, with both licences' texts.
function(kalvenkuru_licence_paragraph out file)
  file(STRINGS ${file} lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
kalvenkuru_licence_paragraph(mit_text ${PROJECT_SOURCE_DIR}/LICENSE)
kalvenkuru_licence_paragraph(ofl_text ${PROJECT_SOURCE_DIR}/LICENSES/OFL-1.1.txt)
file(WRITE ${DEBIAN_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: kalvenkuru
Source: ${KALVENKURU_HOMEPAGE}

Files: *
Copyright: 2026 The Kalvenkuru developers
License: Expat

Files: src/services/pixels/font_terminus.cpp
Copyright: 2010-2014 Dimitar Toshkov Zhekov, with Reserved Font Name \"Terminus Font\"
Comment: Terminus Font's bold 8 x 16 glyphs for code page 437
 (see THIRD-PARTY-NOTICES in the source).
License: OFL-1.1

Files: src/services/pixels/font_unifont.cpp
Copyright: 1998-2019 Roman Czyborra, Paul Hardy, Qianqian Fang, Andrew Miller,
 Johnnie Weaver, David Corbett, Luis Alejandro Gonzalez Miranda, Jungshik Shin
 and others
Comment: GNU Unifont's 8 x 16 glyphs for code page 437, taken under the SIL
 Open Font License 1.1 (see THIRD-PARTY-NOTICES in the source).
License: OFL-1.1

License: Expat
${mit_text}
License: OFL-1.1
${ofl_text}")

kalvenkuru_gzipped(${DEBIAN_DIR}/changelog ${DEBIAN_DIR}/changelog.gz)
get_property(manual_page GLOBAL PROPERTY KALVENKURU_MANUAL_PAGE)
kalvenkuru_gzipped(${manual_page} ${DEBIAN_DIR}/kalvenkuru.6.gz kalvenkuru_manual)
add_custom_target(kalvenkuru_debian_documents ALL DEPENDS ${DEBIAN_DIR}/changelog.gz ${DEBIAN_DIR}/kalvenkuru.6.gz)
install(FILES ${DEBIAN_DIR}/changelog.gz ${DEBIAN_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${DEBIAN_DIR}/kalvenkuru.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvenkuru)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KALVENKURU_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Finnish text adventure: escape from the hospital")
# CPack puts the summary first, as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kalvenkuru is a Finnish text adventure for the 80 x 25 colour text screen.
You are locked in a psychiatric hospital and escape floor by floor, typing
your answers at the prompts: items, puzzles, an elevator keypad, a hidden
maze, a dragon, a time machine and two endings.
.
It plays in a desktop window in the PC's own font and colours, full screen in
a terminal with its pictures, or as plain lines of text for screen readers,
braille displays and scripts.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KALVENKURU_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
